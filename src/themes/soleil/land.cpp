// The country under the sky: far hills with a village, green hills with two trees, the meadow
// with its path, a fence, a bush and the house, painted once per tint from day to night.

#include "art/rng.h"
#include "themes/soleil/soleil.h"

#include <cmath>

namespace soleil {

namespace {

    // Ink is never tinted; where an edge mixes ink toward a colour, only that colour is.
    Color ink_toward(const Color& tinted, float w)
    {
        // The caller passes a colour that is already tinted; a plain one would keep its daylight
        // look at the edges by night.
        return INK.lerp(tinted, w);
    }

    // The far hills the village stands on.
    void far_hills(Pix& p, const Tint& tint)
    {
        kit::paint_hills(p, FAR,
            { .fill = tint(Color::hex("9fcfb4")),
                .top = tint(Color::hex("c2e4c4")),
                .under_top = std::nullopt,
                .shade = tint(Color::hex("8bbfa6")),
                .shade_from = 5,
                .shade_to = 11,
                .span = 8 });
    }

    void village(Pix& p, const Tint& tint)
    {
        for (VillageHouse h : VILLAGE) {
            const int vx = h.x, vb = village_y(vx);
            // The ink box is one pixel larger than the 8 x 5 wall on every side, and the wall
            // painted over it leaves the outline.
            p.rect(vx - 1, vb - 6, 10, 7, INK);
            p.rect(vx, vb - 5, 8, 5, tint(Color::hex("f3e7d2")));
            p.rect(vx + 6, vb - 5, 2, 5, tint(Color::hex("dccbb0")));
            for (int r = 0; r < 4; ++r) { // a stepped roof
                // Rows narrow from 12 to 10, 8 and 6 px going up. The lower three keep ink at both
                // ends, and the top one is all ink and closes the roof.
                const int y = vb - 7 - r, x0 = vx - 2 + r, w = 12 - 2 * r;
                p.rect(x0, y, w, 1, INK);
                if (r < 3)
                    p.rect(x0 + 1, y, w - 2, 1, tint(Color::hex(r == 0 ? "b84e3e" : "d8664e")));
            }
            // village_window lights this same 2 x 2 square, so the two must move together.
            p.rect(vx + 2, vb - 4, 2, 2, tint(Color::hex("6d7fa6")));
            p.rect(vx + 5, vb - 3, 2, 3, tint(Color::hex("8a5a3c")));
        }
    }

    void mid_hills(Pix& p, const Tint& tint)
    {
        const Color green = tint(Color::hex("6fbf5f"));
        kit::paint_hills(p, MID,
            { .fill = green,
                .top = ink_toward(green, 0.55f),
                .under_top = tint(Color::hex("94d870")),
                .shade = tint(Color::hex("5aa951")),
                .shade_from = 6,
                .shade_to = 15,
                .span = 10 });
    }

    void tree(Pix& p, const Tint& tint, int x, double r)
    {
        // The foot is set 2 px below the hill's crest line, so the trunk stands in the hill and
        // not on its edge.
        const int base = kit::hump_y(x + 0.5, MID) + 2;
        p.rect(x - 2, base - 7, 5, 8, INK);
        p.rect(x - 1, base - 7, 3, 7, tint(Color::hex("8a5a3c")));
        // The crown's lower edge comes out at base - 5 for any r, 2 px below the trunk's top at
        // base - 7, so there is no gap between them.
        const double cy = base - r - 5;
        p.disc(x + 0.5, cy + 0.5, r + 1, INK);
        p.disc(x + 0.5, cy + 0.5, r, tint(Color::hex("3f8a40")));
        // Each lighter disc is smaller and further up and left, as if lit from there.
        p.disc(x - 0.5, cy - 0.5, r - 1.5, tint(Color::hex("5aa94c")));
        p.disc(x - 2.5, cy - 2.5, 0.4 * r, tint(Color::hex("7cc65e")));
    }

    void meadow(Pix& p, const Tint& tint)
    {
        const Color grass = tint(Color::hex("86d064")), light = tint(Color::hex("a8e07e"));
        for (int x = 0; x < S; ++x) {
            const int y = 119 + round_int(1.5 * std::sin(0.07 * x + 1));
            // The column is filled to the bottom first; the dark edge and the light row then
            // replace its top two pixels.
            p.rect(x, y, 1, S - y, grass);
            p.px(x, y, ink_toward(grass, 0.55f));
            p.px(x, y + 1, light);
        }
    }

