#pragma once

// The still scene of the sheep-and-meadow theme, painted once per layer build: a countryside
// seen from above and a little from the front, with sky and far hills in the top corners, a
// round meadow ringed by a sandy path with stakes for the minutes, and a round wooden fence.

#include "art/color.h"
#include "art/image.h"
#include "art/pix.h"
#include "art/rng.h"
#include "themes/kit/eaten_disc.h"

#include <cstdint>
#include <vector>

namespace sheep {

// The meadow: the sheep's feet are 23 px behind its mouth and 5 px below it.
inline const kit::EatenDisc MEADOW({
    .R = 54.0,
    .bite = 2.5,
    .edge_col = Color::hex("3a7f2b"),
    .mouth_r = 27.0,
    .push = 2.0,
    .behind_below = { 23, 5 },
    .min_x = 28,
    .max_x = 116,
    .min_y = 40,
    .max_y = 118,
});

// Sky, far hills and land with a tree, a farmhouse, bushes and flowers. sky gets one byte a
// pixel: 1 where only sky or far hill was painted.
void paint_landscape(Pix& p, std::vector<uint8_t>& sky, Rng& rng);
// Sky pixels that differ between the two pictures stop being sky.
void forget_changed_sky(std::vector<uint8_t>& sky, const Image& now, const Image& before);
// The sandy path round the meadow and the bare earth that the sheep leaves.
void paint_path_and_ground(Pix& p, Rng& rng);
// A stake on the path where the cut will be when that many minutes are left.
void paint_ticks(Pix& p, double total);

enum class FenceHalf { Back, Front };
// The half of the round fence that lies behind the meadow's centre, or before it.
void paint_fence(Pix& p, FenceHalf half);

// The grass of the whole meadow, with tufts and flowers.
void paint_meadow(Pix& p, Rng& rng);
// The turf under the lower rim and its shadow, on a transparent image.
Image meadow_side();
// The shadow of a passing cloud, 48 x 24.
Image cloud_shadow();

}
