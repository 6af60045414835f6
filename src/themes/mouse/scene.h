#pragma once

// The still scene of the mouse-and-cheese theme, painted once per layer build: a wooden table
// in a window's sunbeam with a cup, a spoon, strawberries and a napkin, a plate with an accent
// band and crumbs, the minute marks on its rim, and the wheel of cheese on it.

#include "art/color.h"
#include "art/image.h"
#include "art/pix.h"
#include "art/rng.h"
#include "themes/kit/eaten_disc.h"

#include <limits>

namespace mouse {

// The cheese wheel: the eater stands at the cut, 16 px behind its mouth and 19 px below it.
inline const kit::EatenDisc CHEESE({
    .R = 50.0,
    .bite = 3.0,
    .edge_col = Color::hex("c27a22"),
    .mouth_r = 24.0,
    .push = 3.0,
    .behind_below = { 16, 19 },
    .min_x = 26,
    .max_x = 118,
    .min_y = std::numeric_limits<double>::lowest(),
    .max_y = 124,
});

void paint_table(Image& im);
void paint_props(Pix& p);
// The plate with its accent band, and the crumbs that the cheese hides until it is eaten.
void paint_plate(Image& im, const Color& accent, Rng& rng);
// Minute marks on the plate's rim, where the cut will be when that many minutes are left.
void paint_ticks(Pix& p, double total);
// The top of the whole wheel, with its holes and spots.
void paint_cheese(Image& im, Rng& rng);
// The rind band under the lower rim, its ink line and its shadow, on a transparent image.
Image cheese_side();

}
