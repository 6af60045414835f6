// The birthday candles: their colours, their striped wax, flames and glow, where they stand on
// the cake, the puff of smoke when one goes out, and the tag that counts those still lit.

#include "art/sprites.h"
#include "themes/bougies/bougies.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace bougies {

namespace {

    constexpr std::array<Color, 6> EXTRA = { Color::hex("ffd84a"), Color::hex("4fc3f7"), Color::hex("7ed957"),
        Color::hex("f6a6c6"), Color::hex("b58cff"), Color::hex("ff9f43") };

    using FlameRows = std::array<std::string_view, 11>;
    // Each frame is 7 x 11. The letters are keys of the palette in _flames, and the bottom row's
    // 'b' falls on the upper wick pixel.
    constexpr std::array<FlameRows, 4> FLAMES = { {
        { "...o...", "...o...", "..oyo..", "..oyo..", ".oyyyo.", ".oywyo.", "oyywyyo", "oywwwyo", "oywwwyo", ".oywyo.",
            "..obo.." },
        { ".....o.", "....oo.", "...oyo.", "...oyo.", "..oyyo.", ".oywyo.", "oyywyyo", "oywwwyo", "oywwwyo", ".oywyo.",
            "..obo.." },
        { ".o.....", ".oo....", ".oyo...", ".oyo...", ".oyyo..", ".oywyo.", "oyywyyo", "oywwwyo", "oywwwyo", ".oywyo.",
            "..obo.." },
        { ".......", ".......", "...o...", "..oyo..", ".oyyyo.", ".oywyo.", "oyywyyo", "oywwwyo", "oywwwyo", ".oywyo.",
            "..obo.." },
    } };

}

std::array<Color, 3> candle_colors(const Color& accent)
{
    std::array<Color, 6> extra = EXTRA;
    // The hues farthest from the accent come first; the stable sort keeps the order of EXTRA for
    // ties, so an accent always gives the same colours.
    std::stable_sort(
        extra.begin(), extra.end(), [&](const Color& a, const Color& b) { return _hd(a, accent) > _hd(b, accent); });
    // Starting with three accents means that a place no colour qualifies for repeats the accent.
    std::array<Color, 3> colours = { accent, accent, accent };
    int count = 1;
    for (const Color& c : extra) {
        if (count == 3)
            break;
        // A colour must stand apart from each one already taken, not just from the accent. For
        // accent 4fc3f7 orange comes first, yellow and pink are then too near orange, and green
        // takes the third place.
        const bool apart = std::all_of(
            colours.begin(), colours.begin() + count, [&](const Color& in) { return _hd(c, in) >= 0.16; });
        if (apart)
            colours[count++] = c;
    }
    return colours;
}

Image _candle_img(const Color& c, int h)
{
    Image im(8, h + 2);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 6; ++x) {
            // Diagonal stripes, lit on the left.
            Color wax = posmod(y - x, 8) < 4 ? c : CREAM;
            if (x == 0)
                wax = wax.lightened(0.3f);
            else if (x == 4)
                wax = wax.darkened(0.12f);
            else if (x == 5)
                wax = wax.darkened(0.25f);
            // The top row drops the stripes for pale melted wax, tinted more strongly on the
            // shaded right side.
            if (y == 0)
                wax = CREAM.lerp(c, x == 5 ? 0.45f : 0.2f);
            // The shift by one leaves a free border round the 6 x h wax, which _outline needs for
            // its ink.
            im.set_pixel(x + 1, y + 1, wax);
        }
    Sprites::_outline(im);
    return im;
}

std::array<Image, 4> _flames()
{
    const Palette pal = { { 'o', "f2762e" }, { 'y', "ffd23f" }, { 'w', "fffbe0" }, { 'b', "7fb2ff" } };
    std::array<Image, 4> frames;
    // The 'o' pixels are the flame's own edge. An added outline would enlarge the frame and upset
    // the offsets in draw.
    for (int i = 0; i < 4; ++i)
        frames[i] = Sprites::build(FLAMES[i], pal, 1, Outline::Without);
    return frames;
}

