#pragma once

// The rule for the major marks of the themes whose scale counts minutes: with marks every 300 s
// a major mark falls every 900 s, with the finer steps every 300 s (so 10-s marks, which only
// runs under two minutes have, are never major). Where each theme starts counting and which
// marks it drops stay its own; the journey themes count theirs from the start of the run.

#include "art/timer_art.h"

#include <cmath>

namespace kit {

// Whether the mark `seconds` into the run is major, marks being `step` seconds apart.
inline bool is_major_mark(double seconds, double step)
{
    return std::lround(seconds) % (step >= 300 ? 900 : 300) == 0;
}

// Calls mark(seconds, f) for each mark of a run of `total` seconds counted from its start, one
// every TimerArt::_tick_step: the mark `seconds` into the run, at the elapsed fraction f, up to
// one on the end itself (each theme leaves out those too near its end). A run of zero seconds or
// less has none.
template <typename Mark> void marks_from_start(double total, Mark&& mark)
{
    if (total <= 0)
        return;
    const double step = TimerArt::_tick_step(total);
    const int n = int(std::floor(total / step + 0.001));
    for (int i = 1; i <= n; ++i)
        mark(i * step, i * step / total);
}

}
