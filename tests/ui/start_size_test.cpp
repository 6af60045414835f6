#include "ui/start_size.h"

#include <gtest/gtest.h>

TEST(StartSize, TheWindowOpensAt1280x800WhereItFitsElseAtWhatTheScreenHolds)
{
    struct Case {
        QSize available, minimum, want;
    };
    const Case cases[] = {
        { { 1920, 1050 }, { 500, 600 }, { 1280, 800 } },
        { { 1280, 800 }, { 500, 600 }, { 1280, 800 } },
        // A school laptop less its panel, and a small screen.
        { { 1366, 741 }, { 500, 600 }, { 1280, 741 } },
        { { 1024, 700 }, { 500, 600 }, { 1024, 700 } },
        // A minimum above 1280×800 where the area has room for it; an area smaller than the minimum.
        { { 1920, 1050 }, { 1400, 900 }, { 1400, 900 } },
        { { 1366, 741 }, { 1400, 900 }, { 1366, 741 } },
        { { 480, 560 }, { 500, 600 }, { 480, 560 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(start_size(c.available, c.minimum), c.want)
            << c.available.width() << "x" << c.available.height() << " with a minimum of " << c.minimum.width() << "x"
            << c.minimum.height();
}
