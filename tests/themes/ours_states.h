#pragma once

// The timer states that the bear-and-honey tests render.

#include "art/art_theme.h"
#include "art/color.h"

namespace ours_states {

inline const Color ACCENT = Color::hex("e8433f");

inline TimerState running(double total, double remaining)
{
    TimerState st;
    st.theme = "ours";
    st.accent = ACCENT;
    st.total = total;
    st.scale_sec = total;
    st.remaining = remaining;
    st.running = true;
    st.show_ticks = true;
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