    void path(Pix& p, const Tint& tint)
    {
        const Color sand = tint(Color::hex("eccf94")), edge = tint(Color::hex("c9a26a"));
        for (int x = HC - 4; x < S; ++x) {
            // The middle line comes from path_y, which walker also uses, so a change of the curve
            // moves both.
            const double c = path_y(x + 0.5);
            // s runs from 0 at x = 29 to 1 at x = 90, and the smooth step widens h from 4 to 7. At
            // x = 90 the middle is 136, so sand covers rows 132 to 140 with edges at 131 and 141.
            const double s = clamp01((x - 29) / 61.0);
            const double h = 4 + 3 * s * s * (3 - 2 * s); // widening toward the front
            const int y0 = round_int(c - 0.55 * h), y1 = round_int(c + 0.55 * h);
            p.rect(x, y0, 1, y1 - y0 + 1, sand);
            p.px(x, y0 - 1, edge);
            p.px(x, y1 + 1, edge);
        }
    }

    void scatter(Pix& p, const Tint& tint)
    {
        // Seeded anew on each call, so pebbles, tufts and flowers fall on the same pixels for
        // every tint and do not jump as the light changes.
        Rng rng(3);
        const Color pebble = tint(Color::hex("d9b47c"));
        for (int i = 0; i < 14; ++i) {
            const int x = rng.integer(36, 140);
            p.rect(x, int(path_y(x)) + rng.integer(-2, 2), 2, 1, pebble);
        }
        const Color tuft = tint(Color::hex("5fae4e"));
        for (int i = 0; i < 60; ++i) {
            const int x = rng.integer(0, 140), y = rng.integer(123, 142);
            // Tufts too near the path are dropped after both numbers are drawn, so a rejected one
            // does not shift those that follow.
            if (std::abs(y - path_y(x)) < 8)
                continue;
            p.px(x, y, tuft);
            p.px(x + 2, y, tuft);
            p.px(x + 1, y - 1, tuft);
        }
        const std::array<Color, 3> petals
            = { tint(Color::hex("ffffff")), tint(Color::hex("ffd84a")), tint(Color::hex("f58fb0")) };
        for (int i = 0; i < 16; ++i) {
            const int x = rng.integer(2, 140), y = rng.integer(124, 141);
            // Flowers keep one row more distance than tufts. A dropped flower still uses up its
            // turn in the petal colours.
            if (std::abs(y - path_y(x)) < 9)
                continue;
            for (auto [dx, dy] : { std::pair { -1, 0 }, { 1, 0 }, { 0, -1 }, { 0, 1 } })
                p.px(x + dx, y + dy, petals[i % 3]);
            p.px(x, y, tint(Color::hex("ffb02e")));
        }
    }

    void fence(Pix& p, const Tint& tint)
    {
        // Six posts, from x = 58 to 93. The rails are painted after them and so pass in front.
        for (int x = 58; x <= 93; x += 7) {
            p.rect(x - 1, 108, 4, 13, INK);
            p.rect(x, 109, 2, 11, tint(Color::hex("c48a54")));
        }
        for (int row : { 111, 116 }) {
            p.rect(57, row - 1, 38, 4, INK);
            p.rect(57, row, 38, 2, tint(Color::hex("d69a60")));
            p.rect(57, row + 1, 38, 1, tint(Color::hex("b07a46")));
        }
    }

    void bush(Pix& p, const Tint& tint, double x, double base, double r)
    {
        const double cy = base - 0.6 * r;
        // The ink ellipse is one pixel larger all round and shows as the outline once the green
        // covers its middle.
        p.ellipse(x, cy, r + 1, 0.75 * r + 1, INK);
        p.ellipse(x, cy, r, 0.75 * r, tint(Color::hex("4f9e47")));
        p.ellipse(x - 1, base - 0.7 * r, r - 2, 0.55 * r, tint(Color::hex("6cbb55")));
        // The flowers sit at fixed offsets that do not scale with r; they suit the radius of 7
        // that land passes.
        p.px(int(x) - 3, int(base) - 7, tint(Color::hex("f58fb0")));
        p.px(int(x) + 2, int(base) - 5, tint(Color::hex("f58fb0")));
        p.px(int(x) - 1, int(base) - 3, tint(Color::hex("ffffff")));
    }

    void house_window_frame(Pix& p, const Tint& tint, Pane w)
    {
        p.rect(w.x - 2, w.y - 2, 11, 11, INK);
        p.rect(w.x - 1, w.y - 1, 9, 9, tint(Color::white()));
        // The pane is the 7 x 7 square at w that house_window lights up; the frame lies outside it
        // and stays visible by night.
        p.rect(w.x, w.y, 7, 7, tint(Color::hex("6f9fd6")));
        const Color glint = tint(Color::hex("b9dcf6"));
        p.rect(w.x, w.y, 3, 1, glint);
        p.px(w.x, w.y + 1, glint);
        p.rect(w.x + 3, w.y, 1, 7, tint(Color::white()));
        p.rect(w.x, w.y + 3, 7, 1, tint(Color::white()));
        p.rect(w.x - 2, w.y + 9, 11, 3, INK);
        p.rect(w.x - 1, w.y + 9, 9, 2, tint(Color::hex("b0703c")));
        // Four flowers 3 px apart in alternating colours, painted on the frame's lowest ink row,
        // just above the box.
        for (int i = 0; i < 4; ++i)
            p.px(w.x - 1 + 3 * i, w.y + 8, tint(Color::hex(i % 2 == 0 ? "ef4b6c" : "ffd84a")));
    }

