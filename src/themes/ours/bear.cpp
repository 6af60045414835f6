// The bear of the bear-and-honey theme: its two bodies and nine faces, and the drawing of its
// pose: arm, tongue, honey on the paw, pat marks and sleep marks.

#include "art/sprites.h"
#include "art/timer_art.h"
#include "themes/ours/ours.h"

#include <cmath>
#include <tuple>

namespace ours {
namespace {

    // Shapes are mostly built from a dark, a main and a light tone in that order, each smaller and
    // further to the upper left, which suggests light from there.
    constexpr Color FUR_D = Color::hex("6b3a20");
    constexpr Color FUR = Color::hex("94562e");
    constexpr Color FUR_L = Color::hex("b87644");
    constexpr Color TAN = Color::hex("f2d29c");
    constexpr Color TAN_D = Color::hex("d9a868");
    constexpr Color TAN_L = Color::hex("fbe8c4");
    constexpr Color CHEEK = Color::hex("f0848c");
    constexpr Color MOUTH = Color::hex("7a2a36");
    constexpr Color TONGUE = Color::hex("f07a8a");

    // Painted at its place in the picture, then cut to its rectangle and outlined.
    Image cut_out(const Pix& p, Rect r)
    {
        // The region is taken in picture coordinates, so the sprite has to be blitted back at the
        // corner of r, as draw_bear does with BODY_R and HEAD_R.
        Image im = p.img->region(r);
        Sprites::_outline(im);
        return im;
    }

    // g is the extra girth in pixels: widths grow by g, heights by about half of it, the far arm
    // moves out with the trunk's edge, and the feet spread by 0.5 * g each. With g = 1.8 the
    // trunk's ink goes from 15.5 by 14 to 17.3 by 14.9. The arm comes first so that the trunk
    // covers its inner side. The near arm is left to draw_arm, because it moves with the pose.
    void far_arm_and_trunk(Pix& p, double g)
    {
        p.ellipse(124.5 + g, 94, 5, 8.6, INK);
        p.ellipse(124.5 + g, 94, 4, 7.6, FUR_D);
        p.ellipse(124 + g, 93, 3.2, 6.6, FUR);
        p.ellipse(124 + g, 101, 2.6, 1.6, TAN_D);
        p.ellipse(111, 92, 15.5 + g, 14 + 0.5 * g, INK);
        p.ellipse(111, 92, 14.5 + g, 13 + 0.5 * g, FUR_D);
        p.ellipse(110.2, 91.2, 13.8 + g, 12.2 + 0.5 * g, FUR);
        p.ellipse(104.5, 84.5, 5, 3, FUR_L);
        p.ellipse(109.5, 95, 9.6 + g, 8.6 + 0.6 * g, TAN_D);
        p.ellipse(109, 94.4, 8.9 + g, 7.9 + 0.6 * g, TAN);
        p.ellipse(106, 91, 3.4, 2.2, TAN_L);
        p.px(109, 97, TAN_D);
        p.px(110, 97, TAN_D);
        for (double fx : { 101 - 0.5 * g, 121 + 0.5 * g }) {
            p.ellipse(fx, 105, 6.6, 5, INK);
            p.ellipse(fx, 105, 5.6, 4, FUR);
            p.ellipse(fx, 106, 3.4, 2.3, TAN);
            // Toes need a whole column, so they follow the foot in steps: for g = 1.8 the left
            // foot at 100.1 gives 100, while the right one at 121.9 stays at 121.
            int toe = int(std::floor(fx));
            p.px(toe - 3, 102, TAN);
            p.px(toe, 101, TAN);
            p.px(toe + 3, 102, TAN);
        }
    }

    void scarf(Pix& p, const Color& accent)
    {
        const Color light = accent.lightened(0.28f), dark = accent.darkened(0.25f), fold = accent.darkened(0.18f);
        p.ellipse(110, 78.5, 14.5, 4.3, INK);
        p.ellipse(110, 78.5, 13.5, 3.3, accent);
        p.ellipse(108.5, 77.3, 11, 1.4, light);
        p.rect(98, 80, 24, 1, dark);
        for (int x = 98; x <= 122; x += 3)
            p.px(x, 79, fold);
        // The hanging end is drawn after the loop round the neck, so it lies over it.
        p.rect(114, 79, 8, 14, INK);
        p.rect(115, 80, 6, 12, accent);
        p.rect(115, 80, 1, 11, light);
        p.rect(120, 80, 1, 12, dark);
        p.rect(115, 84, 6, 1, fold);
        p.rect(115, 88, 6, 1, fold);
        // The fringe: accent pixels break through the bottom ink row, 92, and each thread gets its
        // own ink tip one row below.
        for (int x : { 115, 117, 119 }) {
            p.px(x, 92, accent);
            p.px(x, 93, INK);
        }
    }

