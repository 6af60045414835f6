// The hourglass's still scene: a papered wall, the desk with a potted plant and a pile of books,
// and the wooden hourglass with its empty glass; then the sand's texture and the glass's glints.

#include "art/numeric.h"
#include "themes/kit/leafy_scenery.h"
#include "themes/kit/wood_grain.h"
#include "themes/sablier/sablier.h"

#include <cmath>

namespace sablier {

namespace {

    constexpr int S = TimerArt::S;
    const Color WOOD = Color::hex("b5793f");
    const Color WOOD_DARK = Color::hex("85542c");
    const Color WOOD_RING = Color::hex("c98c4f");

    // Dithers from a light pool around (40, 30) to the darker paper: within 0.45 × 120 = 54 pixels
    // all is light, and farther out more and more thresholds are passed. The desk is painted
    // afterwards over the rows from DESK_Y on.
    void wall(Pix& p, const Color& accent)
    {
        const Color light = Color::hex("fbefd9"), paper = Color::hex("f3e2c6");
        for (int y = 0; y < DESK_Y; ++y)
            for (int x = 0; x < S; ++x) {
                const double pool = std::hypot(x - 40.0, y - 30.0) / 120;
                p.px(x, y, pool > 0.45 + 0.6 * TimerArt::_bayer(x, y) ? paper : light);
            }
        const Color motif = light.lerp(accent, 0.22f);
        for (int gy = 0; gy <= 112; gy += 14) {
            // Every second row of motifs is shifted by half the spacing, 7 of 14 pixels, which
            // staggers the pattern.
            const int o = (gy / 14) % 2 == 1 ? 7 : 0;
            for (int gx = o; gx < 151; gx += 14) {
                p.px(gx, gy + 4, motif);
                p.px(gx - 1, gy + 5, motif);
                p.px(gx + 1, gy + 5, motif);
                p.px(gx, gy + 6, motif);
            }
        }
        p.rect(0, 110, S, 1, Color::hex("e6cfae"));
    }

    // Paints the top surface down to row 134 and the front below it. It is the first to draw from
    // the generator, so a change to the number of streaks also shifts the speckles of the sand.
    void desk(Pix& p, Rng& rng)
    {
        p.rect(0, DESK_Y, S, S - DESK_Y, Color::hex("e3ad70"));
        p.rect(0, DESK_Y, S, 1, INK);
        p.rect(0, DESK_Y + 1, S, 1, Color::hex("f2c48a"));
        kit::wood_grain(p, rng,
            { .streaks = 18, .top = 119, .bottom = 131, .shortest = 8, .longest = 26, .col = Color::hex("d39a5c") });
        p.rect(0, 133, S, 1, Color::hex("f2c48a"));
        p.rect(0, 134, S, 1, INK);
        p.rect(0, 135, S, 9, Color::hex("b67a42"));
        p.rect(0, 135, S, 1, Color::hex("cf9150"));
        for (int x : { 10, 44, 78, 112 })
            p.rect(x, 137, 14, 1, Color::hex("9c6534"));

        // The hourglass's shadow, an ellipse about column 75, three right of the glass's axis, so
        // it shows farther out on the right of the base. The dither leaves gaps in it, and the
        // base and feet painted later hide its middle.
        const Color shadow = Color(0.35f, 0.18f, 0.08f, 0.3f);
        for (int y = 121; y <= 128; ++y)
            for (int x = 14; x <= 131; ++x) {
                const double u = (x + 0.5 - 75) / 56, v = (y + 0.5 - 124.5) / 4;
                if (u * u + v * v <= 1 && TimerArt::_bayer(x, y) < 0.75)
                    p.px(x, y, shadow);
            }
    }

