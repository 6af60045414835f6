// The still party scene of the birthday candles: the dark blue wall with its balloons, the
// tablecloth with confetti, the gift, the two-tier cake on its plate, and the garland.

#include "art/rng.h"
#include "art/sprites.h"
#include "themes/bougies/bougies.h"

#include <algorithm>
#include <cmath>

namespace bougies {

namespace {

    constexpr std::array<Color, 8> RAINBOW = { Color::hex("e8433f"), Color::hex("f28c28"), Color::hex("f5c542"),
        Color::hex("4caf50"), Color::hex("2bb3a3"), Color::hex("3d7be0"), Color::hex("8e5bd6"), Color::hex("ec6aa8") };

    void wall(Pix& p)
    {
        // The wall runs down to row 103 although the cloth starts at 99; the cloth is painted
        // later and covers the rest.
        for (int y = 0; y < 104; ++y)
            for (int x = 0; x < S; ++x) {
                const bool stripe = x % 12 < 3;
                // A dithered darker rim away from the middle.
                const bool rim = std::hypot(x - 72.0, y - 52.0) / 90 > 0.55 + 0.5 * TimerArt::_bayer(x, y);
                // In the rim a stripe takes the colour of the plain wall at the centre, and the
                // plain wall goes one step darker, so the stripes stay visible.
                p.px(x, y, stripe ? Color::hex(rim ? "3d3a78" : "46438a") : Color::hex(rim ? "35326a" : "3d3a78"));
            }
        // Every other row of the pattern starts at 13 instead of 7, half of the step of 12, which
        // staggers the motifs.
        for (int gy = 8; gy <= 88; gy += 16)
            for (int gx = (gy / 16) % 2 == 0 ? 7 : 13; gx < S; gx += 12) {
                p.px(gx, gy, Color::hex("5c58a6"));
                for (auto [dx, dy] : { std::pair { -1, 1 }, { 1, 1 }, { 0, 2 } })
                    p.px(gx + dx, gy + dy, Color::hex("4f4b96"));
            }
    }

    void _wall_balloon(Pix& p, Vec2 at, const Color& c, int string)
    {
        // The canvas holds the balloon in its upper rows and `string` more rows for the thread,
        // which starts at row 17 below the knot.
        Pix b(16, 20 + string);
        b.ellipse(8, 8, 6.5, 7.5, c.darkened(0.2f));
        b.ellipse(7.5, 7.5, 5.5, 6.5, c);
        b.ellipse(6, 5, 2, 2.5, c.lightened(0.3f));
        b.px(5, 4, Color(1, 1, 1, 0.9f));
        b.rect(7, 16, 3, 1, c.darkened(0.3f));
        // The outline comes before the thread, which would otherwise get an ink border and look
        // thick.
        Sprites::_outline(*b.img);
        for (int i = 0; i < string; ++i)
            b.px(8 + trunc_int(1.2 * std::sin(0.5 * i)), 17 + i, Color::hex("d9d4ea"));
        p.blit(*b.img, trunc_int(at.x) - 8, trunc_int(at.y) - 9);
    }

    void tablecloth(Pix& p)
    {
        // The cloth darkens toward the front by dithering: at row 100 the left side is 0 and the
        // light colour wins, while further down fewer pixels pass the threshold.
        for (int y = 100; y <= 133; ++y)
            for (int x = 0; x < S; ++x)
                p.px(x, y,
                    (y - 100) / 34.0 < 0.35 + 0.6 * TimerArt::_bayer(x, y) ? Color::hex("fbeff2")
                                                                           : Color::hex("f3dce4"));
        p.rect(0, 100, S, 1, Color::hex("c9a8c0"));
        p.rect(0, 99, S, 1, INK);
        p.rect(0, 134, S, 10, Color::hex("f7a8c4"));
        p.rect(0, 141, S, 3, Color::hex("e88db0"));
        for (int x = 4; x <= 134; x += 10)
            p.disc(x, 140.5, 1.3, Color::white());
        // A scalloped hem.
        static constexpr std::array<int, 8> DEPTH = { 2, 2, 3, 3, 3, 3, 2, 2 };
        // The hem is drawn after the pink band so that it hangs over it. At x = 0 it is 2 rows
        // deep with ink on row 135, at x = 2 it is 3 deep with ink on row 136.
        for (int x = 0; x < S; ++x) {
            const int dep = DEPTH[x % 8];
            p.rect(x, 133, 1, dep, Color::hex("f3dce4"));
            p.px(x, 133 + dep, INK);
            p.px(x, 132, Color::hex("fbeff2"));
        }
    }

