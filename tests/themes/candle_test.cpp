#include "art/timer_art.h"
#include "picture_probe.h"
#include "themes/candle/candle.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using probe::pixel;

const Color ACCENT = Color::hex("e8433f");
const Color L1 = ACCENT.lightened(0.3f), L2 = ACCENT.lightened(0.5f);

TimerState at(double total, double remaining, bool running = false)
{
    return probe::at("candle", total, remaining, running, 0);
}

TimerState finished_at(double ft, double t = 0)
{
    return probe::finished("candle", 600, ft, t);
}

// The candle's top row, read down columns that no drip crosses: the top surface, lighter on
// the left, under its ink row; -1 when there is no body of four rows or more (below that the
// puddle covers the top).
int top_row(const Image& im)
{
    for (int y = 1; y <= candle::CB - 4; ++y)
        if (probe::is(im, 62, y, L2) && probe::is(im, 70, y, L1) && probe::is(im, 62, y - 1, candle::INK))
            return y;
    return -1;
}

// How many rows of colour c run down column x from row y.
int run(const Image& im, int x, int y, const Color& c)
{
    int n = 0;
    while (y + n < im.height() && probe::is(im, x, y + n, c))
        ++n;
    return n;
}

bool is_flame(const probe::Rgba& px)
{
    for (const char* hex : { "ff7a1a", "ff9a26", "ffd23e", "fff8dc", "8fb0ff" })
        if (px == Color::hex(hex).to_rgba8())
            return true;
    return false;
}

probe::Box flame_box(const Image& im)
{
    probe::Box b;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 60; x < 86; ++x)
            if (is_flame(pixel(im, x, y)))
                b = { std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y) };
    return b;
}

TEST(CandleBody, ShortensLinearlyWithTheTimeLeft)
{
    struct Case {
        double remaining;
        int top;
    };
    // Full, the thumbnail's 0.6, half, and a stub of four rows, the last with a top surface.
    for (Case c : { Case { 600, 27 }, Case { 360, 58 }, Case { 300, 66 }, Case { 30, 101 } }) {
        TimerArt art;
        EXPECT_EQ(top_row(art.render(at(600, c.remaining))), c.top) << c.remaining << " s left";
    }
    TimerArt art;
    EXPECT_EQ(top_row(art.render(at(600, 0, true))), -1);
}

TEST(CandleBody, IsBurntOutOnceFinishedWhateverIsLeft)
{
    TimerState st = finished_at(2);
    const Image none_left = probe::picture(st);
    st.remaining = 600;
    EXPECT_EQ(probe::picture(st), none_left);
    EXPECT_EQ(top_row(none_left), -1);
}

TEST(CandleWax, DripsGrowWithTheRunAndFitUnderTheTop)
{
    struct Case {
        double remaining;
        int top;
        std::array<int, 5> length; // the drips of offsets 0, 5, 11, 16 and 22
    };
    // Full: the start lengths, the one-row drip not drawn; half way: start + half the growth.
    for (Case c : { Case { 600, 27, { 3, 2, 5, 0, 2 } }, Case { 300, 66, { 9, 11, 9, 13, 9 } } }) {
        TimerState st = at(600, c.remaining);
        st.show_ticks = false;
        const Image im = probe::picture(st);
        const int y0 = c.top + 1;
        SCOPED_TRACE(c.remaining);
        EXPECT_EQ(run(im, 61, y0, L1), c.length[0]); // over the left edge, ink below
        EXPECT_TRUE(probe::is(im, 61, y0 + c.length[0], candle::INK));
        for (int i = 1; i <= 3; ++i) {
            const int x = candle::X0 + std::array { 0, 5, 11, 16 }[i], ln = c.length[i];
            if (ln == 0) {
                EXPECT_EQ(run(im, x, y0, L1), 0) << x;
                continue;
            }
            // On the front a drip ends in a bulb with its highlight, and a shadow under it.
            EXPECT_EQ(run(im, x, y0, L1), ln - 1) << x;
            EXPECT_TRUE(probe::is(im, x, y0 + ln - 1, L2)) << x;
            EXPECT_TRUE(probe::is(im, x, y0 + ln + 1, ACCENT.darkened(0.25f))) << x;
        }
        EXPECT_EQ(run(im, 83, y0, ACCENT), c.length[4]); // over the right edge
    }
}

