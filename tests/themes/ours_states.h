#pragma once

// The timer states that the bear-and-honey tests render.

#include "picture_probe.h"

namespace ours_states {

inline TimerState running(double total, double remaining)
{
    TimerState st = probe::state("ours", total, remaining);
    st.running = true;
    return st;
}

inline TimerState ready(double total, double remaining)
{
    TimerState st = running(total, remaining);
    st.running = false;
    return st;
}

inline TimerState finished_at(double finish_t, double t = 7.3)
{
    TimerState st = running(600, 0);
    st.running = false;
    st.finished = true;
    st.finish_t = finish_t;
    st.t = t;
    return st;
}

}