    void confetti(Pix& p, Rng& rng, const Color& accent)
    {
        const std::array<Color, 6> colours = { accent, Color::hex("ffd84a"), Color::hex("4fc3f7"), Color::hex("7ed957"),
            Color::hex("b58cff"), Color::hex("ff9f43") };
        for (int i = 0; i < 46; ++i) {
            // The ranges keep the pieces on the cloth. x and y are separate declarators, so their
            // draws happen in a fixed order and the pattern can be repeated.
            const int x = rng.integer(2, 141), y = rng.integer(103, 128);
            const Color c = colours[i % 6];
            if (rng.unit() < 0.5)
                p.rect(x, y, 2, 1, c);
            else
                p.rect(x, y, 1, 2, c.darkened(0.1f));
        }
    }

    void _gift(Pix& p, const Color& accent)
    {
        // The ribbon is in the accent, so the box turns yellow when the accent is within 0.1 of
        // the blue's hue and would not stand out from it.
        const Color box = _hd(accent, Color::hex("4fc3f7")) <= 0.1 ? Color::hex("ffd84a") : Color::hex("4fc3f7");
        Pix g(18, 18);
        g.rect(1, 6, 16, 12, box);
        g.rect(1, 6, 16, 3, box.lightened(0.25f));
        g.rect(13, 9, 4, 9, box.darkened(0.2f));
        g.rect(7, 6, 4, 12, accent);
        g.rect(7, 6, 1, 12, accent.lightened(0.3f));
        // This reads back the lid's bottom row and darkens it, so the box and the ribbon must
        // already be there.
        for (int x = 1; x <= 16; ++x)
            g.px(x, 8, g.img->get_pixel(x, 8).darkened(0.15f));
        g.ellipse(5.5, 3.5, 3.5, 2.5, accent);
        g.ellipse(12.5, 3.5, 3.5, 2.5, accent);
        g.rect(8, 3, 2, 3, accent.darkened(0.25f));
        g.px(4, 3, accent.lightened(0.35f));
        Sprites::_outline(*g.img);
        p.blit(*g.img, 0, 99);
    }

    void plate(Pix& p)
    {
        const Color shadow(0.35f, 0.2f, 0.35f, 0.3f);
        // The shadow's centre lies 2 columns right of the plate's and 4 rows lower, so it shows
        // along the lower right. It must come before the plate, which covers the rest.
        for (int y = 118; y <= 130; ++y)
            for (int x = 6; x <= 139; ++x) {
                const double u = (x + 0.5 - 74) / 64, v = (y + 0.5 - 122) / 8;
                if (u * u + v * v <= 1 && TimerArt::_bayer(x, y) < 0.55)
                    p.px(x, y, shadow);
            }
        // The ellipses shrink from ink to white, and each leaves a thin ring of the one before as
        // outline, rim and inner edge.
        p.ellipse(CX, 118, 61, 9.5, INK);
        p.ellipse(CX, 118, 60, 8.5, Color::hex("c9d6e6"));
        p.ellipse(CX, 117, 59, 7.5, Color::hex("eef3fa"));
        p.ellipse(CX, 116.5, 52, 5.5, Color::white());
        p.ellipse(50, 114.5, 10, 1.2, Color::white());
    }

    struct TierLook {
        std::array<Color, 3> sides; // lit to shaded
        Color top;
    };

    // Paints a cylinder in layers: an ink shape one pixel larger all round, then the side column
    // by column, then the top.
    void _tier(Pix& p, int ytop, int h, double rx, double ry, const TierLook& look)
    {
        const int ybot = ytop + h;
        p.ellipse(CX, ybot, rx + 1, ry + 1, INK);
        // With rx = 50 the ink covers columns 21 to 122, one more on each side than the tier
        // itself.
        p.rect(trunc_int(71 - rx), ytop, trunc_int(2 * rx + 2), h, INK);
        p.ellipse(CX, ytop, rx + 1, ry + 1, INK);
        for (int x = trunc_int(CX - rx); x < trunc_int(CX + rx); ++x) {
            const double u = (x + 0.5 - CX) / rx;
            // Each column ends on the front curve of the base: ry rows below ybot in the middle
            // and almost none at the sides. max keeps rounding from giving sqrt a negative value.
            const int y1 = trunc_int(ybot + ry * std::sqrt(std::max(0.0, 1 - u * u)));
            for (int y = ytop; y < y1; ++y) {
                // u runs from -1 at the left to 1 at the right. At u = 0 the sum lies between 0.65
                // and 1.15, so the dither mixes shades 0 and 1; near u = 0.8 it mixes 1 and 2.
                int shade = int(std::floor(1.6 * u + 0.9 + 0.5 * (TimerArt::_bayer(x, y) - 0.5)));
                // The far left edge steps back to the middle shade, so the side looks round
                // instead of brightest at its border.
                if (u < -0.82)
                    shade = 1;
                p.px(x, y, look.sides[std::clamp(shade, 0, 2)]);
            }
        }
        // The top goes last because the side starts at ytop and would cover its front half.
        p.ellipse(CX, ytop, rx, ry, look.top);
    }

