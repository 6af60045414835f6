#pragma once

// The rays of a drawn sun: eight chains of discs, every 45 degrees, alternately long and short,
// each ending in thinner discs. The snowman's sun and the setting sun share them.

#include "art/color.h"
#include "art/numeric.h"
#include "art/pix.h"

namespace kit {

struct SunRays {
    double from; // radius of the first disc
    double long_to, short_to; // radius of the last disc of a long and of a short ray
    double disc, tip_disc; // disc radius, and that of the discs within 1 of the ray's end
};

// Rays around centre, every half pixel of radius; ray k points at k * 45 degrees from the right.
// With long_phase 0 the rays of even k are long, with 1 those of odd k.
void sun_rays(Pix& p, Vec2 centre, const SunRays& rays, int long_phase, const Color& c);

}