Image _glow()
{
    constexpr int W = 35;
    const Color warm(1, 0.82f, 0.45f);
    Image im(W, W);
    for (int y = 0; y < W; ++y)
        for (int x = 0; x < W; ++x) {
            // The factor 1.1 makes the light slightly flatter than wide. Beyond 7 the Bayer
            // threshold breaks up the steps between the alpha levels, and the outermost ring is
            // painted on only part of its pixels.
            const double d = std::hypot(x - 17.0, 1.1 * (y - 17));
            const double b = TimerArt::_bayer(x, y);
            float a = 0;
            if (d < 7)
                a = 0.4f;
            else if (d < 11.5)
                a = b < 0.75 ? 0.26f : 0.14f;
            else if (d < 17 && b < 0.5)
                a = 0.14f;
            if (a > 0)
                im.set_pixel(x, y, warm.with_alpha(a));
        }
    return im;
}

std::vector<Vec2> _slots(int n)
{
    // Each candle gets 13 columns until the row is 68 wide; from six candles on they close up, to
    // 8.5 columns each for eight.
    const double span = std::min(68, 13 * n);
    std::vector<Vec2> slots;
    for (int j = 0; j < n; ++j) {
        // Each candle stands in the middle of its share of the span: n = 3 gives a span of 39 and
        // x = 59, 72 and 85.
        const double x = CX - span / 2 + (j + 0.5) * span / n;
        double y;
        if (n <= 6) {
            // One arc following the icing's curve.
            const double u = (x - CX) / 38;
            // The middle is lowest, at row 72; with six candles the outer ones stand at row 70.
            y = 72 - 3 * u * u;
        } else {
            // Two staggered rows, the even candles at the back.
            y = j % 2 == 0 ? 69 : 74;
        }
        slots.push_back(rounded({ x, y }));
    }
    return slots;
}

void _smoke(Pix& p, Vec2 at, double s)
{
    if (s >= 3)
        return;
    for (int i = 0; i < 4; ++i) {
        // The four puffs start 0.3 s apart and live for 2.4 s. At s = 0.5 the first two are in the
        // air and the others are skipped because u is negative.
        const double u = s - 0.3 * i;
        if (u < 0 || u > 2.4)
            continue;
        // f runs from 0 to 1 over a puff's life: the radius grows from 1.8 to 5.8, while the alpha
        // falls slowly at first and reaches 0 at the end.
        const double f = u / 2.4, r = 1.8 + 4 * f, a = 0.9 * (1 - f * f);
        const Vec2 c = { at.x + std::sin(2.6 * u + 1.3 * i) * (1 + 4 * f), at.y - 2 - 12 * u };
        // The darker, larger disc goes first, so it remains as a rim round the body; the highlight
        // sits at the upper left.
        p.disc(c.x, c.y, r + 1, Color(0.55f, 0.53f, 0.7f, float(0.7 * a)));
        p.disc(c.x, c.y, r, Color(0.93f, 0.93f, 0.98f, float(a)));
        p.disc(c.x - 0.35 * r, c.y - 0.35 * r, 0.4 * r, Color(1, 1, 1, float(a)));
    }
    if (s < 0.3) {
        const int x = trunc_int(at.x), y = trunc_int(at.y);
        const Color spark = Color::hex("ffd23f");
        p.px(x, y - 2, spark);
        p.px(x - 2, y - 3, spark);
        p.px(x + 2, y - 3, spark);
        p.px(x, y - 5, Color::hex("fffbe0"));
    }
}

void _plate_number(TimerArt& art, int lit)
{
    const std::string text = std::to_string(lit);
    // Each digit takes 4 columns and the margins 3: "12" gives w = 11 and x0 = 67. The ink plate
    // is one pixel larger on each side and must go first to remain as a border.
    const int w = 4 * int(text.size()) + 3, x0 = CX - w / 2;
    TimerArt::_round_rect(art.pix, x0 - 1, 120, w + 2, 9, 2, INK);
    TimerArt::_round_rect(art.pix, x0, 121, w, 7, 2, Color::hex("ffd84a"));
    art._text(art.pix, text, CX, 124, INK);
}

}
