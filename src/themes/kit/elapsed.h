#pragma once

// The elapsed side of a run, for the themes that grow as the time passes: the fraction that has
// gone by and the whole steps of a fraction.

#include "art/art_theme.h"
#include "art/numeric.h"

#include <algorithm>
#include <cmath>

namespace kit {

// 0 at the start, 1 at the end and once finished. Taken from the elapsed seconds, so that a run
// stopped on a whole second lands on the fraction itself: 120 s of 600 is 0.2, not a hair below.
inline double elapsed_fraction(const TimerState& st)
{
    if (st.finished)
        return 1;
    const double total = std::max(st.total, 0.001);
    return clamp01((total - st.remaining) / total);
}

// The whole steps of x, counting a value a rounding error below a whole number as reaching it.
inline int whole_steps(double x)
{
    return int(std::floor(x + 1e-9));
}

}
