/*
 * Renders timer states of the jar scene and compares single pixels, byte for byte, with the
 * colours the theme should have put there. The honey level is found by scanning one column, and
 * most honey and tick checks rest on that scan or on the column where a mark ends. The honey area
 * is 48 rows high, from row 77 to row 124, so one row stands for 12.5 s of a 600 s run; the
 * expected rows follow from that scale. The jar's outline, the surface spans and the vine anchors
 * are also checked straight from the theme's functions, without a timer.
 */
#include "art/timer_art.h"
#include "ours_states.h"
#include "picture_probe.h"
#include "themes/ours/ours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using namespace ours_states;
using probe::pixel;
using probe::Rgba;

// Kept as 8-bit values because pixels are compared exactly: a mark blended with what lies under it
// would no longer match.
const Rgba GLASS_MARK = Color::hex("5d8696").to_rgba8();
const Rgba HONEY_MARK = Color::hex("8f4708").to_rgba8();

// Honey means an exact match with one palette entry, so a tick mark or a blended pixel does not
// count.
bool is_honey(const Rgba& px)
{
    return std::any_of(ours::HON.begin(), ours::HON.end(), [&](const Color& c) { return c.to_rgba8() == px; });
}

// The honey is read down the jar's middle column, which nothing that moves crosses.
constexpr int MID = 50;

// The first honey row, checking that honey fills every row below it; -1 for an empty jar.
int surface_row(const Image& im)
{
    // Glass is allowed until the first honey row. Both special results, -1 and -2, are negative,
    // so a test that demands a row from Y_TOP down rejects an empty jar and a gap as well.
    int top = -1;
    for (int y = ours::Y_TOP; y < ours::Y_BOT; ++y) {
        bool honey = is_honey(pixel(im, MID, y));
        if (top < 0 && honey)
            top = y;
        if (top >= 0 && !honey)
            return -2; // a gap under the surface
    }
    return top;
}

// The rightmost column of a mark on row y.
int mark_column(int y)
{
    // Where JX plus the half width is 84, this gives floor(82.5) - 1 = 81, two columns inside the
    // last glass column, 83. The column moves with the outline, so it must be worked out anew for
    // each row.
    return int(std::floor(ours::JX + ours::jar_half_width(y) - 1.5)) - 1;
}

TEST(OursHoney, SinksFromTheShoulderToTheBottomAsTheTimeRunsOut)
{
    TimerArt art;
    int previous = ours::Y_TOP;
    // A row lasts 12.5 s, so steps of 2.5 s look at it about five times. The surface may stay
    // where it is from one step to the next but must not rise.
    for (double remaining = 600; remaining > 0; remaining -= 2.5) {
        int row = surface_row(art.render(running(600, remaining)));
        ASSERT_GE(row, previous) << remaining << " s left";
        ASSERT_LE(row, ours::Y_BOT - 1) << remaining << " s left";
        previous = row;
    }
    EXPECT_EQ(previous, ours::Y_BOT - 1);
}

TEST(OursHoney, StandsAtTheRowsOfItsFraction)
{
    // Of 48 rows, 330 s of 600 is 26.4 and shows 26, rows 99 to 124. 18.75 s is 1.5 rows and shows
    // one, and 1 s, less than a tenth of a row, still shows one: the honey vanishes only at zero.
    struct Case {
        double remaining;
        int surface;
    };
    // Full jar, the thumbnail's 330 s of 600, the last single row, and none at all.
    for (Case c : { Case { 600, 77 }, Case { 330, 99 }, Case { 18.75, 124 }, Case { 1, 124 }, Case { 0, -1 } }) {
        TimerArt art;
        EXPECT_EQ(surface_row(art.render(running(600, c.remaining))), c.surface) << c.remaining << " s left";
    }
}

TEST(OursHoney, IsGoneOnceFinishedWhateverIsLeft)
{
    TimerArt art;
    TimerState st = finished_at(0.5);
    // Enough for a full jar, so the jar can come out empty only if the finished flag outranks the
    // time left.
    st.remaining = 600;
    EXPECT_EQ(surface_row(art.render(st)), -1);
}

