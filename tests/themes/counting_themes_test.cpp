// The themes that count one figure a part of the run (a balloon, an apple, a candle): each part
// begins exactly when its share of the seconds has gone, also where the parts do not divide the
// total into whole seconds.

#include "art/timer_art.h"
#include "picture_probe.h"

#include <gtest/gtest.h>

TEST(CountingThemes, EachPartBeginsWhenItsShareOfTheSecondsHasGone)
{
    for (const char* id : { "ballons", "pommes", "bougies" })
        for (double total : { 125.0, 350.0, 1000.0, 4999.0 }) {
            const int n = TimerArt::slices(total);
            TimerArt art;
            for (int j = 1; j < n; ++j) {
                const double left = total - j * total / n;
                art.render(probe::running(id, total, left + 0.001, 0));
                EXPECT_EQ(art.info.slice, j - 1) << id << ": a thousandth before part " << j << " of " << total << " s";
                art.render(probe::running(id, total, left, 0));
                EXPECT_EQ(art.info.slice, j) << id << ": part " << j << " of " << total << " s, " << left << " s left";
            }
        }
}
