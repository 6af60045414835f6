// The ice cream: how the time left is dealt out over the three scoops, each scoop's image at
// each height as it sags and drips, and the puddle of the melted flavours.

#include "art/rng.h"
#include "themes/glace/glace.h"

#include <algorithm>
#include <cmath>

namespace glace {

// Turns the share of time left into scoop heights, and heights into pixels. The same SCOOPS table
// feeds both: heights() deals the rows out, and ScoopShape derives from one height the whole
// outline, sag and lobes of a scoop. scoop_img() asks that shape about each pixel, first whether
// it is inside and then how it is lit, and adds outline and toppings. puddle_img() goes the other
// way and spreads the melted share as up to three overlapping pools. The images depend only on
// their arguments, which is what lets the theme cache them.
std::array<int, 3> heights(double p)
{
    std::array<int, 3> h {};
    double rest = COLUMN * p;
    for (int i = 0; i < 3; ++i) {
        // The shares 34, 21 and 18 add up to COLUMN. At p = 0.6 there are 43.8 rows: the accent
        // takes 34, vanilla the other 9.8, drawn as 10 + 9 = 19, and mint gets 0.
        const double contrib = std::min(rest, double(SCOOPS[i].share()));
        rest -= contrib;
        // The overlap is added only when more than half a row is left, otherwise a scoop with
        // nothing to show would still be drawn as its hidden rows.
        h[i] = contrib > 0.5 ? round_int(contrib) + SCOOPS[i].overlap : 0;
    }
    return h;
}

Color flavour(int scoop, const Color& accent)
{
    return scoop == VANILLA_SCOOP ? VANILLA : scoop == MINT_SCOOP ? MINT : accent;
}

Shades shades(int scoop, const Color& accent)
{
    // Vanilla has its own hand-set tones, while the other flavours derive theirs from the base
    // colour.
    if (scoop == VANILLA_SCOOP)
        return { VANILLA, Color::hex("ffffff"), Color::hex("f0d494"), Color::hex("d4ac62") };
    const Color c = flavour(scoop, accent);
    return { c, c.lightened(0.38f), c.darkened(0.2f), c.darkened(0.4f) };
}

Color far_col(const Color& accent)
{
    static constexpr std::array<Color, 5> CANDIDATES = { Color::hex("5b8fe8"), Color::hex("f27aa0"),
        Color::hex("4cbf74"), Color::hex("9a6fe0"), Color::hex("f2a33a") };
    const double hue = accent.hue();
    Color best = CANDIDATES[0];
    double farthest = -1;
    for (const Color& c : CANDIDATES) {
        double d = std::abs(c.hue() - hue);
        // Hue is a circle of length 1, so the shorter way round counts: 0.95 and 0.05 are 0.1
        // apart, not 0.9. On a tie the earlier candidate stays.
        d = std::min(d, 1 - d);
        if (d > farthest) {
            farthest = d;
            best = c;
        }
    }
    return best;
}

namespace {

    // The numbers that shape a scoop of height h.
    struct ScoopShape {
        int scoop, h, W, H;
        double melt, rx, lobe, cx, ryt, curve;
        int lip;

        ScoopShape(int i, int height)
            : scoop(i)
            , h(height)
        {
            const Scoop& s = SCOOPS[i];
            const bool accent = i == ACCENT_SCOOP;
            melt = clamp01(1 - double(h) / s.full);
            // The accent scoop narrows from 22 to 19 as it melts, and below 14 rows it also
            // shrinks by up to 28 percent. At height 7 that gives about 16.9.
            rx = accent ? (22 + (19 - 22) * melt) * (0.72 + 0.28 * std::min(h / 14.0, 1.0)) : s.rx0 * (1 - 0.1 * melt);
            lobe = 1 + melt * (accent ? 5 : 3);
            // The width is odd for any rx, so the axis runs through the middle of a column: rx 22
            // gives 55, with cx 27.5. The margin holds the sagging sides and the outline.
            W = int(std::ceil(1.1 * rx)) * 2 + 5;
            H = h + 3 + int(std::ceil(lobe));
            cx = W / 2.0;
            // The dome is at least 2 rows high, which also keeps the divisions by ryt away from
            // zero.
            ryt = std::min(std::max(0.62 * h, 2.0), 0.95 * rx);
            // The ledge is a skirt of 4 rows at the foot of the accent scoop. With a full height
            // of 34 it is there from height 16 up.
            lip = accent && h > 12 && melt < 0.55 ? 4 : 0;
            curve = (accent ? 0.36 : 0.5) * (1 - melt) + 0.04;
        }

