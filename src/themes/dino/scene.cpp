// The valley of the dinosaur theme: sky and sun, clouds, the smoking volcano, hills with
// palms, the ground with sand, tufts and stones, the bare tree and its ferns, and the crown.

#include "art/pix.h"
#include "art/rng.h"
#include "art/timer_art.h"
#include "themes/dino/dino.h"
#include "themes/kit/leafy_scenery.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dino {

namespace {

    void sky(Pix& p)
    {
        static constexpr std::array<Color, 5> BANDS = { Color::hex("8fd0ea"), Color::hex("b0def0"),
            Color::hex("d4eeea"), Color::hex("f6ecc8"), Color::hex("fbdcae") };
        kit::dithered_sky(p, BANDS, 112);
        for (int y = 0; y <= 35; ++y)
            for (int x = 0; x <= 35; ++x) {
                // Distance from the pixel's centre to the sun at (15, 15). Outside the disc and
                // its rim, the halo thins out by dithering: half of the threshold range passes at
                // distance 9, nothing at 15.
                double d = std::hypot(x + 0.5 - 15, y + 0.5 - 15);
                if (d < 7.5)
                    p.px(x, y, Color::hex("fff6c4"));
                else if (d < 9)
                    p.px(x, y, Color::hex("ffe69a"));
                else if (d < 15 && TimerArt::_bayer(x, y) < (15 - d) / 12)
                    kit::mix_pixel(*p.img, x, y, Color::hex("fff6d8"), 0.6f);
            }
        struct Cloud {
            double cx, cy, s;
        };
        for (Cloud c : { Cloud { 24, 46, 0.8 }, Cloud { 128, 22, 0.55 }, Cloud { 104, 8, 0.45 } })
            kit::puffy_cloud(p, c.cx, c.cy, c.s, Color::hex("d8eef2"));
    }

    void volcano(Pix& p)
    {
        for (int x = 0; x < p.w; ++x) {
            // The far ridge stays between rows 84 and 100. Its flat lower end at row 119 is later
            // covered by hills(), whose top is never below row 111.
            int hy = round_int(92 + 6 * std::sin(0.06 * x + 1) + 2 * std::sin(0.17 * x));
            p.rect(x, hy, 1, 120 - hy, Color::hex("c3bddb"));
            p.px(x, hy, Color::hex("d5d0e8"));
        }
        for (int y = 64; y <= 119; ++y) {
            // Half the cone's width, flaring toward the foot: 5 at row 64, 37.8 at row 104. The
            // extra pixel allowed on each side below becomes the darker edge.
            double hw = 5 + 0.62 * (y - 64) + 8 * std::pow((y - 64) / 40.0, 2);
            for (int x = 0; x < p.w; ++x) {
                double dx = x + 0.5 - 127;
                if (std::abs(dx) > hw + 1)
                    continue;
                Color c = Color::hex("8a7288");
                if (std::abs(dx) > hw)
                    c = Color::hex("6f5a7c");
                else if (dx < -0.25 * hw || (dx < 0.1 * hw && TimerArt::_bayer(x, y) < 0.5))
                    c = Color::hex("a8909f");
                // Two lava streaks run down from the crater and drift apart: the left one is
                // centred 4.8 pixels left of the axis at row 72, the right one 2.5 pixels right of
                // it at row 69. From row 69 on the colour is duller.
                bool left_streak = y >= 65 && y <= 72 && std::abs(dx + 2 + 0.35 * (y - 64)) < 0.8;
                bool right_streak = y >= 65 && y <= 69 && std::abs(dx - 1.5 - 0.2 * (y - 64)) < 0.8;
                if (left_streak || right_streak)
                    c = y < 69 ? Color::hex("ff8a3a") : Color::hex("e0603a");
                p.px(x, y, c);
            }
        }
        // The crater rows overlap on purpose and need this order: on row 64 each narrower strip
        // leaves the ends of the one before it visible.
        p.rect(122, 64, 11, 1, Color::hex("6f5a7c"));
        p.rect(123, 63, 9, 1, Color::hex("6f5a7c"));
        p.rect(123, 64, 9, 1, Color::hex("ff9a42"));
        p.rect(124, 64, 6, 1, Color::hex("ffd060"));
        p.rect(122, 65, 11, 1, Color::hex("c05a3a"));
    }

