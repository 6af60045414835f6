#include "art/timer_art.h"
#include "picture_probe.h"
#include "themes/ballons/scene.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TimerState balloons_state(double total, double elapsed, bool running = true)
{
    return probe::run_at("ballons", total, elapsed, running);
}

TimerState finished_at(double total, double finish_t)
{
    return probe::finished("ballons", total, finish_t);
}

// The colours of the red accent's list: red, orange, yellow, green, teal, blue, violet, pink.
const Color RED = Color::hex("e8433f");
const Color TEAL = Color::hex("2bb3a3");

}

TEST(BalloonsTheme, OneBalloonLetsGoAtEachPart)
{
    const probe::SliceCase cases[] = {
        { balloons_state(600, 0), 0, "Encore 10 ballons…" },
        { balloons_state(600, 59.9), 0, "Encore 10 ballons…" },
        { balloons_state(600, 60), 1, "Encore 9 ballons…" }, // 540 of 600 s left: the second part has begun
        { balloons_state(600, 539.9), 8, "Encore 2 ballons…" },
        { balloons_state(600, 540), 9, "Plus qu'un ballon !" },
        { balloons_state(600, 600), 9, "Plus qu'un ballon !" }, // nothing left but not yet finished
        { balloons_state(60, 59), 0, "Plus qu'un ballon !" }, // a one-minute run has one balloon
        { balloons_state(61, 30.4), 0, "Encore 2 ballons…" }, // two parts of 30.5 s
        { balloons_state(61, 30.5), 1, "Plus qu'un ballon !" },
        { balloons_state(5940, 494.9), 0, "Encore 12 ballons…" }, // twelve parts of 495 s
        { balloons_state(5940, 495), 1, "Encore 11 ballons…" },
        { balloons_state(0, 0), 0, "Plus qu'un ballon !" }, // a stored step of no time
        { finished_at(30, 2.99), 1, "Oh ! Le dernier ballon s'envole !" },
        { finished_at(300, 2.99), 5, "Oh ! Le dernier ballon s'envole !" },
        { finished_at(5940, 3), 12, "Au revoir les ballons ! C'est fini !" },
    };
    probe::expect_slices(cases);
}

TEST(BalloonsTheme, BalloonsRestInOneRowOrTwoSaggingRows)
{
    struct Case {
        int n;
        std::vector<Vec2> slots;
    };
    const Case cases[] = {
        { 1, { { 72, 40 } } },
        { 2, { { 61.5, 41.5 }, { 82.5, 41.5 } } },
        { 5, { { 53, 27.5 }, { 72, 25 }, { 91, 27.5 }, { 67.5, 49.25 }, { 86.5, 49.25 } } }, // the short row sits right
        { 10,
            { { 34, 30 }, { 53, 27.5 }, { 72, 25 }, { 91, 27.5 }, { 110, 30 }, { 34, 53 }, { 53, 50.5 }, { 72, 48 },
                { 91, 50.5 }, { 110, 53 } } },
    };
    for (const Case& c : cases)
        for (int j = 0; j < c.n; ++j) {
            const Vec2 at = ballons::balloon_slot(j, c.n);
            EXPECT_NEAR(at.x, c.slots[j].x, 1e-9) << c.n << " balloons, #" << j;
            EXPECT_NEAR(at.y, c.slots[j].y, 1e-9) << c.n << " balloons, #" << j;
        }
    EXPECT_NEAR(ballons::balloon_slot(0, 12).x, 72 - 56 + 112.0 / 12, 1e-9); // six a row, as wide as can be
    EXPECT_NEAR(ballons::balloon_slot(11, 12).x, 72 + 56 - 112.0 / 12, 1e-9);
}