    // Painted in overlapping order: the leaves cover the stems' tips and the pot's rim covers
    // their common foot at (17, 30). The caller adds the ink outline around the finished shape.
    Image _plant()
    {
        Pix p(34, 46);
        const Color stem = Color::hex("3d8a3d");
        for (Vec2 tip : { Vec2 { 9, 12 }, Vec2 { 25, 10 }, Vec2 { 17, 6 }, Vec2 { 5, 22 }, Vec2 { 29, 21 } })
            p.line(17, 30, int(tip.x), int(tip.y), stem);
        struct Leaf {
            int x, y;
            double r;
        };
        for (Leaf l :
            { Leaf { 8, 11, 5 }, Leaf { 26, 9, 5 }, Leaf { 17, 5, 4.5 }, Leaf { 5, 21, 4.5 }, Leaf { 29, 20, 4.5 } }) {
            p.ellipse(l.x, l.y, l.r, 0.8 * l.r, Color::hex("5cb85c"));
            p.ellipse(l.x - 1, l.y - 1, 0.55 * l.r, 0.4 * l.r, Color::hex("8fdc6a"));
            p.px(l.x, l.y, stem);
            p.px(l.x + 1, l.y + 1, stem);
        }
        for (int y = 30; y <= 44; ++y) {
            // Integer division narrows the pot by one pixel a side every four rows, from 18 pixels
            // wide at row 30 to 12 at row 44.
            const int hw = 9 - (y - 30) / 4;
            p.rect(17 - hw, y, 2 * hw, 1, Color::hex("d26a43"));
            p.rect(17 - hw, y, 2, 1, Color::hex("ee8c5e"));
            p.rect(17 + hw - 3, y, 3, 1, Color::hex("a84a2c"));
        }
        p.rect(6, 28, 22, 5, Color::hex("e07a4e"));
        p.rect(6, 28, 22, 1, Color::hex("f6a272"));
        p.rect(24, 28, 4, 5, Color::hex("b4532f"));
        p.rect(6, 32, 22, 1, Color::hex("a84a2c"));
        // The move is needed to avoid a copy, since *p.img is not a local variable that a return
        // would move by itself.
        return std::move(*p.img);
    }

    // The three books touch without gaps: green on rows 5 to 10, yellow on 11 to 17, blue on 18 to
    // 24. A new height must be carried into the positions of the books above, and the heart sits
    // on the yellow one.
    Image _books()
    {
        Pix p(28, 26);
        struct Book {
            int x, y, w, h;
            Color c;
        };
        const Book blue { 1, 18, 26, 7, Color::hex("4f8fd6") };
        const Book yellow { 3, 11, 22, 7, Color::hex("f2b84b") };
        const Book green { 0, 5, 25, 6, Color::hex("7cc46a") };
        for (const Book& b : { blue, yellow, green }) {
            p.rect(b.x, b.y, b.w, b.h, b.c);
            p.rect(b.x, b.y, b.w, 1, b.c.lightened(0.3f));
            p.rect(b.x, b.y + b.h - 1, b.w, 1, b.c.darkened(0.3f));
            for (int sx : { b.x + 3, b.x + 6 })
                p.rect(sx, b.y + 2, 1, b.h - 3, b.c.darkened(0.2f));
            p.rect(b.x + b.w - 3, b.y + 1, 3, b.h - 2, Color::hex("fbf3e4"));
            for (int ly : { b.y + 2, b.y + b.h - 3 })
                p.rect(b.x + b.w - 3, ly, 3, 1, Color::hex("e2d6bf"));
        }
        const Color heart = Color::hex("ef4b6c");
        p.px(12, 13, heart);
        p.px(14, 13, heart);
        p.rect(12, 14, 3, 1, heart);
        p.px(13, 15, heart);
        // The outline added by desk_scene runs around the whole pile, so the lines between books
        // are inked here, over the light top edges of the lower two.
        for (const Book& b : { blue, yellow })
            p.rect(b.x, b.y, b.w, 1, INK);
        return std::move(*p.img);
    }

