/*
 * Paints sky, clouds and flowers straight onto the canvas, later shapes covering earlier ones, and
 * holds two small colour helpers.
 */
#include "themes/kit/leafy_scenery.h"

#include "art/timer_art.h"
#include "themes/kit/plus_sign.h"

#include <algorithm>
#include <cmath>

namespace kit {

bool is_green_accent(const Color& accent)
{
    float hue = accent.hue();
    return hue > 0.2f && hue < 0.45f && accent.saturation() > 0.3f;
}

void dithered_sky(Pix& p, std::span<const Color> bands, double depth)
{
    const int last = int(bands.size()) - 1;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            // The dither shifts v by less than half a band either way. With four bands and depth
            // 90, row 30 has v = 1 before the shift, so a dither value of 0.25 picks band 0 and
            // 0.75 picks band 1. At least one band is needed, or the clamp range is invalid.
            double v = y / depth * last + (TimerArt::_bayer(x, y) - 0.5) * 0.9;
            p.px(x, y, bands[std::clamp(int(std::floor(v)), 0, last)]);
        }
}

void puffy_cloud(Pix& p, double cx, double cy, double s, const Color& shadow)
{
    const Color white = Color::white();
    p.ellipse(cx, cy + 1, 15 * s, 5 * s, shadow);
    p.ellipse(cx, cy, 14 * s, 5 * s, white);
    p.disc(cx - 4 * s, cy - 4 * s, 6 * s, white);
    p.disc(cx + 5 * s, cy - 3 * s, 5 * s, white);
}

void streaked_cloud(Pix& p, double cx, double cy, double s)
{
    puffy_cloud(p, cx, cy, s, Color::hex("d2ecf6"));
    // Drawn after the cloud so that the streak shows on its white body.
    p.rect(trunc_int(cx - 12 * s), trunc_int(cy + 3 * s), trunc_int(24 * s), 1, Color::hex("dcf0f8"));
}

void flower(Pix& p, int x, int y, const Color& petal, float shade, const Color& heart)
{
    plus_sign(p, x, y, petal, heart, petal.darkened(shade));
}

void mix_pixel(Image& im, int x, int y, const Color& to, float w)
{
    im.set_pixel(x, y, im.get_pixel(x, y).lerp(to, w));
}

}
