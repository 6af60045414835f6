#include "art/sprites.h"
#include "picture_probe.h"
#include "themes/bain/bain.h"

#include <climits>
#include <gtest/gtest.h>
#include <vector>

namespace {

using probe::pixel;

TimerState stopped(double total, double remaining, double t = 0)
{
    return probe::paused("bain", total, remaining, t);
}

TimerState running(double total, double remaining, double t = 0)
{
    return probe::running("bain", total, remaining, t);
}

TimerState finished(double finish_t, double t)
{
    return probe::finished("bain", 600, finish_t, t);
}

int count_in(const Image& im, const Color& c, int x0, int x1, int y0, int y1)
{
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            n += probe::is(im, x, y, c);
    return n;
}

int whirl_pixels(const Image& im, int y0, int y1)
{
    int n = 0;
    for (const char* hex : { "3f8fcb", "eefaff", "bfe9fb" })
        n += count_in(im, Color::hex(hex), 90, 118, y0, y1);
    return n;
}

std::vector<int> rows(const std::vector<kit::RowMark>& marks)
{
    std::vector<int> r;
    for (const kit::RowMark& m : marks)
        r.push_back(m.row);
    return r;
}

}

TEST(BainTub, InsideNarrowsAtItsRoundedLowerCorners)
{
    for (int y = 48; y <= 95; ++y)
        EXPECT_EQ(bain::_span(y), std::pair(15, 129)) << y;
    EXPECT_EQ(bain::_span(107), std::pair(27, 117));
    EXPECT_EQ(bain::_span(108).first, bain::_span(108).second); // below the floor
    // Both shapes round their corners about the same centres.
    EXPECT_TRUE(bain::_inside(31, 107) && bain::_outer(31, 113));
    EXPECT_FALSE(bain::_inside(15, 107) || bain::_outer(9, 113));
    EXPECT_TRUE(bain::_outer(9, 92) && !bain::_inside(9, 92));
}

TEST(BainWater, LineSinksLinearlyAndLeavesTheTubEmptyForTheLastPart)
{
    struct Case {
        double remaining;
        bool is_finished;
        double lv;
        int ys;
        bool water;
    };
    for (Case c : { Case { 600, false, 61, 61, true }, Case { 360, false, 79.6, 80, true },
             Case { 600 / 46.5, false, 106.5, 107, false }, Case { 13, false, 106.4925, 106, true },
             Case { 0, false, 107.5, 108, false }, Case { 600, true, 107.5, 108, false } }) {
        TimerState st = stopped(600, c.remaining);
        st.finished = c.is_finished;
        const bain::Moment m = bain::moment(st);
        EXPECT_NEAR(m.lv, c.lv, 1e-9) << c.remaining;
        EXPECT_EQ(m.ys, c.ys) << c.remaining;
        EXPECT_EQ(m.water(), c.water) << c.remaining;
    }
    // Deep in the tub, the water shows from the layer wherever it stands high enough.
    const auto water = bain::water_layers(bain::water_spans()).water;
    const Image full = probe::picture(running(600, 600, 1));
    const Image empty = probe::picture(running(600, 10, 1));
    for (int y = 96; y < 108; ++y) {
        EXPECT_EQ(pixel(full, 42, y), pixel(water, 42, y)) << y;
        EXPECT_NE(pixel(empty, 42, y), pixel(water, 42, y)) << y;
    }
}

TEST(BainWater, WhirlpoolTurnsOverTheDrainOnlyWhileRunning)
{
    const Image full = probe::picture(running(600, 600, 0.4));
    EXPECT_GT(whirl_pixels(full, 102, 105), 0); // the lowest ring
    EXPECT_GT(whirl_pixels(full, 86, 91), 0); // the sixth
    EXPECT_EQ(whirl_pixels(probe::picture(stopped(600, 600, 0.4)), 85, 106), 0);
    // With the surface on row 101 only its ring on the surface turns.
    const double left = 600 * 6.5 / 46.5;
    const Image low = probe::picture(running(600, left, 0.4));
    EXPECT_EQ(bain::moment(running(600, left)).ys, 101);
    EXPECT_EQ(whirl_pixels(low, 85, 106), 0);
    EXPECT_GT(count_in(low, Color::hex("4a9bd6"), 98, 110, 102, 104), 0);
}

TEST(BainDuck, FloatsClippedAtTheWaterLineInTheThumbnail)
{
    // 360 s of 600 at t 0.5: the idle duck's top-left at (35, 57), its 24 top rows above the
    // line on row 81.
    const Image thumb = probe::picture(stopped(600, 360, 0.5));
    const Image duck = bain::_duck(bain::Pose::idle);
    EXPECT_TRUE(probe::shows(thumb, duck, 35, 57, { 0, 23, INT_MAX, 1 }));
    for (int x = 39; x < 71; ++x)
        ASSERT_TRUE(probe::is(thumb, x, 81, Color::hex("f0b52a"))) << x;
    // The drop forming under the faucet is two pixels long by then, one before.
    const Color drop = Color::hex("7fd0f2");
    EXPECT_TRUE(probe::is(thumb, 22, 37, drop) && probe::is(thumb, 22, 38, drop));
    const Image early = probe::picture(stopped(600, 360, 0.2));
    EXPECT_TRUE(probe::is(early, 22, 37, drop));
    EXPECT_FALSE(probe::is(early, 22, 38, drop));
}