    // Reads the rows above and below each one, so the range must stay inside the table. The fill
    // is mixed into the wall already painted, hence the call after wall().
    void glass(Pix& p, const Widths& nhs)
    {
        for (int y = 18; y <= BOT_Y; ++y) {
            const int n = nhs[y];
            const int m = std::max({ nhs[y - 1], n, nhs[y + 1] });
            if (n > 0) {
                p.px(CX - 1 - n, y, INK);
                p.px(CX + n, y, INK);
            }
            // Where a neighbouring row is wider, ink fills the step so the outline has no holes.
            // With n = 10 beside 13, the right side gets columns 82 to 84. On a row of width 0
            // next to the bulb, the two bars meet and close the glass.
            if (n < m) {
                p.rect(CX - m, y, m - n, 1, INK);
                p.rect(CX + n, y, m - n, 1, INK);
            }
            for (int x = CX - n; x < CX + n; ++x) {
                // The darker strips are 2 columns on the left and 6 on the right, so rows with a
                // half-width of 4 or less are all edge.
                const bool edge = x < CX - n + 2 || x >= CX + n - 6;
                kit::mix_pixel(*p.img, x, y, Color::hex(edge ? "d3eaf6" : "e4f4fc"), 0.6f);
            }
        }
    }

    // Each collar spans 30 columns on either side of the axis and covers the rows where the glass
    // closes at top and bottom.
    void collars(Pix& p)
    {
        for (int y : { 18, 109 }) {
            p.rect(42, y, 60, 5, INK);
            p.rect(43, y + 1, 58, 3, Color::hex("9c6534"));
            p.rect(43, y + 1, 58, 1, WOOD_RING);
        }
    }

    // x is the left column of the 6-pixel shaft; the ink takes one more on each side and the rings
    // stand out by another. The light falls from the left, as on the rest of the frame.
    void _post(Pix& p, int x)
    {
        p.rect(x - 1, 18, 8, 96, INK);
        p.rect(x, 18, 6, 96, WOOD);
        p.rect(x, 18, 2, 96, Color::hex("dca062"));
        p.rect(x + 4, 18, 2, 96, WOOD_DARK);
        for (int yy : { 23, 63, 107 }) {
            p.rect(x - 2, yy - 1, 10, 5, INK);
            p.rect(x - 1, yy, 8, 3, WOOD_RING);
            p.rect(x - 1, yy, 8, 1, Color::hex("e8b070"));
            p.rect(x + 5, yy, 2, 3, WOOD_DARK);
        }
    }

    // The rectangle is the wood itself; its ink lies one pixel outside.
    void _wood(Pix& p, int x, int y, int w, int h)
    {
        p.rect(x - 1, y - 1, w + 2, h + 2, INK);
        p.rect(x, y, w, h, WOOD);
        p.rect(x, y, w, 2, Color::hex("e0a466"));
        p.rect(x, y + 2, w, 1, WOOD_RING);
        p.rect(x, y + h - 2, w, 2, Color::hex("7e4f2a"));
        p.rect(x, y, 1, h - 2, Color::hex("d9995a"));
        const Color grain = Color::hex("a06a36");
        // The limit keeps the longest dash, 6 pixels, inside the plank. The two rows step by 13
        // and 17 so that their dashes do not line up.
        for (int gx = x + 6; gx < x + w - 6; gx += 13)
            p.rect(gx, y + 4, 6, 1, grain);
        for (int gx = x + 12; gx < x + w - 6; gx += 17)
            p.rect(gx, y + h - 4, 4, 1, grain);
    }

    void finials(Pix& p)
    {
        // The columns are the middles of the two posts, 31 + 3 and 107 + 3.
        for (int kx : { 34, 110 }) {
            p.disc(kx, 5.5, 4.2, INK);
            p.disc(kx, 5.5, 3.2, WOOD);
            p.disc(kx - 0.7, 4.8, 2.0, Color::hex("dca062"));
            p.px(kx - 2, 3, Color::hex("f2c48a"));
            p.line(kx - 3, 8, kx + 2, 8, INK);
        }
    }

