#pragma once

// The rule for the major marks of the themes whose scale counts minutes: with marks every 300 s
// a major mark falls every 900 s, with the finer steps every 300 s (so 10-s marks, which only
// runs under two minutes have, are never major). Where each theme starts counting and which
// marks it drops stay its own.

#include <cmath>

namespace kit {

// Whether the mark `seconds` into the run is major, marks being `step` seconds apart.
inline bool is_major_mark(double seconds, double step)
{
    return std::lround(seconds) % (step >= 300 ? 900 : 300) == 0;
}

}