    // Both eyes use the same offsets from columns 99 and 110. These lie to the left of the head's
    // centre at x = 110, so the face is turned left. The switch has no default, so a new Face
    // value leaves the eyes out until it gets a case here, and the same goes for mouth().
    void eyes(Pix& p, Face face)
    {
        for (int ex : { 99, 110 }) {
            switch (face) {
            case Face::idle:
            case Face::lookR:
            case Face::look: {
                // Looking further left moves the eye by one pixel. The glint stays in its upper
                // left corner.
                int x = face == Face::look ? ex - 2 : ex - 1;
                p.rect(x, 61, 3, 3, INK);
                p.px(x, 61, Color::white());
                break;
            }
            case Face::blink:
                p.rect(ex - 1, 63, 3, 1, INK);
                break;
            case Face::happy:
            case Face::lick:
                p.px(ex - 1, 63, INK);
                p.px(ex, 62, INK);
                p.px(ex + 1, 63, INK);
                break;
            case Face::yawn:
            case Face::sleep:
                p.px(ex - 1, 62, INK);
                p.px(ex, 63, INK);
                p.px(ex + 1, 63, INK);
                p.px(ex + 2, 62, INK);
                break;
            case Face::oh:
                p.rect(ex - 1, 60, 3, 4, INK);
                p.px(ex - 1, 60, Color::white());
                break;
            }
        }
    }

    void mouth(Pix& p, Face face)
    {
        switch (face) {
        case Face::idle:
        case Face::lookR:
        case Face::look:
        case Face::blink:
            p.px(105, 68, INK);
            p.px(102, 69, INK);
            p.rect(103, 70, 2, 1, INK);
            p.rect(106, 70, 2, 1, INK);
            p.px(108, 69, INK);
            break;
        case Face::happy:
            p.rect(102, 69, 6, 1, INK);
            p.rect(102, 70, 6, 2, MOUTH);
            p.rect(103, 71, 4, 1, TONGUE);
            p.rect(103, 72, 4, 1, INK);
            p.px(101, 70, INK);
            p.px(108, 70, INK);
            break;
        case Face::lick:
            // The open corner spans x 101 to 104, and the tongue of draw_tongue joins it at x =
            // 101.
            p.px(105, 68, INK);
            p.rect(101, 69, 4, 3, INK);
            p.rect(102, 70, 2, 1, MOUTH);
            break;
        case Face::yawn:
            p.ellipse(105, 72, 3.4, 3.8, INK);
            p.ellipse(105, 72, 2.4, 2.8, MOUTH);
            p.rect(104, 74, 3, 1, TONGUE);
            break;
        case Face::sleep:
            p.px(105, 68, INK);
            p.rect(104, 70, 3, 1, INK);
            break;
        case Face::oh:
            p.px(105, 68, INK);
            p.disc(105, 71, 1.8, INK);
            break;
        }
    }

    // Moves both ends up and left by shift before drawing. For the ink and fur strokes, 7 and 5
    // thick, the shift is half the thickness rounded down. The 2 px highlight keeps the fur's
    // shift of 2, which puts it toward the upper left side of the arm.
    void thick_segment(Pix& p, Vec2 a, Vec2 b, int shift, const Color& c, int thick)
    {
        p.line(int(a.x) - shift, int(a.y) - shift, int(b.x) - shift, int(b.y) - shift, c, thick);
    }

