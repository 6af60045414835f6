// The images of the dinosaur theme's figures: the dinosaur's body and head, the discs its neck
// is made of, and the pterodactyl.

#include "art/sprites.h"

#include "themes/dino/dino.h"
#include "themes/kit/leafy_scenery.h"

#include <algorithm>
#include <cmath>

namespace dino {

namespace {

    // Down to and including row `bottom`.
    void column_block(Pix& p, int x, int y, int w, int bottom, const Color& c)
    {
        // The height counts both end rows: y 18 down to bottom 32 gives 32 - 18 + 1 = 15 rows.
        p.rect(x, y, w, bottom - y + 1, c);
    }

    // x is a column of the body canvas, but dy counts from the body's centre row, so one table
    // serves the standing and the lying dinosaur.
    struct Spot {
        double x, dy, r;
    };
    constexpr Spot SPOTS[]
        = { { 19, -5, 1.8 }, { 27, -7, 2.0 }, { 34, -3, 1.6 }, { 29, -1, 1.2 }, { 42, -7, 1.3 }, { 15, -1, 1.2 } };

    void spots(Pix& p, int by, const Color& c, bool with_rear)
    {
        // The spot at x 42 sits on the tail, not the trunk. It is recognised by its exact x, so
        // moving it in SPOTS means changing this test too.
        for (const Spot& s : SPOTS)
            if (with_rear || s.x != 42)
                p.disc(s.x, by + s.dy, s.r, c);
    }

