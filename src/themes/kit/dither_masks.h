#pragma once

// Ordered dithering: the test that mixes two colours in a fixed pattern, and masks over the whole
// picture for the themes that fade one picture into another in sixteen steps, with the copies
// that lay a picture in at one of those steps.

#include "art/image.h"
#include "art/timer_art.h"

#include <array>

namespace kit {

// Whether level (0 to 1) lights the pixel: a level d lights d * 16 pixels of every 16.
inline bool dither_lit(int x, int y, double level)
{
    return level > TimerArt::_bayer(x, y);
}

// Mask L (0 to 15) is opaque white on the pixels whose BAYER value lies below L and transparent
// elsewhere: it opens L pixels of every 16, so mask 0 opens none. Made once for the process and
// shared by every renderer; pass a mask to Image::blit_rect_mask or blend_rect_mask.
const std::array<Image, 16>& dither_masks();

// Copies level sixteenths (0 to 16) of the part of picture onto canvas at (x, y), the pixels that
// mask `level` opens: nothing at 0, the whole part at 16.
void dither_copy(Image& canvas, const Image& picture, int level, Rect part, int x, int y);
// The same, blended over what canvas shows.
void dither_blend(Image& canvas, const Image& picture, int level, Rect part, int x, int y);

}