        // How far down the body below the dome a row lies, 0 at the dome's foot.
        double body_depth(double yy) const { return (yy - ryt) / std::max(h - ryt, 1.0); }

        bool on_ledge(double yy) const { return lip > 0 && yy > h - lip; }

        bool inside(int x, int y) const
        {
            // Taking half a row off y puts row 0 outside the shape, which leaves it free for the
            // outline.
            const double yy = y - 0.5, lx = x + 0.5 - cx;
            if (yy < 0)
                return false;
            if (yy < ryt) {
                const double a = lx / rx, b = (yy - ryt) / ryt;
                return a * a + b * b <= 1;
            }
            const double q = std::min(body_depth(yy), 1.0);
            // Curve narrows the body towards its foot and fades with melting, while the sine term
            // makes the sides bulge, so a melting scoop turns from a ball into a slump.
            double hw = rx * std::sqrt(std::max(0.0, 1 - q * q * curve)) * (1 + 0.08 * melt * std::sin(PI * q));
            if (on_ledge(yy))
                hw = 0.9 * rx + 0.8;
            // The lower edge is scalloped every 5 columns while the scoop is firm, and the
            // scallops flatten as melt nears 1. The sixth power keeps the lobes narrow, and the
            // max() drops the negative half of the sine, which an even power would turn into more
            // lobes.
            const double bot = h - 2.4 * (1 - std::abs(std::cos(PI * lx / 5))) * (1 - melt)
                + lobe * std::pow(std::max(0.0, std::sin(0.5 * lx + 1.7 * scoop + 0.6)), 6);
            return std::abs(lx) <= hw && yy <= bot;
        }

        // Light from the upper left; lobes in shadow, the ledge scalloped.
        Color shade(int x, int y, const Shades& c) const
        {
            const double yy = y - 0.5, lx = x + 0.5 - cx, nx = lx / rx;
            const double sx = x + 0.5 - (cx - 0.42 * rx), sy = y + 0.5 - (1 + 0.4 * ryt);
            if (h > 6 && sx * sx + sy * sy <= 1.8 * 1.8)
                return Color::white();
            if (yy > h + 0.5)
                return lx < 0.3 * rx ? c.shade : c.deep;
            if (on_ledge(yy) && yy <= h) {
                if (yy < h - lip + 1)
                    return c.shade;
                const bool ridge = std::abs(std::cos(PI * lx / 5)) > 0.45;
                if (nx > 0.5)
                    return ridge ? c.shade : c.deep;
                return ridge ? c.base : c.shade;
            }
            // A larger d means more light. Three tenths down the dome, nx = -0.5 gives 0.86, the
            // light tone, and nx = 0.5 gives 0.31, the base tone.
            const double d = yy < ryt ? -0.55 * nx - 0.83 * (yy - ryt) / ryt
                                      : -0.55 * nx - 0.05 - 0.5 * std::min(body_depth(yy), 1.4);
            if (d > 0.74)
                return c.light;
            if (d < -0.62)
                return c.deep;
            if (d < -0.22)
                return c.shade;
            return c.base;
        }
    };

