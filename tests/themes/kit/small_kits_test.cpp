#include "art/timer_art.h"
#include "themes/kit/dither_masks.h"
#include "themes/kit/tick_marks.h"

#include <gtest/gtest.h>
#include <vector>

TEST(DitherMasks, MaskLOpensLPixelsOfEverySixteen)
{
    const auto& masks = kit::dither_masks();
    for (int level = 0; level < 16; ++level) {
        int open = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const bool opaque = masks[level].get_pixel(x + 40, y + 80).a > 0;
                EXPECT_EQ(opaque, TimerArt::BAYER[x + 4 * y] < level) << level << " " << x << "," << y;
                open += opaque;
            }
        EXPECT_EQ(open, level);
    }
    EXPECT_EQ(&kit::dither_masks(), &kit::dither_masks());
}

TEST(TickMarks, MajorEveryNineHundredSecondsWithFiveMinuteMarksElseEveryThreeHundred)
{
    struct Case {
        double seconds, step;
        bool major;
    };
    for (const Case& c :
        { Case { 300, 60, true }, Case { 240, 60, false }, Case { 600, 300, false }, Case { 900, 300, true },
            Case { 1800, 300, true }, Case { 899.6, 300, true }, Case { 110, 10, false }, Case { 0, 60, true } })
        EXPECT_EQ(kit::is_major_mark(c.seconds, c.step), c.major) << c.seconds << " / " << c.step;
}

TEST(TickMarks, EveryWholeStepOfARunFromItsStart)
{
    struct Case {
        double total;
        size_t steps;
        double step, last;
    };
    for (const Case& c : { Case { 30, 4, 10, 30 }, Case { 90, 10, 10, 90 }, Case { 150, 3, 60, 120 },
             Case { 1800, 31, 60, 1800 }, Case { 5940, 20, 300, 5700 }, Case { 0, 0, 0, 0 } }) {
        std::vector<double> seen;
        kit::each_step(c.total, [&](double seconds, double step) {
            EXPECT_EQ(step, c.step) << c.total;
            seen.push_back(seconds);
        });
        ASSERT_EQ(seen.size(), c.steps) << c.total;
        if (!seen.empty()) {
            EXPECT_EQ(seen.front(), 0);
            EXPECT_EQ(seen.back(), c.last) << c.total;
        }
    }
}