    void draw_arm(Pix& p, Vec2 s, Vec2 paw, bool honey)
    {
        Vec2 d = paw - s;
        double len = d.length();
        // A unit vector at right angles to the arm, along which the elbow is pushed out. When paw
        // and shoulder coincide it stays zero, which avoids a division by zero.
        Vec2 n = len > 0 ? Vec2 { d.y, -d.x } * (1 / len) : Vec2 {};
        // Reaching down, the elbow bends to the left; reaching out or up, it bends upward.
        bool reversed = paw.y > s.y + 4 ? n.x > 0 : n.y > 0;
        if (reversed)
            n = n * -1;
        // The bend grows with the reach and stops at 7 px, from a length of about 23 on. For a
        // shoulder at (0, 0) and a paw at (-20, 0), n is turned to (0, -1) and the elbow lands at
        // (-10, -6).
        Vec2 e = (s + paw) * 0.5 + n * std::min(0.3 * len, 7.0);
        // Rounding the three points once makes both segments meet at the same elbow pixel.
        Vec2 si = rounded(s), ei = rounded(e), pi = rounded(paw);
        // Each tone covers both segments before the next one starts; finishing one segment first
        // would let the ink of the other cross its fur at the elbow.
        for (auto [c, thick, shift] :
            { std::tuple { INK, 7, 3 }, std::tuple { FUR, 5, 2 }, std::tuple { FUR_L, 2, 2 } }) {
            thick_segment(p, si, ei, shift, c, thick);
            thick_segment(p, ei, pi, shift, c, thick);
        }
        p.disc(paw.x, paw.y, 4.6, INK);
        p.disc(paw.x, paw.y, 3.6, FUR);
        p.disc(paw.x - 1, paw.y - 1, 1.6, FUR_L);
        if (!honey)
            return;
        int x = int(pi.x), y = int(pi.y);
        p.disc(paw.x + 0.5, paw.y + 1.5, 2.6, HON[2]);
        p.px(x - 1, y + 1, HON[4]);
        p.px(x, y + 3, HON[1]);
        p.rect(x, y + 4, 1, 2, HON[2]);
        p.px(x, y + 6, HON[0]);
    }

    void draw_tongue(Pix& p, int frame)
    {
        if (frame == 0) {
            p.rect(97, 70, 5, 4, INK);
            p.rect(98, 71, 3, 2, TONGUE);
            p.px(98, 71, Color::hex("ffb3c0"));
        } else {
            p.rect(98, 71, 4, 4, INK);
            p.rect(99, 72, 2, 2, TONGUE);
        }
    }

    // A string of honey from the paw back into the jar, then a last drop falling in.
    void draw_paw_honey(Pix& p, double u, Vec2 paw)
    {
        if (u > 0.34 && u < 0.46) {
            double q = (u - 0.34) / 0.12;
            Vec2 top = paw + Vec2 { 0, 4 }, bottom = { 71, 61 };
            // About one sample per pixel of length. If the ends are less than a pixel apart, n is
            // 0 and the loop, with its division by n, does not run.
            int n = trunc_int((top - bottom).length());
            // Past q 0.6 the string has broken, and the half hanging from the paw shrinks back.
            double last = q > 0.6 ? 0.5 * n * (1 - 2.5 * (q - 0.6)) : n;
            // For n = 22 and q = 0.8, last is 11 * 0.5 = 5.5, so points 0 to 5 remain. At q = 1
            // the string has shrunk to its first point.
            for (int i = 0; i < n && i <= last; ++i) {
                Vec2 at = top + (bottom - top) * (double(i) / n);
                p.px(trunc_int(at.x), trunc_int(at.y), HON[2]);
            }
        } else if (u >= 0.46 && u < 0.62) {
            double q = (u - 0.46) / 0.16;
            // The squared q makes the drop speed up: it starts at row 56, is at 58 halfway through
            // and approaches 66 at the end.
            int y = int(std::floor(56 + 10 * q * q));
            p.rect(76, y, 2, 3, HON[2]);
            p.px(76, y, HON[4]);
            p.px(77, y + 2, HON[0]);
        }
    }

