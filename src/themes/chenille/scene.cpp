// The meadow of the caterpillar theme: sky, clouds, grass, bushes and flowers, the twig with
// its stalk, the pale ghost of the leaf that the eaten part shows, and the whole green leaf.

#include "art/pix.h"
#include "art/rng.h"
#include "art/timer_art.h"
#include "themes/chenille/chenille.h"
#include "themes/kit/leafy_scenery.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace chenille {

namespace {

    // Builds the still pixel buffers of the scene: the meadow with the ghost leaf, the same scene
    // under the green leaf, and the mask of the leaf's inside. leaf_rl gives the outline for a
    // direction, outline_radii stores it for each pixel, and the ghost, the green leaf and the
    // mask all read that table, so their edges agree. meadow has to run first, because whole_leaf
    // paints over the buffer it returns. Within each picture the order of painting decides what
    // covers what.
    double leaf_rl(double dx, double dy)
    {
        // The floor keeps the division below from hitting zero at the centre. The power of 40
        // makes the notch narrow: it is 10 deep straight up, but only about 5.4 deep ten degrees
        // to the side.
        double r = std::max(std::sqrt(dx * dx + dy * dy), 0.001);
        // 18 teeth round the outline, and a narrow notch at 12 o'clock where the stalk enters.
        return RL - 0.5 + 0.5 * std::sin(18 * std::atan2(dx, dy)) - 10 * std::pow(std::max(-dy / r, 0.0), 40);
    }

    // Height of the branch line at x, shared by the stalk, the wood, the sprigs and the bud, so
    // that all follow the same bend.
    double branch_y(double x)
    {
        return 11 + 4 * std::sin(PI * (x + 20) / 150) - 0.02 * x;
    }

    void clouds(Pix& p)
    {
        struct Cloud {
            double cx, cy, s;
        };
        for (Cloud c : { Cloud { 18, 40, 1.0 }, Cloud { 126, 50, 0.9 }, Cloud { 112, 18, 0.6 } }) {
            kit::streaked_cloud(p, c.cx, c.cy, c.s);
        }
    }

    void meadows(Pix& p)
    {
        // Each column paints the far hill down to the bottom and then the near meadow over it. The
        // far edge stays within rows 94 to 106 and the near one within 112 to 120, so the two
        // never cross.
        for (int x = 0; x < p.w; ++x) {
            int hy = round_int(100 + 4 * std::sin(0.05 * x + 0.4) + 2 * std::sin(0.13 * x));
            for (int y = hy; y < p.h; ++y) {
                Color c = y < hy + 2 ? Color::hex("c2e895") : Color::hex("a8da7a");
                if (y > hy + 5 && TimerArt::_bayer(x, y) < 0.25)
                    c = Color::hex("98cf6b");
                p.px(x, y, c);
            }
            int gy = round_int(116 + 3 * std::sin(0.07 * x + 1.0) + std::sin(0.21 * x));
            p.rect(x, gy, 1, p.h - gy, Color::hex("74c447"));
            p.px(x, gy, Color::hex("5aa83a"));
            p.px(x, gy + 1, Color::hex("9be07a"));
        }
    }

