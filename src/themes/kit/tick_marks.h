#pragma once

// Marks along a scale of minutes: the whole steps of a run, and the rule for the major marks of
// the themes whose scale counts minutes: with marks every 300 s a major mark falls every 900 s,
// with the finer steps every 300 s (so 10-s marks, which only runs under two minutes have, are
// never major). Where each theme starts counting and which marks it drops stay its own.

#include "art/timer_art.h"

#include <cmath>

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

}