TEST(OursHoney, HasASurfaceLineAndAMeniscusBelowTheShoulder)
{
    const Rgba light = ours::HON[4].to_rgba8(), mid = ours::HON[3].to_rgba8();
    TimerArt art;
    const Image& im = art.render(running(600, 330)); // surface on row 99, spanning [16, 84)
    for (int x = 17; x <= 82; ++x)
        ASSERT_EQ(pixel(im, x, 99), light) << x;
    for (int x = 19; x <= 52; ++x)
        ASSERT_EQ(pixel(im, x, 100), mid) << x;
    // The meniscus climbs one row above the surface, in the outermost column at each wall, and is
    // darker on the right.
    EXPECT_EQ(pixel(im, 16, 98), ours::HON[2].to_rgba8());
    EXPECT_EQ(pixel(im, 83, 98), ours::HON[1].to_rgba8());

    // The last row of honey: its meniscus on row 123 and no second line on the glass bottom.
    const Image& last = art.render(running(600, 18.75));
    // Row 124 is one column narrower on each side than row 99, hence columns 17 and 82 here
    // instead of 16 and 83.
    EXPECT_EQ(pixel(last, 17, 123), ours::HON[2].to_rgba8());
    EXPECT_EQ(pixel(last, 82, 123), ours::HON[1].to_rgba8());
    for (int x = 20; x <= 40; ++x)
        ASSERT_FALSE(is_honey(pixel(last, x, ours::Y_BOT))) << x;

    // A full jar has no meniscus above its surface, on the shoulder.
    const Image& full = art.render(running(600, 600));
    // The surface on row 77 spans columns 18 to 81, so these are the two places where a meniscus
    // would stand.
    EXPECT_FALSE(is_honey(pixel(full, 18, 76)));
    EXPECT_FALSE(is_honey(pixel(full, 81, 76)));
}

TEST(OursHoney, BubblesRiseOnlyWhileTheHoneyIsDeepEnough)
{
    // At t 0 the first bubble sits at (38, 123) whenever the surface is on row 116 or above.
    TimerArt art;
    // Nine of the 48 rows are 112.5 s and fill rows 116 to 124; eight are 100 s and start at row
    // 117.
    TimerState deep = running(600, 600 * 9 / 48.0); // surface row 116
    TimerState shallow = running(600, 600 * 8 / 48.0); // surface row 117
    EXPECT_EQ(surface_row(art.render(deep)), 116);
    EXPECT_EQ(pixel(art.render(deep), 38, 123), ours::HON[4].to_rgba8());
    EXPECT_EQ(surface_row(art.render(shallow)), 117);
    const Image& im = art.render(shallow);
    // The scan starts below row 117 because the surface line itself wears the bubble colour.
    for (int y = 118; y < ours::Y_BOT; ++y)
        for (int x = 14; x < 88; ++x)
            ASSERT_NE(pixel(im, x, y), ours::HON[4].to_rgba8()) << x << "," << y;
}

TEST(OursJar, GlassFollowsItsProfile)
{
    struct Span {
        int y, first, last;
    };
    for (Span s : { Span { 62, 25, 74 }, Span { 66, 25, 74 }, Span { 67, 28, 71 }, Span { 70, 28, 71 },
             Span { 71, 26, 73 }, Span { 75, 19, 80 }, Span { 78, 16, 83 }, Span { 124, 16, 83 }, Span { 125, 17, 82 },
             Span { 126, 17, 82 }, Span { 127, 18, 81 }, Span { 128, 20, 79 } }) {
        // A column belongs to the glass when its centre, x + 0.5, lies strictly within the half
        // width.
        double h = ours::jar_half_width(s.y);
        std::vector<int> glass;
        for (int x = 0; x < 144; ++x)
            if (std::abs(x + 0.5 - ours::JX) < h)
                glass.push_back(x);
        ASSERT_FALSE(glass.empty()) << s.y;
        EXPECT_EQ(glass.front(), s.first) << "row " << s.y;
        EXPECT_EQ(glass.back(), s.last) << "row " << s.y;
    }
    // Rows just outside the jar give zero, which no column centre can be within.
    EXPECT_EQ(ours::jar_half_width(61), 0);
    EXPECT_EQ(ours::jar_half_width(129), 0);

    std::array<int, 144> sx0, sx1;
    ours::surface_spans(sx0, sx1);
    // The second value is one past the last column: 18 and 82 mean columns 18 to 81. Near the
    // shoulder and the bottom the surface is narrower than the glass; on row 78 it covers 17 to 82
    // where the glass covers 16 to 83.
    EXPECT_EQ(std::pair(sx0[77], sx1[77]), std::pair(18, 82));
    for (int y : { 78, 79, 121, 124 })
        EXPECT_EQ(std::pair(sx0[y], sx1[y]), std::pair(17, 83)) << y;
    for (int y : { 80, 100, 120 })
        EXPECT_EQ(std::pair(sx0[y], sx1[y]), std::pair(16, 84)) << y;
    EXPECT_EQ(sx1[76], 0);
}

// The rows are listed from the bottom up, the order in which glass_mark_rows collects them,
// because the two lists are compared element by element.
struct TickCase {
    double total;
    std::vector<int> rows;
    std::set<int> major;
};

