#include "art/sprites.h"
#include "picture_probe.h"
#include "themes/sablier/sablier.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using probe::pixel;
using sablier::CX;

constexpr double V = 1350.4;
const Color ACCENT = Color::hex("e8433f");
const Color HIGHLIGHT = ACCENT.lightened(0.45f);

// A stopped ten-minute run without marks, so that only the sand differs between two pictures.
TimerState paused(double remaining)
{
    return probe::without_marks(probe::state("sablier", 600, remaining));
}

TimerState running(double total, double remaining, double t = 0)
{
    return probe::running("sablier", total, remaining, t);
}

TimerState finished(double finish_t, double t)
{
    return probe::finished("sablier", 600, finish_t, t);
}

// Pixels of rows y0 to y1 that differ between the two pictures.
int differing(const Image& a, const Image& b, int y0, int y1)
{
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = 0; x < a.width(); ++x)
            n += pixel(a, x, y) != pixel(b, x, y);
    return n;
}

// The first row of the upper bulb that shows sand, against a picture of the empty bulb.
int surface_row(const Image& im, const Image& empty)
{
    for (int y = sablier::TOP_Y; y < sablier::NECK; ++y)
        if (differing(im, empty, y, y) > 0)
            return y;
    return -1;
}

const sablier::SandTables& tables()
{
    static const sablier::SandTables tabs = sablier::sand_tables(sablier::glass_widths());
    return tabs;
}

}

TEST(SablierGlass, HasItsProfileMirroredAboutTheNeck)
{
    struct Case {
        int y0, y1, nh;
    };
    for (Case c : { Case { 19, 21, 0 }, Case { 22, 22, 27 }, Case { 25, 34, 29 }, Case { 40, 40, 25 },
             Case { 45, 45, 21 }, Case { 50, 50, 16 }, Case { 55, 55, 10 }, Case { 60, 60, 4 }, Case { 63, 68, 2 },
             Case { 97, 106, 29 }, Case { 109, 109, 27 }, Case { 110, 113, 0 } })
        for (int y = c.y0; y <= c.y1; ++y)
            EXPECT_EQ(sablier::_nh(y), c.nh) << "row " << y;
    for (int y = 0; y <= 131; ++y)
        ASSERT_EQ(sablier::_nh(y), sablier::_nh(131 - y)) << "row " << y;
    EXPECT_DOUBLE_EQ(tables().V, V);
}

TEST(SablierGlass, AreaTablesFallWithTheLevelThroughTheirCheckValues)
{
    const auto& t = tables();
    auto flat = [&](int level) { return t.tflat[level - 13]; };
    auto dip = [&](int level) { return t.tdip[level - 13]; };
    auto bot = [&](int level) { return t.tbot[level - 64]; };
    for (int level = 13; level <= 22; ++level)
        EXPECT_EQ(flat(level), 1688) << level;
    EXPECT_EQ(flat(27), 1406);
    EXPECT_EQ(flat(28), 1348);
    EXPECT_EQ(flat(66), 0);
    EXPECT_EQ(flat(67), 0);
    for (int level = 13; level <= 17; ++level)
        EXPECT_EQ(dip(level), 1688) << level;
    EXPECT_EQ(dip(27), 1334);
    for (int level = 61; level <= 67; ++level)
        EXPECT_EQ(dip(level), 0) << level;
    for (int level = 64; level <= 76; ++level)
        EXPECT_EQ(bot(level), 1688) << level;
    EXPECT_EQ(bot(94), 1270);
    for (int level = 120; level <= 124; ++level)
        EXPECT_EQ(bot(level), 0) << level;
    for (size_t i = 1; i < t.tflat.size(); ++i) {
        EXPECT_LE(t.tflat[i], t.tflat[i - 1]);
        EXPECT_LE(t.tdip[i], t.tdip[i - 1]);
    }
    for (size_t i = 1; i < t.tbot.size(); ++i)
        EXPECT_LE(t.tbot[i], t.tbot[i - 1]);
}

TEST(SablierSand, StandsAtTheLevelsOfItsProgress)
{
    struct Case {
        double p, T, L, d;
    };
    for (Case c : { Case { 1, 27.96, 124, 0 }, Case { 0.9995, 27.98, -1, 0 }, Case { 0.99899, 26.74, -1, 5 },
             Case { 0.6, 36.07, 106.72, 5 }, Case { 0.5, 38.53, 104.39, 5 }, Case { 0, 68, 92.47, 0 } }) {
        const sablier::Levels lv = sablier::levels(tables(), c.p);
        EXPECT_NEAR(lv.T, c.T, 0.01) << c.p;
        if (c.L > 0) {
            EXPECT_NEAR(lv.L, c.L, 0.01) << c.p;
        }
        EXPECT_EQ(lv.d, c.d) << c.p;
    }
}

