#include "art/timer_art.h"
#include "picture_probe.h"
#include "themes/fusee/fusee.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace fusee;

const Color RED = Color::hex("e8433f");
const Color FLAME_CORE = Color::hex("fff6c8");

TimerState fusee_state(double total, double remaining, bool running = false, double t = 0)
{
    return probe::at("fusee", total, remaining, running, t); // no shooting star before t = 13
}

TimerState landed_at(double finish_t, double t = 6)
{
    return probe::finished("fusee", 600, finish_t, t);
}

// The top-left corners at which im shows whole inside pic.
std::vector<std::array<int, 2>> places_of(const Image& pic, const Image& im)
{
    std::vector<std::array<int, 2>> out;
    for (int y = 0; y + im.height() <= pic.height(); ++y)
        for (int x = 0; x + im.width() <= pic.width(); ++x)
            if (probe::shows(pic, im, x, y))
                out.push_back({ x, y });
    return out;
}

int plus_marks(const Image& pic)
{
    int n = 0;
    const Color arm = Color::hex("ffe066");
    for (int y = 1; y < 143; ++y)
        for (int x = 1; x < 143; ++x)
            n += probe::is(pic, x, y, Color::white()) && probe::is(pic, x - 1, y, arm) && probe::is(pic, x + 1, y, arm)
                && probe::is(pic, x, y - 1, arm) && probe::is(pic, x, y + 1, arm);
    return n;
}

}

TEST(FuseePath, RunsFromThePadOverTheTopDownOntoTheMoon)
{
    const FlightPath path;
    EXPECT_NEAR(path.length(), 126.58, 0.01);
    EXPECT_NEAR(path.at(0).x, 25.74, 0.01);
    EXPECT_NEAR(path.at(0).y, 96.41, 0.01);
    EXPECT_NEAR(path.at(1).x, 104, 1e-9);
    EXPECT_NEAR(path.at(1).y, 37, 1e-9);
    // Equally spaced in arc length: a constant speed.
    const auto& pts = path.points();
    for (int i = 1; i < FlightPath::NPTS; ++i)
        EXPECT_NEAR((pts[i] - pts[i - 1]).length(), path.length() / 255, 0.01) << i;
    // The thumbnail's moment, and the heading that the rocket's lean follows.
    EXPECT_NEAR(path.at(0.45).x, 50.76, 0.01);
    EXPECT_NEAR(path.at(0.45).y, 46.26, 0.01);
    auto heading = [&](double e) {
        const Vec2 d = path.tangent(e);
        return std::atan2(d.x, -d.y) * 180 / PI;
    };
    EXPECT_NEAR(heading(0.45), 42.4, 0.1);
    EXPECT_NEAR(heading(0), 7, 0.5);
    EXPECT_NEAR(heading(0.82), 90, 1.5);
    EXPECT_NEAR(heading(1), 172, 1);
    // Past the end the trail goes straight down onto the Moon's pad.
    EXPECT_EQ(path.along(path.length() + 10), Vec2(104, 47));
}

TEST(FuseeRocket, StandsTiltedOnThePadFliesLeaningAndLandsUpright)
{
    const FlightPath path;
    struct Case {
        TimerState st;
        int image; // k, for k x 7.5 degrees
        Vec2 centre;
    };
    const Case cases[] = {
        { fusee_state(600, 600), 1, path.at(0) }, // ready
        { fusee_state(600, 600, true), 1, path.at(0) }, // just started, no wobble at t = 0
        { fusee_state(600, 330, false, 0.5), 6, path.at(0.45) }, // the thumbnail, paused
        { fusee_state(600, 60, true), 0, path.at(0.9) },
        { fusee_state(600, 30, true), 0, path.at(0.95) },
        { landed_at(0), 0, LANDED },
        { landed_at(30), 0, LANDED },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.st.remaining) + " s left, finished " + std::to_string(c.st.finished));
        const Image pic = probe::picture(c.st);
        const Image rocket = rocket_img(RED, c.image * ANG_STEP);
        EXPECT_TRUE(probe::shows(pic, rocket, round_int(c.centre.x - 24), round_int(c.centre.y - 24)));
    }
}

