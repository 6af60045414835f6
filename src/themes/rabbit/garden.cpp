/*
 * Paints the still pictures behind the countdown: a backdrop laid straight onto a canvas and
 * separate images that are moved or swapped over it frame by frame. One thickness formula, _half,
 * fixes the carrot's outline, shading and ridges, and its per-column table is kept for the code
 * that shades and bites the carrot later. The backdrop is painted from far to near, so each layer
 * hides part of the one before it and the order of the blocks matters. Its scattered details come
 * from the caller's generator, which goes on being used after _garden returns, so the number and
 * order of draws here also affect what the caller places next.
 */
#include "themes/rabbit/garden.h"

#include "art/timer_art.h"

#include <cmath>

namespace rabbit {

namespace {

    constexpr Color INK = Color::hex(TimerArt::INK);

    // A point turned by deg degrees (clockwise on the screen, where y grows downward).
    Vec2 turned(Vec2 d, double deg)
    {
        // Because y grows downward, a positive angle turns clockwise: { 1, 0 } turned by 90 gives
        // { 0, 1 }, which points down.
        double th = deg * PI / 180.0;
        return { d.x * std::cos(th) - d.y * std::sin(th), d.x * std::sin(th) + d.y * std::cos(th) };
    }

    double angle_deg(Vec2 d)
    {
        return std::atan2(d.y, d.x) * 180.0 / PI;
    }

    // A zero vector has no direction; it becomes { 1, 0 } rather than a division by zero.
    Vec2 unit(Vec2 d)
    {
        double len = d.length();
        return len > 0 ? d * (1 / len) : Vec2 { 1, 0 };
    }

}

double RabbitGarden::_half(double x)
{
    // u runs from 0 at the leafy end to 1 at the tip, and is clamped so that columns outside the
    // carrot still get a finite value.
    double u = clamp01((x - CX0) / CLEN);
    // Over the first 7 percent of the length top falls from 1 to 0, which makes sh a quarter
    // circle rising from 0 to 1; beyond that sh stays 1.
    double top = 1 - std::min(u / 0.07, 1.0);
    double sh = std::sqrt(std::clamp(1 - top * top, 0.0, 1.0));
    // Halfway along, u = 0.5 gives 14 * 0.574 * 1.005, about 8.1. The floor of 0.7 also lets
    // callers divide by the result, even at u = 0 where sh is 0.
    return std::max(HALF * std::pow(1 - u, 0.8) * sh * (1 + 0.035 * std::sin(38 * u)), 0.7);
}

const std::array<double, RabbitGarden::CLEN + 1>& RabbitGarden::half_by_column()
{
    // Filled on the first call and shared from then on. Index it with x - CX0, from 0 to CLEN;
    // nothing here checks the range.
    static const auto table = [] {
        std::array<double, CLEN + 1> t {};
        for (int i = 0; i <= CLEN; ++i)
            t[i] = _half(CX0 + i + 0.5);
        return t;
    }();
    return table;
}

// Works in canvas coordinates throughout, so that _half and the dither pattern line up with the
// garden. Three passes follow one another: body shading, ridges over it, then the outline.
Image RabbitGarden::_carrot_img()
{
    Image im(78, 35);
    // Tests the pixel's centre, hence the 0.5 added to both coordinates.
    auto inside = [](int x, int y) { return x >= CX0 && x <= CX0 + CLEN && std::abs(y + 0.5 - CY) <= _half(x + 0.5); };
    struct Ridge {
        int x;
        double from, to;
    };
    std::vector<Ridge> ridges;
    // A seed of its own keeps the ridges the same each time the image is made, whatever the
    // garden's generator has done.
    Rng rng(77);
    for (int x = 35; x < 98;) {
        double a = rng.uniform(-0.85, 0.1);
        ridges.push_back({ x, a, a + rng.uniform(0.45, 0.9) });
        x += rng.integer(5, 8);
    }
    // Turns canvas coordinates into image coordinates; the passes below write through it.
    auto set = [&im](int x, int y, const Color& c) { im.set_pixel(x - CARROT_X, y - CARROT_Y, c); };
    const int y0 = CARROT_Y, y1 = CARROT_Y + im.height() - 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = CX0; x <= CX0 + CLEN; ++x) {
            if (!inside(x, y))
                continue;
            double half = _half(x + 0.5);
            // v is the height across the carrot, -1 at the upper edge, 0 on the axis, 1 at the
            // lower edge. It scales with the local thickness, so the shading bands narrow toward
            // the tip.
            double v = (y + 0.5 - CY) / half;
            // The dither offset roughens the borders between the colour bands; the highlight below
            // tests the plain v and keeps clean edges.
            double vv = v + (TimerArt::_bayer(x, y) - 0.5) * 0.3;
            double u = double(x - CX0) / CLEN;
            Color c = vv < -0.62 ? CARROT[1] : vv > 0.72 ? CARROT[4] : vv > 0.3 ? CARROT[3] : CARROT[2];
            // The highlight is broken up in blocks of six columns, two lit and one left out:
            // columns 36 to 47 may be lit, 48 to 53 are not.
            if (v > -0.62 && v < -0.36 && u > 0.05 && u < 0.62 && (x / 6) % 3 != 2)
                c = CARROT[0];
            set(x, y, c);
        }
    for (const Ridge& r : ridges)
        for (int y = y0; y <= y1; ++y)
            for (int x = r.x; x <= r.x + 1; ++x) {
                if (!inside(x, y))
                    continue;
                double half = _half(x + 0.5);
                double v = (y + 0.5 - CY) / half;
                // A ridge bows with the roundness of the root: 1.2 * v * v rounds to 0 near the
                // axis and to 1 once v passes about 0.65 either way, so two columns are enough to
                // search. Where the half-thickness is 3 or less no ridge is drawn.
                if (v < r.from || v > r.to || half <= 3 || x != r.x + round_int(1.2 * v * v))
                    continue;
                set(x, y, Color::hex("c4561a"));
                // The upper part of a ridge gets a lighter pixel on its left, which makes the
                // groove look lit from above.
                if (v < 0.25)
                    set(x - 1, y, v > -0.6 ? CARROT[1] : CARROT[0]);
            }
    // The outline is found from the shape and not from the colours already set, and lies just
    // outside it. It therefore never thins the body, and the image needs a spare pixel around the
    // carrot.
    for (int y = y0; y <= y1; ++y)
        for (int x = CARROT_X; x < CARROT_X + im.width(); ++x)
            if (!inside(x, y) && (inside(x - 1, y) || inside(x + 1, y) || inside(x, y - 1) || inside(x, y + 1)))
                set(x, y, INK);
    // Short slanting marks below the underside. At x = 46 the half-thickness is about 11.8, so the
    // body ends on row 109, the outline is row 110 and the mark takes rows 111 and 112.
    for (int x : { 46, 63, 81 }) {
        int y = int(std::ceil(CY + _half(x + 0.5))) + 1;
        set(x, y, CARROT[4]);
        set(x + 1, y + 1, CARROT[4]);
    }
    return im;
}

