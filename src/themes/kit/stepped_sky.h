#pragma once

// A sky of flat colour bands from the top, each band ending in three dithered steps (a quarter,
// a half and three quarters of the next colour) over its last 55 %: the snowman's winter sky and
// the setting sun's day and night skies.

#include "art/color.h"
#include "art/image.h"

#include <span>

namespace kit {

// Sets rows 0 to rows - 1 of im, band_height rows a colour; the last colour only ever shows
// through the steps of the band before it.
void stepped_sky(Image& im, std::span<const Color> colours, int band_height, int rows);

}
