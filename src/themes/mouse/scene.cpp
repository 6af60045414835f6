/*
 * Paints a picture seen from above and lit from the upper left, largely by measuring each pixel's
 * distance from a centre and picking a flat colour. The table writes the full S by S image, so it
 * has to come first, and the plate darkens what it finds there for its shadow. The plate's face is
 * centred on PC, 3 px below the cheese centre at (72, 72), and the minute marks convert between
 * the two. Painting the cheese after the plate hides the crumbs. TimerArt::_bayer gives the
 * per-pixel threshold that breaks up tone borders, and cheese_side returns a separate transparent
 * image.
 */
#include "themes/mouse/scene.h"

#include "art/numeric.h"
#include "art/timer_art.h"
#include "themes/mouse/figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace mouse {

namespace {

    constexpr int S = TimerArt::S;
    constexpr Vec2 PC = { 72, 75 }; // centre of the plate's top face
    constexpr Color PROP_SHADOW = { 0.16f, 0.08f, 0.04f, 0.28f };

    // Joins a wide ellipse and a smaller disc at its upper left into one lopsided outline. Both
    // ink shapes are laid before either red one, because ink drawn later would cut a line through
    // the fruit. The red radii are 1 px smaller, which leaves the ink showing as a border.
    void strawberry(Pix& p, Vec2 c, int leaf_dx)
    {
        p.ellipse(c.x + 1, c.y + 2, 6.0, 4.8, PROP_SHADOW);
        p.ellipse(c.x, c.y, 6.2, 5.4, INK);
        p.disc(c.x - 2.5, c.y - 1.5, 4.4, INK);
        const Color red = Color::hex("d9343f");
        p.ellipse(c.x, c.y, 5.2, 4.4, red);
        p.disc(c.x - 2.5, c.y - 1.5, 3.4, red);
        p.ellipse(c.x - 2.2, c.y - 1.6, 2.4, 1.8, Color::hex("f0525a"));
        int x = int(c.x), y = int(c.y);
        p.px(x - 4, y - 3, Color::hex("ffb4b4"));
        for (auto [dx, dy] :
            std::array<std::pair<int, int>, 5> { { { -3, 1 }, { 0, -2 }, { 2, 1 }, { -1, 2 }, { 3, -1 } } })
            p.px(x + dx, y + dy, Color::hex("ffe08a"));
        p.ellipse(c.x + leaf_dx, c.y - 3, 2.3, 1.4, Color::hex("4fa63c"));
        p.px(x + leaf_dx + 1, y - 4, Color::hex("3b7f2c"));
        p.px(x + leaf_dx + 2, y - 5, Color::hex("3b7f2c"));
    }

    void cup(Pix& p)
    {
        p.disc(19.5, 21.5, 12.5, PROP_SHADOW); // saucer
        p.disc(17, 19, 13.5, INK);
        p.disc(17, 19, 12.5, Color::hex("e7ded2"));
        p.disc(16.4, 18.4, 11.4, Color::hex("f8f3ec"));
        TimerArt::_ring(p, 17, 19, 7.8, 8.8, Color::hex("dcd2c4"));
        // Drawn before the cup so that the cup covers its inner end: the handle's centre is about
        // 10.7 px from (17, 19), so its near side reaches in to 7.5 px, inside the cup's 9.4 px
        // ink disc.
        p.disc(25.5, 25.5, 3.2, INK); // handle
        TimerArt::_ring(p, 25.5, 25.5, 1.0, 2.2, Color::hex("f8f3ec"));
        p.disc(18.5, 20.5, 8.6, PROP_SHADOW); // the cup on the saucer
        p.disc(17, 19, 9.4, INK);
        p.disc(17, 19, 8.4, Color::hex("f8f3ec"));
        TimerArt::_ring(p, 17, 19, 6.6, 7.4, Color::hex("7fb7e6"));
        p.disc(17, 19, 6.6, Color::hex("9c5b2b"));
        p.disc(17.8, 19.8, 5.2, Color::hex("b06a32"));
        p.px(20, 22, Color::hex("e2a46a"));
        p.px(21, 21, Color::hex("e2a46a"));
    }

