#include "art/numeric.h"

#include <climits>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double LARGEST = std::numeric_limits<double>::max();

}

TEST(Numeric, TruncationGoesTowardZeroAndStopsAtTheEndsOfTheIntRange)
{
    struct Case {
        double x;
        int truncated;
        int rounded;
    };
    const Case cases[] = {
        { 2.7, 2, 3 },
        { -2.7, -2, -3 },
        { 2.5, 2, 3 },
        { -2.5, -2, -3 },
        { -0.4, 0, 0 },
        { 2147483646.6, INT_MAX - 1, INT_MAX },
        { 2147483647.0, INT_MAX, INT_MAX },
        { 2147483647.9, INT_MAX, INT_MAX },
        { 2147483648.0, INT_MAX, INT_MAX },
        { 3.6e8 * 6, INT_MAX, INT_MAX },
        { 1e12, INT_MAX, INT_MAX },
        { LARGEST, INT_MAX, INT_MAX },
        { INF, INT_MAX, INT_MAX },
        { -2147483648.0, INT_MIN, INT_MIN },
        { -2147483648.9, INT_MIN, INT_MIN },
        { -1e12, INT_MIN, INT_MIN },
        { -INF, INT_MIN, INT_MIN },
        { NOT_A_NUMBER, 0, 0 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trunc_int(c.x), c.truncated) << c.x;
        EXPECT_EQ(round_int(c.x), c.rounded) << c.x;
    }
}

TEST(Numeric, RemainderOfRealsIsNeverNegativeNorTheModulus)
{
    EXPECT_EQ(posmod(7.5, 2), 1.5);
    EXPECT_EQ(posmod(-0.5, 2), 1.5);
    EXPECT_EQ(posmod(-4, 2), 0);
    EXPECT_EQ(posmod(1e12 + 0.25, 1), 0.25);
    // The exact remainder, 4 less a hair, has no double below 4: it wraps to 0.
    EXPECT_EQ(posmod(-1e-20, 4), 0);
    EXPECT_EQ(posmod(INF, 3), 0);
    EXPECT_EQ(posmod(NOT_A_NUMBER, 3), 0);
}

// A cycle keeps turning however long the clock has run, where a frame count in an int would
// have overflowed long before.
TEST(Numeric, CycleFrameCountsWholeFramesModuloTheCycleAtAnyClock)
{
    struct Case {
        double x;
        int n;
        int frame;
    };
    const Case cases[] = {
        { 0, 4, 0 },
        { 0.99, 4, 0 },
        { 5.5, 4, 1 },
        { 6.0, 6, 0 },
        { -0.5, 4, 3 }, // frames before the start count down from the last
        { -4.0, 4, 0 },
        { 2147483647.5, 2, 1 },
        { 2147483648.5, 2, 0 },
        { 6 * 3.6e8 + 3.5, 6, 3 },
        { 8e12 + 1, 2, 1 },
        { 9007199254740992.0, 3, 2 }, // 2^53, from where every double is whole
        { 1e300, 7, 1 },
        { LARGEST, 2, 0 },
        { INF, 4, 0 },
        { -INF, 4, 0 },
        { NOT_A_NUMBER, 4, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(cycle_frame(c.x, c.n), c.frame) << c.x << " in a cycle of " << c.n;
}
