// The child's figure, painted at any height from the baby to the teenager: the seated baby with
// its rattle arm, or the standing child with legs, shoes, torso, neckline and arms in one of
// four poses, the head with its hair, eyes and mouth, and the teenager's headphones. The whole
// figure is ringed with ink at the end.

#include "art/sprites.h"
#include "themes/child/child.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace child {
namespace {

    // The mood sets the mouth and also the eyes: Open turns them into arches and Read lowers them
    // by a row.
    enum class Mood { O, Smile, Open, Read };

    // Skin and hair are fixed, whereas the shirt and trousers have no colour of their own until
    // palette_for fills them in. The endings `_l` and `_d` mark the lit and the shaded tone.
    struct Colours {
        Color skin = Color::hex("f7c9a3"), skin_d = Color::hex("e7a982");
        Color hair = Color::hex("7a4528"), hair_l = Color::hex("9c6236");
        Color shirt, shirt_l, shirt_d;
        Color trousers, trousers_l, trousers_d;
    };

    Colours palette_for(const Color& accent)
    {
        Colours pal;
        pal.shirt = accent;
        pal.shirt_l = accent.lightened(0.22f);
        pal.shirt_d = accent.darkened(0.2f);
        const float h = accent.hue();
        // The usual trousers are blue, with a hue near 0.61. An accent between 0.5 and 0.75 would
        // make the shirt blue as well, so it gets brown trousers to keep the two apart.
        pal.trousers = h > 0.5f && h < 0.75f ? Color::hex("6b5a4a") : Color::hex("41609e");
        pal.trousers_l = pal.trousers.lightened(0.18f);
        pal.trousers_d = pal.trousers.darkened(0.25f);
        return pal;
    }

    // The sizes that follow the height: a runs from 0 (24 pixels) to 1 (80 pixels).
    struct Build {
        // Everything below is derived from the height and the stage, in image coordinates where
        // `top` is the head's first row.
        int H, stage;
        int c0 = KID_X, top = M;
        double a; // growth, 0 to 1
        int hw, hh, k, aw;
        Build(int height, int stage_)
            : H(height)
            , stage(stage_)
        {
            // Must come before `hh` and `k`, which use it. At 80 pixels it is 1, giving a head 15
            // rows high and a half-body of 7; at 24 pixels they are 12 and 5.
            a = (H - H0) / double(H1 - H0);
            // Both widths are odd, so the head has a true middle column at c0.
            hw = stage <= 2 ? 13 : 15;
            hh = round_int(12 + 3 * a);
            k = round_int(5 + 2 * a);
            aw = stage == 0 ? 2 : 3;
        }
        // The last row of the image, since the figure stands on its lower edge: row 39 for a
        // height of 24.
        int lowest() const { return H + M - 1; }
    };

    // A row of a body part: the shirt with its lit left pixel and two shaded right pixels.
    void shirt_row(Pix& p, int y, int x0, int x1, const Colours& pal)
    {
        // Both ends are included. From c0 - 5 to c0 + 5 the row has 11 pixels: one lit, eight
        // plain and two shaded.
        p.rect(x0, y, x1 - x0 + 1, 1, pal.shirt);
        p.px(x0, y, pal.shirt_l);
        p.rect(x1 - 1, y, 2, 1, pal.shirt_d);
    }