    void draw_sleep_marks(Pix& p, const OursLayers& L, Vec2 off, double t)
    {
        Vec2 h = Vec2 { 108, 60 } + off;
        for (int i = 0; i < 3; ++i) {
            // The three marks run the same cycle a third apart, each taking 2.5 units of t. At t =
            // 0 their phases are 0, 0.33 and 0.67.
            double ph = posmod(0.4 * t + i / 3.0, 1);
            // The last tenth of a cycle is left empty, so a mark disappears before it starts again
            // at the head.
            if (ph >= 0.9)
                continue;
            // Over a cycle the mark rises 22 px and drifts 14 px to the right, swaying by up to 2
            // px.
            Vec2 at = h + Vec2 { 8 + 14 * ph + 2 * std::sin(6 * ph), -6 - 22 * ph };
            p.blit(*L.zk[ph > 0.35 ? 1 : 0], trunc_int(at.x), trunc_int(at.y));
        }
    }

}

Image bear_body(const Color& accent, Belly belly)
{
    Pix p;
    far_arm_and_trunk(p, belly == Belly::Full ? 1.8 : 0);
    scarf(p, accent);
    return cut_out(p, BODY_R);
}

Image bear_head(Face face)
{
    // The muzzle is left of the head's centre, so mirroring the idle head makes it look right. The
    // flip is about the middle of the cut-out, so the head keeps its place only while HEAD_R is
    // centred on it. Glints and shading are mirrored too.
    if (face == Face::lookR) {
        Image im = bear_head(Face::idle);
        im.flip_x();
        return im;
    }
    Pix p;
    // The ears come before the head, which covers their lower parts.
    for (double ex : { 98.5, 121.5 }) {
        p.disc(ex, 54.5, 5.6, INK);
        p.disc(ex, 54.5, 4.6, FUR);
        p.disc(ex + 0.3, 55.3, 2.4, TAN_D);
    }
    p.ellipse(110, 65, 14.6, 12.6, INK);
    p.ellipse(110, 65, 13.6, 11.6, FUR_D);
    p.ellipse(109.2, 64.2, 12.8, 10.8, FUR);
    p.ellipse(104, 58, 4.5, 2.2, FUR_L);
    p.px(101, 59, FUR_L);
    p.ellipse(105, 70.5, 7.4, 5.2, TAN_D);
    p.ellipse(104.6, 70, 6.8, 4.6, TAN);
    p.ellipse(102.5, 68.4, 2.6, 1.2, TAN_L);
    p.rect(95, 67, 3, 1, CHEEK);
    p.rect(113, 67, 3, 1, CHEEK);
    eyes(p, face);
    p.ellipse(105, 66.8, 2.9, 1.9, Color::hex("3a2230"));
    p.px(104, 66, Color::hex("8f7184"));
    mouth(p, face);
    // Honey all over the muzzle.
    p.rect(99, 70, 2, 2, HON[2]);
    p.px(99, 70, HON[4]);
    p.px(100, 72, HON[2]);
    p.px(100, 73, HON[1]);
    p.px(106, 65, HON[3]);
    p.px(107, 65, HON[2]);
    return cut_out(p, HEAD_R);
}

void draw_bear(Pix& p, const BearPose& pose, const OursLayers& L, double t)
{
    // Body and head share one rounded offset, so they move together in whole pixels.
    Vec2 o = rounded(pose.off);
    int ox = int(o.x), oy = int(o.y);
    p.blit(pose.fat ? L.fat : L.body, BODY_R.x + ox, BODY_R.y + oy);
    // The face's enum value is the index into L.head, so the heads have to be stored in the order
    // of Face.
    p.blit(L.head[size_t(pose.face)], HEAD_R.x + ox + trunc_int(pose.hoff.x), HEAD_R.y + oy + trunc_int(pose.hoff.y));
    if (pose.tongue)
        draw_tongue(p, *pose.tongue);
    // Drawn after the head and tongue, so a raised paw passes in front of them. The offset goes in
    // unrounded, since draw_arm does its own rounding.
    draw_arm(p, SHOULDER + pose.off, pose.paw + pose.off, pose.paw_honey);
    if (pose.dipping)
        p.blit(L.rim, 20, 56); // the paw goes behind the jar's front rim
    if (pose.scoop)
        draw_paw_honey(p, *pose.scoop, pose.paw);
    if (pose.patting)
        for (auto [x, y] : { std::pair { 96, 90 }, std::pair { 95, 89 }, std::pair { 97, 94 }, std::pair { 96, 95 } })
            p.px(x, y, Color::white());
    if (pose.sleep_marks)
        draw_sleep_marks(p, L, pose.off, t);
}

}