    void hills(Pix& p)
    {
        for (int x = 0; x < p.w; ++x) {
            int hy = round_int(106 + 3 * std::sin(0.09 * x + 0.3) + 1.5 * std::sin(0.23 * x));
            // Filling down to row 125 leaves no gap above the ground, whose uneven top lies no
            // lower than row 124.
            for (int y = hy; y <= 125; ++y)
                p.px(x, y,
                    y == hy                                          ? Color::hex("a9d690")
                        : y > hy + 3 && TimerArt::_bayer(x, y) < 0.2 ? Color::hex("7fb86f")
                                                                     : Color::hex("8ec47c"));
        }
        // With a fixed seed the palms come out the same on every build. An extra draw from rng
        // would change the heights of the palms after it.
        Rng rng(4);
        for (int px : { 8, 30, 112, 136 }) {
            int h = rng.integer(12, 18);
            for (int k = 0; k < h; ++k)
                p.px(px + trunc_int(1.5 * std::sin(0.25 * k)), 108 - k, Color::hex("7d9a6a"));
            // The trunk's own formula taken at k = h, so the fronds start where the trunk ends.
            int tx = px + trunc_int(1.5 * std::sin(0.25 * h)), ty = 108 - h;
            // Negative angles point up, since y grows downward. The squared term makes the tips
            // droop: at s = 5 it adds 2 rows, so the frond at -1.2 ends 1 row above the trunk's
            // top instead of 3.
            for (double a : { -2.6, -2.0, -1.2, -0.5, 0.1 })
                for (int s = 1; s <= 5; ++s)
                    p.px(tx + trunc_int(std::cos(a) * s), ty + trunc_int(0.7 * std::sin(a) * s + 0.08 * s * s),
                        Color::hex("6ea563"));
        }
    }

    void ground(Pix& p)
    {
        for (int x = 0; x < p.w; ++x) {
            int gy = round_int(122 + 1.5 * std::sin(0.07 * x + 2) + 0.8 * std::sin(0.19 * x));
            for (int y = gy; y < p.h; ++y) {
                Color c = y > gy + 6 && TimerArt::_bayer(x, y) < 0.25 ? Color::hex("84bf4c") : Color::hex("96cc56");
                p.px(x, y, y == gy ? Color::hex("6fae44") : y == gy + 1 ? Color::hex("b8e07a") : c);
            }
        }
        // The lighter ellipse is smaller and one row higher, which leaves a darker rim, widest at
        // the bottom.
        p.ellipse(72, 134, 26, 5, Color::hex("c9a86a"));
        p.ellipse(72, 133, 24, 3.6, Color::hex("d9bd82"));
        Rng rng(9);
        for (int i = 0; i < 140; ++i) {
            int x = rng.integer(0, 143), y = rng.integer(126, 143);
            // Skipping comes before rng.unit(), so a dropped tuft uses up two numbers and not
            // three. Moving the test would rearrange all later tufts.
            if (std::abs(x - 72) < 24 && std::abs(y - 134) < 4)
                continue; // on the sand
            p.px(x, y, Color::hex("6fae44"));
            p.px(x, y - 1, rng.unit() < 0.5 ? Color::hex("b0dc76") : Color::hex("6fae44"));
        }
        struct Stone {
            double x, y, r;
        };
        for (Stone s : { Stone { 50, 139, 3.0 }, Stone { 96, 140, 2.5 }, Stone { 86, 133, 1.8 },
                 Stone { 128, 138, 2.6 }, Stone { 16, 136, 2.0 } }) {
            // An ink ellipse one pixel larger goes first and stays visible as the outline.
            p.ellipse(s.x, s.y, s.r + 1, 0.7 * s.r + 1, INK);
            p.ellipse(s.x, s.y, s.r, 0.7 * s.r, Color::hex("a59cab"));
            p.px(trunc_int(s.x - 0.4 * s.r), trunc_int(s.y - 0.3 * s.r), Color::hex("d8d2dc"));
        }
    }

