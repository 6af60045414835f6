#pragma once

// The grain of a wooden top seen from the front: thin streaks of a darker tone scattered along a
// band of rows, shared by the candle's table and the hourglass's desk.

#include "art/color.h"
#include "art/pix.h"
#include "art/rng.h"

namespace kit {

struct WoodGrain {
    int streaks; // how many
    int top, bottom; // the rows a streak may lie on, both included
    int shortest, longest; // its length in pixels, both included
    Color col;
};

// Streaks one row high, each drawn from rng as its row, its left end (from 10 px left of the
// picture to its right edge) and its length.
void wood_grain(Pix& p, Rng& rng, const WoodGrain& grain);

}