    // Tufts, bushes and flowers: every draw from the one generator, in this order.
    void greenery(Pix& p)
    {
        // The fixed seed gives the same meadow on each build. Adding, dropping or moving a draw
        // shifts everything drawn after it.
        Rng rng(42);
        for (int i = 0; i < 160; ++i) {
            // Separate declarators are evaluated in order, so x is drawn before y; as arguments of
            // a single call their order would not be fixed.
            int x = rng.integer(0, 143), y = rng.integer(120, 143);
            p.px(x, y, Color::hex("5aa83a"));
            p.px(x, y - 1, rng.unit() < 0.5 ? Color::hex("8fd66a") : Color::hex("5aa83a"));
        }
        struct Bush {
            double bx, by, br;
        };
        for (Bush b : { Bush { 6, 124, 16 }, Bush { 140, 126, 15 } }) {
            // Both ink discs go down before either green one, so no dark line is left where the
            // two lobes of the bush meet.
            p.disc(b.bx, b.by, b.br + 1, INK);
            p.disc(b.bx - 0.6 * b.br, b.by + 4, 0.7 * b.br + 1, INK);
            p.disc(b.bx, b.by, b.br, Color::hex("3f8f3a"));
            p.disc(b.bx - 0.6 * b.br, b.by + 4, 0.7 * b.br, Color::hex("3f8f3a"));
            p.disc(b.bx - 2, b.by - 2, b.br - 3, Color::hex("56aa45"));
            p.disc(b.bx - 5, b.by - 6, 4, Color::hex("7cc95a"));
            for (int i = 0; i < 5; ++i) {
                double a = rng.uniform(0, TAU);
                // Stopping 3 short of the bush radius keeps the blossoms off the inked edge.
                double d = rng.uniform(0, b.br - 3);
                int x = trunc_int(b.bx + std::cos(a) * d), y = trunc_int(b.by + std::sin(a) * d);
                p.px(x, y, Color::white());
                p.px(x + 1, y, Color::hex("ffd84a"));
            }
        }
        for (int i = 0; i < 14; ++i) {
            int x = rng.integer(4, 140), y = rng.integer(124, 141);
            kit::flower(p, x, y, kit::MEADOW_PETALS[rng.integer(0, 3)]);
        }
    }

    // The leaf outline's radius in the direction of every pixel centre, worked out once.
    const std::vector<double>& outline_radii()
    {
        // A function static is filled on the first call and lives until the program ends, so the
        // returned reference stays valid. Entries run row by row, at y * S + x.
        static const std::vector<double> radii = [] {
            std::vector<double> rl(TimerArt::S * TimerArt::S);
            for (int y = 0; y < TimerArt::S; ++y)
                for (int x = 0; x < TimerArt::S; ++x) {
                    Vec2 d = TimerArt::_from_centre(x, y);
                    rl[y * TimerArt::S + x] = leaf_rl(d.x, d.y);
                }
            return rl;
        }();
        return radii;
    }

    // How far the pixel centre lies inside the leaf outline (negative outside).
    double depth(int x, int y)
    {
        // ghost_leaf asks for pixels shifted by (-3, -4), which fall off the canvas near the top
        // and left. Counting those as outside keeps the table lookup in range.
        if (x < 0 || y < 0 || x >= TimerArt::S || y >= TimerArt::S)
            return -1;
        return outline_radii()[y * TimerArt::S + x] - TimerArt::_from_centre(x, y).length();
    }

