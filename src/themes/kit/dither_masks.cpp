/*
 * Builds sixteen pixel masks on first use and lays pictures onto a canvas through them. Both copy
 * functions do nothing at level 0 or below and skip the masks from 16 up, so the mask index stays
 * within 1 to 15.
 */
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
            // The 4 by 4 BAYER table repeats over the picture; at level 4 a pixel opens where its
            // entry is below 4.
            for (int y = 0; y < S; ++y)
                for (int x = 0; x < S; ++x)
                    if (TimerArt::BAYER[(x & 3) + 4 * (y & 3)] < level)
                        made[level].set_pixel(x, y, Color::white());
        }
        return made;
    }();
    return masks;
}

void dither_copy(Image& canvas, const Image& picture, int level, Rect part, int x, int y)
{
    if (level >= 16)
        canvas.blit_rect(picture, part, x, y);
    else if (level > 0)
        canvas.blit_rect_mask(picture, dither_masks()[level], part, x, y);
}

void dither_blend(Image& canvas, const Image& picture, int level, Rect part, int x, int y)
{
    if (level >= 16)
        canvas.blend_rect(picture, part, x, y);
    else if (level > 0)
        canvas.blend_rect_mask(picture, dither_masks()[level], part, x, y);
}

}
