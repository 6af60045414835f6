#pragma once

// The small ladybug that walks leftwards along the bottom of the hourglass's desk and of the
// snail's garden.

#include "art/pix.h"

namespace kit {

// The ladybug facing left, its head's left column at x and its body's middle row at y (the body
// spans rows y - 2 to y + 2, the legs stand on row y + 3). `beat` (0 or 1) swaps its legs as it
// walks; with `antennae_up` 1 the antennae twitch up (the hourglass's resting bug), with 0 they
// keep their walking place.
void ladybug(Pix& p, int x, int y, int beat, int antennae_up = 0);

}