    // Serves the baby and the standing child alike. The ears go first so that the face covers
    // their inner side, then come hair, eyes, cheeks and mouth, each over what is already there.
    void head(Pix& p, const Build& b, const KidLook& kid, Mood mood, const Colours& pal)
    {
        const int c0 = b.c0, top = b.top, hw = b.hw, hh = b.hh, half = hw / 2;
        const double cxf = c0 + 0.5, cyf = top + hh / 2.0 + 0.5;
        // The eye row, on which the ears, cheeks, nose and mouth also depend: 7 rows below the top
        // for a head of 12, 9 for one of 15.
        const int ey = top + round_int(0.58 * hh);
        p.rect(c0 - half - 1, ey - 1, 2, 3, pal.skin_d);
        p.rect(c0 + half, ey - 1, 2, 3, pal.skin_d);
        p.ellipse(cxf, cyf, hw / 2.0, hh / 2.0, pal.skin);
        p.rect(c0 + half - 1, ey + 1, 1, 2, pal.skin_d);

        // A cap of hair: the rows of an ellipse a little wider than the face.
        auto cap_rows = [&](int from, int to, double grow_x, double grow_y) {
            for (int y = from; y <= to; ++y) {
                const double u = (y + 0.5 - cyf) / (hh / 2.0 + grow_y);
                // Half the ellipse's width on this row. A row beyond the ellipse would put a
                // negative number under the root: with `hh` 15 and `grow_y` 0.6, row top - 1 has u
                // = -8.5 / 8.1, about -1.05. The max turns that into a width of 0.
                const double w = std::sqrt(std::max(0.0, 1 - u * u)) * (hw / 2.0 + grow_x);
                p.rect(round_int(cxf - w), y, round_int(2 * w), 1, pal.hair);
            }
        };
        if (b.stage == 0) {
            p.rect(c0 - 1, top, 4, 1, pal.hair);
            // The tuft rises into the free rows above `top`, so it doesn't count in the child's
            // height.
            p.px(c0, top - 1, pal.hair);
            p.px(c0 + 1, top - 2, pal.hair);
            p.px(c0 + 2, top - 2, pal.hair);
        } else if (b.stage <= 3) {
            const int cap = int(hh * (b.stage == 1 ? 0.32 : 0.38));
            cap_rows(top - 1, top + cap - 1, 0.6, 0.6);
            const int reach = hw == 13 ? 5 : 6;
            // Every other pixel under the cap, from -5 to 5 or -6 to 6, which gives the fringe a
            // ragged edge.
            for (int dx = -reach; dx <= reach; dx += 2)
                p.px(c0 + dx, top + cap, pal.hair);
            // The side locks grow with the stage: 4, 5 and 6 rows at stages 1, 2 and 3.
            p.rect(c0 - half, top + cap - 1, 1, 3 + b.stage, pal.hair);
            p.rect(c0 + half, top + cap - 1, 1, 3 + b.stage, pal.hair);
            p.rect(c0 - 3, top, 3, 1, pal.hair_l);
            p.px(c0 - 4, top + 1, pal.hair_l);
        } else {
            const int cap = int(0.4 * hh);
            cap_rows(top - 2, top + cap - 1, 1, 1.2);
            static constexpr std::array<int, 5> WIDE = { 3, 3, 2, 2, 1 }, HIGH = { 3, 2, 2, 1, 1 };
            // Clumps begin two columns apart and get narrower and shorter to the right, so the
            // first ones overlap and the fringe looks swept to one side.
            for (int i = 0; i < 5; ++i)
                p.rect(c0 - 3 + 2 * i, top + cap, WIDE[i], HIGH[i], pal.hair);
            p.rect(c0 - half - 1, top + cap - 2, 2, 6, pal.hair);
            p.rect(c0 + half, top + cap - 2, 2, 6, pal.hair);
            p.rect(c0 - 4, top - 1, 4, 1, pal.hair_l);
            p.rect(c0 - 5, top, 2, 1, pal.hair_l);
        }

        const int ex = hw == 13 ? 3 : 4;
        for (int side : { -1, 1 }) {
            const int x = c0 + side * ex + kid.look;
            const bool left = side < 0;
            // Tested before the mood, so a blink closes the eyes even in a cheer.
            if (kid.blink) {
                p.rect(left ? x - 1 : x, ey, 2, 1, Color::hex("8a4a3a"));
            } else if (mood == Mood::Open) {
                p.px(x - 1, ey, INK);
                p.px(x, ey - 1, INK);
                p.px(x + 1, ey, INK);
            } else {
                const int ty = ey - 1 + (mood == Mood::Read ? 1 : 0);
                p.rect(x, ty, 1, 2, INK);
                if (hw == 15) {
                    // The right eye grows inwards to the left and the left eye to the right. With
                    // no shift they fill c0 - 4 and c0 - 3, c0 + 3 and c0 + 4, mirrored about c0,
                    // while the glint stays top left in both.
                    const int bx = left ? x : x - 1;
                    p.rect(bx, ty, 2, 2, INK);
                    p.px(bx, ty, Color::white());
                } else {
                    p.px(x, ty, Color::hex("5a4a6a"));
                }
            }
            if (b.stage >= 3 && mood != Mood::Open)
                p.rect(left ? x - 1 : x, ey - 3, 2, 1, pal.hair);
        }
        p.rect(c0 - ex - 2, ey + 2, 2, 1, Color::hex("f4a0a0"));
        p.rect(c0 + ex + 1, ey + 2, 2, 1, Color::hex("f4a0a0"));

        // A taller head leaves room to set the mouth one row lower.
        const int my = ey + 3 + (hh >= 14 ? 1 : 0);
        const Color lips = Color::hex("b3474a");
        switch (mood) {
        case Mood::O:
            p.rect(c0, my, 2, 2, lips);
            break;
        case Mood::Open:
            p.rect(c0 - 1, my, 4, 2, lips);
            p.rect(c0, my + 1, 2, 1, Color::hex("f28a8a"));
            // Goes over the upper row of the lips as teeth, so it has to follow the block of lip
            // colour.
            p.rect(c0 - 1, my, 4, 1, Color::white());
            break;
        case Mood::Read:
            p.rect(c0, my, 2, 1, lips);
            break;
        case Mood::Smile:
            p.rect(c0, my, 2, 1, lips);
            p.px(c0 - 1, my - 1, lips);
            p.px(c0 + 2, my - 1, lips);
            break;
        }
        // The nose moves only for a look to the left; 0 and +1 share the same column.
        if (b.stage >= 2)
            p.px(kid.look == -1 ? c0 : c0 + 1, ey + 1, pal.skin_d);
    }