Image RabbitGarden::_leaves(int f)
{
    struct Stem {
        double start, length, bend;
        kit::ShadePalette pal;
    };
    const kit::ShadePalette pale = { Color::hex("8fd65e"), Color::hex("4aa636"), Color::hex("2b7329") };
    const std::array<Stem, 4> stems
        = { { { 94, 44, 10, pale }, { 121, 43, -10, LEAF }, { 150, 37, -16, pale }, { 180, 29, -18, LEAF } } };
    // Frames 0, 1 and 2 give -3, 0 and 3 degrees.
    const double sway = (f - 1) * 3.0;
    const Vec2 origin { LOX, LOY };
    const kit::PaintOptions stem_options = { .inner = Color::hex("2b6e2a"), .lw = 1, .dw = 1, .flat = true };
    Image im(50, 72);
    for (int i = 0; i < 4; ++i) {
        const Stem& stem = stems[i];
        std::array<Vec2, 51> pts;
        for (int j = 0; j <= 50; ++j) {
            double s = j * 0.02;
            // The angle is measured counterclockwise from the right, as seen from the root. Bend
            // grows with the square of s and sway with s, so the root stays still while the tip
            // moves most; later stems sway more. For the last stem in frame 2 the tip is at 180 -
            // 18 + 3 * 1.75 = 167.25 degrees.
            double a = (stem.start + stem.bend * s * s + sway * s * (1 + 0.25 * i)) * PI / 180.0;
            pts[j] = origin + Vec2 { 1, 0 } + Vec2 { std::cos(a), -std::sin(a) } * (s * stem.length);
        }
        std::vector<kit::EllipseShape> shapes;
        // Closely spaced small ellipses join into one continuous stalk.
        for (Vec2 q : pts)
            shapes.push_back({ q.x, q.y, 1.1, 1.1 });
        // Leaflets grow in pairs, 55 degrees to either side of the stalk's local direction, and
        // shrink from 4.2 at q = 0.38 to 2.4 at q = 0.83. Keep q low enough that at + 2 stays
        // within the 51 points.
        for (double q : { 0.38, 0.54, 0.69, 0.83 }) {
            int at = int(q * 50);
            Vec2 d = unit(pts[at + 2] - pts[at]);
            double r = 4.2 - 1.8 * (q - 0.38) / 0.45;
            for (double turn : { 55.0, -55.0 }) {
                Vec2 dir = turned(d, turn);
                Vec2 c = pts[at] + dir * (0.95 * r);
                shapes.push_back({ c.x, c.y, r, 0.62 * r, angle_deg(dir) });
            }
        }
        Vec2 last = unit(pts[50] - pts[47]);
        Vec2 tip = pts[50] - last;
        shapes.push_back({ tip.x, tip.y, 2.8, 1.8, angle_deg(last) });
        // Each stem is painted whole before the next, so later stems lie over earlier ones with
        // their own outline.
        kit::EllipseKit::_paint(im, kit::EllipseKit::_mask(im.width(), im.height(), shapes), stem.pal, stem_options);
        // The midrib is added after painting and skips both ends of the stalk.
        for (int j = 3; j <= 47; ++j) {
            int x = trunc_int(pts[j].x), y = trunc_int(pts[j].y);
            // pixel_unchecked does no bounds test, so a point outside the image must be dropped
            // first.
            if (!im.contains(x, y))
                continue;
            const uint8_t* px = im.pixel_unchecked(x, y);
            // Only opaque pixels that are not outline are recoloured, so the midrib can't break
            // the ink line or spill outside the leaf.
            if (px[3] == 255 && !kit::EllipseKit::_is_ink(px))
                im.set_pixel(x, y, Color::hex(j <= 14 ? "3c8f30" : "a8ea7c"));
        }
    }
    // Painted last to cover the spot where the four stems start.
    const kit::EllipseShape crown[] = { { origin.x + 1, origin.y, 2.0, 4.5 } };
    kit::EllipseKit::_paint(im, kit::EllipseKit::_mask(im.width(), im.height(), crown),
        { Color::hex("55b43c"), Color::hex("2f7d2c"), Color::hex("235e22") }, { .inner = INK, .lw = 1, .dw = 1 });
    return im;
}

