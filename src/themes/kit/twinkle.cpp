/*
 * Draws a white centre pixel and a symmetric cross of fading arms around it.
 */
#include "themes/kit/twinkle.h"

namespace kit {

void twinkle(Pix& p, int x, int y, double v, const TwinkleStyle& style)
{
    if (v < style.from)
        return;
    p.px(x, y, Color::white());
    const int arms = v < style.long_from ? 1 : 2;
    for (int k = 1; k <= arms; ++k) {
        // Alpha is 0.65 beside the centre and 0.30 at the second pixel.
        const Color c = style.arm.with_alpha(1 - 0.35f * k);
        p.px(x, y - k, c);
        p.px(x, y + k, c);
        p.px(x - k, y, c);
        p.px(x + k, y, c);
    }
}

}