    // The seated baby; returns the point of the hand that holds the rattle.
    std::pair<int, int> baby(Pix& p, const Build& b, const KidLook& kid, const Colours& pal)
    {
        // The body starts on the head's last row, so the two overlap and leave no gap. At H = 24
        // it covers rows 27 to 39.
        const int c0 = b.c0, k = b.k, y0 = b.top + b.hh - 1, rows = b.lowest() - y0 + 1;
        for (int y = y0; y <= b.lowest(); ++y) {
            const double u = double(y - y0) / std::max(rows - 1, 1);
            // The root widens the body quickly below the neck and slowly further down: with k = 5,
            // a quarter of the way gives 6.25, so 6. The last row loses a pixel on each side to
            // round the seat. The max above avoids a division by zero for a body of one row.
            const int w = round_int(k + 2.5 * std::sqrt(u)) - (y == b.lowest() ? 1 : 0);
            shirt_row(p, y, c0 - w, c0 + w, pal);
        }
        p.px(c0, y0 + 3, Color::white());
        p.px(c0, y0 + 6, Color::white());
        // The feet mirror each other about c0 + 0.5, the middle of the centre column, hence -1.5
        // on one side and +2.5 on the other.
        p.ellipse(c0 - k - 1.5, b.H + 14, 3.2, 2, pal.skin);
        p.ellipse(c0 + k + 2.5, b.H + 14, 3.2, 2, pal.skin);
        p.px(c0 - k - 4, b.H + 13, pal.skin_d);
        p.px(c0 + k + 5, b.H + 13, pal.skin_d);

        const int sy = y0 + 2;
        std::pair<int, int> hand;
        // Frame 0 holds the arm down and frame 1 lifts it, raising the hand by 11 rows. The point
        // returned must move with the painted hand, because draw_toy hangs the rattle on it.
        if (kid.frame == 0) {
            p.line(c0 - k - 1, sy, c0 - k - 3, sy + 4, pal.shirt, 2);
            p.disc(c0 - k - 2.5, sy + 5.5, 1.8, pal.skin);
            hand = { c0 - k - 3, sy + 5 };
        } else {
            p.line(c0 - k - 1, sy, c0 - k - 4, sy - 5, pal.shirt, 2);
            p.disc(c0 - k - 3.5, sy - 5.5, 1.8, pal.skin);
            hand = { c0 - k - 4, sy - 6 };
        }
        p.rect(c0 + k + 1, sy, 2, 5, pal.shirt);
        p.disc(c0 + k + 2, sy + 6, 1.7, pal.skin);
        // Last, so that the chin covers the top of the body.
        head(p, b, kid, kid.frame == 1 ? Mood::O : Mood::Smile, pal);
        return hand;
    }

