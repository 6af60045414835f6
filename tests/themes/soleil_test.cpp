#include "art/timer_art.h"
#include "picture_probe.h"
#include "themes/soleil/soleil.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using probe::picture;
using probe::pixel;

TimerState left(double total, double remaining, bool running = false, double t = 0.5)
{
    return probe::at("soleil", total, remaining, running, t);
}

TimerState night_at(double finish_t, double t = 3)
{
    return probe::finished("soleil", 600, finish_t, t);
}

// Every pixel of the box is the pixel of `a` or, where the dither level opens it, of `b`.
void expect_mix(const Image& im, const Image& a, const Image& b, int level, Rect box)
{
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) {
            const Image& from = TimerArt::BAYER[(x & 3) + 4 * (y & 3)] < level ? b : a;
            ASSERT_EQ(pixel(im, x, y), pixel(from, x, y)) << x << "," << y << " at level " << level;
        }
}

}

TEST(SoleilSun, CrossesItsArcFromTheLeftOverTheTopToTheRightHills)
{
    struct Case {
        double u;
        Vec2 at;
    };
    for (Case c : { Case { 0, { 25.5, 54.9 } }, Case { 0.38, { 71.4, 23.0 } }, Case { 1 - PI / 2 / 2.55, { 72, 23 } },
             Case { 1, { 128, 95 } } }) {
        const Vec2 at = soleil::sun_pos(c.u);
        EXPECT_NEAR(at.x, c.at.x, 0.06) << c.u;
        EXPECT_NEAR(at.y, c.at.y, 0.06) << c.u;
    }
}

// The sky of the thumbnail, right of the sun's halo and above the clouds: sky 4 with the second
// of sixteen levels of sky 5.
TEST(SoleilSky, FadesBetweenTwoOfTheTwelveSkiesThroughTheDitherMasks)
{
    const Image sky4 = soleil::day_sky(4 / 11.0), sky5 = soleil::day_sky(5 / 11.0);
    expect_mix(picture(left(600, 372)), sky4, sky5, 2, { 105, 0, 39, 11 });
    // A moment before the end, the last sky all but alone; at the end itself, alone.
    const Image sky10 = soleil::day_sky(10 / 11.0), sky11 = soleil::day_sky(1);
    expect_mix(picture(left(600, 0.01, true)), sky10, sky11, 15, { 105, 0, 39, 11 });
    expect_mix(picture(left(600, 0, true)), sky11, sky11, 0, { 105, 0, 39, 11 });
}

// The meadow in the corner under the house holds no walker at these times.
TEST(SoleilLand, TintsTowardTheEveningInFourKeyframes)
{
    const Color accent = Color::hex("e8433f");
    const Image day = soleil::land(accent, { 0, 0 }), warm = soleil::land(accent, { 0.4, 0 }),
                evening = soleil::land(accent, { 1.0, 0.28 });
    const Rect corner = { 0, 124, 22, 20 };
    // 216 of 600 s gone is exactly the first keyframe: the day land alone; 240 gone, the second.
    Image im = picture(left(600, 384));
    expect_mix(im, day, day, 0, corner);
    im = picture(left(600, 240));
    expect_mix(im, warm, warm, 0, corner);
    // Halfway between them, half of the pixels have turned.
    im = picture(left(600, 312));
    expect_mix(im, day, warm, 8, corner);
    im = picture(left(600, 24));
    expect_mix(im, evening, evening, 0, corner);
}

TEST(SoleilWindows, LightUpOneByOneAfterTheirFractions)
{
    const Color lit = Color::hex("fff0a0"); // the top-left of a lit pane
    const Color village = Color::hex("ffd65a");
    struct Case {
        double remaining;
        bool left_pane, right_pane;
        int village_lights;
    };
    for (Case c : { Case { 133, false, false, 0 }, Case { 132, false, false, 0 }, Case { 131, false, false, 4 },
             Case { 120, false, false, 4 }, Case { 119, true, false, 4 }, Case { 72, true, false, 4 },
             Case { 71, true, false, 8 }, Case { 60, true, false, 8 }, Case { 59, true, true, 8 } }) {
        const Image im = picture(left(600, c.remaining));
        EXPECT_EQ(probe::is(im, soleil::WIN_L.x, soleil::WIN_L.y, lit), c.left_pane) << c.remaining << " s left";
        EXPECT_EQ(probe::is(im, soleil::WIN_R.x, soleil::WIN_R.y, lit), c.right_pane) << c.remaining << " s left";
        EXPECT_EQ(probe::count(im, village), c.village_lights) << c.remaining << " s left";
    }
}

