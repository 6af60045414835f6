// A routine step of the settings file holds any int of seconds, used as it stands: every theme
// draws the longest and the most negative in bounded time and memory, because the marks along a
// run, and the classic dial's numbers, are never more than a day's.

#include "art/registered_themes.h"
#include "art/timer_art.h"
#include "picture_probe.h"
#include "themes/classic/scale.h"

#include <climits>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double LONGEST = INT_MAX, MOST_NEGATIVE = INT_MIN;

TEST(LongRuns, MarkStepsStayFiveMinutesUpToADayThenKeepToADaysCount)
{
    struct Case {
        double total, step;
    };
    for (const Case c : { Case { 1801, 300 }, Case { 5940, 300 }, Case { 86400, 300 }, Case { 86400.5, 600 },
             Case { 172800, 600 }, Case { 172801, 900 }, Case { LONGEST, 7456800 } }) {
        EXPECT_EQ(TimerArt::_tick_step(c.total), c.step) << c.total;
        int marks = 0;
        TimerArt::_minute_marks(c.total, [&](double, bool) { ++marks; });
        EXPECT_LE(marks, 288) << c.total;
    }
}

TEST(LongRuns, ClassicDialNumbersHalfHoursUpToADayThenKeepToADaysCount)
{
    struct Case {
        double sc;
        int label_step, ticks;
    };
    for (const Case c : { Case { 30000, 1800, 16 }, Case { 86400, 1800, 48 }, Case { 86401, 3600, 24 },
             Case { LONGEST, 44740800, 47 } }) {
        const classic::DialScale s = classic::dial_scale(c.sc);
        EXPECT_EQ(s.label_step, c.label_step) << c.sc;
        EXPECT_EQ(s.tick_step, c.label_step) << c.sc;
        EXPECT_EQ(s.ticks, c.ticks) << c.sc;
    }
}

class OnTheLongestStep : public testing::TestWithParam<std::string> { };

INSTANTIATE_TEST_SUITE_P(EveryTheme, OnTheLongestStep, testing::ValuesIn(registered_ids()),
    [](const testing::TestParamInfo<std::string>& info) { return info.param; });

bool one_colour(const Image& im)
{
    std::set<probe::Rgba> colours;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            colours.insert(probe::pixel(im, x, y));
    return colours.size() == 1;
}

// A test that ends is the proof of bounded time: the loops that went as long as the run are gone.
TEST_P(OnTheLongestStep, EveryThemeDrawsItsStatesAndSaysWhereItStands)
{
    const std::string& id = GetParam();
    TimerArt art;
    const TimerState talking[] = {
        probe::running(id, LONGEST, LONGEST * 0.75, 3.1),
        probe::running(id, LONGEST, 0.4, 9.9),
        probe::finished(id, LONGEST, 1.2, 20),
    };
    for (const TimerState& st : talking) {
        EXPECT_FALSE(one_colour(art.render(st))) << probe::describe(st);
        EXPECT_FALSE(art.info.subtitle.empty()) << probe::describe(st);
        EXPECT_LE(art.info.slice.value_or(0), 12) << probe::describe(st);
        EXPECT_GE(art.info.slice.value_or(0), 0) << probe::describe(st);
    }
    // Ready, paused, without marks, and a step stored with the most negative count of seconds.
    const TimerState quiet[] = {
        probe::state(id, LONGEST, LONGEST),
        probe::paused(id, LONGEST, LONGEST / 2, 1.5),
        probe::without_marks(probe::running(id, LONGEST, LONGEST / 3, 4.4)),
        probe::state(id, MOST_NEGATIVE, MOST_NEGATIVE),
        probe::finished(id, MOST_NEGATIVE, 2.5, 7),
    };
    for (const TimerState& st : quiet)
        EXPECT_FALSE(one_colour(art.render(st))) << probe::describe(st);
}

}
