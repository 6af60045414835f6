// The child's bedroom, painted once into the base layer: the wall with its stars and garland,
// the floor and rug, the window with its curtains, the height chart and its marks, the bed and
// the picture frame.

#include "art/sprites.h"
#include "themes/child/child.h"
#include "themes/kit/tick_marks.h"

#include <cmath>

namespace child {
namespace {

    constexpr int S = TimerArt::S;

    void wall(Pix& b)
    {
        // Later pieces cover this sweep and the stars laid over it, so the wall has to be painted
        // first.
        for (int y = 0; y < FLOOR_Y; ++y)
            for (int x = 0; x < S; ++x) {
                // Lighter round the window, darker away from it.
                double d = std::hypot(x - 26, 1.2 * (y - 46)) / 150;
                // Distance is counted from (26, 46) with heights stretched by 1.2. At a threshold
                // of 0 the darker cream begins 63 pixels out (0.42 * 150), at 1 only at 138, so
                // the two colours mix in between instead of meeting at a hard edge.
                b.px(x, y, d > 0.5 * TimerArt::_bayer(x, y) + 0.42 ? Color::hex("f3e0c2") : Color::hex("fbecd4"));
            }
        // Rows 26, 58 and 90 give an odd gy / 16 and start 8 pixels further right, half a pitch,
        // so the stars are staggered. Four pixels make a star; its centre keeps the wall colour.
        for (int gy = 26; gy <= 106; gy += 16) {
            const int shift = (gy / 16) % 2 == 1 ? 8 : 0;
            for (int gx = shift + 2; gx < S; gx += 16)
                for (auto [dx, dy] :
                    { std::pair { 0, -1 }, std::pair { 0, 1 }, std::pair { -1, 0 }, std::pair { 1, 0 } })
                    b.px(gx + dx, gy + dy, Color::hex("f2d7b0"));
        }
    }

    void garland(Pix& b)
    {
        static constexpr std::array<Color, 5> FLAGS = { Color::hex("f28c8c"), Color::hex("ffd36b"),
            Color::hex("8fd3a8"), Color::hex("8fc4f0"), Color::hex("c9a2f0") };
        // The cord is half a sine wave: it hangs at row 6 at both ends and sags to row 12 at x =
        // 72.
        auto cord_y = [](double x) { return round_int(6 + 6 * std::sin(PI * x / 144)); };
        for (int x = 0; x < S; ++x)
            b.px(x, cord_y(x), Color::hex("b58a6a"));
        for (int j = 0; j < 12; ++j) {
            // A flag is seven columns wide, so x + 3 is its middle; the cord's height there places
            // the flag, one row lower so that the cord stays visible.
            const int x = 4 + 12 * j, y = cord_y(x + 3) + 1;
            const Color c = FLAGS[j % FLAGS.size()];
            for (int r = 0; r < 7; ++r)
                b.rect(x + r / 2, y + r, 7 - r, 1, r == 0 ? c.lightened(0.3f) : c);
            b.px(x + 3, y + 6, c.darkened(0.25f));
        }
    }

    void floor(Pix& b)
    {
        b.rect(0, 118, S, 6, Color::hex("fffaf2"));
        b.rect(0, 118, S, 1, Color::hex("e6d6bc"));
        b.rect(0, 123, S, 1, Color::hex("d9c6a6"));
        // The boards are 3, 3, 4, 4 and 5 rows high, deeper towards the viewer. There is one more
        // bound than there are boards because each height is the gap to the next bound.
        static constexpr std::array<int, 6> BOUNDS = { 124, 127, 130, 134, 138, 143 };
        for (int i = 0; i < 5; ++i) {
            const int y0 = BOUNDS[i], h = BOUNDS[i + 1] - y0;
            b.rect(0, y0, S, h, i % 2 == 0 ? Color::hex("dba56c") : Color::hex("d29c62"));
            b.rect(0, y0, S, 1, i == 0 ? Color::hex("a8743e") : Color::hex("efc28a"));
            // Start and spacing of the joints differ from board to board (0 by 50, 37 by 56, 24 by
            // 62), so they do not line up.
            for (int x = (37 * i) % 50; x < S; x += 50 + 6 * i)
                b.rect(x, y0, 1, h, Color::hex("b9844e"));
        }
        b.rect(0, 143, S, 1, Color::hex("b9844e"));
        b.ellipse(62, 134.5, 37, 7.5, Color::hex("7fb6c9"));
        b.ellipse(62, 134, 35, 6.5, Color::hex("a6d6e4"));
        b.ellipse(62, 134, 29, 4.8, Color::hex("f6fbfc"));
        b.ellipse(62, 134, 26, 4.0, Color::hex("a6d6e4"));
        b.ellipse(62, 134, 16, 2.4, Color::hex("c4e6ef"));
        // The child's shadow.
        const Color shade(0.35f, 0.2f, 0.1f, 0.25f);
        // The loops only box in the ellipse of 14 by 2.2 round KX and FLOOR_Y. Their bounds are
        // plain numbers and have to move with those two constants.
        for (int y = 123; y <= 126; ++y)
            for (int x = 50; x <= 79; ++x)
                if (std::hypot((x - KX) / 14.0, (y - FLOOR_Y) / 2.2) < 1 && TimerArt::_bayer(x, y) < 0.7)
                    b.px(x, y, shade);
    }

