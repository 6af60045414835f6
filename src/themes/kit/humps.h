#pragma once

// Rolling hills made of humps, shared by the snowman's field and the setting sun's country.

#include "art/color.h"
#include "art/pix.h"

#include <span>

namespace kit {

// The upper half of an ellipse standing on its base row.
struct Hump {
    double cx; // centre column
    double base; // row it stands on
    double half_width;
    double height;
};

// The highest top edge of the humps over column x, rounded to a row (halves away from zero);
// 999 where no hump covers x. Call it at pixel centres (x + 0.5).
int hump_y(double x, std::span<const Hump> humps);

// The shade that thickens down a hill in column x: rows `from` to `to`, each dithered at the level
// (row - from) / span.
void hill_shade(Pix& p, int x, int from, int to, double span, const Color& c);

}
