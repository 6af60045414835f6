// The caterpillar: its body segments and head, and how it lies, walks and chews on the circle
// just behind the bitten edge of the leaf.

#include "art/pix.h"
#include "art/timer_art.h"
#include "themes/chenille/chenille.h"
#include "themes/kit/eaten_disc.h"
#include "themes/kit/leafy_scenery.h"

#include <cmath>

namespace chenille {

namespace {

    // Paints the caterpillar's still pictures and, on each draw, sets them along a circle of
    // radius RB. The colour, segment and head makers run while the layers are built;
    // draw_caterpillar then picks among the finished images by the clock, the running flag and the
    // share of time left. That share places the head beside the bitten edge and sets how many
    // segments trail behind it. Legs go down first, then the bodies from tail to neck, then the
    // head, so that pieces nearer the head cover the joins.
    void eye(Pix& p, int ex, Head variant)
    {
        if (variant == Head::Blink) {
            p.rect(ex - 1, 18, 3, 1, INK);
            return;
        }
        p.rect(ex - 1, 15, 3, 5, Color::white());
        p.rect(ex, 16, 2, 4, INK);
        p.px(ex, 16, Color::white());
    }

    // One placed body piece. The image number indexes both L.seg and L.seg_r, so those two arrays
    // have to keep the same order.
    struct Segment {
        Vec2 p;
        Vec2 inward;
        int image;
    };

}

Color body_col(const Color& accent)
{
    return kit::is_green_accent(accent) ? accent.lerp(Color::hex("c9e83c"), 0.45f) : accent;
}

Image seg_img(const Color& col, double rr)
{
    // The ink disc has radius rr + 1, so the four extra pixels leave one free on each side: rr =
    // 6.5 gives side 17, centre 8.5 and an ink radius of 7.5.
    int side = int(std::ceil(2 * rr + 4));
    Pix p(side, side);
    double c = side / 2.0;
    p.disc(c, c, rr + 1, INK);
    p.disc(c, c, rr, col.darkened(0.28f));
    p.disc(c - 0.7, c - 0.7, rr - 0.8, col);
    p.disc(c - 0.33 * rr, c - 0.42 * rr, 0.36 * rr, col.lightened(0.3f));
    p.px(trunc_int(c - 0.45 * rr), trunc_int(c - 0.6 * rr), col.lightened(0.65f));
    int sx = trunc_int(c + 0.25 * rr), sy = trunc_int(c - 0.55 * rr);
    p.px(sx, sy, Color::hex("ffe066"));
    p.px(sx + 1, sy, Color::hex("ffe066"));
    p.px(sx, sy + 1, Color::hex("f0b52a"));
    p.px(sx + 1, sy + 1, Color::hex("ffd84a"));
    return std::move(*p.img);
}

Image head_img(const Color& col, Head variant)
{
    // The face looks right and the build mirrors it for the left. Its centre, near (11, 19), is
    // the anchor draw_caterpillar subtracts when it blits, so the two must change together.
    Pix p(25, 31);
    p.line(9, 12, 6, 4, INK);
    p.line(10, 12, 7, 4, INK);
    p.line(14, 12, 16, 4, INK);
    p.line(15, 12, 17, 4, INK);
    for (Vec2 knob : { Vec2 { 6.5, 4 }, Vec2 { 17, 4 } }) {
        p.disc(knob.x, knob.y, 2.6, INK);
        p.disc(knob.x, knob.y, 1.7, Color::hex("ffd84a"));
        p.px(trunc_int(knob.x) - 1, trunc_int(knob.y) - 1, Color::hex("fff6c8"));
    }
    p.disc(11.5, 19.5, 9.6, INK);
    p.disc(11.5, 19.5, 8.6, col.darkened(0.25f));
    p.disc(10.8, 18.8, 7.8, col);
    p.disc(8, 15.5, 2.3, col.lightened(0.3f));
    p.px(8, 15, col.lightened(0.65f));
    eye(p, 13, variant);
    eye(p, 18, variant);
    p.rect(10, 21, 2, 1, Color::hex("ff8fa8"));
    p.rect(19, 21, 2, 1, Color::hex("ff8fa8"));
    if (variant == Head::Chew) {
        p.rect(16, 22, 4, 3, INK);
        p.rect(17, 23, 2, 2, Color::hex("b3474a"));
    } else {
        p.px(15, 22, INK);
        p.px(19, 22, INK);
        p.rect(16, 23, 3, 1, INK);
    }
    return std::move(*p.img);
}

void ChenilleTheme::draw_caterpillar(const ChenilleLayers& L, const TimerState& st, double frac)
{
    Pix& pix = art->pix;
    const double t = st.t;
    const double eaten = 1 - frac;
    // With 0.4 of the leaf eaten this gives 2 + 2 = 4 segments. A frac between 0 and 1 keeps n
    // within the SEG_MAX slots of segs.
    const int n = SEG_MIN + round_int((SEG_MAX - SEG_MIN) * eaten);
    const bool right = kit::eater_faces_right(frac);
    const double circ = TAU * RB;

    // From the tail (i = n) to the segment next to the head (i = 1), all on the eaten side.
    std::array<Segment, SEG_MAX> segs;
    for (int i = n, j = 0; i >= 1; --i, ++j) {
        // s is the distance in pixels along the circle from the bitten edge. Dividing by circ,
        // about 213.6, makes it a share of a turn, so the first segment lies 0.09 of a turn past
        // frac, behind the head at 8.5 pixels.
        double s = 19.5 + 8 * (i - 1);
        int image = i % 2;
        // The tail images are smaller, so they are pulled forward to keep the body closed up. Two
        // segments get no taper, and three get just the tail.
        if (i == n && n >= 3) {
            image = 3;
            s -= 2.5;
        } else if (i == n - 1 && n >= 4) {
            image = 2;
            s -= 1;
        }
        // Each segment lags the one ahead by 1.1 radians while running, so the hump travels from
        // head to tail.
        double wave = st.running ? std::sin(9 * t - 1.1 * i) : 0.35 * std::sin(2 * t - 0.8 * i);
        double f = frac + s / circ;
        Vec2 p = TimerArt::_polar(f, RB + 1.8 * wave);
        p.y -= 2.5 * std::max(wave, 0.0);
        segs[j] = { p, { std::sin(TAU * f), std::cos(TAU * f) }, image };
    }

    // The legs point roughly down the screen whichever way the body curls.
    const Vec2 down { right ? 0.5 : -0.5, 1 };
    const Vec2 mid = segs[n / 2].inward;
    // The middle segment decides the leg side for the whole body; a choice made per segment could
    // put legs on both sides of a curled body.
    const double belly = mid.x * down.x + mid.y * down.y >= 0 ? 1 : -1;
    for (int j = 0; j < n; ++j) {
        const Segment& sg = segs[j];
        double rr = L.seg_r[sg.image];
        Vec2 nv = sg.inward * belly, tv { -nv.y, nv.x };
        for (int side : { -1, 1 }) {
            double step = st.running ? 1.2 * std::sin(9 * t - 1.1 * j + 1.6 * side) : 0;
            Vec2 b = sg.p + tv * (0.5 * side * rr + 0.5 * step);
            Vec2 tip = b + nv * (rr + 3.2) + tv * step;
            pix.line(round_int(b.x) - 1, round_int(b.y) - 1, round_int(tip.x) - 1, round_int(tip.y) - 1, INK, 3);
            Vec2 knee = b + (tip - b) * 0.7;
            pix.px(round_int(knee.x), round_int(knee.y), L.leg);
        }
    }
    for (int j = 0; j < n; ++j)
        blit_c(L.seg[segs[j].image], segs[j].p);

    const bool chewing = st.running && cycle_frame(6 * t, 2) == 0;
    // Chewing wins over blinking, and a blink takes 0.16 out of every 3.3 seconds.
    const Head variant = chewing ? Head::Chew : posmod(t, 3.3) < 0.16 ? Head::Blink : Head::Idle;
    Vec2 hp = TimerArt::_polar(frac + 8.5 / circ, RB);
    if (chewing)
        hp.y += 1;
    double glance = posmod(t, 5);
    // While the timer is not running, the head looks back for one second in every five.
    bool looks_right = right != (!st.running && glance > 3.4 && glance < 4.4);
    const Image& head = L.head[int(variant)][int(looks_right ? Facing::Right : Facing::Left)];
    // The face centre at column 11 lands on column 24 - 11 = 13 once the 25 pixel wide image is
    // mirrored.
    pix.blit(head, round_int(hp.x) - (looks_right ? 11 : 13), round_int(hp.y) - 19);

    if (!st.running)
        return;
    // Bits of leaf thrown forward from the mouth, arcing and falling.
    const int dir = right ? 1 : -1;
    const Vec2 mouth = hp + Vec2 { 9.0 * dir, 3 };
    for (int i = 0; i < 3; ++i) {
        // The three bits share one cycle, a third apart. The height term puts a bit 4 pixels above
        // its start at q = 0.5 and 10 below as q nears 1.
        double q = posmod(1.7 * t + i / 3.0, 1);
        Vec2 c = mouth + Vec2 { dir * (2 + 9 * q) + 2 * (i - 1), -9 * std::sin(PI * q) + 10 * q };
        pix.rect(trunc_int(c.x), trunc_int(c.y), 2, 2, i == 1 ? Color::hex("62b941") : EDGE);
    }
}

}