    void curtains(Pix& b)
    {
        static constexpr Color EDGE = Color::hex("d98a5a");
        for (int y = 19; y <= 79; ++y) {
            // The width dips round row 52: 9 * 0.6 = 5.4 gives 5 columns there, 8 at rows 46 and
            // 58, and 9 far from it. The left curtain keeps its left side fixed and the right one
            // its right side, so both are gathered outwards.
            const int w = round_int(9 * (1 - 0.4 * std::exp(-std::pow((y - 52) / 6.0, 2))));
            for (int side = 0; side < 2; ++side) {
                const int x0 = side == 0 ? 1 : 48 - w;
                b.rect(x0 - 1, y, w + 2, 1, EDGE);
                for (int k = 0; k < w; ++k) {
                    const int f = (k + side) % 4;
                    Color c = f == 0 ? Color::hex("ffe2b8") : f == 2 ? Color::hex("f2b478") : Color::hex("ffcf96");
                    if ((y + 3 * k) % 7 == 0 && f != 2)
                        c = Color::white(); // the fabric's dots
                    b.px(x0 + k, y, c);
                }
            }
        }
        b.rect(1, 79, 9, 1, EDGE);
        b.rect(39, 79, 9, 1, EDGE);
        for (int x : { 2, 42 }) {
            b.rect(x, 50, 6, 4, Color::hex("d9584a"));
            b.rect(x + 1, 51, 4, 1, Color::hex("f58a7a"));
        }
    }

    // The pane gets a flat colour only; sky_img and hills_img make its view as separate images.
    // The curtains come last because they hang over the frame and the pane's edges.
    void window(Pix& b)
    {
        const Color frame = Color::hex("8a5a3a"), paint = Color::hex("fff8ee"), shade = Color::hex("e2d6c4");
        b.rect(2, 17, 48, 2, frame);
        b.disc(2, 18, 2, Color::hex("c48a3a"));
        b.disc(49, 18, 2, Color::hex("c48a3a"));
        b.rect(5, 21, 40, 48, frame);
        b.rect(6, 22, 38, 46, paint);
        b.rect(6, 22, 38, 1, Color::white());
        b.rect(43, 23, 1, 44, shade);
        b.rect(7, 23, 36, 44, Color::hex("c9b8a0"));
        b.rect(2, 68, 46, 5, frame);
        b.rect(3, 68, 44, 3, paint);
        b.rect(3, 70, 44, 1, shade);
        curtains(b);
    }

    void chart(Pix& b)
    {
        // Ink shapes go down first and the face, one pixel smaller, over them, which leaves the
        // outline. The board's ink has the same rows as its face, so no line closes it at the
        // floor.
        b.rect(CH_X - 1, 39, CH_W + 2, 85, INK);
        b.rect(CH_X + 1, CH_TOP + 1, 11, 3, INK);
        b.rect(CH_X + 2, CH_TOP, 9, 1, INK);
        const Color face = Color::hex("fff3dc");
        b.rect(CH_X, 39, CH_W, 85, face);
        b.rect(CH_X + 1, CH_TOP + 2, 11, 2, face);
        b.rect(CH_X + 2, CH_TOP + 1, 9, 1, face);
        b.rect(CH_X, 39, 1, 85, Color::white());
        b.rect(CH_X + CH_W - 1, 39, 1, 85, Color::hex("e8d2ae"));
        // Bands of 16 rows from the floor up; they do not follow the stages.
        static constexpr std::array<Color, 5> BANDS = { Color::hex("ffb3a8"), Color::hex("ffd58a"),
            Color::hex("bfe39a"), Color::hex("9fd3f2"), Color::hex("cdb6f2") };
        for (int i = 0; i < 5; ++i) {
            // Band 0 spans the 16 rows above FLOOR_Y. The last one ends at the fixed row 40
            // instead, just under the board's top row.
            const int y1 = FLOOR_Y - round_int(80.0 * i / 5),
                      y0 = i == 4 ? 40 : FLOOR_Y - round_int(80.0 * (i + 1) / 5);
            b.rect(103, y0, 3, y1 - y0, BANDS[i]);
        }
        b.rect(97, 41, 5, 83, Color::hex("e9d9bd"));
        b.rect(97, 41, 5, 1, Color::hex("d2bd98"));
        b.rect(97, 41, 1, 83, Color::hex("d9c6a4"));
        b.blit(*Sprites::get_img("star"), 96, 27);
    }

    struct Wood {
        Color wood = Color::hex("c98c56"), light = Color::hex("e3ab72"), dark = Color::hex("9a6436");
    };

