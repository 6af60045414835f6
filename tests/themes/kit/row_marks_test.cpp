/*
 * Checks how the time marks of a run become rows of pixels, and how a twinkle is drawn on a small
 * picture. The row tests go from the bare merge step on hand-made lists to the full mark lists of
 * the hourglass and the bath. Those two differ in whether a dropped major mark passes its rank on
 * to the neighbour it merged into. Lists are compared element by element, so the order of the
 * marks counts as well.
 */
#include "art/pix.h"
#include "themes/bain/bain.h"
#include "themes/kit/tick_marks.h"
#include "themes/kit/twinkle.h"
#include "themes/sablier/sablier.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using kit::RowMark;

std::vector<int> majors(const std::vector<RowMark>& marks)
{
    std::vector<int> rows;
    for (const RowMark& m : marks)
        if (m.major)
            rows.push_back(m.row);
    return rows;
}

}

TEST(RowMarks, AMarkCloserThanTwoRowsMergesIntoTheListedOne)
{
    std::vector<RowMark> promoted = { { 47, false }, { 50, false } };
    std::vector<RowMark> minor = promoted;
    // Row 46 is one row from 47, so neither list gains an entry; only the promoting call hands the
    // major rank on to row 47.
    kit::merge_row_mark(promoted, { 46, true }, kit::MergedMajor::Promotes);
    kit::merge_row_mark(minor, { 46, true }, kit::MergedMajor::LeavesMinor);
    EXPECT_EQ(promoted, (std::vector<RowMark> { { 47, true }, { 50, false } }));
    EXPECT_EQ(minor, (std::vector<RowMark> { { 47, false }, { 50, false } }));
    // Two rows apart is far enough, and a minor mark never promotes.
    kit::merge_row_mark(promoted, { 52, false }, kit::MergedMajor::Promotes);
    kit::merge_row_mark(promoted, { 49, false }, kit::MergedMajor::Promotes);
    EXPECT_EQ(promoted, (std::vector<RowMark> { { 47, true }, { 50, false }, { 52, false } }));
}

TEST(RowMarks, HourglassPromotesTheNeighbourOfADroppedFiveMinuteMark)
{
    const auto tabs = sablier::sand_tables(sablier::glass_widths());
    const auto marks = sablier::sand_marks(tabs, 1200);
    EXPECT_EQ(marks.size(), 12u); // of 19 candidates
    EXPECT_EQ(majors(marks), (std::vector<int> { 47, 39, 33 })); // row 46, five minutes left, merged into 47
}

TEST(RowMarks, BathLeavesTheNeighbourOfADroppedMajorMarkMinor)
{
    const auto marks = bain::water_marks(1800);
    std::vector<int> rows;
    for (const RowMark& m : marks)
        rows.push_back(m.row);
    EXPECT_EQ(rows, (std::vector<int> { 106, 104, 101, 98, 95, 92, 90, 87, 84, 81, 78, 75, 73, 70, 67, 64 }));
    EXPECT_EQ(majors(marks), (std::vector<int> { 92, 84 })); // those of 300, 1200 and 1500 s dropped
}

TEST(RowMarks, NoneForARunOfNoLength)
{
    // The callback offers row 50 for whatever it is asked, so the empty list can come only from
    // the zero length.
    EXPECT_TRUE(kit::row_marks(0, kit::MergedMajor::Promotes, [](double) { return std::optional<int>(50); }).empty());
    EXPECT_TRUE(bain::water_marks(0).empty());
}

TEST(Twinkle, GrowsItsArmsWithItsBrightness)
{
    const kit::TwinkleStyle style = { .from = 0.3, .long_from = 0.75, .arm = Color(1, 1, 0.85f) };
    auto lit = [&](double v) {
        Pix p(9, 9);
        kit::twinkle(p, 4, 4, v, style);
        return p;
    };
    // One value lies just under from, one between the two limits, and one exactly on long_from,
    // which already counts as long.
    const Pix dim = lit(0.29), short_arms = lit(0.5), long_arms = lit(0.75);
    EXPECT_EQ(*dim.img, Image(9, 9));
    EXPECT_EQ(short_arms.img->get_pixel(4, 4), Color::white());
    // Channels are rounded to the nearest byte: 0.65 * 255 = 165.75 gives 166.
    EXPECT_EQ(short_arms.img->pixel_unchecked(4, 3)[3], 166); // alpha 0.65
    EXPECT_EQ(short_arms.img->pixel_unchecked(4, 2)[3], 0);
    for (auto [x, y] : { std::pair { 4, 2 }, { 4, 6 }, { 2, 4 }, { 6, 4 } }) {
        const uint8_t* px = long_arms.img->pixel_unchecked(x, y);
        EXPECT_EQ(px[3], 77) << x << "," << y; // alpha 0.3
        EXPECT_EQ(px[2], 217) << x << "," << y; // blue 0.85
    }
    EXPECT_EQ(long_arms.img->pixel_unchecked(5, 5)[3], 0);
}