    void ghost(Image& im)
    {
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) {
                // Pales the disc that the crown will cover and dashes its rim, leaving out one
                // pixel in three along the diagonals. It blends into what is already painted, so
                // it has to run before tree(), or the bare limbs would be paled too.
                double r = TimerArt::_from_centre(x, y).length();
                if (r < 46)
                    kit::mix_pixel(im, x, y, Color::hex("f6fbec"), 0.38f);
                else if (r < 47 && (x + y) % 3 != 0)
                    kit::mix_pixel(im, x, y, Color::hex("78a86a"), 0.55f);
            }
    }

    void tree(Pix& p)
    {
        static constexpr kit::Bark BARK = { .light = Color::hex("b07a48"),
            .wood = Color::hex("8a5a34"),
            .shade = Color::hex("6a3e22"),
            .light_to = 0.2,
            .dither_from = 0.55,
            .shade_from = 0.72 };
        struct Limb {
            int x0, y0, x1, y1, th;
        };
        // Limbs are chained by shared end points, so moving a joint means changing each entry that
        // uses it. PERCH in dino.h sits on the tip of the middle limb, which ends at (70, 33), and
        // has to move with it.
        static constexpr Limb LIMBS[] = {
            { 70, 102, 56, 80, 6 },
            { 56, 80, 45, 60, 4 },
            { 45, 60, 39, 46, 3 },
            { 74, 98, 90, 78, 6 },
            { 90, 78, 102, 60, 4 },
            { 102, 60, 107, 46, 3 },
            { 72, 100, 72, 66, 6 },
            { 72, 66, 70, 48, 4 },
            { 70, 48, 70, 33, 3 },
            { 56, 80, 41, 76, 2 },
            { 45, 60, 33, 57, 2 },
            { 90, 78, 105, 75, 2 },
            { 102, 60, 115, 58, 2 },
            { 70, 48, 60, 41, 2 },
            { 70, 48, 81, 39, 2 },
            { 72, 66, 85, 60, 2 },
            { 72, 70, 58, 64, 2 },
        };
        // A thick line's stamps lie right of and below it: shift it back by half its thickness.
        auto limb = [&p](const Limb& l, int grow, const Color& c, int thick) {
            // For a limb 6 thick the wood is shifted by 3 and its ink, 8 thick, by 4, so the ink
            // shows one pixel on either side.
            int o = l.th / 2 + grow;
            p.line(l.x0 - o, l.y0 - o, l.x1 - o, l.y1 - o, c, thick);
        };
        // All the ink goes down before any wood; done limb by limb, the outline of a later limb
        // would cut across the joints.
        for (const Limb& l : LIMBS)
            limb(l, 1, INK, l.th + 2);
        for (const Limb& l : LIMBS)
            limb(l, 0, BARK.wood, l.th);
        // A single line at the same shift runs along the upper left edge of the wood. Twigs 2
        // thick go without, as it would take up half of them.
        for (const Limb& l : LIMBS)
            if (l.th >= 3)
                limb(l, 0, BARK.light, 1);

        for (int y = 92; y <= GY; ++y) {
            // The trunk is 6 to each side down to row 121, then spreads into the roots: 12 at row
            // 130, from column 60 to 84. Starting at row 92, it also covers the lower ends of the
            // three main limbs.
            double hw = 6 + (y > 121 ? 6 * std::pow((y - 121) / 9.0, 2) : 0);
            bool grooved_row = (y / 4) % 3 != 0;
            kit::bark_row(p, y, round_int(72 - hw), round_int(72 + hw), BARK, 0.18f,
                [grooved_row](int x) { return grooved_row && (x == 70 || x == 75); });
        }
        p.rect(59, 131, 26, 1, INK);
        p.ellipse(73, 112, 2.2, 3, INK);
        p.ellipse(73, 112.5, 1.2, 2, Color::hex("3a2418"));
    }

    void frond(Pix& p, Vec2 pos, double a, double ln, int bend)
    {
        // The frond grows in steps of 2 pixels; a length below 2 gives n = 0 and draws nothing.
        const int n = trunc_int(ln / 2);
        auto line = [&p](Vec2 from, Vec2 to, const Color& c) {
            p.line(round_int(from.x), round_int(from.y), round_int(to.x), round_int(to.y), c);
        };
        for (int i = 0; i < n; ++i) {
            double u = double(i) / n;
            Vec2 d { std::cos(a), std::sin(a) };
            Vec2 nxt = pos + 2 * d;
            Vec2 nv { -d.y, d.x };
            for (int sd : { -1, 1 }) {
                // Leaflets shorten toward the tip: 5 pixels out from the stem at u = 0, 4 at u =
                // 0.5.
                Vec2 tip = nxt + sd * (4 * (1 - u * u) + 1) * nv + 1.5 * d;
                // This is the side the frond curls away from: one that bends right has its light
                // leaflets on the left, which is the upper side as it arches over.
                bool inner = sd * bend < 0;
                Color c = inner ? Color::hex("6cbf4e") : Color::hex("4f9f40");
                line(nxt, tip, c);
                // A second line from one pixel further along makes the leaflet broad at the stem
                // and pointed at its tip.
                line(nxt + d, tip, c);
                if (inner)
                    p.px(round_int(tip.x), round_int(tip.y), Color::hex("9ad870"));
            }
            line(pos, nxt, Color::hex("3f7f36"));
            pos = nxt;
            // The turn per step grows with u, so the frond leaves the root nearly straight and
            // curls most at its end.
            a += bend * 0.075 * (0.5 + u);
        }
    }

    void ferns(Pix& scene)
    {
        // The ferns are drawn on a picture of their own so that the outline goes around their
        // joint shape and not around every frond.
        Pix p;
        struct Fern {
            double bx, by, s, lean;
        };
        for (Fern f : { Fern { 52, 139, 0.8, -1 }, Fern { 93, 139, 0.8, +1 }, Fern { 5, 143, 1.0, +1 },
                 Fern { 140, 144, 1.0, -1 } })
            for (int k : { 0, 4, 1, 3, 2 }) {
                // k = 2 points nearly straight up and each step away turns by 0.5. For the fern at
                // x = 52, k = 0 leans 1.12 radians to the left and is 10.4 pixels long, against
                // 16.8 for the middle frond.
                double a = -PI / 2 + 0.5 * (k - 2) + 0.12 * f.lean;
                double ln = (13 + 4 * (2 - std::abs(k - 2))) * f.s;
                frond(p, { f.bx, f.by }, a, ln, k < 2 ? -1 : 1);
            }
        scene.outlined(*p.img, 0, 0, Color::hex("24502a"));
    }

    // The tone index of a clump picture pixel; 1, the crown's own colour, for any other.
    int tone_of(const uint8_t* px)
    {
        // The match is exact in all four channels, so it works only while clumps() paints with
        // plain TONES colours; a blended pixel would fall back to 1.
        for (int k = 0; k < int(TONES.size()); ++k) {
            auto c = TONES[k].to_rgba8();
            if (px[0] == c[0] && px[1] == c[1] && px[2] == c[2] && px[3] == c[3])
                return k;
        }
        return 1;
    }

    Pix clumps()
    {
        Pix p;
        p.disc(72, 72, R, TONES[1]);
        Rng rng(8);
        struct Clump {
            double x, y, z;
        };
        std::array<Clump, 70> list;
        for (Clump& c : list) {
            double a = rng.uniform(0, TAU);
            // The square root spreads the clumps evenly over the area: a draw of 0.25 gives 21,
            // half of the radius, and the inner half of the radius holds a quarter of the area.
            // Without it they would crowd at the centre.
            double d = std::sqrt(rng.unit()) * 42;
            double z = rng.uniform(5, 8);
            c = { 72 + std::cos(a) * d, 72 + std::sin(a) * d, z };
        }
        // Painted from top to bottom, lower clumps overlap the ones above them. The stable sort
        // keeps equal rows in the order they were drawn from rng.
        std::stable_sort(list.begin(), list.end(), [](const Clump& a, const Clump& b) { return a.y < b.y; });
        for (const Clump& c : list) {
            // The dark disc, shifted down and right, stays visible as a shadow beneath the smaller
            // green one; the highlights sit toward the upper left.
            p.disc(c.x + 0.5, c.y + 1, c.z, TONES[0]);
            p.disc(c.x, c.y, c.z - 1, TONES[2]);
            p.disc(c.x - 1.6, c.y - 1.8, 0.5 * c.z, TONES[3]);
            p.px(trunc_int(c.x - 0.45 * c.z), trunc_int(c.y - 0.5 * c.z), TONES[4]);
        }
        return p;
    }

}