    void spoon(Pix& p)
    {
        p.line(111, 7, 133, 18, PROP_SHADOW); // two rows of shadow under the handle
        p.line(111, 8, 133, 19, PROP_SHADOW);
        p.line(110, 4, 132, 15, INK, 3);
        p.line(111, 5, 133, 16, Color::hex("eef2f6"));
        p.line(111, 6, 133, 17, Color::hex("c9d1db"));
        p.ellipse(136.5, 19.5, 5.8, 4.4, PROP_SHADOW);
        p.ellipse(135, 17, 5.8, 4.4, INK);
        p.ellipse(135, 17, 4.8, 3.4, Color::hex("c3ccd8"));
        p.ellipse(134.4, 16.4, 3.4, 2.2, Color::hex("e9eef4"));
        p.px(133, 15, Color::white());
    }

    void napkin(Image& im)
    {
        for (int y = 108; y < S; ++y)
            for (int x = 100; x < S; ++x) {
                // Counts diagonal rows in from the napkin's edge: 0 is the ink line, 1 to 3 get a
                // darker border, and negative values lie outside and keep the table.
                int d = x + y - 250;
                if (d < 0)
                    continue;
                if (d == 0) {
                    im.set_pixel(x, y, INK);
                    continue;
                }
                // x - y can be negative, and plain integer division would round toward zero and
                // make a double-width stripe around x = y. For x - y = -3 the floor is -1 and the
                // result 1, where truncation would give 0.
                int gx = int(posmod(std::floor((x - y) / 4.0), 2));
                int gy = ((x + y) / 4) % 2;
                Color c = gx && gy ? Color::hex("9fb9dc") : gx || gy ? Color::hex("cddcf0") : Color::hex("f6f1e8");
                if (d <= 3)
                    c = c.darkened(0.12f);
                im.set_pixel(x, y, c);
            }
        // Stitches from (109, 141) to (142, 108). Each pair sums to 250, so they sit on the ink
        // line and must be drawn after it.
        for (int i = 0; i < 12; ++i)
            im.set_pixel(109 + 3 * i, 141 - 3 * i, Color::hex("fbf8f2"));
    }

}

void paint_table(Image& im)
{
    static constexpr std::array<Color, 3> TONES = { Color::hex("c98f57"), Color::hex("bd834c"), Color::hex("cf985f") };
    constexpr Color SEAM = Color::hex("744828");
    constexpr Color SUN = Color::hex("ffe7b0");
    for (int y = 0; y < S; ++y) {
        // Planks are 20 rows high and start 6 rows above the picture, so the first shows 14 rows
        // and the next seam is at y = 14. pl is the plank, py the row within it.
        int pl = (y + 6) / 20, py = (y + 6) % 20;
        const Color& tone = TONES[pl % 3];
        // Scatters the end joints from plank to plank: planks 0, 1 and 2 get x = 20, 81 and 142.
        // Plank 7 gets 450 % 150 - 3 = -3, which is off the picture, so it shows no joint.
        int joint = (61 * pl + 23) % 150 - 3;
        for (int x = 0; x < S; ++x) {
            // The plank number shifts the phases, so the grain does not run on across a seam.
            double g = std::sin(0.1 * x + 5.3 * pl + 1.4 * std::sin(0.5 * y + 2 * pl) + 2.2 * std::sin(0.033 * x + pl));
            Color c = tone;
            if (g > 0.84)
                c = tone.darkened(0.09f);
            else if (g < -0.92 && (x + y) % 2 == 0)
                c = tone.lightened(0.07f);
            if (py == 0)
                c = SEAM;
            else if (py == 1)
                c = tone.lightened(0.13f);
            else if (py == 19)
                c = tone.darkened(0.15f);
            // Overrides grain and plank edges, but the tests on py keep the seam row unbroken and
            // start the joint's highlight below the plank's own light row.
            if (x == joint && py > 0)
                c = SEAM;
            else if (x == joint + 1 && py > 1)
                c = tone.lightened(0.1f);

            // The sunbeam of a four-pane window, sheared across the table.
            double sx = x - 0.42 * y + 6, sy = y;
            // The bars of the window are the strips within 1.6 px of sx = 20 and sy = 25, which
            // cut the beam into four panes.
            bool in_beam
                = sx > 0 && sx < 40 && sy > -2 && sy < 52 && std::abs(sx - 20) >= 1.6 && std::abs(sy - 25) >= 1.6;
            if (in_beam) {
                // Distance to the nearest pane edge. Above 1.5 px the light is solid; closer in,
                // only pixels with a low threshold are lit, which softens the edge.
                double border
                    = std::min({ sx, 40 - sx, sy + 2, 52 - sy, std::abs(sx - 20) - 1.6, std::abs(sy - 25) - 1.6 });
                if (border > 1.5 || TimerArt::_bayer(x, y) < 0.5)
                    c = c.lerp(SUN, py == 0 ? 0.2f : 0.42f);
            }

            // Darkens toward the corners in two dithered steps. At (0, 0) v is about 1.89, so the
            // first step applies for thresholds up to about 1.2 and the second only below about
            // 0.58.
            double v = std::pow((x - 72) / 72.0, 2) + std::pow((y - 70) / 74.0, 2);
            if (v - 1.05 > 0.7 * TimerArt::_bayer(x, y))
                c = c.darkened(0.12f);
            if (v - 1.55 > 0.6 * TimerArt::_bayer(x, y))
                c = c.darkened(0.1f);
            im.set_pixel(x, y, c);
        }
    }
}

