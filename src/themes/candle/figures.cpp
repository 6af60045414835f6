// The candle's own figures, made once a build: the wax texture in the accent, the sleeping cat
// in its two breaths, the flame's halo and the moon's glow ring.

#include "art/sprites.h"
#include "themes/candle/candle.h"

#include <cmath>

namespace candle {

Image _candle_tex(const Color& accent)
{
    const Color l2 = accent.lightened(0.5f), l1 = accent.lightened(0.28f), body = accent.lightened(0.08f),
                d1 = accent.darkened(0.14f), d2 = accent.darkened(0.3f);
    constexpr int H = 80;
    Image tex(CW, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < CW; ++x) {
            const bool dot = TimerArt::_bayer(x, y) < 0.5;
            // Lit from the left: a highlight stripe, the body, a shaded right edge.
            Color c = body;
            if (x == 2)
                c = l2;
            else if (x <= 4)
                c = l1;
            else if (x <= 6)
                c = dot ? l1 : body;
            else if (x == 17)
                c = dot ? d1 : body;
            else if (x >= 18 && x <= 20)
                c = d1;
            else if (x >= 21)
                c = d2;
            // A glow under the top that fades over nine rows; the lower body darkens downward.
            if (y < 9 && (9.0 - y) / 9 > TimerArt::_bayer(x, y))
                c = c.lightened(0.22f);
            if (y >= 37 && (y - 36.0) / 70 > TimerArt::_bayer(x, y))
                c = c.darkened(0.16f);
            tex.set_pixel(x, y, c);
        }
    return tex;
}

Image _cat_img(int breath, Light mode)
{
    const Color fur = Color::hex("e8954a"), light = Color::hex("f6b870"), dark = Color::hex("c0702e"),
                white = Color::hex("fbe9d4"), pink = Color::hex("f29a9a");
    Pix p(34, 20);
    // The back rises with each breath.
    const double ry = breath ? 7.1 : 6.5;
    p.ellipse(19, 17 - ry, 13, ry, fur);
    p.ellipse(17, 16 - ry, 10, 0.65 * ry, light);
    for (int x : { 16, 21, 26 }) {
        const int y = round_int(17 - 1.85 * ry + 0.25 * std::abs(x - 20));
        p.rect(x, y, 2, 1, dark);
        p.px(x + 2, y + 1, dark);
    }
    // The tail wrapped along the front.
    p.rect(12, 14, 19, 1, dark);
    p.px(31, 13, dark);
    p.rect(12, 15, 19, 2, fur);
    p.rect(14, 15, 15, 1, light);
    p.rect(12, 17, 18, 1, dark);
    p.rect(10, 15, 3, 2, white);
    // The head, resting on the left.
    p.disc(8.5, 11.5, 6.4, INK);
    p.disc(8.5, 11.5, 5.6, fur);
    p.disc(7.5, 10.5, 3.6, light);
    p.ellipse(8, 14, 3.5, 2.2, white);
    for (int e : { 4, 10 }) {
        p.px(e, 3, fur);
        p.rect(e, 4, 2, 1, fur);
        p.rect(e, 5, 3, 1, fur);
        p.rect(e - 1, 6, 5, 1, fur);
        p.px(e + 1, 5, pink);
        p.px(e + 1, 6, pink);
    }
    p.rect(4, 11, 2, 1, INK);
    p.rect(9, 11, 2, 1, INK);
    p.px(3, 10, INK);
    p.px(11, 10, INK);
    p.px(7, 13, Color::hex("e0707a"));
    p.px(4, 13, Color::hex("f6a0a0"));
    p.px(10, 13, Color::hex("f6a0a0"));
    Sprites::_outline(*p.img);
    return _tinted(*p.img, mode);
}

Image _halo(double r)
{
    const int W = int(std::floor(2 * r)) + 3;
    const Color warm(1, 0.86f, 0.5f);
    Image im(W, W);
    for (int y = 0; y < W; ++y)
        for (int x = 0; x < W; ++x) {
            const double d = std::hypot(x + 0.5 - W / 2.0, y + 0.5 - W / 2.0) / r;
            const bool even = (x + y) % 2 == 0;
            float a = 0;
            if (d < 0.45)
                a = 0.42f;
            else if (d < 0.7)
                a = even ? 0.3f : 0.16f;
            else if (d < 1 && ((x % 2 == 0 && y % 2 == 0) || (even && d < 0.8)))
                a = 0.18f;
            if (a > 0)
                im.set_pixel(x, y, warm.with_alpha(a));
        }
    return im;
}

Image _moon_halo()
{
    constexpr int W = 27;
    Image im(W, W);
    for (int y = 0; y < W; ++y)
        for (int x = 0; x < W; ++x) {
            const double d = std::hypot(x + 0.5 - 13.5, y + 0.5 - 13.5);
            if (d < 7.5 || d >= 13)
                continue;
            const double u = (d - 7.5) / 5.5;
            if (0.9 * (1 - u) > TimerArt::_bayer(x, y))
                im.set_pixel(x, y, Color(1, 0.95f, 0.75f, 0.28f));
        }
    return im;
}

}