    // The pale leaf with a dotted rim, and the shadow the real leaf casts right and down.
    void ghost_leaf(Image& im)
    {
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) {
                // Depth is measured along the ray from the centre, not square to the outline.
                double d = depth(x, y);
                if (d > 0) {
                    kit::mix_pixel(im, x, y, Color::hex("fbfff2"), 0.55f);
                    // The diagonal test skips one pixel in three along the rim, which makes the
                    // dots.
                    if (d < 1 && (x + y) % 3 != 0)
                        im.set_pixel(x, y, Color::hex("9cc98a"));
                } else if (depth(x - 3, y - 4) > 0) {
                    // A pixel outside the leaf is shaded when the one 3 left and 4 up is inside.
                    // It reads and writes just its own colour, so the scan can work in place.
                    im.set_pixel(x, y, im.get_pixel(x, y).darkened(0.13f));
                }
            }
    }

    void draw_branch(Pix& p)
    {
        // branch_y(72) is about 13.3, so the stalk covers rows 13 to 31. It is painted before the
        // branch, which then hides its upper end.
        int top = trunc_int(branch_y(72));
        int stalk_h = 32 - top;
        p.rect(70, top, 5, stalk_h, INK);
        p.rect(71, top, 3, stalk_h, Color::hex("5aa83a"));
        p.rect(71, top, 1, stalk_h, Color::hex("8fd66a"));

        // Runs a little past both sides so the branch shows no cut end.
        for (int x = -2; x <= 145; ++x) {
            int y = round_int(branch_y(x));
            int th = x < 40 ? 7 : x < 100 ? 6 : 5;
            // The ink column is two taller than the wood and starts one row higher, leaving one
            // dark row above and one below.
            p.rect(x, y - 3, 1, th + 2, INK);
            p.rect(x, y - 2, 1, th, Color::hex("9a6638"));
            p.px(x, y - 2, Color::hex("c48a52"));
            p.px(x, y + th - 3, Color::hex("6e4423"));
            // 7 and 23 share no factor, so this holds at multiples of 23: x = 0, 23, 46 and so on.
            if (x >= 0 && 7 * x % 23 == 0)
                p.rect(x, y, 3, 1, Color::hex("6e4423"));
        }

        struct Sprig {
            double lx, dir, s;
        };
        for (Sprig l : { Sprig { 24, -1, 0.9 }, Sprig { 118, +1, 0.8 }, Sprig { 96, -1, 0.6 } }) {
            Vec2 c { l.lx + 7 * l.s * l.dir, branch_y(l.lx) + 2 + 7 * l.s };
            p.ellipse(c.x, c.y, 7.5 * l.s + 1, 4.5 * l.s + 1, INK);
            p.ellipse(c.x, c.y, 7.5 * l.s, 4.5 * l.s, Color::hex("5fb544"));
            p.ellipse(c.x - 1, c.y - 1, 5 * l.s, 2.5 * l.s, Color::hex("86d05e"));
            p.line(trunc_int(c.x - 6 * l.s), trunc_int(c.y), trunc_int(c.x + 6 * l.s), trunc_int(c.y),
                Color::hex("3f8f3a"));
        }

        double bud_y = branch_y(50) - 4;
        p.disc(50, bud_y, 3, INK);
        p.disc(50, bud_y, 2, Color::hex("86d05e"));
    }

    // Side veins that rise toward the edge, each light line over a dark one, and the midrib.
    Pix veins()
    {
        Pix v;
        for (int y0 : { 34, 48, 62, 76, 90, 104 }) {
            // Half the chord of a circle of radius RL at row y0, which makes the veins longest
            // near the middle: y0 = 62 gives about 54, and 34 about 45.6.
            double hw = std::sqrt(std::max(0.0, RL * RL - (y0 - 63.0) * (y0 - 63.0)));
            double lv = hw - 7;
            for (int s : { -1, 1 }) {
                auto point = [&](int j) {
                    double u = j / 12.0;
                    // u runs from 0 at the midrib to 1 at the tip, and the squared term bends the
                    // vein upward. For y0 = 62 the tip lies 48 pixels to the side and about 29
                    // higher.
                    return Vec2 { 72 + s * (1 + lv * u), y0 - lv * (0.42 * u + 0.2 * u * u) };
                };
                // The dark line goes first and one row lower, so the light one stays whole on top
                // of it.
                for (int lower : { 1, 0 }) {
                    Color c = lower ? Color::hex("4a9a37") : Color::hex("c6ee92");
                    for (int j = 0; j < 12; ++j) {
                        Vec2 a = j == 0 ? Vec2 { 72.0 + s, double(y0) } : point(j), b = point(j + 1);
                        v.line(trunc_int(a.x), trunc_int(a.y) + lower, trunc_int(b.x), trunc_int(b.y) + lower, c);
                    }
                }
            }
        }
        // Drawn last to cover the roots of the side veins. It runs past the leaf, and whole_leaf
        // trims it by using veins just where they lie deep enough inside.
        v.rect(71, 24, 2, 108, Color::hex("c6ee92"));
        v.rect(73, 24, 1, 108, Color::hex("4a9a37"));
        return v;
    }

    Color leaf_shade(int x, int y, Vec2 d, double rl, double in)
    {
        // A dithered glint in an ellipse around (-22, -24) from the centre, about 12 wide and 9.5
        // high to each side.
        if (0.6 * (d.x + 22) * (d.x + 22) + (d.y + 24) * (d.y + 24) < 90 && TimerArt::_bayer(x, y) < 0.6)
            return Color::hex("a9e57a");
        static constexpr std::array<Color, 3> TONES
            = { Color::hex("479b36"), Color::hex("62b941"), Color::hex("84d158") };
        // The weights 0.6 and 0.8 form a unit vector, so light stays between -1 and 1 and is
        // greatest at the upper left, opposite the shadow cast by ghost_leaf.
        double light = -(0.6 * d.x + 0.8 * d.y) / rl;
        double v = 1.35 + 1.25 * light + (TimerArt::_bayer(x, y) - 0.5) * 0.9;
        if (in < 5)
            v -= 0.6;
        // At the centre light is 0 and v spans about 0.9 to 1.8, mixing the dark and middle tones.
        // The clamp is needed at the ends, where v can fall below 0 or reach 3.
        return TONES[std::clamp(int(std::floor(v)), 0, 2)];
    }

}