    void house(Pix& p, const Tint& tint, const Color& accent)
    {
        // The chimney comes before the roof, which then covers its foot. Chimney, eave and door
        // use fixed pixels while the walls follow constants, so moving the house means changing
        // both.
        p.rect(38, 79, 8, 12, INK); // chimney
        p.rect(39, 81, 6, 10, tint(Color::hex("c0674c")));
        p.rect(39, 81, 2, 10, tint(Color::hex("d98466")));
        p.rect(37, 78, 10, 3, INK);
        p.rect(38, 79, 8, 1, tint(Color::hex("9a4d3a")));

        p.rect(HX0 - 1, HY0 - 1, HX1 - HX0 + 2, HY1 - HY0 + 2, INK);
        p.rect(HX0, HY0, HX1 - HX0, HY1 - HY0, tint(Color::hex("f7e6c4")));
        p.rect(HX1 - 4, HY0, 4, HY1 - HY0, tint(Color::hex("e2c798")));

        const Color roof = tint(accent);
        for (int y = ROOF_Y - 1; y <= HY0 + 1; ++y) {
            // The half width grows from 1 at the ridge to 27 nineteen rows lower, where the ink is
            // 57 px wide and the fill 53.
            const int hw = round_int(1 + (y - ROOF_Y) * 26.0 / 19);
            p.rect(HC - hw - 1, y, 2 * hw + 3, 1, INK);
            const int fill = hw - 1;
            // The rows above the ridge and below HY0 stay all ink and close the outline.
            if (y < ROOF_Y || y > HY0 || fill < 0)
                continue;
            // Every fourth row is dark, starting with the fourth. On the others the left half,
            // with the middle column, is painted over in a lighter shade.
            if ((y - ROOF_Y) % 4 == 3) { // a row of tiles' shadow
                p.rect(HC - fill, y, 2 * fill + 1, 1, roof.darkened(0.25f));
            } else {
                p.rect(HC - fill, y, 2 * fill + 1, 1, roof);
                p.rect(HC - fill, y, fill + 1, 1, roof.lightened(0.25f));
            }
        }
        p.rect(3, HY0 + 1, 53, 1, INK); // the eave

        p.rect(24, 107, 11, 15, INK); // door
        p.rect(25, 108, 9, 13, tint(Color::hex("a0603a")));
        p.rect(26, 108, 7, 1, tint(Color::hex("b8744a")));
        // Ink in the two upper corners rounds the top of the door.
        p.px(25, 108, INK);
        p.px(33, 108, INK);
        for (int x : { 28, 31 })
            p.rect(x, 109, 1, 12, tint(Color::hex("8a4e30")));
        p.px(32, 114, tint(Color::hex("ffd34d")));
        p.rect(23, 121, 13, 1, tint(Color::hex("c9b8a0")));
        house_window_frame(p, tint, WIN_L);
        house_window_frame(p, tint, WIN_R);
    }

}

Color Tint::operator()(const Color& c) const
{
    // Warmth is applied first and night darkens the result; alpha is kept. White at full warmth
    // becomes (1, 0.89, 0.7). Red needs the cap because its formula can reach 1.14.
    const Color warmer(std::min(1.04f * c.r + 0.1f, 1.0f), 0.86f * c.g + 0.03f, 0.7f * c.b, c.a);
    const Color w = c.lerp(warmer, float(warm));
    const Color darker(0.22f * w.r + 0.06f, 0.26f * w.g + 0.08f, 0.36f * w.b + 0.2f, w.a);
    return w.lerp(darker, float(night));
}

double path_y(double x)
{
    // Flat at 121 up to x = 29, then a smooth step down to 136 from x = 84 on; halfway, at 56.5,
    // it gives 128.5.
    const double s = clamp01((x - 29) / 55);
    return 121 + 15 * s * s * (3 - 2 * s);
}

int village_y(int vx)
{
    // Measured near the middle of the house and sunk 4 px below the hill line, so the base does
    // not hang in the air on a slope.
    return kit::hump_y(vx + 3.5, FAR) + 4;
}

Image land(const Color& accent, Tint tint)
{
    Pix p(S, S);
    // Painted from back to front, each step covering what lies behind it: the middle hills go over
    // the far ones, the meadow over the feet of the trees, and the house comes last.
    far_hills(p, tint);
    village(p, tint);
    mid_hills(p, tint);
    tree(p, tint, 100, 9);
    tree(p, tint, 86, 6);
    meadow(p, tint);
    path(p, tint);
    scatter(p, tint);
    fence(p, tint);
    bush(p, tint, 56, 117, 7);
    house(p, tint, accent);
    return std::move(*p.img);
}

}
