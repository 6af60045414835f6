/*
 * Scatters one-row rectangles at random places.
 */
#include "themes/kit/wood_grain.h"

namespace kit {

void wood_grain(Pix& p, Rng& rng, const WoodGrain& grain)
{
    for (int i = 0; i < grain.streaks; ++i) {
        // Row, left end and length are drawn in this order; swapping them changes the picture for
        // a given seed.
        const int row = rng.integer(grain.top, grain.bottom);
        const int left = rng.integer(-10, 144);
        const int length = rng.integer(grain.shortest, grain.longest);
        p.rect(left, row, length, 1, grain.col);
    }
}

}
