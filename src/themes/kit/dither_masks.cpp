#include "themes/kit/dither_masks.h"

#include "art/timer_art.h"

namespace kit {

const std::array<Image, 16>& dither_masks()
{
    static const std::array<Image, 16> masks = [] {
        constexpr int S = TimerArt::S;
        std::array<Image, 16> made;
        for (int level = 0; level < 16; ++level) {
            made[level] = Image(S, S);
            for (int y = 0; y < S; ++y)
                for (int x = 0; x < S; ++x)
                    if (TimerArt::BAYER[(x & 3) + 4 * (y & 3)] < level)
                        made[level].set_pixel(x, y, Color::white());
        }
        return made;
    }();
    return masks;
}

}