    void _pearl(Pix& p, Vec2 at, const Color& shade)
    {
        const int x = trunc_int(at.x), y = trunc_int(at.y);
        p.rect(x, y, 2, 2, Color::white());
        p.px(x + 1, y + 1, shade);
    }

    void _cherry(Pix& p, int x, int y)
    {
        p.disc(x + 1, y + 1, 2.8, INK);
        p.disc(x + 1, y + 1, 2.0, Color::hex("d8243a"));
        p.px(x, y, Color::hex("ff8a8a"));
        p.px(x + 1, y - 2, Color::hex("3d8a35"));
        p.px(x + 2, y - 3, Color::hex("3d8a35"));
    }

    void lower_tier(Pix& p)
    {
        _tier(p, 94, 20, 50, 7,
            { { Color::hex("fbc7d8"), Color::hex("f6a5c0"), Color::hex("e3829f") }, Color::hex("fdd9e5") });
        for (int i = 0; i < 27; ++i) {
            // Angles from 0 to PI run along the front of the rim from left to right; the half step
            // keeps the pearls off both ends.
            const double a = PI * (i + 0.5) / 27;
            _pearl(p, { CX - 49 * std::cos(a), 114 + 6.5 * std::sin(a) }, Color::hex("e7d8e6"));
        }
        // Cream swags, each with a cherry under its middle.
        for (int i = 0; i < 6; ++i) {
            // Each swag takes 0.15 to 0.85 of its sixth of the half circle, which leaves a gap
            // before the next.
            const double a0 = PI * (i + 0.15) / 6, a1 = PI * (i + 0.85) / 6;
            for (int k = 0; k <= 8; ++k) {
                const double a = a0 + (a1 - a0) * k / 8;
                // The 6 * sin(a) follows the curve of the tier, and the last term lets the swag
                // sag by 4 rows at its middle, k = 4.
                _pearl(p, { CX - 49 * std::cos(a), 98 + 6 * std::sin(a) + 4 * std::sin(PI * k / 8) },
                    Color::hex("f3d5e0"));
            }
            const double m = (a0 + a1) / 2;
            _cherry(p, trunc_int(CX - 49 * std::cos(m)), trunc_int(104 + 6 * std::sin(m)));
        }
    }

    // Its base reaches over the top of the lower tier, so lower_tier must be painted first.
    void upper_tier(Pix& p, Rng& rng)
    {
        _tier(p, TOP_Y, 20, 38, 6,
            { { Color::hex("fffaf0"), Color::hex("fbebcf"), Color::hex("ecd2a8") }, Color::hex("fffdf7") });
        // Pink icing running over the edge.
        for (int x = 34; x <= 109; ++x) {
            // Turns the column into an angle on the rim, so that y0 is the front edge there. The
            // clamp keeps the value in the domain of acos.
            const double a = std::acos(std::clamp((x + 0.5 - CX) / 38, -1.0, 1.0));
            const double y0 = TOP_Y + 6 * std::sin(a);
            // Two sines of different period make the drips uneven, from 2 to 9 rows long.
            const double l = 2 + std::abs(4 * std::sin(0.55 * x)) + 3 * std::abs(std::sin(0.21 * x));
            const Color c = x < 46 ? Color::hex("f7a8c4") : x > 96 ? Color::hex("d25f8a") : Color::hex("f07fa8");
            const int end = trunc_int(y0 + l);
            p.rect(x, 69, 1, end - 69, c);
            // Drips longer than 6.5 rows end in ink and shorter ones in a darker shade of their
            // own colour.
            p.px(x, end, l > 6.5 ? INK : c.darkened(0.2f));
        }
        // The top is painted again after the drips to hide their straight upper ends.
        p.ellipse(CX, TOP_Y, 38, 6, Color::hex("f7a8c4"));
        p.ellipse(70, 69, 33, 4.5, Color::hex("fbc7d8"));
        p.ellipse(60, 68, 9, 1.5, Color::hex("ffe3ec"));
        const std::array<Color, 5> sprinkles = { Color::white(), Color::hex("ffd84a"), Color::hex("4fc3f7"),
            Color::hex("7ed957"), Color::hex("b58cff") };
        for (int i = 0; i < 30; ++i) {
            const double a = rng.unit() * TAU;
            // The square root spreads the sprinkles evenly over the area instead of crowding them
            // at the centre; 0.92 keeps them off the rim.
            const double r = 0.92 * std::sqrt(rng.unit());
            p.px(trunc_int(CX + 36 * r * std::cos(a)), trunc_int(TOP_Y + 5 * r * std::sin(a)), sprinkles[i % 5]);
        }
        for (int i = 0; i < 21; ++i) {
            const double a = PI * (i + 0.5) / 21;
            _pearl(p, { CX - 37 * std::cos(a), 90 + 5.5 * std::sin(a) }, Color::hex("e7d8e6"));
        }
    }

