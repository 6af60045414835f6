/*
 * Fills rows with flat colours and dithers the end of a band toward the next one.
 */
#include "themes/kit/stepped_sky.h"

#include "art/timer_art.h"
#include "themes/kit/dither_masks.h"

#include <algorithm>
#include <cmath>

namespace kit {

void stepped_sky(Image& im, std::span<const Color> colours, int band_height, int rows)
{
    const int last = int(colours.size()) - 1;
    const double depth = double(band_height) * last;
    rows = std::min(rows, im.height());
    for (int y = 0; y < rows; ++y) {
        // v counts bands: with band_height 20, row 15 gives 0.75, so (0.75 - 0.45) / 0.55 is 0.55
        // and step 0.5. The 0.999 cap keeps band below last.
        double v = std::min(y / depth, 0.999) * last;
        int band = int(v);
        double step = std::floor(4 * std::clamp((v - band - 0.45) / 0.55, 0.0, 1.0)) / 4;
        const auto plain = colours[band].to_rgba8();
        const auto next = colours[std::min(band + 1, last)].to_rgba8();
        for (int x = 0; x < im.width(); ++x) {
            const auto& c = step > 0 && dither_lit(x, y, step) ? next : plain;
            std::copy(c.begin(), c.end(), im.pixel_unchecked(x, y));
        }
    }
}

}
