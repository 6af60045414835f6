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

void hill_shade(Pix& p, int x, int from, int to, double span, const Color& c)
{
    for (int row = from; row <= to; ++row)
        if (dither_lit(x, row, (row - from) / span))
            p.px(x, row, c);
}

}