    // A bedpost: an ink-ringed w x h post lit on its left `edge` columns and shaded on its right
    // ones, with a round knob of radius r on its top row.
    void post(Pix& b, const Wood& w, Rect at, int edge, double knob_x, double r)
    {
        // The strips lie inside the ink ring, so the width must be at least 2 * edge + 2. With x =
        // 134, width 11 and edge 2, columns 135 and 136 are light, 142 and 143 dark.
        b.rect(at.x, at.y, at.w, at.h, INK);
        b.rect(at.x + 1, at.y + 1, at.w - 2, at.h - 2, w.wood);
        b.rect(at.x + 1, at.y + 1, edge, at.h - 2, w.light);
        b.rect(at.x + at.w - 1 - edge, at.y + 1, edge, at.h - 2, w.dark);
        b.disc(knob_x, at.y, r, INK);
        b.disc(knob_x, at.y, r - 1, w.light);
    }

    void bed(Pix& b)
    {
        const Wood w;
        post(b, w, { 134, 76, 11, 56 }, 2, 139.5, 4.5);
        b.px(138, 74, Color::hex("fff0d8"));
        b.rect(110, 97, 25, 22, INK);
        b.rect(111, 98, 24, 20, Color::hex("fff8ee"));
        static constexpr std::array<Color, 4> PATCHES
            = { Color::hex("ffc2b8"), Color::hex("ffe3a0"), Color::hex("bfe8c8"), Color::hex("bcdcf6") };
        for (int y = 100; y <= 117; ++y)
            for (int x = 111; x <= 133; ++x) {
                // Patches are 6 pixels square and take the colour of column plus row, modulo 4:
                // column 1 in row 2 gets the fourth colour. Patches that share a side therefore
                // differ.
                Color c = PATCHES[((x - 111) / 6 + (y - 100) / 6) % 4];
                if ((x - 111) % 6 == 0 || (y - 100) % 6 == 0)
                    c = c.darkened(0.12f);
                b.px(x, y, c);
            }
        b.rect(111, 100, 23, 1, Color::white());
        b.rect(110, 118, 25, 1, INK);
        b.ellipse(128.5, 96, 6, 3.5, INK);
        b.ellipse(128.5, 96, 5, 2.6, Color::white());
        b.rect(125, 97, 7, 1, Color::hex("e6eef4"));
        // The foot post comes after the quilt because it covers the quilt's left end.
        post(b, w, { 108, 92, 6, 40 }, 1, 110.5, 3);
        b.rect(113, 119, 21, 10, Color::hex("5a3e30"));
        b.rect(113, 119, 21, 3, w.wood);
        b.rect(113, 119, 21, 1, w.light);
        b.rect(113, 122, 21, 1, INK);
        for (int y = 123; y <= 128; ++y)
            for (int x = 113; x <= 133; ++x)
                if (TimerArt::_bayer(x, y) < 0.5)
                    b.px(x, y, Color::hex("4a3228"));
        // Both posts end on row 131; this line replaces their lower ink edge with the colour of
        // the floor's joints.
        b.rect(108, 131, 37, 1, Color::hex("b9844e"));
    }

    void picture_frame(Pix& b)
    {
        const Color dark = Color::hex("7a4a2a"), shade = Color::hex("b77c46");
        b.rect(110, 52, 24, 21, dark);
        // The one-pixel moulding leaves an opening of 20 by 17, the size of the photos from
        // baby_photo and family_photo.
        b.rect(111, 53, 22, 19, Color::hex("e0a86a"));
        b.rect(111, 53, 22, 1, Color::hex("f6cc90"));
        b.rect(111, 53, 1, 19, Color::hex("f0c084"));
        b.rect(132, 54, 1, 18, shade);
        b.rect(111, 71, 22, 1, shade);
        b.px(121, 49, dark);
        b.line(121, 49, 113, 52, Color::hex("b58a6a"));
        b.line(122, 49, 130, 52, Color::hex("b58a6a"));
    }

}

// Age is a share of the run. It is clamped, so values below 0 give H0 and those above 1 give H1;
// the result is in whole pixels above the floor.
int height_at(double age)
{
    return round_int(H0 + (H1 - H0) * clamp01(age));
}

// The order matters: the floor goes over the wall, and the chart and the bed over the skirting.
// The finished image is moved out of b, which is not used again.
Image paint_room()
{
    Pix b;
    wall(b);
    garland(b);
    floor(b);
    window(b);
    chart(b);
    bed(b);
    picture_frame(b);
    return std::move(*b.img);
}

// Mark i stands where the top of the child's head is after i steps of the run; the start has
// none, and a mark past the end is left out.
void chart_marks(Pix& b, double total)
{
    kit::each_step(total, [&](double seconds, double step) {
        const double f = seconds / total;
        // The 1.0001 lets the mark at the very end through when the division lands just above 1.
        if (seconds <= 0 || f > 1.0001)
            return;
        const int y = FLOOR_Y - height_at(f);
        if (kit::is_major_mark(seconds, step))
            b.rect(92, y, 6, 1, INK);
        else
            b.rect(94, y, 3, 1, Color::hex("8a7a8f"));
    });
}

}
