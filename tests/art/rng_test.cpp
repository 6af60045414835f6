#include "art/rng.h"

#include <gtest/gtest.h>

TEST(Rng, SameSeedSameValuesAndRangesHold)
{
    Rng a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        double u = a.unit();
        EXPECT_EQ(u, b.unit());
        differs |= u != c.unit();
        EXPECT_GE(u, 0.0);
        EXPECT_LE(u, 1.0);
        int n = a.integer(6, 132);
        EXPECT_EQ(n, b.integer(6, 132));
        EXPECT_GE(n, 6);
        EXPECT_LE(n, 132);
        double r = a.uniform(14, 26);
        EXPECT_EQ(r, b.uniform(14, 26));
        EXPECT_GE(r, 14.0);
        EXPECT_LE(r, 26.0);
        c.integer(6, 132);
        c.uniform(14, 26);
    }
    EXPECT_TRUE(differs);
}

TEST(Rng, IntegersReachBothEnds)
{
    Rng rng(1);
    bool low = false, high = false;
    for (int i = 0; i < 200; ++i) {
        int n = rng.integer(0, 3);
        low |= n == 0;
        high |= n == 3;
    }
    EXPECT_TRUE(low && high);
}

// The generator is part of the pictures: its values are fixed on every platform, so a change
// here moves every decoration of every theme.
TEST(Rng, FirstValuesAreFixed)
{
    Rng known(42);
    EXPECT_EQ(known.next_u32(), 3270867926u);
    EXPECT_EQ(known.next_u32(), 1795671209u);
    Rng sparkles(99);
    EXPECT_EQ(sparkles.integer(6, 132), 40);
    EXPECT_EQ(sparkles.integer(6, 132), 51);
}
