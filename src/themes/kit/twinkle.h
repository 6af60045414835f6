#pragma once

// The twinkling crosses that the finales of the hourglass and the bath scatter around their
// heroes: a white spark whose arms grow with its brightness.

#include "art/color.h"
#include "art/pix.h"

namespace kit {

struct TwinkleStyle {
    double from; // dimmer twinkles are not drawn
    double long_from; // from this brightness on the arms are two pixels long, else one
    Color arm; // the arms' colour, fading by 0.35 of alpha a pixel outward
};

// A twinkle at (x, y) of brightness v (a sine, -1 to 1).
void twinkle(Pix& p, int x, int y, double v, const TwinkleStyle& style);

}