TEST(CandleWax, PoolWidensAndRunsOverTheRimAsTheRunGoesOn)
{
    struct Case {
        double remaining;
        int px0, pw;
        std::array<int, 3> rim; // drips at px0 + 3, px0 + pw - 7, px0 + 11
    };
    for (Case c : { Case { 600, 60, 24, { 0, 0, 0 } }, Case { 0, 58, 29, { 7, 3, 2 } } }) {
        const Image im = probe::picture(at(600, c.remaining, true));
        SCOPED_TRACE(c.remaining);
        EXPECT_TRUE(probe::is(im, c.px0 - 1, 105, candle::INK));
        EXPECT_TRUE(probe::is(im, c.px0, 105, L1));
        EXPECT_TRUE(probe::is(im, c.px0 + c.pw - 1, 105, L1));
        EXPECT_TRUE(probe::is(im, c.px0 + c.pw, 105, candle::INK));
        const int columns[] = { c.px0 + 3, c.px0 + c.pw - 7, c.px0 + 11 };
        // Read from row 107: the puddle at the end covers the rim's row over the middle.
        for (int i = 0; i < 3; ++i) {
            const int x = columns[i] + 1;
            EXPECT_EQ(run(im, x, 107, L1), std::max(c.rim[i] - 1, 0)) << x;
            if (c.rim[i] > 0) {
                EXPECT_TRUE(probe::is(im, x, 106 + c.rim[i], candle::INK)) << x;
            }
        }
    }
}

TEST(CandleMarks, FallOnTheRowsOfTheTopAtEachStep)
{
    struct Case {
        double total;
        std::vector<int> rows;
        std::vector<int> major;
    };
    const Case cases[] = {
        { 0, {}, {} }, // a routine step of no seconds
        { 30, { 79, 53 }, {} }, // 10-s marks, the one at full height dropped
        { 600, { 97, 89, 82, 74, 66, 58, 50, 43, 35 }, { 66 } },
        { 1801, { 92, 79, 66, 53, 40 }, { 66 } }, // 300-s marks, major every 900 s
    };
    for (const Case& c : cases) {
        std::vector<int> rows, major;
        for (candle::TickMark m : candle::_tick_marks(c.total)) {
            rows.push_back(m.row);
            if (m.major)
                major.push_back(m.row);
        }
        EXPECT_EQ(rows, c.rows) << c.total;
        EXPECT_EQ(major, c.major) << c.total;
    }
    auto marks = candle::_tick_marks(1800);
    EXPECT_EQ(marks.size(), 29u);
    std::vector<int> major;
    for (candle::TickMark m : marks)
        if (m.major)
            major.push_back(m.row);
    EXPECT_EQ(major, (std::vector<int> { 92, 79, 66, 53, 40 }));
    marks = candle::_tick_marks(5940);
    ASSERT_EQ(marks.size(), 19u);
    for (int i = 1; i <= 19; ++i)
        EXPECT_EQ(marks[i - 1].major, i % 3 == 0) << i;
}

TEST(CandleMarks, ShowOnlyBelowTheTopAndOnlyWithTheOption)
{
    // The thumbnail: top on row 58, so the marks on rows 97 to 66 show and those above do not.
    const Color dark = ACCENT.darkened(0.62f);
    TimerState st = at(600, 360);
    const Image im = probe::picture(st);
    for (int row : { 97, 89, 82, 74, 66 }) {
        EXPECT_EQ(run(im, 61, row, dark), 1) << row;
        EXPECT_TRUE(probe::is(im, 61, row + 1, L2)) << row;
    }
    EXPECT_TRUE(probe::is(im, 67, 66, dark)); // the major one is 7 long
    EXPECT_FALSE(probe::is(im, 67, 74, dark));
    EXPECT_EQ(probe::count(im, dark), 4 * 4 + 7);
    st.show_ticks = false;
    EXPECT_EQ(probe::count(probe::picture(st), dark), 0);
}