Image RabbitGarden::_cloud(double s)
{
    // The image grows with the cloud plus a fixed margin: s = 1 gives 40 by 20 pixels, s = 0.7
    // gives 29 by 15.
    int w = int(36 * s) + 4, h = int(16 * s) + 4;
    return kit::EllipseKit::_layered(w, h, w / 2, h - 4,
        { { { { 0, -3 * s, 15 * s, 4.5 * s }, { -6 * s, -6 * s, 6 * s, 5 * s }, { 3 * s, -8 * s, 7 * s, 6.5 * s },
                { 10 * s, -5 * s, 5 * s, 4 * s } },
            { Color::white(), Color::white(), Color::hex("dcedf8") }, { .line = Color::hex("b5d7ee"), .dw = 1 } } });
}

Image RabbitGarden::_pinwheel(const Color& accent, double rot)
{
    Image im(17, 17);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 17; ++x) {
            double dx = x + 0.5 - 8.5, dy = y + 0.5 - 8.5;
            double r = std::sqrt(dx * dx + dy * dy);
            double phi = std::atan2(dy, dx) * 180.0 / PI;
            // Folding the angle into 90 degrees lets one blade description serve all four. The 18
            // degrees past 72 stay empty as the gap between blades, and the rim drops from 7.2 to
            // 3.7 across a blade, for example 5.45 at th = 36.
            double th = posmod(phi - rot, 90);
            if (r > 7.2 || th > 72 || r > 7.2 - 3.5 * th / 72)
                continue;
            // The unfolded angle tells which of the four blades this is, 0 to 3; neighbours
            // alternate between the accent and a paler tint.
            int blade = int(posmod(phi - rot, 360) / 90);
            Color c = blade % 2 == 0 ? accent : accent.lerp(Color::white(), 0.6f);
            im.set_pixel(x, y, th > 52 ? c.darkened(0.25f) : c);
        }
    Sprites::_outline(im);
    // The hub follows the outline so that it covers the point where the blades meet.
    im.fill_rect({ 7, 7, 3, 3 }, INK);
    im.set_pixel(8, 8, Color::hex("ffd84a"));
    return im;
}

