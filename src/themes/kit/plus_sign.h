#pragma once

// The five-pixel plus that stands for a small flower, a twinkling star or a mark in several
// themes.

#include "art/color.h"
#include "art/pix.h"

namespace kit {

// The four neighbours of (x, y) in `arms` (the lower one in `lower`), then the centre.
inline void plus_sign(Pix& p, int x, int y, const Color& arms, const Color& centre, const Color& lower)
{
    p.px(x - 1, y, arms);
    p.px(x + 1, y, arms);
    p.px(x, y - 1, arms);
    p.px(x, y + 1, lower);
    p.px(x, y, centre);
}

inline void plus_sign(Pix& p, int x, int y, const Color& arms, const Color& centre)
{
    plus_sign(p, x, y, arms, centre, arms);
}

}