    // Splits the height into head, neck, torso and legs, worked out once so that legs, torso, arms
    // and book agree on the joints.
    struct Standing {
        int n, L, y0, tt, ly, lw, sh;
        Standing(const Build& b)
        {
            // One row of neck from stage 3 on; the test in torso that paints it has to match.
            n = b.stage >= 3 ? 1 : 0;
            // Legs take 24% of the height at the smallest size and 45% at the largest, so the
            // child grows lankier.
            L = round_int(b.H * (0.24 + 0.21 * b.a));
            y0 = b.top + b.hh + n;
            // The torso takes what is left, so rounding elsewhere can't change the total. At 80
            // pixels in stage 4: 15 of head, 1 of neck, 36 of legs and 28 of torso; the legs then
            // fill rows 60 to 95, down to the lowest one.
            tt = b.H - b.hh - n - L;
            ly = y0 + tt;
            lw = b.k - 1;
            sh = b.stage == 4 ? 3 : 2;
        }
    };

    void legs(Pix& p, const Build& b, const Standing& s, const Color& accent, const Colours& pal)
    {
        const int c0 = b.c0, lw = s.lw;
        // Column c0 stays empty between the legs.
        for (int x : { c0 - lw, c0 + 1 }) {
            p.rect(x, s.ly, lw, s.L, pal.trousers);
            if (b.stage == 1) {
                // Skin replaces the trousers below the third row, and the darker row under the hem
                // serves as its shadow.
                p.rect(x, s.ly + 3, lw, s.L - 3, pal.skin); // shorts
                p.rect(x, s.ly + 3, lw, 1, pal.skin_d);
            } else {
                p.rect(x, s.ly + s.L - s.sh - 1, lw, 1, pal.trousers_d);
            }
        }
        if (b.stage >= 2) {
            p.rect(c0 - lw, s.ly, 1, s.L - s.sh - 1, pal.trousers_l);
            p.rect(c0 + lw, s.ly, 1, s.L - s.sh - 1, pal.trousers_d);
        }
        Color shoe = Color::hex("f4f1ec"), sole = Color::hex("a89a92");
        if (b.stage == 1) {
            const float h = accent.hue();
            // Red shoes, unless the accent is itself red. Hue wraps around at 1, so red lies at
            // both ends of the scale: 0.02 and 0.97 both get yellow shoes.
            shoe = h < 0.06f || h > 0.93f ? Color::hex("f2c94c") : Color::hex("e8433f");
            sole = shoe.darkened(0.3f);
        }
        const int top_row = b.lowest() - s.sh + 1;
        // Each shoe is a pixel wider than its leg, on the outer side, and the gap at c0 remains.
        for (int x : { c0 - lw - 1, c0 + 1 }) {
            p.rect(x, top_row, lw + 1, s.sh, shoe);
            p.rect(x, b.lowest(), lw + 1, 1, sole);
        }
        p.px(c0 - lw - 1, top_row, shoe.lightened(0.3f));
        p.px(c0 + 1 + lw - 1, top_row, shoe.lightened(0.3f));
        // Closes the gap between the legs over the first two rows to form the hips.
        p.rect(c0 - lw, s.ly, 2 * lw + 1, 2, pal.trousers);
    }

    void torso(Pix& p, const Build& b, const Standing& s, const Colours& pal)
    {
        const int c0 = b.c0, k = b.k, y0 = s.y0, ly = s.ly;
        for (int y = y0; y < ly; ++y) {
            // The first row is a pixel narrower on each side, which rounds the shoulders.
            const int w = y == y0 ? k - 1 : k;
            shirt_row(p, y, c0 - w, c0 + w, pal);
        }
        p.rect(c0 - k, ly - 1, 2 * k + 1, 1, pal.shirt_d);
        const Color cream = Color::hex("fff6e8");
        if (b.stage <= 3) {
            p.rect(c0 - 2, y0, 5, 1, pal.skin);
            p.rect(c0 - 1, y0 + 1, 3, 1, pal.skin);
        }
        if (b.stage == 2 || b.stage == 3) {
            const int sy = y0 + int(0.45 * s.tt);
            p.px(c0, sy - 1, cream);
            p.rect(c0 - 1, sy, 3, 1, cream);
            p.px(c0 - 1, sy + 1, cream);
            p.px(c0 + 1, sy + 1, cream);
        }
        if (b.stage == 4) {
            // The teenager's top is layered: a dark collar with a lighter edge and a bit of skin
            // over it, then two cords and a pocket.
            p.rect(c0 - 4, y0, 9, 2, pal.shirt_d);
            p.rect(c0 - 3, y0, 7, 1, pal.shirt_l);
            p.rect(c0 - 1, y0 + 1, 3, 1, pal.skin);
            p.rect(c0 - 2, y0 + 2, 1, 4, cream);
            p.rect(c0 + 2, y0 + 2, 1, 4, cream);
            p.rect(c0 - 4, ly - 6, 9, 4, pal.shirt_d);
            p.rect(c0 - 3, ly - 6, 7, 1, pal.shirt);
        }
        // This is the row that Standing reserves with `n`. Without that row, the paint would fall
        // on the head.
        if (b.stage >= 3)
            p.rect(c0 - 1, y0 - 1, 3, 1, pal.skin_d);
    }