Image RabbitGarden::_can(const Color& accent)
{
    const kit::ShadePalette metal = { accent.lightened(0.4f), accent, accent.darkened(0.3f) };
    Image im = kit::EllipseKit::_layered(26, 20, 13, 17,
        {
            { { { 3, -9, 5.5, 5.5 }, { 3, -9, 3.8, 3.8, 0, -1 } },
                { accent.darkened(0.15f), accent.darkened(0.15f), accent.darkened(0.4f) } },
            { { { -6, -8, 6, 1.4, 35 } }, metal },
            { { { -11, -12, 1.6, 2.8, 35 } }, metal },
            { { { 2, -4.5, 7, 4.8 } }, metal },
        });
    im.fill_rect({ 13, 12, 3, 2 }, Color::white());
    return im;
}

// Zero lies at the leafy end and the full time at the tip, the same scale by which the carrot
// shortens, so the carrot's end points at the time left.
void RabbitGarden::_ruler(TimerArt& art, Pix& p, double seconds)
{
    // Ticks are placed by dividing by the total, which must not be zero.
    const double total = std::max(seconds, 0.001);
    p.rect(28, 129, 82, 1, SHADOW);
    p.rect(25, 118, 84, 11, INK);
    p.rect(26, 119, 82, 9, Color::hex("f3d9a4"));
    p.rect(26, 119, 82, 1, Color::hex("fff0cc"));
    p.rect(26, 119, 1, 9, Color::hex("fff0cc"));
    p.rect(26, 127, 82, 1, Color::hex("d2ad72"));

    const double step = TimerArt::_tick_step(total);
    const double major = step >= 300 ? 900 : step < 60 ? 60 : 300;
    // The small addition keeps the last tick when the division lands just under a whole number.
    const int n = int(std::floor(total / step + 0.001));
    double label = 0;
    // Takes the finest numbering that is no finer than the ticks and leaves at least 11 pixels
    // between numbers. For 1500 seconds, 60 gives about 3 pixels and is refused, while 300 gives
    // 14.8 and fits if the tick step allows it. If none fits, label stays 0 and no numbers appear.
    for (double lv : { 60.0, 300.0, 900.0 })
        if (lv >= step && lv / total * CLEN >= 11) {
            label = lv;
            break;
        }
    const Color brown = Color::hex("6a4a2a");
    for (int i = 0; i <= n; ++i) {
        int x = CX0 + round_int(i * step / total * CLEN);
        long sec = std::lround(i * step);
        // label > 0 has to be tested first, since a remainder by zero is undefined. The zero tick
        // gets no number but is still drawn long, as 0 divides by major.
        bool labelled = label > 0 && sec % long(label) == 0 && i > 0;
        if (labelled || sec % long(major) == 0)
            p.rect(x, RULER_Y, 1, 4, INK);
        else
            p.rect(x, RULER_Y, 1, 2, brown);
        if (labelled)
            art._text(p, std::to_string(sec / 60), x, RULER_Y + 6, brown); // top row at RULER_Y + 4
    }
}

// Puts the image's point (ox, oy) on (x, y). The pair must match the origin given to _layered:
// lettuce with origin (9, 10) placed at (44, 64) starts at (35, 54).
void RabbitGarden::_kit_sprite(Pix& p, const Image& im, int ox, int oy, int x, int y)
{
    p.blit(im, x - ox, y - oy);
}

