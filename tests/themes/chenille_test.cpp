#include "art/timer_art.h"
#include "picture_probe.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using probe::is;
using probe::picture;

const Color ACCENT = Color::hex("e8433f");
const Color EDGE = Color::hex("d9ef98");
const Color HINDWING = Color::hex("ffcf4a");
const Color SLIT = Color::hex("2e3f1c");
const Color HEART = Color::hex("ef4b6c");

constexpr double TOTAL = 600;

// At t = 1 the caterpillar neither blinks nor looks back.
TimerState left(double frac, bool running = false, double t = 1.0)
{
    return probe::without_marks(probe::at("chenille", TOTAL, frac * TOTAL, running, t));
}

TimerState finished_at(double finish_t, double t = 20.0)
{
    return probe::without_marks(probe::finished("chenille", TOTAL, finish_t, t));
}

// On the circle of radius 50 only the leaf shows, clear of the caterpillar and the tick ring: what
// is still there differs from the ghost of the eaten leaf, what is eaten shows the ghost itself.
TEST(ChenilleLeaf, IsEatenClockwiseFromNoonAsTheTimeRunsOut)
{
    const Image ghost = picture(finished_at(0.5)); // no butterfly yet, nothing at radius 50
    for (double frac : { 1.0, 0.9, 0.75, 0.6, 0.45, 0.3, 0.15, 0.0 }) {
        SCOPED_TRACE("fraction left " + std::to_string(frac));
        const int judged = probe::expect_eaten_from_noon(picture(left(frac)), ghost, frac, [&](double r, double f) {
            const bool on_leaf = r >= 49.5 && r < 50.5 && f > 0.05 && f < 0.95; // the stalk's notch is sky
            const bool near_cut = f > frac - 0.02 && f < frac + 0.1; // the bite and the head
            return on_leaf && !near_cut;
        });
        EXPECT_GT(judged, 200);
    }
}

// (71, 52) lies on the cut along 12 o'clock, inside the leaf; (71, 20) on the same cut, on the
// stalk in the leaf's notch.
TEST(ChenilleLeaf, BitesInFreshGreenOnlyOnTheLeafAndOnlyOnceItIsBitten)
{
    for (double frac : { 1.0, 0.9995 })
        EXPECT_EQ(probe::count(picture(left(frac)), EDGE), 0) << frac;
    for (double frac : { 0.999, 0.6, 0.2 }) {
        SCOPED_TRACE("fraction left " + std::to_string(frac));
        const Image im = picture(left(frac));
        EXPECT_TRUE(is(im, 71, 52, EDGE));
        EXPECT_FALSE(is(im, 71, 20, EDGE));
        for (int y = 0; y < 144; ++y)
            for (int x = 0; x < 144; ++x)
                if (is(im, x, y, EDGE)) {
                    EXPECT_LT(probe::radius(x, y), 52.5) << x << "," << y; // never on the outline or the sky
                }
    }
}

// How far the caterpillar's body reaches behind the cut, in pixels along its circle.
double body_length(const Image& im, double frac)
{
    const Color yellower = ACCENT.lerp(Color::hex("ffd84a"), 0.2f);
    double reach = 0;
    for (int y = 0; y < 144; ++y)
        for (int x = 0; x < 144; ++x) {
            double r = probe::radius(x, y);
            if (r < 24 || r > 44)
                continue;
            for (const Color& c : { ACCENT, yellower, ACCENT.darkened(0.28f), yellower.darkened(0.28f) })
                if (is(im, x, y, c))
                    reach = std::max(reach, posmod(probe::angle_fraction(x, y) - frac, 1) * TAU * 34);
        }
    return reach;
}

TEST(ChenilleCaterpillar, GrowsOneSegmentAtEachFifthOfTheLeafEaten)
{
    struct Case {
        double eaten;
        int segments;
    };
    for (Case c : { Case { 0, 2 }, { 0.09, 2 }, { 0.11, 3 }, { 0.29, 3 }, { 0.31, 4 }, { 0.49, 4 }, { 0.51, 5 },
             { 0.69, 5 }, { 0.71, 6 }, { 0.89, 6 }, { 0.91, 7 }, { 1, 7 } }) {
        // Segments lie 8 px apart; from three on the tail is the small one, 4.5 px in radius.
        double expected = c.segments == 2 ? 19.5 + 8 + 6.5 : 19.5 + 8 * (c.segments - 1) - 2.5 + 4.5;
        EXPECT_NEAR(body_length(picture(left(1 - c.eaten)), 1 - c.eaten), expected, 1.5) << c.eaten;
    }
}