std::vector<uint8_t> valley()
{
    Pix p;
    // Painted from back to front, each layer over the ones before; the ghost lies over the
    // landscape but under the tree and the ferns.
    sky(p);
    volcano(p);
    hills(p);
    ground(p);
    ghost(*p.img);
    tree(p);
    ferns(p);
    return p.img->data();
}

std::vector<uint8_t> crown(const std::vector<uint8_t>& scene)
{
    Pix leaves = clumps();
    Pix p(std::make_shared<Image>(TimerArt::S, TimerArt::S, scene));
    // The range reaches 48 pixels either way from 72, enough for the largest crown radius of 46.4.
    for (int y = 24; y <= 120; ++y)
        for (int x = 24; x <= 120; ++x) {
            Vec2 d = TimerArt::_from_centre(x, y);
            double r = d.length();
            // The absolute sine gives the edge 22 scallops, between radius 44.8 and 46.4. The ink
            // ring and the dark ring inside it follow the same edge.
            double rr = 46.4 - 1.6 * std::abs(std::sin(11 * std::atan2(d.y, d.x)));
            if (r >= rr)
                continue;
            if (r >= rr - 1) {
                p.px(x, y, INK);
                continue;
            }
            if (r >= rr - 2) {
                p.px(x, y, TONES[0]);
                continue;
            }
            // Darker toward the lower right, lighter toward the upper left, dithered.
            int k = tone_of(leaves.img->pixel_unchecked(x, y));
            // Positive toward the upper left, negative toward the lower right. At d = (-20, -20)
            // light is about 0.6 and the limit for b about 0.34, so roughly a third of the pixels
            // there turn one tone lighter. k can leave the table at either end, hence the clamp.
            double light = -(0.6 * d.x + 0.8 * d.y) / R, b = TimerArt::_bayer(x, y);
            if (light < -0.3 && b < (-light - 0.3) * 1.6)
                --k;
            else if (light > 0.35 && b < (light - 0.35) * 1.4)
                ++k;
            p.px(x, y, TONES[std::clamp(k, 0, 4)]);
        }
    // Fruits of five pixels, painted after the shading so that it does not alter them. They exist
    // only in the full picture and so disappear with the leaves.
    for (auto [x, y] :
        { std::pair { 50, 50 }, { 92, 46 }, { 60, 92 }, { 98, 86 }, { 76, 64 }, { 40, 76 }, { 84, 104 } }) {
        p.px(x, y, Color::hex("ff6b5a"));
        p.px(x + 1, y, Color::hex("e04a3a"));
        p.px(x, y + 1, Color::hex("e04a3a"));
        p.px(x + 1, y + 1, Color::hex("b8332a"));
        p.px(x, y - 1, Color::hex("ffd0c0"));
    }
    return p.img->data();
}

Image puff(int r)
{
    // The margin holds the outer disc of radius r + 1 with a pixel to spare. The discs are centred
    // in the square, which draw_smoke() relies on when it places a puff by half its width.
    int side = 2 * r + 4;
    Pix p(side, side);
    double c = side / 2.0;
    p.disc(c, c, r + 1, Color::hex("b9aec8"));
    p.disc(c + 0.5, c + 0.5, r, Color::hex("d9d2e4"));
    p.disc(c - 0.6, c - 0.6, r - 0.8, Color::hex("f4f1f7"));
    return std::move(*p.img);
}

}