TEST(BalloonsTheme, TheAccentComesFirstThenTheOtherColoursAndTheLightOnesTakeInk)
{
    using ballons::balloon_colours;
    const std::vector<Color> green = balloon_colours(Color::hex("4caf50"));
    const std::vector<std::string_view> expected
        = { "4caf50", "e8433f", "f28c28", "f5c542", "2bb3a3", "3d7be0", "8e5bd6", "ec6aa8" };
    ASSERT_EQ(green.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(green[i], Color::hex(expected[i])) << i;
    for (std::string_view accent : expected)
        EXPECT_EQ(balloon_colours(Color::hex(accent)).size(), 8u) << accent;

    std::vector<bool> light;
    for (const Color& c : balloon_colours(RED))
        light.push_back(ballons::is_light(c));
    EXPECT_EQ(light, (std::vector<bool> { false, true, true, true, true, false, false, false }));
}

TEST(BalloonsTheme, TheTickOptionOnlyNumbersTheBalloons)
{
    for (double total : { 30.0, 1800.0, 5940.0 }) {
        TimerState st = balloons_state(total, 0, false);
        const Image numbered = probe::picture(st);
        st.show_ticks = false;
        const int n = TimerArt::slices(total);
        probe::expect_differences_only(numbered, probe::picture(st), [&](int x, int y) {
            for (int j = 0; j < n; ++j) {
                const Vec2 at = ballons::balloon_slot(j, n);
                if (std::abs(x - at.x) <= 6 && std::abs(y - at.y) <= 6)
                    return true;
            }
            return false;
        });
    }
}

// With five balloons the first to go is the only teal one.
TEST(BalloonsTheme, TheDepartingBalloonFliesOffAndHangsWhilePaused)
{
    const Vec2 rest = ballons::balloon_slot(0, 5);
    const probe::Box held = probe::box_of(probe::picture(balloons_state(300, 59, false)), TEAL);
    ASSERT_FALSE(held.empty());
    EXPECT_GE(held.y0, rest.y - 14);
    EXPECT_LE(held.y1, rest.y + 14);

    for (bool running : { true, false }) {
        const probe::Box flying = probe::box_of(probe::picture(balloons_state(300, 61, running)), TEAL);
        ASSERT_FALSE(flying.empty()) << running;
        EXPECT_LT(flying.y1, held.y1 - 5) << running; // 10 px up after a second
    }
    EXPECT_TRUE(probe::box_of(probe::picture(balloons_state(300, 64)), TEAL).empty()); // out of the sky
}

TEST(BalloonsTheme, TheLastBalloonLeavesFromItsSlotAndTinyOnesRiseAfter)
{
    const Vec2 rest = ballons::balloon_slot(4, 5);
    TimerState st = finished_at(300, 0);
    const probe::Box start = probe::box_of(probe::picture(st), RED);
    ASSERT_FALSE(start.empty());
    EXPECT_NEAR((start.x0 + start.x1) / 2.0, rest.x, 3); // t 0: no sideways swing yet
    EXPECT_NEAR((start.y0 + start.y1) / 2.0, rest.y, 3);
    EXPECT_TRUE(probe::box_of(probe::picture(st), TEAL).empty()); // the others are gone

    st.finish_t = 1.9; // no tiny balloons yet
    EXPECT_TRUE(probe::box_of(probe::picture(st), TEAL).empty());
    st.finish_t = 6; // the big one has left; the tiny ones have settled high in the sky
    const probe::Box tiny = probe::box_of(probe::picture(st), RED);
    ASSERT_FALSE(tiny.empty());
    EXPECT_LE(tiny.y1 - tiny.y0, 8);
    EXPECT_LT(tiny.y1, 45);
    EXPECT_FALSE(probe::box_of(probe::picture(st), TEAL).empty());
}

TEST(BalloonsTheme, HeartsRiseOverTheWavingCatFromItsThirdSecond)
{
    const Color HEART = Color::hex("ef4b6c");
    EXPECT_EQ(probe::count(probe::picture(finished_at(300, 3.1)), HEART), 0);
    const probe::Box hearts = probe::box_of(probe::picture(finished_at(300, 3.3)), HEART);
    ASSERT_FALSE(hearts.empty());
    EXPECT_EQ(hearts.x0, 49); // two hearts laid at columns 48 and 70, red inside their outlines
    EXPECT_EQ(hearts.x1, 75);
    EXPECT_LT(hearts.y0, 79);
}
