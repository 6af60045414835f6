#pragma once

// Marks along a scale of minutes: the whole steps of a run, and the rule for the major marks of
// the themes whose scale counts minutes: with marks every 300 s a major mark falls every 900 s,
// with the finer steps every 300 s (so 10-s marks, which only runs under two minutes have, are
// never major). Where each theme starts counting and which marks it drops stay its own.
//
// The themes that mark rows of a level (the hourglass's sand, the bath's water) share one more
// rule: marks closer than two rows merge into the first one listed.

#include "art/timer_art.h"

#include <cmath>
#include <optional>
#include <vector>

namespace kit {

// Whether the mark `seconds` into the run is major, marks being `step` seconds apart.
inline bool is_major_mark(double seconds, double step)
{
    return std::lround(seconds) % (step >= 300 ? 900 : 300) == 0;
}

// Calls mark(seconds, step) for every whole step of a run of `total` seconds, 0 included: the
// steps lie `step` = TimerArt::_tick_step apart, and a run of no time has none.
template <typename Mark> void each_step(double total, Mark&& mark)
{
    if (total <= 0)
        return;
    const double step = TimerArt::_tick_step(total);
    const int n = int(std::floor(total / step + 0.001));
    for (int i = 0; i <= n; ++i)
        mark(i * step, step);
}

struct RowMark {
    int row;
    bool major;
    bool operator==(const RowMark&) const = default;
};

// What a major mark left out beside a listed one does to it.
enum class MergedMajor { Promotes, LeavesMinor };

// Appends the mark unless a listed mark lies less than two rows away; then the new mark is left
// out, and with MergedMajor::Promotes a major one makes every such neighbour major.
void merge_row_mark(std::vector<RowMark>& marks, RowMark mark, MergedMajor rule);

// The row marks of a run of `total` seconds, one for each whole step of time left, the fewest
// seconds first: row_of(f) gives the row where the level stands when a fraction f of the time is
// left, or nothing to leave that mark out. The mark of the full run is left out; marks fall
// major every five minutes of one-minute steps only. A total of zero or less has none.
template <typename RowOf> std::vector<RowMark> row_marks(double total, MergedMajor rule, RowOf&& row_of)
{
    std::vector<RowMark> marks;
    each_step(total, [&](double seconds, double step) {
        const double f = seconds / total;
        if (seconds <= 0 || f > 0.999)
            return;
        if (const std::optional<int> row = row_of(f))
            merge_row_mark(marks, { *row, step < 300 && is_major_mark(seconds, step) }, rule);
    });
    return marks;
}

}
