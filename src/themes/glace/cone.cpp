// The waffle cone, its mouth, and the drips of melted ice cream that run down the scoops and
// the cone.

#include "themes/glace/glace.h"

#include <cmath>

namespace glace {

// Draws the cone as a ready image, the inside of its mouth as a second small one, and the drips
// straight onto the frame. The two images are made once per build, while the drips are painted
// anew in each frame because their length follows the melted share and their drops follow the
// clock. cone_drips() picks the lengths and calls drip(), which the upper scoops use as well.
Image cone_img()
{
    static constexpr Color LIGHT = Color::hex("f6cf8e"), MID = Color::hex("e9b46a"), DARK = Color::hex("d49a50"),
                           WAFFLE = Color::hex("c98a3e");
    Pix p(46, 46);
    for (int y = 7; y <= 43; ++y) {
        const double hw = 18.5 * (42 - y) / 35;
        // The ink silhouette comes first and the waffle is laid inside it. On row 21 hw is 11.1,
        // so ink covers columns 11 to 34, and the fill below takes 13 to 32, leaving two ink
        // pixels on each side.
        int x0 = round_int(23 - hw), x1 = round_int(23 + hw);
        if (x1 < x0)
            x0 = 22, x1 = 23;
        p.rect(x0 - 1, y, x1 - x0 + 2, 1, INK);
    }
    p.rect(22, 44, 2, 1, INK);
    for (int y = 7; y <= 42; ++y) {
        // The floor of 0.5 keeps the half-width positive near the point, where the formula alone
        // would reach -1 on row 42.
        const double hw = std::max(18.5 * (42 - y) / 35 - 1, 0.5);
        for (int x = round_int(23 - hw); x < round_int(23 + hw); ++x) {
            const double lx = x + 0.5 - 23;
            const bool waffle = (x + y) % 7 == 0 || posmod(x - y, 7) == 0;
            if (lx < -0.45 * hw)
                p.px(x, y, waffle ? MID : LIGHT);
            else
                p.px(x, y, waffle ? WAFFLE : lx > 0.5 * hw ? DARK : MID);
        }
    }
    // The rim band covers rows 0 to 8 and the body starts at row 7, so they overlap without a gap.
    TimerArt::_round_rect(p, 1, 0, 44, 9, 3, INK);
    TimerArt::_round_rect(p, 2, 1, 42, 7, 2, Color::hex("f2c27c"));
    p.rect(3, 1, 40, 2, Color::hex("fbdba0"));
    p.rect(3, 6, 40, 1, DARK);
    for (int x = 4; x <= 40; x += 4)
        p.rect(x, 3, 1, 3, DARK);
    return std::move(*p.img);
}

Image cone_inside(Mouth mouth, const Color& accent)
{
    Pix p(40, 6);
    p.ellipse(20, 3, 19, 3, INK);
    p.ellipse(20, 3, 18, 2, Color::hex("a86c30"));
    p.ellipse(20, 3.6, 16, 1.4, Color::hex("8a5422"));
    if (mouth == Mouth::Melted) {
        p.ellipse(20, 3.4, 15, 1.6, accent.darkened(0.15f));
        p.rect(12, 3, 4, 1, accent.lightened(0.3f));
    }
    return std::move(*p.img);
}

void drip(Pix& p, int x, int y0, int ln, const Color& c, int wob)
{
    if (ln < 2)
        return;
    const Color light = c == VANILLA ? Color::white() : c.lightened(0.4f), dark = c.darkened(0.18f);
    // The sway depends on the column as well as the row, so neighbouring drips do not bend alike.
    auto wobble = [&](int y) { return round_int(0.6 * std::sin(0.35 * y + x)); };
    // The top 35 percent is one pixel wider, and left() moves those rows one pixel left. With ln
    // 9, rows 0 to 3 are 4 wide and the rest 3.
    auto width = [&](int k) { return k < 0.35 * ln ? 4 : 3; };
    auto left = [&](int k) { return x + wobble(y0 + k) - (width(k) == 4 ? 1 : 0); };
    for (int k = 0; k < ln; ++k)
        p.rect(left(k) - 1, y0 + k, width(k) + 2, 1, INK);
    for (int k = 0; k < ln; ++k) {
        const int xl = left(k), w = width(k);
        p.rect(xl, y0 + k, w, 1, c);
        p.px(xl + w - 1, y0 + k, dark);
        if (k > 0 && k < ln - 1)
            p.px(xl, y0 + k, light);
    }
    const double r = (ln < 5 ? 1.2 : 1.7) + 0.4 * wob;
    const double dx = x + 1.5 + wobble(y0 + ln), dy = y0 + ln;
    p.disc(dx, dy, r + 1, INK);
    p.disc(dx, dy, r, c);
    p.px(trunc_int(dx) - 1, trunc_int(dy) - 1, light);
    p.px(trunc_int(dx) + 1, trunc_int(dy) + 1, dark);
}

int drop_swell(Drops drops, double t, int i)
{
    // Still drops stay at 0, the small size. At t = 0.4 a pulsing drip 0 gets 1 and drip 1 gets 0.
    return drops == Drops::Pulsing ? (cycle_frame(3 * t, 2) + i) % 2 : 0;
}

void cone_drips(Pix& p, double m, const Color& accent, double t, Drops drops)
{
    struct ConeDrip {
        int dx, full;
        double start;
    };
    static constexpr std::array<ConeDrip, 4> DRIPS
        = { { { -12, 9, 0.12 }, { -4, 21, 0.3 }, { 6, 14, 0.5 }, { 13, 8, 0.68 } } };
    for (int i = 0; i < 4; ++i) {
        const ConeDrip& d = DRIPS[i];
        // Each drip grows over 0.4 of the melt from its own start. At m = 0.5 the second is
        // halfway, 10.5 rows floored to 10.
        const int ln = int(std::floor(d.full * smoothstep(d.start, d.start + 0.4, m)));
        drip(p, CX + d.dx, RIM + 2, ln, accent, drop_swell(drops, t, i));
    }
}

}
