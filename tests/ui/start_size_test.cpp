#include "ui/start_size.h"

#include <gtest/gtest.h>

namespace {

std::string name(QSize s)
{
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

// Free areas in scaled units: a laptop at 1366×768 and a screen at 1920×1080 with a desktop
// scale of 1, 1.5 and 2, each less a panel of 27 px; a small screen; the least area the main
// screen is made for, and two below it.
struct Area {
    QSize available, start, minimum;
};
const Area AREAS[] = {
    { { 1920, 1053 }, { 1280, 800 }, { 500, 600 } },
    { { 1280, 800 }, { 1280, 800 }, { 500, 600 } },
    { { 1366, 741 }, { 1280, 741 }, { 500, 600 } },
    { { 910, 485 }, { 910, 485 }, { 500, 485 } },
    { { 960, 513 }, { 960, 513 }, { 500, 513 } },
    { { 1024, 573 }, { 1024, 573 }, { 500, 573 } },
    { { 640, 480 }, { 640, 480 }, { 500, 480 } },
    { { 480, 560 }, { 480, 560 }, { 480, 560 } },
    { { 320, 240 }, { 320, 240 }, { 320, 240 } },
};

} // namespace

TEST(StartSize, TheWindowOpensAt1280x800WhereItFitsElseAtWhatTheFreeAreaHolds)
{
    for (const Area& a : AREAS)
        EXPECT_EQ(start_size(a.available), a.start) << name(a.available);
}

TEST(StartSize, TheMinimumGivesWayToTheFreeAreaAndNeverPassesIt)
{
    for (const Area& a : AREAS) {
        const QSize least = window_minimum(a.available);
        EXPECT_EQ(least, a.minimum) << name(a.available);
        EXPECT_TRUE(start_size(a.available).expandedTo(least) == start_size(a.available)) << name(a.available);
    }
}