    enum class Arm { Hanging, Reading, Raised };

    // `side` is -1 for the arm on the left of the image and 1 for the other. The forms share the
    // shoulder row `y0`, but each finds its own hand position.
    void arm(Pix& p, const Build& b, const Standing& s, int side, Arm form, const KidLook& kid, const Colours& pal)
    {
        const int c0 = b.c0, k = b.k, aw = b.aw, y0 = s.y0;
        const bool left = side < 0;
        // Leaves one empty column beside the torso, so that the outline can separate arm and body.
        // With k = 7 and a width of 3, the left arm fills columns 10 to 12 and the torso starts at
        // 14.
        const int xa = left ? c0 - k - 1 - aw : c0 + k + 2;
        // Arms lengthen with the torso and a little with the legs, but reach at most 6 rows more
        // than the torso's height. For the tallest teenager: 28 * 0.95 + 36 * 0.12 = 30.9, so 31,
        // under the limit of 34.
        const int al = std::min(round_int(s.tt * (0.78 + 0.17 * b.a) + 0.12 * s.L), s.tt + 6);
        const int sleeve = b.stage == 4 ? al : int(0.45 * al);
        switch (form) {
        case Arm::Hanging:
            p.rect(xa, y0 + 1, aw, al, pal.shirt);
            // Bridges the empty column over two rows, joining the arm to the shoulder.
            p.rect(left ? xa + 1 : xa - 1, y0, aw, 2, pal.shirt);
            p.rect(left ? xa + aw - 1 : xa, y0 + 1, 1, al, left ? pal.shirt_l : pal.shirt_d);
            if (b.stage <= 3) {
                p.rect(xa, y0 + 1 + sleeve, aw, al - sleeve, pal.skin);
                p.rect(xa, y0 + 1 + sleeve, aw, 1, pal.skin_d);
            }
            p.rect(xa, y0 + al - 1, aw, 3, pal.skin);
            // Erases the outer lower corner of the hand. It has to happen before the outline is
            // drawn, so that the ring follows the rounded shape.
            p.img->set_pixel(left ? xa : xa + aw - 1, y0 + al + 1, Color::transparent());
            break;
        case Arm::Reading: {
            // The same 55% of the torso as in `book`, which starts 5 rows higher. Change both
            // together, or the hands leave the book.
            const int ey = y0 + int(0.55 * s.tt);
            p.rect(xa, y0 + 1, aw, ey - y0, pal.shirt);
            p.rect(left ? xa + aw : xa - aw + 1, y0, aw, 2, pal.shirt);
            // The forearm runs inwards and stops at c0 - 4 or c0 + 3, within the book's width, so
            // the book painted afterwards hides its end.
            const int x0 = left ? xa : c0 + 3, x1 = left ? c0 - 4 : xa + aw - 1;
            p.rect(x0, ey - 1, x1 - x0 + 1, 3, pal.skin);
            break;
        }
        case Arm::Raised: {
            const int sx0 = left ? c0 - k - 1 : c0 + k + 1;
            const bool cheer = kid.pose == Pose::Cheer;
            // A cheer throws each hand 5 pixels outwards. The other formula is for the wave and
            // always goes left, which works because paint_kid raises only the left arm for that
            // pose; frame 1 moves the hand 2 pixels out and 1 down.
            const int hx = cheer ? sx0 + 5 * side : sx0 - 4 - 2 * kid.frame;
            const int hy = b.top - 3 + (cheer ? 0 : kid.frame);
            p.rect(left ? sx0 - 2 : sx0, y0 + 1, 3, 3, pal.shirt);
            p.line(left ? sx0 : sx0 - aw + 1, y0 + 1, hx - 1, hy + 3, pal.shirt, aw);
            p.disc(hx + 0.5, hy + 2.5, 2, pal.skin);
            break;
        }
        }
    }

