/*
 * Walks outward along eight directions and stamps overlapping discs.
 */
#include "themes/kit/sun_rays.h"

#include <cmath>

namespace kit {

void sun_rays(Pix& p, Vec2 centre, const SunRays& rays, int long_phase, const Color& c)
{
    for (int k = 0; k < 8; ++k) {
        const double a = k * PI / 4;
        const double end = k % 2 == long_phase ? rays.long_to : rays.short_to;
        for (int step = 0;; ++step) {
            const double r = rays.from + 0.5 * step;
            // The slack keeps the disc that falls exactly on the ray's end: from 10 to 14 gives
            // nine discs, those from 13 on thin.
            if (r > end + 1e-9)
                break;
            p.disc(centre.x + std::cos(a) * r, centre.y + std::sin(a) * r, r < end - 1 ? rays.disc : rays.tip_disc, c);
        }
    }
}

}