TEST(FuseeRocket, SteamsOnThePadBurnsWhileFlyingAndHangsStillWhenPaused)
{
    const Image ready = probe::picture(fusee_state(600, 600, false, 1));
    const Image started = probe::picture(fusee_state(600, 600, true, 1));
    const Image paused = probe::picture(fusee_state(600, 400, false, 1));
    EXPECT_EQ(probe::count(ready, FLAME_CORE), 0);
    EXPECT_GT(probe::count(started, FLAME_CORE), 0);
    EXPECT_EQ(probe::count(paused, FLAME_CORE), 0);
    // A hair off the pad the rocket looks the same, only the steam at its base is gone.
    const Image off_pad = probe::picture(fusee_state(600, 599.34, false, 1));
    probe::expect_differences_only(
        ready, off_pad, [](int x, int y) { return std::abs(x - 24) <= 18 && y >= 100 && y <= 118; });
}

TEST(FuseeMarks, OneEveryMinuteStepFromTheStartNoneAtTheLanding)
{
    struct Case {
        double total;
        size_t marks;
        double last;
    };
    for (Case c : { Case { 0, 0, 0 }, { 30, 2, 2 / 3.0 }, { 120, 1, 0.5 }, { 900, 14, 14 / 15.0 },
             { 960, 15, 15 / 16.0 }, { 1800, 29, 29 / 30.0 }, { 3600, 11, 11 / 12.0 }, { 5940, 19, 5700 / 5940.0 } }) {
        SCOPED_TRACE(c.total);
        auto L = probe::layers(fusee_state(c.total, c.total));
        const auto& F = layers_as<FuseeLayers>(*L);
        ASSERT_EQ(F.marks.size(), c.marks);
        if (c.marks > 0) {
            EXPECT_DOUBLE_EQ(F.marks.back(), c.last);
        }
        TimerState plain = fusee_state(c.total, c.total);
        plain.show_ticks = false;
        EXPECT_TRUE(layers_as<FuseeLayers>(*probe::layers(plain)).marks.empty());
    }
}

// At most 14 marks are stars, more are plus signs. Each vanishes when the rocket's centre comes
// within 10 px of arc; the nose may hide one a little further ahead.
TEST(FuseeMarks, ShowAheadOfTheRocketAsStarsOrAsPlusSigns)
{
    const FlightPath path;
    const auto& star = *Sprites::get_img("star");
    const double e = 0.45, len = path.length();
    for (auto [total, stars] : { std::pair { 600.0, true }, { 900.0, true }, { 960.0, false }, { 1800.0, false } }) {
        SCOPED_TRACE(total);
        const TimerState st = fusee_state(total, total * (1 - e), false, 0.5);
        const Image pic = probe::picture(st);
        const auto layers = probe::layers(st);
        const auto& marks = layers_as<FuseeLayers>(*layers).marks;
        auto ahead = [&](double px) {
            return std::count_if(marks.begin(), marks.end(), [&](double f) { return f * len > e * len + px; });
        };
        const long found = stars ? long(places_of(pic, star).size()) : plus_marks(pic);
        EXPECT_GE(found, ahead(24));
        EXPECT_LE(found, ahead(10));
        EXPECT_EQ(stars ? plus_marks(pic) : long(places_of(pic, star).size()), 0);
    }
    // The thumbnail: the mark at 0.5 has gone, those from 0.7 on wait whole.
    const Image thumb = probe::picture(fusee_state(600, 330, false, 0.5));
    auto star_at = [&](double f) {
        const Vec2 q = path.along(f * len);
        return probe::shows(thumb, star, trunc_int(q.x) - 3, trunc_int(q.y) - 3);
    };
    for (double f : { 0.1, 0.3, 0.5 })
        EXPECT_FALSE(star_at(f)) << f;
    for (double f : { 0.7, 0.8, 0.9 })
        EXPECT_TRUE(star_at(f)) << f;
}