// The point of the theme: the upper bulb shows p·V of sand and the lower one the rest, so that
// the two together always show the same amount, to within the rounding of the dithered rows.
TEST(SablierSand, BothBulbsTogetherShowTheSameSandAtEveryProgress)
{
    const Image empty_top = probe::picture(paused(0));
    const Image empty_bottom = probe::picture(paused(600));
    for (double p : { 0.95, 0.8, 0.6, 0.5, 0.3, 0.1, 0.02 }) {
        const Image im = probe::picture(paused(600 * p));
        const int upper = differing(im, empty_top, sablier::TOP_Y, sablier::NECK - 1);
        const int lower = differing(im, empty_bottom, sablier::NECK, sablier::BOT_Y - 1);
        EXPECT_NEAR(upper, p * V, 8) << p;
        EXPECT_NEAR(lower, (1 - p) * V, 8) << p;
        EXPECT_NEAR(upper + lower, V, 8) << p;
    }
}

TEST(SablierSand, UpperLevelSpeedsUpAsItNearsTheNeck)
{
    // Each minute of a ten-minute run lowers the surface further than the minute before.
    double previous_level = sablier::levels(tables(), 1 - 1e-9).T, previous_drop = 0;
    for (int minute = 1; minute <= 9; ++minute) {
        const double level = sablier::levels(tables(), 1 - minute / 10.0).T;
        const double drop = level - previous_level;
        EXPECT_GT(drop, previous_drop) << "minute " << minute;
        previous_level = level;
        previous_drop = drop;
    }
    // On the picture, the three minutes before the crater reaches the neck sink the surface
    // twice as far as the first three.
    const Image empty = probe::picture(paused(0));
    auto row_at = [&](double p) { return surface_row(probe::picture(paused(600 * p)), empty); };
    EXPECT_EQ(row_at(1), 28);
    EXPECT_EQ(row_at(0.6), 36);
    EXPECT_GE(row_at(0.1) - row_at(0.4), 2 * (row_at(0.7) - row_at(1)));
}

TEST(SablierSand, FullBulbIsFlatWithAHighlightedSurfaceUntilTheCraterOpens)
{
    // The glass's glints cover five columns at either end of the row.
    const int nh = sablier::_nh(28);
    struct Case {
        double total, remaining;
    };
    // Ready, inside the first thousandth of the run, and at its exact end, where 132.867 / 133
    // comes out a hair below 0.999.
    for (Case c : { Case { 600, 600 }, Case { 600, 599.7 }, Case { 600, 599.4 }, Case { 133, 132.867 } }) {
        const double remaining = c.remaining;
        const Image im = probe::picture(running(c.total, remaining));
        for (int x = CX - nh + 5; x < CX + nh - 5; ++x)
            ASSERT_TRUE(probe::is(im, x, 28, HIGHLIGHT)) << remaining << " s left, column " << x;
    }
    // Just below, the crater leaves the middle of row 28 empty and the rim rises a row.
    const Image crater = probe::picture(running(600, 599.1));
    const Image empty = probe::picture(paused(0));
    EXPECT_EQ(pixel(crater, CX, 28), pixel(empty, CX, 28));
    EXPECT_TRUE(probe::is(crater, CX - nh + 5, 27, HIGHLIGHT));
}

TEST(SablierSand, StreamFallsOnlyWhileRunningDownToThePileOrTheCollar)
{
    const Color dark = ACCENT.darkened(0.15f);
    auto is_stream = [&](const Image& im, int x, int y) {
        return probe::is(im, x, y, ACCENT) || probe::is(im, x, y, HIGHLIGHT) || probe::is(im, x, y, dark);
    };
    // No solid sand below yet: the stream runs across the lower collar to row 112.
    const Image first = probe::picture(running(600, 599.7, 1.3));
    for (int y = sablier::NECK - 3; y < sablier::BOT_Y; ++y) {
        EXPECT_TRUE(is_stream(first, CX - 1, y)) << y;
        EXPECT_TRUE(is_stream(first, CX, y)) << y;
    }
    // Half way the pile's top is row 94; paused, no stream at all.
    const Image half = probe::picture(running(600, 300, 1.3));
    EXPECT_TRUE(is_stream(half, CX - 1, 80));
    const Image still = probe::picture(paused(300));
    EXPECT_FALSE(is_stream(still, CX - 1, 80));
    EXPECT_FALSE(is_stream(still, CX, 80));
}

TEST(SablierSand, FinishedPileIsFullBelowItsMoundAndDitheredOnTop)
{
    // At t 0.7 the twinkles over the upper bulb are out.
    TimerState st = finished(3, 0.7);
    st.remaining = 600; // whatever is left once finished, all the sand has fallen
    st.show_ticks = false;
    const Image done = probe::drawn(st);
    TimerState bottom_empty = paused(600), top_empty = paused(0);
    bottom_empty.t = top_empty.t = 0.7;
    const Image no_pile = probe::drawn(bottom_empty), no_top = probe::drawn(top_empty);
    // Row 82: 6 px a side dithered at density 0.53, nothing else in the glass.
    for (int x = CX - 29; x < CX + 29; ++x) {
        const bool lit = x >= CX - 6 && x < CX + 6 && TimerArt::_bayer(x, 82) < 0.53;
        EXPECT_EQ(probe::is(done, x, 82, HIGHLIGHT), lit) << x;
        if (!lit) {
            EXPECT_EQ(pixel(done, x, 82), pixel(no_pile, x, 82)) << x;
        }
    }
    for (int y = 83; y <= 92; ++y)
        EXPECT_NE(pixel(done, CX, y), pixel(no_pile, CX, y)) << y;
    for (int y = 93; y < sablier::BOT_Y; ++y) {
        const int nh = sablier::_nh(y);
        for (int x = CX - nh; x < CX + nh; ++x)
            ASSERT_NE(pixel(done, x, y), pixel(no_pile, x, y)) << x << "," << y;
    }
    for (int y = sablier::TOP_Y; y < sablier::NECK; ++y)
        for (int x = CX - 30; x < CX + 30; ++x)
            ASSERT_EQ(pixel(done, x, y), pixel(no_top, x, y)) << x << "," << y;
}

