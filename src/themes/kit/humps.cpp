#include "themes/kit/humps.h"

#include "art/numeric.h"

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

}