    void book(Pix& p, const Build& b, const Standing& s, int frame)
    {
        const int c0 = b.c0, by = s.y0 + int(0.55 * s.tt) - 5;
        const Color page = Color::hex("fffaf0"), text = Color::hex("c8bca8");
        p.rect(c0 - 7, by, 15, 9, Color::hex("3d6eb8"));
        p.rect(c0 - 6, by + 1, 6, 7, page);
        p.rect(c0 + 1, by + 1, 6, 7, Color::hex("f2ead8"));
        p.rect(c0, by, 1, 9, Color::hex("2a4a80"));
        for (int row : { 2, 4, 6 }) {
            p.rect(c0 - 5, by + row, 4, 1, text);
            // In frame 1 the last line on the right is a pixel shorter, and the strokes below lift
            // a page as if it were being turned.
            p.rect(c0 + 2, by + row, frame == 1 && row == 6 ? 3 : 4, 1, text);
        }
        if (frame == 1) {
            p.line(c0 + 1, by + 1, c0 + 4, by - 2, page);
            p.line(c0 + 2, by + 1, c0 + 5, by - 2, page);
        }
    }

    void headphones(Pix& p, const Build& b, const Colours& pal)
    {
        const int c0 = b.c0, top = b.top, hh = b.hh;
        for (int i = 0; i <= 14; ++i) {
            // From pi to 2 pi the sine is negative, which is upwards in the image, so the band
            // arches over the head and peaks 1.5 rows above `top`.
            const double th = PI * (1 + i / 14.0);
            p.rect(round_int(c0 + 0.5 + 8.5 * std::cos(th)),
                round_int(top + hh / 2.0 + (hh / 2.0 + 1.5) * std::sin(th)), 1, 2, INK);
        }
        const int ye = top + hh / 2;
        // The cups mirror each other about c0 and cover the ends of the band.
        for (int x : { c0 - 9, c0 + 7 }) {
            p.rect(x, ye, 3, 5, pal.shirt_d);
            p.rect(x, ye, 3, 1, pal.shirt_l);
        }
    }

}

// Parts are painted from back to front on a transparent image: legs, torso, arms, book, head,
// headphones. Legs come before the torso and the head after the arms, so each joint is covered by
// the later part.
KidFigure paint_kid(int H, int stage, const KidLook& kid, const Color& accent)
{
    const Build b(H, stage);
    const Colours pal = palette_for(accent);
    Pix p(IW, H + M);
    KidFigure fig;
    // A standing child keeps this placeholder at the top of the head; draw_toy reads the hand only
    // at stage 0.
    fig.hand_x = b.c0;
    fig.hand_y = b.top;
    if (stage == 0) {
        std::tie(fig.hand_x, fig.hand_y) = baby(p, b, kid, pal);
    } else {
        const Standing s(b);
        legs(p, b, s, accent, pal);
        torso(p, b, s, pal);
        for (int side : { -1, 1 }) {
            Arm form = Arm::Hanging;
            if (kid.pose == Pose::Read)
                form = Arm::Reading;
            else if (kid.pose == Pose::Cheer || (kid.pose == Pose::Wave && side < 0))
                form = Arm::Raised;
            arm(p, b, s, side, form, kid, pal);
        }
        // After both arms, so that it lies over the forearms.
        if (kid.pose == Pose::Read)
            book(p, b, s, kid.frame);
        const Mood mood = kid.pose == Pose::Cheer ? Mood::Open : kid.pose == Pose::Read ? Mood::Read : Mood::Smile;
        head(p, b, kid, mood, pal);
        if (stage == 4)
            headphones(p, b, pal);
    }
    // Done once all the parts are in place, so the ring follows the whole silhouette; a part added
    // after it would have no ink around it.
    Sprites::_outline(*p.img);
    // Takes the pixels out of `p`, which must not be painted on afterwards.
    fig.img = std::move(*p.img);
    return fig;
}

}