class OursTicks : public testing::TestWithParam<TickCase> { };

// The rows whose last mark column carries the glass mark colour.
std::vector<int> glass_mark_rows(const Image& im)
{
    std::vector<int> rows;
    for (int y = ours::Y_BOT - 1; y >= ours::Y_TOP; --y)
        if (pixel(im, mark_column(y), y) == GLASS_MARK)
            rows.push_back(y);
    return rows;
}

TEST_P(OursTicks, MarkTheRowsWhereTheSurfaceStandsAtEachStep)
{
    const TickCase& c = GetParam();
    TimerArt art;
    const Image& im = art.render(ready(c.total, 0)); // an empty jar shows the glass marks
    EXPECT_EQ(glass_mark_rows(im), c.rows);
    for (int y : c.rows) {
        int xr = mark_column(y);
        bool major = c.major.count(y) > 0;
        // A minor mark reaches at least two columns left of its end. Only a major one reaches
        // five, with a paler pixel at six.
        EXPECT_EQ(pixel(im, xr - 2, y), GLASS_MARK) << y;
        EXPECT_EQ(pixel(im, xr - 5, y) == GLASS_MARK, major) << y;
        EXPECT_EQ(pixel(im, xr - 6, y) == Color::hex("8fb3c0").to_rgba8(), major) << y;
    }
}

// For 600 s a minute is 4.8 rows, so the marks stand at 125 - 4.8 = 120.2, row 120, then 115.4,
// row 115, and so on, with the fifth minute major. 90 s is marked every 10 s, 5.33 rows apart.
// 3600 s and 1801 s are marked every 5 minutes, all major; at 1801 s the 30 minute mark still
// fits, on row 77. The name generator cuts the total to a whole number, so two cases must not
// share one.
INSTANTIATE_TEST_SUITE_P(Totals, OursTicks,
    testing::Values(TickCase { 600, { 120, 115, 111, 106, 101, 96, 91, 87, 82 }, { 101 } },
        TickCase { 90, { 120, 114, 109, 104, 98, 93, 88, 82 }, {} },
        TickCase { 3600, { 121, 117, 113, 109, 105, 101, 97, 93, 89, 85, 81 },
            { 121, 117, 113, 109, 105, 101, 97, 93, 89, 85, 81 } },
        TickCase { 1801, { 117, 109, 101, 93, 85, 77 }, { 117, 109, 101, 93, 85, 77 } }, TickCase { 120, { 101 }, {} }),
    [](const auto& info) { return std::to_string(int(info.param.total)) + "s"; });

TEST(OursTicks, ShowInTheHoneyToo)
{
    TimerArt art;
    const Image& im = art.render(ready(600, 600));
    for (int y : { 120, 115, 111, 106, 101, 96, 91, 87, 82 })
        EXPECT_EQ(pixel(im, mark_column(y), y), HONEY_MARK) << y;
}

TEST(OursTicks, LeaveGlassAndHoneyPlainWhenOff)
{
    TimerArt art;
    for (double remaining : { 0.0, 600.0 }) {
        TimerState st = ready(600, remaining);
        st.show_ticks = false;
        const Image& im = art.render(st);
        // The whole picture is searched, so nothing else in the scene may use either mark colour.
        for (int y = 0; y < 144; ++y)
            for (int x = 0; x < 144; ++x) {
                ASSERT_NE(pixel(im, x, y), GLASS_MARK) << x << "," << y;
                ASSERT_NE(pixel(im, x, y), HONEY_MARK) << x << "," << y;
            }
    }
}

TEST(OursScene, TakesTheAccentForTheNeckBandAndTheScarf)
{
    TimerArt art;
    // One renderer paints both accents, so a band or scarf kept from the first picture would fail
    // on the second.
    for (Color accent : { Color::hex("e8433f"), Color::hex("4caf50") }) {
        TimerState st = ready(600, 600);
        st.accent = accent;
        const Image& im = art.render(st);
        EXPECT_EQ(pixel(im, 60, 68), accent.to_rgba8());
        EXPECT_EQ(pixel(im, 60, 67), accent.lightened(0.3f).to_rgba8());
        EXPECT_EQ(pixel(im, 117, 85), accent.to_rgba8());
    }
}

TEST(OursScene, HangsTheVinesJustUnderTheCanopy)
{
    const std::array<Vec2, 6> expected = { { { 24, 16 }, { 40, 3 }, { 58, 1 }, { 84, 2 }, { 102, 8 }, { 116, 17 } } };
    // Positions and order are both compared exactly.
    EXPECT_EQ(ours::paint_clearing().vine_anchors, expected);
}

}