void RabbitGarden::_garden(TimerArt& art, Pix& p, const TimerState& st, Rng& rng)
{
    // Sky, light toward the horizon, with dithered band edges.
    const std::array<Color, 5> sky = { Color::hex("8ccff0"), Color::hex("9dd7f3"), Color::hex("b0dff6"),
        Color::hex("c6e8f8"), Color::hex("daf1fa") };
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 144; ++x) {
            // Each band is 12 rows high, with its border shifted by the dither. The clamp is
            // needed because the shift can push the top rows to band -1.
            int band = std::clamp(int(std::floor(y / 12.0 + (TimerArt::_bayer(x, y) - 0.5) * 0.9)), 0, 4);
            p.px(x, y, sky[band]);
        }

    // The smiling sun.
    p.disc(19, 17, 10.5, Color::hex("f29b38"));
    p.disc(18.5, 16.5, 9.5, Color::hex("ffd84a"));
    p.disc(16, 14, 4.5, Color::hex("ffe98a"));
    p.rect(13, 11, 2, 1, Color::hex("fffbe0"));
    for (int ex : { 15, 21 }) {
        p.rect(ex, 18, 2, 2, INK);
        p.px(ex, 18, Color::white());
    }
    p.rect(12, 21, 2, 1, Color::hex("ff9a6a"));
    p.rect(24, 21, 2, 1, Color::hex("ff9a6a"));
    p.px(17, 22, INK);
    p.rect(18, 23, 3, 1, INK);
    p.px(21, 22, INK);

    // Two hills.
    for (int x = 0; x < 144; ++x) {
        // Columns are filled down to row 59; the grass, which starts at row 52, later covers their
        // feet, so no sky shows between.
        int far = round_int(38 + 4 * std::sin(0.05 * x + 0.6) + 1.5 * std::sin(0.14 * x));
        p.rect(x, far, 1, 60 - far, Color::hex("c4e6a8"));
        p.px(x, far, Color::hex("dcf2c6"));
    }
    for (int x = 0; x < 144; ++x) {
        int near = round_int(45 + 3 * std::sin(0.04 * x + 2.4));
        p.rect(x, near, 1, 60 - near, Color::hex("ace08a"));
        p.px(x, near, Color::hex("c4eaa6"));
    }

    // The farmhouse.
    const Color house_line = Color::hex("9a8f9c");
    p.rect(111, 39, 16, 10, house_line);
    p.rect(112, 40, 14, 8, Color::hex("f4e9da"));
    p.rect(121, 40, 5, 8, Color::hex("e3d6c6"));
    p.rect(117, 43, 4, 5, Color::hex("c98a74"));
    p.rect(113, 42, 2, 2, Color::hex("9fc6e0"));
    // The roof is stacked upward, each row two pixels narrower: 18 wide at row 39, 8 wide at row
    // 34. The ends of each row keep the line colour as an outline.
    for (int i = 0; i < 6; ++i) {
        int y = 39 - i, x = 110 + i, w = 18 - 2 * i;
        p.rect(x, y, w, 1, house_line);
        p.rect(x + 1, y, w - 2, 1, Color::hex(i % 2 == 0 ? "e79a8a" : "dc8878"));
    }
    p.rect(122, 32, 2, 4, house_line);

    // Round trees on the near hill.
    struct Tree {
        int x, y;
        double r;
    };
    for (Tree tr : { Tree { 84, 44, 4.5 }, Tree { 96, 46, 3.5 }, Tree { 140, 44, 4.0 } }) {
        p.rect(tr.x, tr.y, 1, 4, Color::hex("a08a6a"));
        // The darker disc, one pixel larger, is left showing as a rim around the next one.
        p.disc(tr.x + 0.5, tr.y - tr.r + 1, tr.r + 1, Color::hex("7fb46a"));
        p.disc(tr.x + 0.5, tr.y - tr.r + 1, tr.r, Color::hex("98cc78"));
        p.disc(tr.x - 0.5, tr.y - tr.r, tr.r / 2, Color::hex("b4e092"));
    }

    // Grass with a dithered seam between its two greens, and tufts.
    const Color grass_far = Color::hex("8fd35e"), grass_near = Color::hex("7cc74e");
    for (int y = 52; y < 144; ++y)
        for (int x = 0; x < 144; ++x) {
            // Only rows 84 and 85 mix the two greens; above and below them the colour is plain.
            bool lighter = y < 84 || (y <= 85 && TimerArt::_bayer(x, y) < 0.5);
            p.px(x, y, lighter ? grass_far : grass_near);
        }
    // Each turn uses three draws whether or not the light pixel is set, so the sequence after the
    // loop doesn't depend on the outcome.
    for (int i = 0; i < 520; ++i) {
        int x = rng.integer(0, 143), y = rng.integer(66, 143);
        p.px(x, y, Color::hex(y < 84 ? "6db644" : "62ad3f"));
        if (rng.unit() < 0.5)
            p.px(x, y - 1, Color::hex("a6e383"));
    }

    // The picket fence: two rails, and pointed posts in front of them.
    const Color fence_line = Color::hex("a08c74"), paint = Color::hex("fbf3e4"), paint_shade = Color::hex("e3d3bb");
    for (int top : { 49, 57 }) {
        p.rect(0, top, 144, 4, fence_line);
        p.rect(0, top + 1, 144, 2, Color::hex("ece0ca"));
    }
    // Posts repeat every 8 pixels from -3 to 141, so the fence runs off the canvas on both sides.
    for (int x0 = -3; x0 <= 141; x0 += 8) {
        p.px(x0 + 2, 43, fence_line);
        p.rect(x0 + 1, 44, 3, 1, fence_line);
        p.px(x0 + 2, 44, paint);
        p.rect(x0, 45, 5, 21, fence_line);
        p.rect(x0 + 1, 45, 2, 19, paint);
        p.rect(x0 + 3, 45, 1, 19, paint_shade);
        p.rect(x0 + 1, 64, 3, 1, paint_shade);
    }

    // Two garden beds.
    const std::array<Color, 6> soil = { Color::hex("5a3a24"), Color::hex("b07a4e"), Color::hex("8e5d3a"),
        Color::hex("8e5d3a"), Color::hex("744a2e"), Color::hex("5a3a24") };
    for (int row : { 66, 78 })
        for (int x = 0; x < 144; ++x) {
            int top = row + round_int(0.6 * std::sin(0.3 * x));
            for (int i = 0; i < 6; ++i)
                p.px(x, top - 1 + i, soil[i]);
            // As 7 and 11 share no factor, this picks the columns that are multiples of 11.
            if (7 * x % 11 == 0)
                p.px(x, top + 2, Color::hex("6b4229"));
        }

    // Vegetables of the beds.
    const Image lettuce = kit::EllipseKit::_layered(18, 14, 9, 10,
        { { { { -4, -2, 4, 3.4 }, { 4, -2, 4, 3.4 }, { 0, -4, 4.5, 4 } },
            { Color::hex("d4f0a6"), Color::hex("a6dc72"), Color::hex("78b850") }, { .line = Color::hex("4f8a3a") } } });
    for (int x : { 44, 58, 72, 86, 128 })
        _kit_sprite(p, lettuce, 9, 10, x, 64);
    const Image cabbage = kit::EllipseKit::_layered(30, 22, 15, 14,
        { { { { -7, -2, 6, 5, -25 }, { 7, -2, 6, 5, 25 }, { 0, -4, 8, 6 } }, CABBAGE,
              { .line = Color::hex("3f6e34") } },
            { { { 0, -3, 5.5, 4.5 } }, { Color::hex("eefbd4"), Color::hex("cdeca6"), Color::hex("a6d784") },
                { .line = Color::hex("6a9e50") } } });
    _kit_sprite(p, cabbage, 15, 14, 124, 77);
    const Image radish = kit::EllipseKit::_layered(14, 16, 7, 12,
        { { { { 0, 0, 3.4, 2.8 } }, { Color::hex("ff9aa6"), Color::hex("e8485a"), Color::hex("b02a40") },
              { .line = Color::hex("7a2a3a") } },
            { { { -3, -5, 1.6, 4, -25 }, { 2.5, -6, 1.6, 4.5, 20 } },
                { Color::hex("a6e07a"), Color::hex("6cbf48"), Color::hex("468f34") },
                { .line = Color::hex("3f6e34") } } });
    for (int x : { 42, 54, 66 })
        _kit_sprite(p, radish, 7, 12, x, 76);

    // Flowers in the front grass.
    const std::array<Color, 4> petals
        = { Color::white(), Color::hex("ffd84a"), Color::hex("f7a1c4"), Color::hex("b7a6ff") };
    // These draws come after the tufts' and are the last ones made here.
    for (int i = 0; i < 16; ++i) {
        int x = rng.integer(4, 140), y = rng.integer(131, 141);
        const Color& c = petals[i % 4];
        p.px(x - 1, y, c);
        p.px(x + 1, y, c);
        p.px(x, y - 1, c);
        p.px(x, y + 1, c);
        p.px(x, y, Color::hex("f2a93b"));
        p.px(x, y + 2, Color::hex("4f9e3a"));
    }

    p.blit(_can(st.accent), 115, 122);
    // The ruler uses no random draws, so turning the ticks on or off leaves everything the caller
    // scatters afterwards in place.
    if (st.show_ticks)
        _ruler(art, p, st.total);
}

}