void paint_props(Pix& p)
{
    cup(p);
    spoon(p);
    strawberry(p, { 12, 127 }, 4);
    strawberry(p, { 25, 136 }, 3);
    napkin(*p.img);
}

void paint_plate(Image& im, const Color& accent, Rng& rng)
{
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            double cx = x + 0.5, cy = y + 0.5;
            double dx = cx - PC.x, dy = cy - PC.y;
            double r = std::hypot(dx, dy);
            double rs = std::hypot(cx - 72, cy - 78); // the plate's underside, 3 px lower
            // Cosine of the angle between the pixel's direction and the light: close to 1 at the
            // upper left of the plate, close to -1 at the lower right, whatever the radius.
            double light = -(0.62 * dx + 0.78 * dy) / std::max(r, 1e-9);
            double b = TimerArt::_bayer(x, y);
            // Outside both the face and the underside there is only table. The cast shadow is a
            // disc shifted right and down, solid to 60 px and dithered to 63, and it darkens the
            // pixel already there.
            if (r >= 63 && rs >= 63) {
                double d = std::hypot(cx - 76, cy - 81);
                if (d < 60 || (d < 63 && b < 0.5))
                    im.set_pixel(x, y, im.get_pixel(x, y).darkened(0.28f));
                continue;
            }
            Color c;
            // Beyond the face's ink, what remains is the plate's side, a crescent along the
            // bottom. In column 72 rows 138 and 139 are grey, and row 140 is the underside's ink,
            // since rs there is 62.5.
            if (r >= 62) {
                double u = (cx - 72) / 62;
                c = u < 0.25 || (u < 0.5 && b < 0.5) ? Color::hex("c4ccd8") : Color::hex("a9b3c2");
                if (rs >= 62 || r < 63)
                    c = INK;
            } else if (r >= 61) {
                c = INK;
            } else if (r >= 52.5) {
                c = light < -0.35 || (light < -0.1 && b < 0.5) ? Color::hex("dbe2eb") : Color::hex("eef2f7");
                if ((r > 58.8 && r < 60.2 && light > 0.55) || (r < 53.6 && light < 0))
                    c = Color::white();
                // Painted over the rim's tones. The band's inner half is lightened at the upper
                // left and its outer half darkened at the lower right, so it looks raised.
                if (r >= 55 && r < 56.9) {
                    c = accent;
                    if (light > 0.6 && r < 56)
                        c = accent.lightened(0.3f);
                    else if (light < -0.5 && r >= 56)
                        c = accent.darkened(0.3f);
                }
            } else if (r >= 50.6) {
                // The light is reversed here, dark at the upper left and bright at the lower
                // right, which makes the middle of the plate look sunken.
                c = light > -0.1 ? Color::hex("c3ccd9") : Color::hex("fcfdff");
            } else {
                c = Color::hex("e4ebf2");
                if (light < -0.55 && r > 41 && r < 48 && b < 0.6)
                    c = Color::hex("f3f6fa");
                else if (light > 0.6 && r > 45 && b < 0.5)
                    c = Color::hex("d6dee8");
            }
            im.set_pixel(x, y, c);
        }

    for (int i = 0; i < 70; ++i) {
        double a = TAU * rng.unit();
        // The square root spreads crumbs evenly over the area instead of crowding the centre. A
        // crumb's far corner is at most 46 + 1 + 2.1 = 49.1 px from the cheese centre, so the 50
        // px cheese covers it.
        double rho = 46 * std::sqrt(rng.unit());
        int x = int(72 + std::cos(a) * rho), y = int(73 + std::sin(a) * rho);
        if (rng.unit() < 0.3) {
            im.fill_rect({ x, y, 2, 2 }, CRUMB);
            im.set_pixel(x + 1, y + 1, CRUMB_D);
        } else {
            im.set_pixel(x, y, rng.unit() < 0.6 ? CRUMB : CRUMB_D);
        }
    }
}

