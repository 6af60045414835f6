/*
 * Builds states for the bear theme with the clock at 0, or a fixed 7.3 once finished, unless a
 * test sets another.
 */
#pragma once

// The timer states that the bear-and-honey tests render.

#include "picture_probe.h"

namespace ours_states {

inline TimerState running(double total, double remaining)
{
    return probe::running("ours", total, remaining, 0);
}

inline TimerState ready(double total, double remaining)
{
    return probe::paused("ours", total, remaining, 0);
}

inline TimerState finished_at(double finish_t, double t = 7.3)
{
    return probe::finished("ours", 600, finish_t, t);
}

}