    void tail(Pix& p, const std::array<Color, 6>& c, int by, bool lie, int k)
    {
        for (int x = 34; x <= 55; ++x) {
            // u runs from 0 at the root of the tail to 1 at its tip.
            double u = (x - 34) / 21.0;
            // k is weighted by u squared, so it swings the tip while the root stays joined to the
            // body. Standing with by 16, the tip is centred on row 8 for k 0 and on row 12 for k
            // 1.
            double cy = lie ? by + 3 + 4 * u - 3 * u * u + k * u * u : by - 1 - 6 * u + (4 * k - 1) * u * u;
            double hw = 5.5 * (1 - u) + 1;
            // Row y1 is exclusive. At the standing tip with k 0, hw is 1, so y0 is 7 and y1 is 9:
            // row 7 gets the light edge and row 8 the dark one.
            int y0 = round_int(cy - hw), y1 = round_int(cy + hw);
            p.rect(x, y0, 1, y1 - y0, c[Main]);
            p.px(x, y0, c[Light]);
            p.px(x, y1 - 1, c[Dark]);
        }
    }

}

Color dino_col(const Color& accent)
{
    return kit::is_green_accent(accent) ? accent.lerp(Color::hex("c6e24a"), 0.5f) : accent;
}

std::array<Color, 6> pal(const Color& dc)
{
    // The painters read these colours by index, as in c[Main] or c[Belly], so their order must
    // match the values of those constants.
    return { INK, dc.darkened(0.3f), dc, dc.lightened(0.3f), dc.lerp(INK, 0.28f),
        dc.lerp(Color::hex("fff4cf"), 0.62f) };
}

Image disc_img(int r, const Color& c)
{
    Image im(2 * r + 1, 2 * r + 1);
    // The extra 0.6 * r widens the four extremes, which would otherwise be single pixels. For r 3
    // the limit is 10.8, so the offset (3, 1) with 10 is in and (3, 2) with 13 is out.
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if ((x - r) * (x - r) + (y - r) * (y - r) <= r * r + 0.6 * r)
                im.set_pixel(x, y, c);
    return im;
}

Image pad_outline(const Image& src)
{
    // The margin of one pixel on each side gives the outline room where a figure touches its
    // canvas edge. It also shifts the figure by (1, 1), so the 56 x 34 body comes back as 58 x 36.
    Image out(src.width() + 2, src.height() + 2);
    out.blit_rect(src, { 0, 0, src.width(), src.height() }, 1, 1);
    Sprites::_outline(out);
    return out;
}

Image dino_body(const Color& dc, Posture posture, int k)
{
    // Parts are painted from back to front: far legs, tail, trunk, then the near legs. k only
    // reaches the tail.
    const bool lie = posture == Posture::Lying;
    const auto c = pal(dc);
    const int by = lie ? 21 : 16;
    Pix p(56, 34);
    if (!lie)
        for (int lx : { 19, 35 }) {
            // The ink block is one pixel wider on each side and one row longer than the fill above
            // it, which leaves a dark border. These far feet end on row 32, one row above the near
            // ones.
            column_block(p, lx - 1, by + 2, 7, 32, INK);
            column_block(p, lx, by + 2, 5, 31, c[Dark].darkened(0.12f));
        }
    tail(p, c, by, lie, k);
    p.ellipse(26, by, 15.5, 10.5, c[Dark]);
    p.ellipse(25.5, by - 1, 15, 9.5, c[Main]);
    p.ellipse(21, by - 6, 7, 2.4, c[Light]);
    p.ellipse(24, by + 6, 11, 3.4, c[Belly]);
    spots(p, by, c[Spots], true);
    if (lie) {
        for (Vec2 leg : { Vec2 { 13, 30 }, Vec2 { 31, 30.5 } }) {
            p.ellipse(leg.x, leg.y, 6, 3.2, INK);
            p.ellipse(leg.x, leg.y, 5, 2.2, c[Main]);
            // Truncating makes both paws agree: 30 and 30.5 each put the toes on row 31.
            p.px(trunc_int(leg.x) - 4, trunc_int(leg.y) + 1, c[Belly]);
            p.px(trunc_int(leg.x) - 2, trunc_int(leg.y) + 1, c[Belly]);
        }
    } else {
        for (int lx : { 12, 28 }) {
            column_block(p, lx - 1, by + 4, 8, 33, INK);
            column_block(p, lx, by + 4, 6, 31, c[Main]);
            column_block(p, lx + 4, by + 4, 2, 31, c[Dark]);
            for (int toe : { 0, 2, 4 })
                p.px(lx + toe, 31, c[Belly]);
        }
        // The body again over the tops of the near legs.
        p.ellipse(25.5, by + 1, 13.5, 8, c[Main]);
        // The repainted trunk has covered part of these markings, so they go on again. The tail
        // spot lies beyond its right edge, at column 39, and is still there from the first pass.
        p.ellipse(24, by + 6, 11, 3.4, c[Belly]);
        p.ellipse(21, by - 6, 7, 2.4, c[Light]);
        spots(p, by, c[Spots], false);
    }
    return pad_outline(*p.img);
}

Image dino_head(const Color& dc, Head v)
{
    const auto c = pal(dc);
    Pix p(23, 16);
    // Each dark ellipse is a little larger than the main one over it and set lower, so a rim of
    // shade stays visible below.
    p.ellipse(14.5, 8, 7, 5.6, c[Dark]);
    p.ellipse(14, 7.5, 6.4, 5, c[Main]);
    p.ellipse(8, 9.6, 5.6, 4, c[Dark]);
    p.ellipse(8, 9.1, 5.2, 3.5, c[Main]);
    p.ellipse(9.5, 12, 5.5, 1.6, c[Belly]);
    p.ellipse(13, 4.5, 3.5, 1.3, c[Light]);
    for (auto [x, y] : { std::pair { 17, 4 }, { 18, 4 }, { 19, 7 }, { 20, 7 }, { 17, 10 } })
        p.px(x, y, c[Spots]);
    p.px(4, 8, c[Dark].darkened(0.35f));

    if (v == Head::Blink) {
        p.rect(10, 7, 3, 1, INK);
    } else if (v == Head::Happy) {
        p.px(10, 7, INK);
        p.px(11, 6, INK);
        p.px(12, 7, INK);
    } else {
        // The pupil moves one pixel to the right, away from the snout, and the white column is
        // then left on the other side.
        int o = v == Head::Look ? 1 : 0; // glancing back
        p.rect(10, 5, 3, 3, Color::white());
        p.rect(10 + o, 6, 2, 2, INK);
        p.px(10 + o, 6, Color::white());
        p.rect(10, 4, 3, 1, INK);
    }
    p.rect(11, 10, 2, 1, Color::hex("ff8fa8"));

    // The eye and the mouth are chosen separately from the same v. Blink and Look have no mouth of
    // their own and take the closed smile.
    switch (v) {
    case Head::Chew: // with a leaf sticking out in front
        p.rect(3, 11, 5, 3, INK);
        p.rect(4, 12, 3, 1, Color::hex("7a2a36"));
        p.px(1, 12, TONES[3]);
        p.px(2, 12, TONES[3]);
        for (int x : { 0, 1, 2 })
            p.px(x, 13, TONES[2]);
        p.px(1, 14, TONES[0]);
        p.px(2, 14, TONES[0]);
        break;
    case Head::Munch: // a puffed cheek and bits of leaf
        p.px(3, 11, INK);
        p.rect(4, 12, 4, 1, INK);
        p.rect(10, 10, 3, 2, Color::hex("ff8fa8"));
        p.px(2, 12, TONES[2]);
        p.px(3, 13, TONES[0]);
        break;
    case Head::Happy: // an open smile
        p.rect(3, 11, 6, 1, INK);
        p.rect(4, 12, 4, 1, Color::hex("7a2a36"));
        p.rect(5, 13, 2, 1, INK);
        p.px(8, 12, INK);
        break;
    default: // a closed smile
        p.px(3, 11, INK);
        p.rect(4, 12, 4, 1, INK);
        p.px(8, 11, INK);
        break;
    }
    return pad_outline(*p.img);
}

void tri(Pix& p, Vec2 a, Vec2 b, Vec2 c, const Color& col)
{
    // The sign tells on which side of the line from o to u the point v lies.
    auto cross = [](Vec2 o, Vec2 u, Vec2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
    int x0 = int(std::floor(std::min({ a.x, b.x, c.x }))), x1 = int(std::ceil(std::max({ a.x, b.x, c.x })));
    int y0 = int(std::floor(std::min({ a.y, b.y, c.y }))), y1 = int(std::ceil(std::max({ a.y, b.y, c.y })));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Vec2 q { x + 0.5, y + 0.5 };
            double d0 = cross(a, b, q), d1 = cross(b, c, q), d2 = cross(c, a, q);
            // A pixel is outside only if its centre has edges on both sides, so the corners may
            // come in either turning order, and a centre exactly on an edge is painted.
            bool negative = d0 < 0 || d1 < 0 || d2 < 0;
            bool positive = d0 > 0 || d1 > 0 || d2 > 0;
            if (!(negative && positive))
                p.px(x, y, col);
        }
}

Image ptero(int f)
{
    const Color body = Color::hex("ef8f5e"), dark = Color::hex("c8653e"), wing = Color::hex("f6b48a"),
                dark_wing = Color::hex("d98a62");
    Pix p(30, 22);
    // The spread wings come before the body, which covers their roots; the folded wing of frame 2
    // comes after it and lies on top.
    if (f == 0) { // wings up
        tri(p, { 15, 10 }, { 20, 10 }, { 27, 1 }, dark_wing);
        tri(p, { 12, 11 }, { 19, 11 }, { 21, 0 }, wing);
        p.line(12, 10, 20, 1, dark);
    } else if (f == 1) { // wings down
        tri(p, { 15, 12 }, { 20, 12 }, { 27, 20 }, dark_wing);
        tri(p, { 12, 12 }, { 19, 12 }, { 20, 21 }, wing);
        p.line(12, 12, 19, 20, dark);
    }
    p.line(19, 12, 25, 13, dark);
    p.ellipse(16, 11.5, 5, 2.8, dark);
    p.ellipse(15.6, 11, 4.6, 2.3, body);
    p.ellipse(15, 12.5, 3, 1, Color::hex("fbd3a8"));
    if (f == 2) { // perched, wings folded
        p.ellipse(18, 10.5, 4.5, 2.4, dark_wing);
        p.ellipse(17.5, 10, 3.6, 1.5, wing);
        p.rect(14, 14, 1, 3, INK);
        p.rect(17, 14, 1, 3, INK);
    }
    p.disc(9.5, 8.5, 2.8, body);
    p.line(11, 7, 16, 4, body, 2);
    p.px(16, 4, dark);
    p.rect(2, 9, 6, 2, Color::hex("f6d06a"));
    p.rect(1, 10, 2, 1, Color::hex("f6d06a"));
    p.rect(3, 10, 5, 1, Color::hex("d9a43a"));
    p.px(9, 7, INK);
    p.px(9, 6, Color::white());
    p.px(11, 10, Color::hex("ff8fa8"));
    return pad_outline(*p.img);
}

}