void paint_ticks(Pix& p, double total)
{
    const Vec2 o = Vec2 { 72, 72 } - PC;
    TimerArt::_minute_marks(total, [&](double f, bool major) {
        double r0 = major ? 57.3 : 57.6, r1 = major ? 60.6 : 59.8;
        Vec2 d = { -std::sin(TAU * f), -std::cos(TAU * f) };
        // Solves |o + s * d| = rt for s; the positive root is the way out, as the cheese centre
        // lies inside the circle. For f = 0, od is 3 and rt = 60.6 gives s = 57.6, so q.y = 14.4,
        // which is 75 - 60.6.
        double od = o.x * d.x + o.y * d.y;
        double oo = o.x * o.x + o.y * o.y;
        // Five samples over at most 3.3 px are less than a pixel apart, so a mark has no gaps.
        for (double k : { 0.0, 0.25, 0.5, 0.75, 1.0 }) {
            double rt = r0 + k * (r1 - r0);
            // Where the ray from the cheese centre meets the circle of radius rt about the plate centre.
            double s = -od + std::sqrt(od * od - oo + rt * rt);
            Vec2 q = Vec2 { 72, 72 } + s * d;
            if (major)
                p.rect(int(std::floor(q.x - 0.5)), int(std::floor(q.y - 0.5)), 2, 2, Color::hex("6c7488"));
            else
                p.px(int(std::floor(q.x)), int(std::floor(q.y)), Color::hex("8d95a8"));
        }
    });
}

