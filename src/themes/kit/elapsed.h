#pragma once

// The elapsed fraction of a run, for the themes whose picture moves with it.

#include "art/art_theme.h"
#include "art/numeric.h"

namespace kit {

// 0 at the start, 1 at the end: taken from the elapsed seconds, so that whole seconds land exactly
// on the fractions they stand for (216 of 600 s is 0.36 itself). A run of no time is over.
inline double elapsed_fraction(const TimerState& st)
{
    if (st.total <= 0)
        return 1;
    return clamp01((st.total - st.remaining) / st.total);
}

}