    double sag(double x)
    {
        // The cord hangs at 3 at both ends and at 12 in the middle, x = 72.
        return 3 + 9 * std::sin(PI * x / 144);
    }

    std::array<Vec2, 10> _garland(Pix& p, const Color& accent)
    {
        // The accent goes in first, so the list is never empty and the modulo below is valid;
        // rainbow colours close to it are left out to avoid near doubles.
        std::vector<Color> colours = { accent };
        for (const Color& c : RAINBOW)
            if (_hd(c, accent) > 0.05)
                colours.push_back(c);
        for (int x = 0; x < S; ++x) {
            const int y = trunc_int(sag(x + 0.5));
            p.px(x, y, Color::hex("d9d4ea"));
            p.px(x, y + 1, Color::hex("2a2a55"));
        }
        std::array<Vec2, 10> bulbs;
        for (int i = 0; i < 10; ++i) {
            const int fx = 4 + 14 * i;
            const Color c = colours[i % colours.size()];
            Pix pennant(9, 11);
            for (int r = 0; r < 10; ++r) {
                // The pennant narrows from 9 pixels in row 0 to 1 in row 9.
                const double hw = 4.5 * (1 - r / 10.0);
                pennant.rect(round_int(4.5 - hw), r, round_int(2 * hw), 1, r == 0 ? c.lightened(0.25f) : c);
            }
            pennant.rect(1, 1, 2, 3, c.lightened(0.18f));
            Sprites::_outline(*pennant.img);
            p.blit(*pennant.img, fx, trunc_int(sag(fx + 4)));
            // A pennant fills columns fx to fx + 8 and the next starts at fx + 14, so fx + 11 is
            // the middle of the gap. The 2 puts the bulb just under the two-row cord.
            bulbs[i] = { fx + 11.0, sag(fx + 11) + 2 };
        }
        return bulbs;
    }

}

double _hd(const Color& a, const Color& b)
{
    const double d = std::abs(double(a.hue()) - b.hue());
    // Hues lie on a circle of length 1: for 0.95 and 0.05 the difference of 0.9 becomes 0.1.
    return std::min(d, 1 - d);
}

Scene _scene(const Color& accent)
{
    // The fixed seed gives the same picture on every build. confetti and upper_tier share this
    // generator, so an extra draw in the first also moves the sprinkles of the second.
    Rng rng(3);
    Pix p(S, S);
    // The calls paint from back to front, so their order decides what covers what: the cake needs
    // the plate under it, and the garland comes last, in front of the balloons.
    wall(p);
    _wall_balloon(p, { 13, 52 }, Color::hex("f6a6c6"), 20);
    _wall_balloon(p, { 25, 62 }, Color::hex("ffd84a"), 24);
    _wall_balloon(p, { 131, 52 }, Color::hex("4fc3f7"), 20);
    _wall_balloon(p, { 119, 64 }, Color::hex("b58cff"), 26);
    tablecloth(p);
    confetti(p, rng, accent);
    _gift(p, accent);
    plate(p);
    lower_tier(p);
    upper_tier(p, rng);
    Scene scene;
    scene.flags = _garland(p, accent);
    scene.picture = std::move(*p.img);
    return scene;
}

}