TEST(BainDuck, StandsOnTheEmptyTubFloorAndHopsOnceAtTheEnd)
{
    const Image idle = bain::_duck(bain::Pose::idle), happy = bain::_duck(bain::Pose::happy);
    // A timer at 0 not yet marked finished: the idle duck stands, nothing of the finale.
    const Image at_zero = probe::picture(running(600, 0, 0.5));
    EXPECT_TRUE(probe::shows(at_zero, idle, 34, 76, { 0, 0, INT_MAX, 33 }));
    EXPECT_EQ(count_in(at_zero, Color::hex("9adcf6"), 95, 112, 90, 106), 0);
    // A quarter of a second after the end, the happy duck at the top of its hop; the drain gurgles.
    const Image hop = probe::picture(finished(0.25, 0.5));
    EXPECT_TRUE(probe::shows(hop, happy, 34, 73, { 0, 0, INT_MAX, 33 }));
    EXPECT_GT(count_in(hop, Color::hex("9adcf6"), 95, 112, 90, 106), 0);
    EXPECT_TRUE(probe::shows(probe::picture(finished(0.8, 0.5)), happy, 34, 76, { 0, 0, INT_MAX, 33 }));
}

TEST(BainFinale, TowelFliesFromItsRailAndWrapsTheDuck)
{
    const Color accent = Color::hex("e8433f");
    const Image towel = bain::_towel(accent);
    EXPECT_TRUE(probe::shows(probe::picture(finished(1.0, 0.5)), towel, 103, 15, { 0, 0, INT_MAX, 32 }));
    // Half way along its flight, at 1.8 s, with its wobble at its lowest; its trail crosses it
    // from its fourth row down.
    const Image flying = probe::picture(finished(1.8, 0.5));
    EXPECT_TRUE(probe::shows(flying, towel, 83, 27, { 0, 0, INT_MAX, 3 }));
    EXPECT_EQ(pixel(flying, 102, 30)[1], 180); // white at alpha 0.6 over the accent
    // From 2.4 s the duck is wrapped, its eyes shut for 0.15 s every 2.9 s.
    const Image open = bain::_wrapped(accent, false), shut = bain::_wrapped(accent, true);
    EXPECT_TRUE(probe::shows(probe::picture(finished(2.5, 0.5)), open, 34, 74, { 0, 8, INT_MAX, 11 }));
    EXPECT_TRUE(probe::shows(probe::picture(finished(2.5, 2.95)), shut, 34, 74, { 0, 8, INT_MAX, 11 }));
    const Image wrapped = probe::picture(finished(2.5, 0.5));
    EXPECT_FALSE(probe::is(wrapped, 110, 20, accent)); // the rail is bare
}

TEST(BainFinale, SaysWhatHappensAtItsBorders)
{
    const probe::SubtitleCase cases[] = {
        { running(600, 600), "L'eau s'en va doucement…" },
        { running(600, 90), "L'eau s'en va doucement…" },
        { running(600, 89.9), "Presque plus d'eau !" },
        { running(600, 5), "Presque plus d'eau !" },
        { finished(0, 1), "Glou glou ! Plus d'eau !" },
        { finished(1.19, 1), "Glou glou ! Plus d'eau !" },
        { finished(1.2, 1), "Vite, la serviette !" },
        { finished(2.59, 1), "Vite, la serviette !" },
        { finished(2.6, 1), "Tout propre ! Bravo !" },
        { finished(30, 1), "Tout propre ! Bravo !" },
    };
    probe::expect_subtitles(cases);
}

TEST(BainMarks, StandAtTheWaterLineOfEachStepLeft)
{
    struct Case {
        double total;
        std::vector<int> rows;
    };
    for (const Case& c : { Case { 30, { 92, 77 } }, Case { 300, { 98, 89, 80, 70 } }, Case { 0, {} } })
        EXPECT_EQ(rows(bain::water_marks(c.total)), c.rows) << c.total;
    EXPECT_EQ(bain::water_marks(30), (std::vector<kit::RowMark> { { 92, false }, { 77, false } }));
    const auto longest = bain::water_marks(5940);
    ASSERT_EQ(longest.size(), 19u);
    EXPECT_EQ(longest.front().row, 105);
    EXPECT_EQ(longest.back().row, 63);
    EXPECT_TRUE(std::none_of(longest.begin(), longest.end(), [](const kit::RowMark& m) { return m.major; }));
}

TEST(BainMarks, ShowWhiteUnderTheWaterAndDarkAboveIt)
{
    // The thumbnail: marks on rows 103, 98, 94, 89, 84 (major), 80, 75, 70, 66; the surface on
    // row 80, with the foam over the marks just above it.
    TimerState with = stopped(600, 360, 0.5), without = with;
    without.show_ticks = false;
    const Image marked = probe::picture(with), plain = probe::picture(without);
    struct Case {
        int row, width;
        bool white;
    };
    for (Case c : { Case { 103, 4, true }, Case { 84, 6, true }, Case { 66, 4, false } }) {
        const int x1 = bain::_span(c.row).second;
        for (int x = x1 - c.width; x < x1; ++x) {
            const int lighter = pixel(marked, x, c.row)[0] - pixel(plain, x, c.row)[0];
            EXPECT_EQ(lighter > 0, c.white) << c.row << ": " << x;
            EXPECT_NE(lighter, 0) << c.row << ": " << x;
        }
        EXPECT_EQ(pixel(marked, x1 - c.width - 1, c.row), pixel(plain, x1 - c.width - 1, c.row)) << c.row;
    }
}