TEST(SablierMarks, FallOnTheRimRowsOfEachStepLeft)
{
    struct Case {
        double total;
        std::vector<kit::RowMark> marks;
    };
    const std::vector<Case> cases = {
        { 30, { { 43, false }, { 34, false } } },
        { 600,
            { { 51, false }, { 47, false }, { 44, false }, { 41, false }, { 39, true }, { 36, false }, { 34, false },
                { 31, false }, { 29, false } } },
        { 1860, { { 49, false }, { 43, false }, { 39, false }, { 35, false }, { 31, false }, { 27, false } } },
        { 0, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(sablier::sand_marks(tables(), c.total), c.marks) << c.total;
    const auto longest = sablier::sand_marks(tables(), 5940);
    EXPECT_EQ(longest.size(), 13u);
    EXPECT_TRUE(std::none_of(longest.begin(), longest.end(), [](const kit::RowMark& m) { return m.major; }));
}

TEST(SablierMarks, AreBarsAgainstTheGlassesRightSideOnlyWithTheOptionOn)
{
    TimerState with = probe::state("sablier", 600, 600);
    const Image marked = probe::picture(with);
    const Image plain = probe::picture(paused(600));
    for (auto [row, len] : { std::pair { 39, 5 }, std::pair { 51, 3 } }) {
        const int last = CX - 1 + sablier::_nh(row);
        for (int x = last - len + 1; x <= last; ++x)
            EXPECT_NE(pixel(marked, x, row), pixel(plain, x, row)) << row << ": " << x;
        EXPECT_EQ(differing(marked, plain, row, row), len) << row;
    }
    // A run of no length has no marks, and draws as without them.
    TimerState zero = probe::state("sablier", 0, 0);
    const Image none = probe::picture(zero);
    zero.show_ticks = false;
    EXPECT_EQ(none, probe::picture(zero));
}

TEST(SablierFinale, ChickRisesFromBehindTheBooksAndSendsUpAHeart)
{
    // t = π/5: the chick's hop is nil, and the heart shows 0.63 s into its 1.6-s beat.
    const double t = PI / 5;
    const Image start = probe::drawn(finished(0, t));
    const Image rising = probe::drawn(finished(0.35, t)); // the top 18 rows, from row 78
    probe::expect_differences_only(start, rising, [](int x, int y) { return x >= 115 && y >= 78 && y < 96; });

    const Image up = probe::drawn(finished(2, t));
    const auto chick = Sprites::get_img("chick", "idle", Facing::Left, 2);
    const auto heart = Sprites::get_img("heart");
    EXPECT_TRUE(probe::shows(up, *chick, 115, 72));
    EXPECT_TRUE(probe::shows(up, *heart, 124, 62));
}

TEST(SablierScene, LadybugRestsAtTheDeskUnlessTheTimerRunsOrHasFinished)
{
    const Color blue = Color::hex("3d7be0");
    auto red_at = [&](TimerState st, int x) {
        st.accent = blue;
        return probe::is(probe::picture(st), x + 4, 131, Color::hex("e8433f"));
    };
    EXPECT_TRUE(red_at(paused(300), 104));
    EXPECT_TRUE(red_at(running(600, 300, 10), 124)); // 156 - 3.2 · 10
    EXPECT_TRUE(red_at(finished(3, 10), 124));
    EXPECT_FALSE(red_at(running(600, 300, 10), 104));
}

TEST(SablierScene, AnotherAccentRecoloursTheSandAndTheWallpaper)
{
    TimerState red = paused(300), green = paused(300);
    green.accent = Color::hex("4caf50");
    const Image a = probe::picture(red), b = probe::picture(green);
    EXPECT_NE(pixel(a, 0, 4), pixel(b, 0, 4)); // a motif of the wallpaper
    EXPECT_NE(pixel(a, CX, 100), pixel(b, CX, 100)); // the lower pile
    EXPECT_EQ(pixel(a, 0, 0), pixel(b, 0, 0));
}

TEST(SablierScene, SaysTheSandRunsThenThatItHasFallen)
{
    const probe::SubtitleCase cases[] = {
        { running(600, 300), "Le sable coule doucement…" },
        { running(600, 1), "Le sable coule doucement…" },
        { finished(0, 1), "Tout le sable est tombé !" },
        { finished(10, 1), "Tout le sable est tombé !" },
    };
    probe::expect_subtitles(cases);
}
