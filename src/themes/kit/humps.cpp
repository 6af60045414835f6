/*
 * Finds the upper edge of overlapping half ellipses and paints the hills under it column by
 * column.
 */
#include "themes/kit/humps.h"

#include "art/numeric.h"
#include "themes/kit/dither_masks.h"

#include <cmath>
#include <limits>

namespace kit {

int hump_y(double x, std::span<const Hump> humps)
{
    double top = std::numeric_limits<double>::infinity();
    for (const Hump& h : humps) {
        double u = (x - h.cx) / h.half_width;
        if (std::abs(u) < 1)
            top = std::min(top, h.base - h.height * std::sqrt(1 - u * u));
    }
    return std::isinf(top) ? 999 : round_int(top);
}

void paint_hills(Pix& p, std::span<const Hump> humps, const HillColours& c)
{
    for (int x = 0; x < p.w; ++x) {
        const int y = hump_y(x + 0.5, humps);
        p.rect(x, y, 1, p.h - y, c.fill);
        p.px(x, y, c.top);
        if (c.under_top)
            p.px(x, y + 1, *c.under_top);
        // Drawn last, so the shade can cover the edge rows if its range reaches them.
        for (int dy = c.shade_from; dy <= c.shade_to; ++dy)
            if (dither_lit(x, y + dy, (dy - c.shade_from) / c.span))
                p.px(x, y + dy, c.shade);
    }
}

}