TEST(SoleilMarks, StandWhereTheSunIsWithWholeStepsLeft)
{
    struct Case {
        double total;
        std::vector<double> u;
        std::vector<double> major_u;
    };
    auto fractions = [](double total, std::vector<double> seconds_left) {
        std::vector<double> u;
        for (double s : seconds_left)
            u.push_back(1 - s / total);
        return u;
    };
    for (const Case& c : {
             Case { 30, { 2 / 3.0, 1 / 3.0 }, {} }, // the third would fall on the start
             Case { 150, { 0.6, 0.2 }, {} },
             Case { 600, fractions(600, { 60, 120, 180, 240, 300, 360, 420, 480, 540 }), { 0.5 } },
             Case { 1800, {}, fractions(1800, { 300, 600, 900, 1200, 1500 }) },
             Case { 0, {}, {} },
         }) {
        const auto marks = soleil::sun_marks(c.total);
        std::vector<double> u, major;
        for (const auto& m : marks) {
            u.push_back(m.u);
            if (m.major)
                major.push_back(m.u);
            EXPECT_EQ(m.at, soleil::sun_pos(m.u));
        }
        if (!c.u.empty()) {
            ASSERT_EQ(u.size(), c.u.size()) << c.total;
            for (size_t i = 0; i < u.size(); ++i)
                EXPECT_NEAR(u[i], c.u[i], 1e-9) << c.total;
        }
        ASSERT_EQ(major.size(), c.major_u.size()) << c.total;
        for (size_t i = 0; i < major.size(); ++i)
            EXPECT_NEAR(major[i], c.major_u[i], 1e-9) << c.total;
    }
    EXPECT_EQ(soleil::sun_marks(90).size(), 8u);
    EXPECT_EQ(soleil::sun_marks(1800).size(), 29u);
    const auto hours = soleil::sun_marks(3600);
    EXPECT_EQ(hours.size(), 11u);
    const auto longest = soleil::sun_marks(5940);
    ASSERT_EQ(longest.size(), 19u);
    EXPECT_NEAR(longest.back().u, 0.040, 0.001);
    for (const auto& runs : { hours, longest })
        for (const auto& m : runs)
            EXPECT_FALSE(m.major);
}

// At the thumbnail the sun stands near the top: the marks at 0.5 and 0.4 lie within 19 px of it
// and the others are behind it, so only those from 0.6 on still show their shine.
TEST(SoleilMarks, ShowOnlyAheadOfTheSunAndClearOfIt)
{
    const Image im = picture(left(600, 372));
    const Color shine = Color::hex("fffbe0");
    for (const auto& m : soleil::sun_marks(600)) {
        const int x = int(m.at.x) - (m.major ? 1 : 0), y = int(m.at.y) - (m.major ? 1 : 0);
        EXPECT_EQ(probe::is(im, x, y, shine), m.u > 0.55) << "the mark at " << m.u;
    }
}

TEST(SoleilNight, FallsOverTheEveningAfterTheEnd)
{
    const Rect top = { 0, 0, 144, 6 }; // above the twinkling stars, clear of the moon
    const Image dusk = soleil::day_sky(1), night = soleil::night_sky();
    expect_mix(picture(night_at(0)), dusk, dusk, 0, top);
    expect_mix(picture(night_at(0.73)), dusk, night, 0, top);
    expect_mix(picture(night_at(0.7375)), dusk, night, 1, top);
    expect_mix(picture(night_at(1.7)), dusk, night, 8, top);
    expect_mix(picture(night_at(2.8)), night, night, 0, top);
    expect_mix(picture(night_at(60)), night, night, 0, top);

    // The last sun sinks behind the hills, gone from 1.6 s on.
    auto sun_pixels = [](const Image& im) {
        int n = 0;
        for (int y = 60; y < 100; ++y)
            for (int x = 110; x < 144; ++x)
                n += probe::is(im, x, y, Color::hex("ff7e4a")); // its dusk body
        return n;
    };
    EXPECT_GT(sun_pixels(picture(night_at(0))), 100);
    EXPECT_EQ(sun_pixels(picture(night_at(1.61))), 0);
}

TEST(SoleilSubtitles, FollowTheSunAndTheNight)
{
    auto running = [](double remaining) { return left(600, remaining, true, 1); };
    const std::vector<probe::SubtitleCase> cases = {
        { running(600), "Bonjour ! Le soleil se lève…" },
        { running(421), "Bonjour ! Le soleil se lève…" },
        { running(420), "Le soleil brille tout là-haut…" },
        { running(271), "Le soleil brille tout là-haut…" },
        { running(270), "Le soleil descend doucement…" },
        { running(109), "Le soleil descend doucement…" },
        { running(108), "Le soleil va se coucher…" },
        { running(0.5), "Le soleil va se coucher…" },
        { night_at(0), "Le soleil se couche… chut !" },
        { night_at(2.13), "Le soleil se couche… chut !" },
        { night_at(2.14), "Bonne nuit ! Le soleil dort." },
        { night_at(30), "Bonne nuit ! Le soleil dort." },
    };
    probe::expect_subtitles(cases);
}