TEST(CandleFlame, StandsOnTheWickAndGoesOutHalfASecondAfterTheEnd)
{
    // The thumbnail's calm flame is 14 rows with its base three rows above the top.
    TimerState thumb = at(600, 360);
    thumb.t = 0.5;
    probe::Box b = flame_box(probe::picture(thumb));
    EXPECT_EQ(b.y0, 42);
    EXPECT_EQ(b.y1, 55);
    // At the last instant the flame stands on row 102, on the wick in the puddle.
    TimerState last = at(600, 0, true);
    last.t = 0.5;
    EXPECT_EQ(flame_box(probe::picture(last)).y1, 102);
    EXPECT_FALSE(flame_box(probe::picture(finished_at(0.3))).empty());
    EXPECT_TRUE(flame_box(probe::picture(finished_at(0.5))).empty());
}

TEST(CandleFlame, EmberGlowsAtTheTipOfTheWickInThePuddleThenFades)
{
    // One second after the end, at a clock where the smoke leans left of the wick: the ember
    // lies on the wick's bent tip, row 99, and the wick below it is bare.
    const double t = PI / 4.4;
    const Image im = probe::picture(finished_at(1, t));
    const probe::Rgba tip = pixel(im, 73, 99);
    EXPECT_NE(tip, candle::INK.to_rgba8());
    EXPECT_GT(tip[0], tip[2] + 60); // glowing red
    for (int y = 100; y <= 102; ++y)
        EXPECT_TRUE(probe::is(im, 72, y, candle::INK)) << y;
    EXPECT_TRUE(probe::is(probe::picture(finished_at(2.5, t)), 73, 99, candle::INK));
}

TEST(CandleFinale, MoonbeamComesInTwoPixelsOfSixteenEveryThreeTenthsOfASecond)
{
    // A 16 x 8 patch under the window that the whole beam lights fully, away from the smoke.
    const Image dark = probe::picture(finished_at(1.2));
    struct Case {
        double ft;
        int lit;
    };
    for (Case c : { Case { 1.45, 0 }, Case { 1.5, 16 }, Case { 1.8, 32 }, Case { 3.3, 112 }, Case { 3.59, 112 },
             Case { 3.6, 128 }, Case { 8, 128 } }) {
        const Image im = probe::picture(finished_at(c.ft));
        int lit = 0;
        for (int y = 64; y < 72; ++y)
            for (int x = 44; x < 60; ++x)
                lit += pixel(im, x, y) != pixel(dark, x, y);
        EXPECT_EQ(lit, c.lit) << c.ft;
    }
}

TEST(CandleCat, CatchesTheDimLightOnlyWhenTheFlameComesDownToIt)
{
    // A pixel of the cat's fur in both breaths.
    const Color fur = Color::hex("e8954a");
    const auto night = candle::_tint(fur, candle::Light::Night).to_rgba8();
    const auto dim = candle::_tint(fur, candle::Light::Dim).to_rgba8();
    EXPECT_EQ(pixel(probe::picture(at(600, 600)), 126, 110), night);
    EXPECT_EQ(pixel(probe::picture(at(600, 60)), 126, 110), dim);
    EXPECT_EQ(pixel(probe::picture(finished_at(1)), 126, 110), night);
}

TEST(CandleSubtitles, FollowTheTimeLeftAndTheFinale)
{
    auto running = [](double remaining) { return at(600, remaining, true); };
    const probe::SubtitleCase cases[] = {
        { running(600), "La bougie brille…" },
        { running(396.5), "La bougie brille…" },
        { running(396), "La bougie fond doucement…" }, // p = 0.66 exactly
        { running(150.5), "La bougie fond doucement…" },
        { running(150), "La bougie est toute petite !" },
        { running(0), "La bougie est toute petite !" },
        { finished_at(0), "Pfff… la flamme s'éteint." },
        { finished_at(1.49), "Pfff… la flamme s'éteint." },
        { finished_at(1.5), "Chut… c'est fini. Bonne nuit !" },
    };
    probe::expect_subtitles(cases);
}

}
