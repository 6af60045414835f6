#include "art/noise.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

TEST(Noise, SameSeedSameValuesOtherSeedOthers)
{
    const Noise a(7, 0.06, 3), b(7, 0.06, 3), c(8, 0.06, 3);
    int differ = 0;
    for (int y = 0; y < 144; y += 7)
        for (int x = 0; x < 144; x += 5) {
            EXPECT_EQ(a.at(x, y), b.at(x, y));
            differ += a.at(x, y) != c.at(x, y);
        }
    EXPECT_GT(differ, 300);
}

// Smooth: a step of a hundredth of a pixel moves the value by little; bounded to -1..1, and
// spread over most of that range rather than huddled around 0.
TEST(Noise, IsSmoothAndKeepsWithinMinusOneToOne)
{
    const Noise ground(7, 0.06, 3);
    double low = 0, high = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) {
            const double v = ground.at(x, y);
            low = std::min(low, v);
            high = std::max(high, v);
            EXPECT_LT(std::abs(ground.at(x + 0.01, y) - v), 0.01) << x << "," << y;
            EXPECT_LT(std::abs(ground.at(x, y + 0.01) - v), 0.01) << x << "," << y;
        }
    EXPECT_GE(low, -1.0);
    EXPECT_LE(high, 1.0);
    EXPECT_LT(low, -0.5);
    EXPECT_GT(high, 0.5);
}

TEST(Noise, OneOctaveIsZeroOnTheLattice)
{
    const Noise coarse(3, 1, 1);
    for (int k = -3; k <= 3; ++k)
        EXPECT_EQ(coarse.at(k, 2 * k), 0.0) << k;
    EXPECT_NE(coarse.at(0.5, 0.5), 0.0);
}

// The noise is part of the pictures (the Earth's coasts and clouds): these values hold on every
// platform, to the last bits that a fused multiply-add may change.
TEST(Noise, FirstValuesAreFixed)
{
    const Noise ground(7, 0.06, 3);
    EXPECT_NEAR(ground.at(10, 20), -0.12620013187347609, 1e-12);
    EXPECT_NEAR(ground.at(77, 130), 0.041489351234592964, 1e-12);
    const Noise clouds(31, 0.09, 2);
    EXPECT_NEAR(clouds.at(5, 220), 0.39391796678827617, 1e-12);
    EXPECT_NEAR(clouds.at(40, 264), 0.5261475445429491, 1e-12);
}
