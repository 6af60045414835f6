#pragma once

// Rolling hills made of humps, shared by the snowman's field and the setting sun's country.

#include "art/color.h"
#include "art/pix.h"

#include <optional>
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

// How a range of hills is painted: every column filled from the hills' top edge down, the top
// edge and the row under it in colours of their own, and a shade that thickens downward, dithered
// in over the rows shade_from to shade_to below the top edge at the level (row - shade_from) / span.
struct HillColours {
    Color fill, top;
    std::optional<Color> under_top;
    Color shade;
    int shade_from, shade_to;
    double span;
};

// The hills over every column of the picture, at pixel centres.
void paint_hills(Pix& p, std::span<const Hump> humps, const HillColours& c);

}