TEST(ChenilleCaterpillar, KeepsAGreenAccentOffTheLeafButTheButterflyWearsIt)
{
    const Color green = Color::hex("4caf50");
    const Color shifted = green.lerp(Color::hex("c9e83c"), 0.45f);
    TimerState running = left(0.5);
    running.accent = green;
    const Image eating = picture(running);
    EXPECT_GT(probe::count(eating, shifted), 20);
    EXPECT_EQ(probe::count(eating, green), 0);

    TimerState end = finished_at(6);
    end.accent = green;
    EXPECT_GT(probe::count(picture(end), green), 20);
}

TEST(ChenilleFinale, TheChrysalisSwaysTwiceThenSplitsOpen)
{
    const Image still = picture(finished_at(0));
    EXPECT_EQ(picture(finished_at(0.85)).data(), still.data()) << "at rest between the sways";
    EXPECT_EQ(picture(finished_at(1.0)).data(), still.data());
    EXPECT_NE(picture(finished_at(0.4)).data(), still.data()) << "first sway";
    EXPECT_NE(picture(finished_at(1.3)).data(), still.data()) << "second sway";
    EXPECT_EQ(probe::count(picture(finished_at(1.69)), SLIT), 0);
    EXPECT_GT(probe::count(picture(finished_at(1.71)), SLIT), 0);
    EXPECT_EQ(probe::count(still, ACCENT), 0) << "no butterfly yet";
    EXPECT_EQ(probe::count(picture(finished_at(2.29)), ACCENT), 0);
}

TEST(ChenilleFinale, TheButterflySlidesOutBehindTheChrysalisThenComesInFront)
{
    const Image out = picture(finished_at(2.3));
    const Image down = picture(finished_at(3.0));
    // The same almost-shut wings, 18 px higher at first, their tops hidden by the chrysalis.
    EXPECT_EQ(probe::box_of(down, HINDWING).y1 - probe::box_of(out, HINDWING).y1, 18);
    EXPECT_GT(probe::count(out, HINDWING), 0);
    EXPECT_EQ(probe::count(out, ACCENT), 0);
    EXPECT_GT(probe::count(down, ACCENT), 20);
}

TEST(ChenilleFinale, TheButterflyOpensWhereItCameOutAndOnlyThenFliesOff)
{
    // Wings fully open at 3.65 s; at 4.2 s, with the clock on the same wing beat, the flight
    // starts from exactly there.
    const Image open = picture(finished_at(3.65, 0));
    EXPECT_EQ(picture(finished_at(4.2, 0)).data(), open.data());
    const probe::Box wings = probe::box_of(open, HINDWING);
    EXPECT_EQ(wings.x0 + wings.x1, 143) << "centred on x = 72";
    EXPECT_NE(probe::box_of(picture(finished_at(5.7, 0)), HINDWING), wings);
}

TEST(ChenilleFinale, HeartsTrailTheButterflyFromSixAndAHalfSeconds)
{
    for (double ft = 0; ft < 6.45; ft += 0.25)
        EXPECT_EQ(probe::count(picture(finished_at(ft)), HEART), 0) << ft;
    int seen = 0;
    for (double ft = 6.55; ft < 9; ft += 0.25)
        seen += probe::count(picture(finished_at(ft)), HEART) > 0;
    EXPECT_GT(seen, 5);
}

TEST(ChenilleTheme, SaysWhatIsHappeningAtEachStage)
{
    const probe::SubtitleCase cases[] = {
        { left(1, true), "La petite chenille a faim…" },
        { left(0.67, true), "La petite chenille a faim…" },
        { left(396.01 / TOTAL, true), "La petite chenille a faim…" },
        { left(396 / TOTAL, true), "Miam ! La chenille grandit…" }, // a third of the leaf eaten, to the second
        { left(0.65, true), "Miam ! La chenille grandit…" },
        { left(0.34, true), "Miam ! La chenille grandit…" },
        { left(198.01 / TOTAL, true), "Miam ! La chenille grandit…" },
        { left(198 / TOTAL, true), "Encore quelques bouchées…" },
        { left(0.32, true), "Encore quelques bouchées…" },
        { left(0, true), "Encore quelques bouchées…" },
        { finished_at(0), "La chrysalide bouge… qu'y a-t-il dedans ?" },
        { finished_at(2.29), "La chrysalide bouge… qu'y a-t-il dedans ?" },
        { finished_at(2.3), "Elle s'ouvre !" },
        { finished_at(2.99), "Elle s'ouvre !" },
        { finished_at(3.0), "Un papillon sort de la chrysalide !" },
        { finished_at(4.19), "Un papillon sort de la chrysalide !" },
        { finished_at(4.2), "Un joli papillon ! C'est fini !" },
        { finished_at(60), "Un joli papillon ! C'est fini !" },
    };
    probe::expect_subtitles(cases);
}

TEST(ChenilleTheme, DrawsTickMarksOnlyWhenAsked)
{
    probe::expect_marks_only_on_ring(left(0.5), 58.5);
}

}