void paint_cheese(Image& im, Rng& rng)
{
    struct Hole {
        Vec2 c;
        double h;
    };
    std::vector<Hole> holes;
    // Tries random holes and keeps those that fit. The limit of 600 tries ends the loop even when
    // there is no room for 17, so there may be fewer.
    for (int tries = 0; tries < 600 && holes.size() < 17; ++tries) {
        double a = TAU * rng.unit();
        double rho = 40 * std::sqrt(rng.unit());
        double h = rng.uniform(2.2, 6.0);
        if (rho + h > 44)
            continue;
        Vec2 c = { 72 + std::cos(a) * rho, 72 + std::sin(a) * rho };
        bool crowded
            = std::any_of(holes.begin(), holes.end(), [&](const Hole& o) { return (c - o.c).length() < h + o.h + 4; });
        if (!crowded)
            holes.push_back({ c, h });
    }

    static constexpr std::array<Color, 3> PASTE = { Color::hex("eaa935"), Color::hex("f7c443"), Color::hex("ffd95c") };
    for (int y = 21; y <= 123; ++y)
        for (int x = 21; x <= 123; ++x) {
            const auto [dx, dy] = TimerArt::_from_centre(x, y);
            double r = std::hypot(dx, dy);
            if (r >= 50)
                continue;
            // Divided by the wheel's radius, not by r, so the light changes gradually across the
            // top instead of only with direction.
            double light = -(0.62 * dx + 0.78 * dy) / 50;
            double b = TimerArt::_bayer(x, y);
            Color c;
            if (r >= 49) {
                // The lower edge is brown, not ink, because the rind band of cheese_side continues
                // below it and has its own ink line.
                c = dy < 0 || std::abs(dx) > 48.5 ? INK : Color::hex("b0651d");
            } else if (r >= 46.6) { // the rind, seen from above
                c = Color::hex("e39431");
                if (light > 0.25)
                    c = Color::hex("f2ae45");
                else if (light < -0.35 || (light < -0.1 && b < 0.5))
                    c = Color::hex("cc7a26");
                if (r < 47.4 && light > 0.1)
                    c = Color::hex("ffcf6a");
            } else {
                // Turns light into one of three tones. At threshold 0.5, light 0 gives 1.55 and
                // the middle tone, 0.4 gives 2.19 and the lightest, -0.4 gives 0.91 and the
                // darkest. The clamp catches values outside the table.
                double v = 1.55 + 1.6 * light + 0.9 * (b - 0.5) - (r > 44.5 ? 0.7 : 0.0);
                c = PASTE[std::clamp(int(std::floor(v)), 0, 2)];
                if (light > 0.5 && r > 37 && r < 44 && b < 1.6 * (light - 0.4))
                    c = Color::hex("ffeb9c");
                for (const Hole& hole : holes) {
                    double ox = x + 0.5 - hole.c.x, oy = y + 0.5 - hole.c.y;
                    double d = std::hypot(ox, oy);
                    if (d > hole.h + 1)
                        continue;
                    double dd = 0.7 * (ox + oy) / hole.h; // > 0 on the far wall, which the light reaches
                    if (d < hole.h) {
                        if (dd > 0.3 && d > 0.45 * hole.h)
                            c = Color::hex("f2b640");
                        else if (dd < -0.15 || d < 0.45 * hole.h)
                            c = Color::hex("c27a1d");
                        else
                            c = Color::hex("d98f26");
                        if (hole.h < 3 && dd <= 0.3)
                            c = Color::hex("c27a1d");
                    } else if (dd > 0.35) {
                        c = Color::hex("fff3b8");
                    } else if (dd < -0.45) {
                        c = Color::hex("e6a434");
                    }
                    // One hole per pixel is enough: holes are at least 4 px apart and each reaches
                    // only 1 px past its radius.
                    break;
                }
            }
            im.set_pixel(x, y, c);
        }

    for (int i = 0; i < 18; ++i) {
        double a = TAU * rng.unit();
        double rho = 42 * std::sqrt(rng.unit());
        int x = int(72 + std::cos(a) * rho), y = int(72 + std::sin(a) * rho);
        // Spots go only on the two lighter paste tones, which keeps them out of the holes.
        // Comparing 8-bit values avoids a mismatch from float rounding.
        auto c = im.get_pixel(x, y).to_rgba8();
        if (c == PASTE[1].to_rgba8() || c == PASTE[2].to_rgba8())
            im.set_pixel(x, y, Color::hex("fff2b8"));
    }
}

Image cheese_side()
{
    Image side(S, S);
    constexpr Color SHADOW_BAND = { 0.25f, 0.2f, 0.4f, 0.22f };
    for (int x = 0; x < S; ++x) {
        // Columns without a rim stay transparent.
        auto rim = CHEESE.rim_row(x);
        if (!rim)
            continue;
        double u = (x + 0.5 - 72) / 50;
        for (int k = 1; k <= 6; ++k) {
            int y = *rim + k;
            // u runs from about -1 at the left to 1 at the right, so v rises from about -0.6 to
            // 2.6 before dithering and the rind darkens to the right.
            double v = 1 + 1.6 * u + 0.8 * (TimerArt::_bayer(x, y) - 0.5); // the rind lit from the left
            Color c = v < 0.6 ? Color::hex("eba23e") : v < 1.5 ? Color::hex("d4862c") : Color::hex("b0681f");
            if (k == 1)
                c = c.lightened(0.18f);
            else if (k == 6)
                c = c.darkened(0.12f);
            else if ((7 * x + 3 * k) % 23 == 0)
                c = c.darkened(0.15f);
            side.set_pixel(x, y, c);
        }
        side.set_pixel(x, *rim + 7, INK);
        side.set_pixel(x, *rim + 8, SHADOW_BAND);
        if (TimerArt::_bayer(x, *rim + 9) < 0.5)
            side.set_pixel(x, *rim + 9, SHADOW_BAND);
    }
    return side;
}

}