std::vector<uint8_t> meadow()
{
    Pix p;
    static constexpr std::array<Color, 4> SKY
        = { Color::hex("8fd3ef"), Color::hex("a9def3"), Color::hex("c4eaf7"), Color::hex("ddf4fa") };
    // Painted back to front. The ghost comes after the greenery so that it pales and shades what
    // lies behind it, and the branch comes last so that it keeps its full colours.
    kit::dithered_sky(p, SKY, 104);
    clouds(p);
    meadows(p);
    greenery(p);
    ghost_leaf(*p.img);
    draw_branch(p);
    return p.img->data();
}

std::vector<uint8_t> whole_leaf(const std::vector<uint8_t>& scene)
{
    Pix v = veins();
    Image leaf(TimerArt::S, TimerArt::S, scene);
    for (int y = 0; y < leaf.height(); ++y)
        for (int x = 0; x < leaf.width(); ++x) {
            Vec2 d = TimerArt::_from_centre(x, y);
            double rl = outline_radii()[y * TimerArt::S + x], r = d.length();
            // Pixels outside the outline keep the scene, so the stalk still shows in the notch.
            if (r >= R || r >= rl)
                continue;
            double in = rl - r;
            // This read is unchecked, so the vein picture must be at least as large as the leaf
            // image.
            const uint8_t* vein = v.img->pixel_unchecked(x, y);
            Color c;
            // Bands from the edge inward: ink, a dark green line, then shading. Veins start past
            // 3.5, which leaves a strip of plain leaf between their tips and the edge.
            if (in < 1)
                c = INK;
            else if (in < 2.2)
                c = Color::hex("357a2c");
            else if (vein[3] > 127 && in > 3.5)
                c = Color::from_rgba8(vein[0], vein[1], vein[2]);
            else
                c = leaf_shade(x, y, d, rl, in);
            leaf.set_pixel(x, y, c);
        }
    Pix p(std::make_shared<Image>(std::move(leaf)));
    // Dew drops of four pixels, bright at the upper left and darkest at the lower right to match
    // the light on the leaf.
    for (auto [x, y] : { std::pair { 44, 52 }, std::pair { 98, 92 }, std::pair { 58, 100 } }) {
        p.px(x, y, Color::hex("e9fbff"));
        p.px(x + 1, y, Color::hex("bfe9f7"));
        p.px(x, y + 1, Color::hex("bfe9f7"));
        p.px(x + 1, y + 1, Color::hex("7fc8e0"));
    }
    return p.img->data();
}

std::vector<uint8_t> leaf_mask()
{
    std::vector<uint8_t> mask(TimerArt::S * TimerArt::S, 0);
    for (int y = 0; y < TimerArt::S; ++y)
        for (int x = 0; x < TimerArt::S; ++x)
            mask[y * TimerArt::S + x] = depth(x, y) > 1 ? 1 : 0;
    return mask;
}

}