    void feet(Pix& p)
    {
        for (int x : { 30, 108 }) {
            // Row 124 is the bottom outline of the base plank. The wood of the foot overwrites it,
            // which joins the two, so the feet must be painted after the plank.
            p.rect(x - 1, 124, 8, 4, INK);
            p.rect(x, 124, 6, 3, WOOD_DARK);
            p.rect(x, 124, 2, 2, WOOD);
        }
    }

}

// The order is the depth: the wall, the desk, the plant and books, the glass, then the wood around
// it. The planks come after the posts because their outlines, rows 18 and 113, cover the posts'
// ends.
Image desk_scene(const Color& accent, const Widths& nhs, Rng& rng)
{
    Pix p(S, S);
    wall(p, accent);
    desk(p, rng);
    p.outlined(_plant(), 1, 77, INK);
    p.outlined(_books(), 115, 91, INK);
    glass(p, nhs);
    collars(p);
    _post(p, 31);
    _post(p, 107);
    _wood(p, 26, 8, 92, 10);
    finials(p);
    _wood(p, 24, 114, 96, 10);
    feet(p);
    return std::move(*p.img);
}

// The texture fills both bulbs in place, and the painting copies pixels from the same coordinates,
// so the speckles stay still while the levels move. One number is drawn per interior pixel, so a
// change of the widths changes the speckles too.
Image sand_texture(const Color& accent, const Widths& nhs, Rng& rng)
{
    Image im(S, S);
    const Color light = accent.lightened(0.28f), shade = accent.darkened(0.22f);
    const Color deep = accent.darkened(0.38f), bright = light.lightened(0.18f);
    for (int y = TOP_Y; y < BOT_Y; ++y) {
        const int n = nhs[y];
        for (int x = CX - n; x < CX + n; ++x) {
            // Shade wins where the strips overlap: at the neck, with a half-width of 2, all four
            // columns are shade.
            const bool is_shade = x >= CX + n - 4, is_light = !is_shade && x < CX - n + 3;
            Color c = is_shade ? shade : is_light ? light : accent;
            // About 5 % of the pixels turn darker and 6 % lighter. Inside the strips a speck goes
            // one tone further, as shade on shade or light on light would not show.
            const double r = rng.unit();
            if (r < 0.05)
                c = is_shade ? deep : shade;
            else if (r < 0.11)
                c = is_light ? bright : light;
            im.set_pixel(x, y, c);
        }
    }
    return im;
}

// Kept apart from the scene because it has to be laid over sand that changes each frame.
Image glass_overlay(const Widths& nhs)
{
    Pix p(S, S);
    const Color white = Color::white();
    for (int y = TOP_Y; y < BOT_Y; ++y) {
        const int n = nhs[y];
        // On a closed row the edge pixels would fall on the axis.
        if (n <= 0)
            continue;
        p.px(CX - n, y, white.with_alpha(0.45f));
        p.px(CX - 1 + n, y, Color(0.45f, 0.6f, 0.75f, 0.35f));
        if (n >= 6)
            p.rect(CX - 4 + n, y, 3, 1, Color(0.55f, 0.7f, 0.85f, 0.16f));
        const double from_neck = std::abs(y + 0.5 - NECK);
        // Leaves the glint out near the neck and the ends: it runs on rows 24 to 56 and 75 to 107,
        // where the glass is wide enough.
        if (n >= 9 && from_neck > 9 && from_neck < 42)
            p.rect(CX + 3 - n, y, 2, 1, white.with_alpha(0.55f));
        if (n >= 12 && ((y >= 24 && y <= 30) || (y >= 83 && y <= 87)))
            p.px(CX - 5 + n, y, white.with_alpha(0.6f));
    }
    return std::move(*p.img);
}

}