    void toppings(Image& im, const ScoopShape& s, const std::vector<uint8_t>& in, const Shades& c)
    {
        static constexpr std::array<Color, 5> SPRINKLES = { Color::hex("ff5d8f"), Color::hex("4fc3f7"),
            Color::hex("ffd84a"), Color::hex("7ed957"), Color::hex("b58cff") };
        static constexpr std::array<int, 3> DRAWS = { 8, 22, 12 };
        auto at = [&](int x, int y) { return im.contains(x, y) && in[y * s.W + x]; };
        // The seed depends only on the scoop, and positions are fractions of its width and height,
        // so toppings slide along with a shrinking scoop instead of jumping about.
        Rng rng(47 + 3 * s.scoop);
        for (int k = 0; k < DRAWS[s.scoop]; ++k) {
            const double u = rng.uniform(-0.85, 0.85), v = rng.uniform(0.12, 0.8);
            // All three draws come before the tests that may skip a topping, so a skipped one does
            // not disturb those that follow.
            const bool coin = rng.unit() < 0.5;
            const int x = int(std::floor(s.cx + 0.85 * u * s.rx)), y = 1 + int(std::floor(0.8 * v * s.h));
            if (s.h < 7 || x <= 0 || y <= 0 || x >= s.W - 2 || y >= s.H - 2)
                continue;
            // The right and lower neighbours are tested too, because the second pixel of a
            // sprinkle goes on one of them.
            if (!(at(x, y) && at(x, y - 1) && at(x + 1, y) && at(x, y + 1)))
                continue;
            if (s.scoop == VANILLA_SCOOP) {
                const Color& col = SPRINKLES[k % 5];
                im.set_pixel(x, y, col);
                im.set_pixel(coin ? x + 1 : x, coin ? y : y + 1, col);
            } else if (s.scoop == MINT_SCOOP) {
                im.set_pixel(x, y, Color::hex("5a3a2a"));
                im.set_pixel(x + 1, coin ? y + 1 : y, Color::hex("7a5238"));
            } else {
                im.set_pixel(x, y, c.base.lightened(0.55f));
            }
        }
    }

}

Image scoop_img(int scoop, int h, const Color& accent)
{
    const ScoopShape s(scoop, h);
    const Shades c = shades(scoop, accent);
    Image im(s.W, s.H);
    std::vector<uint8_t> in(size_t(s.W) * s.H);
    // The whole mask is filled before any painting, since the outline needs to know about
    // neighbours on all four sides. The lambda at() checks the bounds first, so the neighbours of
    // edge pixels can be asked for freely.
    for (int y = 0; y < s.H; ++y)
        for (int x = 0; x < s.W; ++x)
            in[y * s.W + x] = s.inside(x, y);
    auto at = [&](int x, int y) { return im.contains(x, y) && in[y * s.W + x]; };
    for (int y = 0; y < s.H; ++y)
        for (int x = 0; x < s.W; ++x) {
            if (at(x, y))
                im.set_pixel(x, y, s.shade(x, y, c));
            else if (at(x - 1, y) || at(x + 1, y) || at(x, y - 1) || at(x, y + 1))
                im.set_pixel(x, y, INK);
        }
    if (s.melt > 0.25 && h > 6) {
        const int gx = int(std::floor(s.cx + 0.25 * s.rx)), gy = int(std::floor(1 + 0.55 * s.ryt));
        for (int x = gx; x < gx + 3; ++x)
            if (at(x, gy))
                im.set_pixel(x, gy, c.light);
    }
    toppings(im, s, in, c);
    return im;
}

Image puddle_img(int q, const Color& accent)
{
    struct Blob {
        int scoop;
        double amount;
        Vec2 offset;
    };
    const double m = q / 40.0;
    // A flavour joins once the scoops above it have melted: mint's share is 18 rows of 73, and
    // mint with vanilla make 39. At q = 20 mint has 0.5, vanilla about 0.25, and the accent is
    // still below 0 and skipped. These numbers must follow SCOOPS and COLUMN.
    const Blob blobs[] = {
        { MINT_SCOOP, m, { -2, 0.5 } },
        { VANILLA_SCOOP, m - 18.0 / 73, { 0, 0 } },
        { ACCENT_SCOOP, m - 39.0 / 73, { 2, -0.5 } },
    };
    Pix p(80, 22);
    bool first = true;
    for (const Blob& b : blobs) {
        if (b.amount <= 0)
            continue;
        const Shades c = shades(b.scoop, accent);
        // The square root makes the pool's area, rather than its width, grow roughly with the
        // amount.
        const double rxl = 4 + 26 * std::sqrt(b.amount), ryl = 1.6 + 0.2 * rxl;
        const Vec2 centre = Vec2 { 40, 11 } + b.offset;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                const Vec2 d = Vec2 { x + 0.5, y + 0.5 } - centre;
                const double ang = std::atan2(3 * d.y, d.x);
                // Whole multiples of the angle make the wavy edge close without a seam where atan2
                // jumps from pi to -pi. The scoop number turns the waves, so the pools do not
                // share one outline.
                const double wob = 1 + 0.13 * std::sin(3 * ang + 2 * b.scoop) + 0.07 * std::sin(5 * ang + 1 + b.scoop);
                const double e = Vec2 { d.x / (rxl * wob), d.y / (ryl * wob) }.length();
                if (e <= 1)
                    p.px(x, y, d.y > 0.45 * ryl ? c.shade : d.y < -0.3 * ryl && d.x < 0 ? c.light : c.base);
                else if (first && e <= 1 + 1 / ryl)
                    p.px(x, y, INK);
            }
        first = false;
    }
    if (m > 0.08) {
        const double rx = 4 + 26 * std::sqrt(m);
        p.rect(int(std::floor(40 - 0.55 * rx)), 9, 3, 1, Color::white());
        p.rect(int(std::floor(40 + 0.3 * rx)), 10, 2, 1, Color(1, 1, 1, 0.8f));
    }
    return std::move(*p.img);
}

}
