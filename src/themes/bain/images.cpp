// The bath's small images: foam and soap bubbles, the rubber duckling in its poses, the towel,
// and the duckling wrapped in it.

#include "art/sprites.h"
#include "themes/bain/bain.h"

#include <cmath>

namespace bain {

namespace {

    const Color BODY = Color::hex("ffd84a");
    const Color LIGHT = Color::hex("fff1a0");
    const Color DARK = Color::hex("f0b52a");
    const Color DARKER = Color::hex("d9921c");
    const Color BEAK = Color::hex("f28c28");
    const Color BEAK_LIGHT = Color::hex("ffb050");
    const Color MOUTH = Color::hex("c0601a");
    const Color CHEEK = Color::hex("ff9a8a");
    const Color STRIPE = Color::hex("fbf7ff");
    const Color STRIPE_SHADE = Color::hex("dcd6ea");

    int bubble_side(double r)
    {
        return int(std::ceil(2 * r)) + 3;
    }

    bool has(const Image& im, int x, int y, const Color& c)
    {
        const uint8_t* px = im.pixel_unchecked(x, y);
        const auto want = c.to_rgba8();
        return px[0] == want[0] && px[1] == want[1] && px[2] == want[2] && px[3] == want[3];
    }

    // The accent's tints that the towel shows, folded and in its shadows.
    struct TowelTints {
        Color c, light, shade, deep;
        explicit TowelTints(const Color& accent)
            : c(accent)
            , light(accent.lightened(0.3f))
            , shade(accent.darkened(0.22f))
            , deep(accent.darkened(0.38f))
        {
        }
    };

}

BubbleImages _bubble(double r)
{
    const int side = bubble_side(r);
    const double c = side / 2.0;
    Pix outline(side, side), bubble(side, side);
    outline.disc(c, c, r + 1, Color::hex("86b4d4"));
    bubble.disc(c, c, r, Color::hex("e6f1fa"));
    bubble.disc(c - 0.5, c - 0.6, r - 0.7, Color::white());
    if (r > 3) {
        bubble.px(trunc_int(c + 0.35 * r), trunc_int(c + 0.1 * r), Color::hex("c9def0"));
        bubble.px(trunc_int(c + 0.1 * r), trunc_int(c + 0.45 * r), Color::hex("c9def0"));
    }
    bubble.px(trunc_int(c - 0.45 * r), trunc_int(c - 0.45 * r), Color::white());
    return { std::move(*outline.img), std::move(*bubble.img) };
}

Image _soap(double r)
{
    const int side = bubble_side(r);
    const double c = side / 2.0;
    Pix p(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double dx = x + 0.5 - c, dy = y + 0.5 - c;
            const double d = std::hypot(dx, dy);
            if (d > r - 0.6 && d <= r + 0.5) {
                const double a = std::atan2(dy, dx);
                const char* hex = a > 0.4 && a < 1.6 ? "ffa8d8" : a > -2.6 && a < -1.6 ? "c8f0ff" : "8fd0ff";
                p.px(x, y, Color::hex(hex));
            } else if (d < r - 0.6) {
                p.px(x, y, Color::white().with_alpha(0.22f));
            }
        }
    const int gx = trunc_int(c - 0.5 * r), gy = trunc_int(c - 0.5 * r);
    p.px(gx, gy, Color::white());
    p.px(gx + 1, gy, Color::white().with_alpha(0.7f));
    return std::move(*p.img);
}

Image _duck(Pose pose)
{
    Pix p(40, 33);
    const bool lean = pose == Pose::lean;
    const double hx = lean ? 26.5 : 26, hy = lean ? 11.5 : 10.5;
    const int lift = lean ? 1 : 0;
    p.ellipse(18, 22.5, 15, 8.2, BODY);
    p.ellipse(5.5, 16 - lift, 4.2, 3.8, BODY);
    p.rect(2, 11 - lift, 2, 3, BODY);
    p.px(1, 12 - lift, BODY);
    // The belly under the water darkens, with a dithered seam above it.
    for (int y = 24; y <= 32; ++y)
        for (int x = 0; x < 40; ++x)
            if (p.img->pixel_unchecked(x, y)[3] > 0 && (y >= 28 || TimerArt::_bayer(x, y) < 0.5))
                p.px(x, y, DARK);
    p.disc(hx, hy, 7.6, BODY);
    p.disc(hx - 2, hy - 2.5, 3.2, LIGHT);
    p.ellipse(11, 17, 6.5, 2.4, LIGHT);
    const double bx = hx + 6;
    p.ellipse(bx + 2, hy + 2.5, 4.4, 2.3, BEAK);
    p.rect(trunc_int(bx), trunc_int(hy + 1), 6, 1, BEAK_LIGHT);
    Sprites::_outline(*p.img);

    p.ellipse(16.5, 21, 7.5, 4.4, INK);
    p.ellipse(16.5, 20.5, 6.5, 3.5, DARK);
    p.ellipse(15, 19.4, 4.6, 2.0, BODY);
    p.px(14, 18, LIGHT);
    p.px(20, 23, DARKER);
    p.px(21, 22, DARKER);
    p.px(22, 21, DARKER);
    p.rect(trunc_int(bx + 1), trunc_int(hy + 2.5), 5, 1, MOUTH);

    const int ex = trunc_int(hx) + 1, ey = trunc_int(hy) - 3;
    switch (pose) {
    case Pose::blink:
        p.rect(ex - 1, ey + 1, 3, 1, INK);
        break;
    case Pose::happy:
        p.px(ex - 1, ey + 1, INK);
        p.px(ex, ey, INK);
        p.px(ex + 1, ey + 1, INK);
        break;
    case Pose::idle:
    case Pose::lean:
        p.rect(ex, ey - 1, 2, 4, INK);
        p.px(ex, ey - 1, Color::white());
        break;
    }
    p.rect(ex - 3, ey + 4, 3, 1, CHEEK);
    return std::move(*p.img);
}

Image _towel(const Color& accent)
{
    const TowelTints k(accent);
    Pix p(28, 32);
    p.rect(1, 1, 26, 29, k.shade); // the back layer
    p.rect(1, 0, 25, 24, k.c);
    p.rect(1, 0, 25, 2, k.light);
    p.rect(1, 0, 3, 24, k.light);
    p.rect(23, 2, 3, 22, k.shade);
    p.rect(1, 23, 25, 1, k.deep);
    for (int y : { 16, 19 }) {
        p.rect(1, y, 25, 2, STRIPE);
        p.rect(23, y, 3, 2, STRIPE_SHADE);
    }
    p.rect(1, 27, 26, 1, STRIPE);
    for (int x = 2; x <= 26; x += 2)
        p.px(x, 30, k.shade);
    Sprites::_outline(*p.img);
    p.rect(1, 2, 25, 1, k.deep); // the fold over the bar
    return std::move(*p.img);
}

Image _wrapped(const Color& accent, bool eyes_shut)
{
    const TowelTints k(accent);
    Pix p(42, 34);
    p.ellipse(19, 24, 17, 8.6, k.c);
    p.disc(24, 12.5, 10.6, k.c);
    p.disc(25.5, 13.5, 8, INK);
    p.disc(25.5, 13.5, 7, BODY);
    p.disc(23.5, 11.5, 2.6, LIGHT);
    p.ellipse(34, 16, 4.2, 2.2, BEAK);
    p.rect(31, 15, 6, 1, BEAK_LIGHT);
    Sprites::_outline(*p.img);

    Image& im = *p.img;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            if (!has(im, x, y, k.c))
                continue;
            if ((x > 30 && y > 22) || y > 29)
                im.set_pixel(x, y, k.shade);
            else if ((x < 11 && y < 25) || (x < 19 && y < 6))
                im.set_pixel(x, y, k.light);
        }
    for (int y : { 23, 24, 27, 28 })
        for (int x = 0; x < im.width(); ++x)
            if (im.pixel_unchecked(x, y)[3] > 0 && !has(im, x, y, INK))
                im.set_pixel(x, y, has(im, x, y, k.shade) ? STRIPE_SHADE : STRIPE);
    p.line(16, 7, 16, 19, k.shade);
    p.line(17, 4, 22, 2, k.light);
    p.rect(32, 16, 5, 1, MOUTH);
    if (eyes_shut) {
        p.rect(26, 11, 3, 1, INK);
    } else {
        p.px(26, 11, INK);
        p.px(27, 10, INK);
        p.px(28, 11, INK);
    }
    p.rect(23, 15, 3, 1, CHEEK);
    return std::move(*p.img);
}

}