TEST(FuseeLanding, DustBurstAndRetroFlameThenTheFlagRises)
{
    auto drawn = [](double ft, double t = 6) {
        TimerArt art;
        return art.render(landed_at(ft, t));
    };
    const Image still = drawn(3);
    EXPECT_EQ(drawn(30).data(), still.data()) << "nothing moves after 2.3 s but the flag and the twinklers";

    const Color burst = Color::hex("ffe066");
    const Image early = drawn(0.5);
    EXPECT_GT(probe::count(early, FLAME_CORE), 0);
    EXPECT_GT(probe::count(early, burst), 0);
    EXPECT_EQ(probe::count(drawn(0.7), FLAME_CORE), 0);

    // At 2 s the dust has settled and the burst blinks: shown on even tenths, gone on odd ones.
    const Image blink = drawn(2.0);
    probe::expect_differences_only(still, blink, [&](int x, int y) {
        return probe::is(blink, x, y, burst) || probe::is(blink, x, y, INK); // star sprites only
    });
    EXPECT_EQ(drawn(2.15).data(), still.data());

    // The flag's foot stands at (118, 58); it rises out of the ground from 1 s to 1.5 s, its
    // pole (the sprite's first three columns) clear of the burst.
    const Palette pal = flag_palette(RED);
    const Image frame_a = Sprites::build(flag_rows(0), pal, 2);
    const Image frame_b = Sprites::build(flag_rows(1), pal, 2);
    const Rect pole = { 0, 0, 3, 99 };
    EXPECT_FALSE(probe::shows(drawn(1.0), frame_a, 118, 33, pole));
    EXPECT_TRUE(probe::shows(drawn(1.25), frame_a, 118, 46, { 0, 8, 3, 5 })); // t 6: frame a, pole's foot
    EXPECT_FALSE(probe::shows(drawn(1.25), frame_a, 118, 33, pole));
    EXPECT_TRUE(probe::shows(still, frame_a, 118, 33));
    EXPECT_TRUE(probe::shows(drawn(3, 6.4), frame_b, 118, 33)) << "it flutters";
}

TEST(FuseeLanding, TheFlagClothTurnsWhiteOnWarmAccents)
{
    struct Case {
        const char* accent;
        const char* cloth;
    };
    for (Case c : { Case { "e8433f", "ffd84a" }, { "f28c28", "ffffff" }, { "f5c542", "ffffff" }, { "4caf50", "ffd84a" },
             { "8e5bd6", "ffd84a" } }) {
        const Palette pal = flag_palette(Color::hex(c.accent));
        EXPECT_EQ(*pal.find('c'), Color::hex(c.cloth)) << c.accent;
        EXPECT_EQ(*pal.find('e'), Color::hex(c.accent)) << c.accent;
    }
}

TEST(FuseeMoonPad, LightsChaseUntilTheLanding)
{
    const Image chasing = probe::picture(fusee_state(600, 300, true, 0.4)); // floor(1.2) = light 1
    const Image landed = probe::picture(landed_at(3, 0.4));
    const Image rocket = rocket_img(RED, 0); // its nozzle's outline hides the middle lights
    for (int k = 0; k < 5; ++k) {
        const int x = 95 + 4 * k;
        EXPECT_TRUE(probe::is(chasing, x, 54, k == 1 ? RED.lightened(0.4f) : RED)) << k;
        if (rocket.get_pixel(x - 80, 54 - 13).a == 0) {
            EXPECT_TRUE(probe::is(landed, x, 54, RED)) << k;
        }
    }
}

TEST(FuseeSubtitles, FlyArriveAndLand)
{
    const probe::SubtitleCase cases[] = {
        { fusee_state(600, 600, true), "La fusée file vers la Lune…" },
        { fusee_state(600, 73, true), "La fusée file vers la Lune…" },
        { fusee_state(600, 72, true), "On arrive bientôt sur la Lune !" },
        { fusee_state(600, 0.5, true), "On arrive bientôt sur la Lune !" },
        { landed_at(0), "Bravo ! On est sur la Lune !" },
        { landed_at(100), "Bravo ! On est sur la Lune !" },
        { fusee_state(600, 600), "" },
        { fusee_state(600, 300), "" },
    };
    probe::expect_subtitles(cases);
}
