// What moves in the bath: the whirlpool over the drain, the foam, the duckling, the drip, the
// soap bubbles, the towel's flight and the finale's drops, twinkles and hearts.

#include "art/sprites.h"
#include "themes/bain/bain.h"
#include "themes/kit/figure_kit.h"
#include "themes/kit/twinkle.h"

#include <algorithm>
#include <cmath>

namespace bain {

namespace {

    constexpr kit::TwinkleStyle TWINKLE = { .from = 0.3, .long_from = 0.75, .arm = Color(1, 1, 0.85f) };
    const Color WHITE = Color::white();
    const Color DROP = Color::hex("7fd0f2");
    const Color DROP_LIGHT = Color::hex("e6f8ff");
    const Color SHADOW = Color(0.1f, 0.2f, 0.3f, 0.2f);
    constexpr Vec2 RAIL = { TOWEL_X - 1, RAIL_Y }; // the hanging towel's top-left corner
    constexpr Vec2 BEND = { 96, 10 };
    constexpr Vec2 WRAP = { 40, 81.5 }; // where the towel lands on the duckling

    void blend(Pix& p, const Image& im, int x, int y)
    {
        p.img->blend_rect(im, { 0, 0, im.width(), im.height() }, x, y);
    }

    std::pair<int, int> surface_span(const BainLayers& L, int ys)
    {
        return L.spans[std::clamp(ys, 0, 107)];
    }

    // The towel's flight from its rail onto the duckling, at q from 0 to 1.
    Vec2 flight(double q)
    {
        const Vec2 a = RAIL + (BEND - RAIL) * q;
        const Vec2 b = BEND + (WRAP - BEND) * q;
        return a + (b - a) * q;
    }

}

Moment moment(const TimerState& st)
{
    const double frac = st.finished ? 0 : TimerArt::_progress(st);
    const double lv = _level(frac);
    return { st.t, st.running, st.finished, st.finish_t, frac, lv, round_int(lv) };
}

void _whirl(Pix& p, const Moment& m)
{
    const double t = m.t;
    for (int k = 0; k < 6; ++k) {
        const double yk = DRAIN.y - 2.5 - 3 * k;
        if (yk < m.ys + 3)
            break;
        const double rx = 2 + 1.9 * k, ry = 0.7 + 0.35 * k;
        const int n = trunc_int(5 * rx);
        for (int j = 0; j < n; ++j) {
            const double u = double(j) / n;
            if (u > 0.62)
                continue; // an open arc
            const double a = -8 * t + TAU * u + 0.9 * k;
            const char* hex = std::sin(a) < 0 ? "3f8fcb" : u < 0.3 ? "eefaff" : "bfe9fb";
            p.px(trunc_int(DRAIN.x + rx * std::cos(a)), round_int(yk + ry * std::sin(a)), Color::hex(hex));
        }
    }
    for (int j : { 0, 1, 2, 5, 6, 7 }) {
        const double a = -6 * t + TAU * j / 10;
        p.px(trunc_int(DRAIN.x + 5 * std::cos(a)), m.ys + 2 + round_int(1.2 * std::sin(a)), Color::hex("4a9bd6"));
    }
}

void _foam(Pix& p, const BainLayers& L, const Moment& m)
{
    const auto [x0, x1] = surface_span(L, m.ys);
    // The outlines of all the bubbles first, so that touching bubbles share one outline.
    for (int pass = 0; pass < 2; ++pass)
        for (const FoamBubble& b : L.foam) {
            const int x = trunc_int(b.x);
            const BubbleImages& im = L.bub[b.size];
            const int h = im.bubble.width() / 2;
            if (x - h < x0 || x + h >= x1)
                continue;
            const double ph = posmod(0.35 * m.t + b.phase, 1);
            const int y0 = m.ys + trunc_int(b.dy);
            if (m.running && b.size <= 1 && ph > 0.92) {
                if (pass == 1 && ph < 0.96) {
                    p.px(x, y0 - 4, WHITE);
                    p.px(x - 3, y0 - 1, WHITE);
                    p.px(x + 3, y0 - 1, WHITE);
                }
                continue;
            }
            const int bob = round_int(0.6 * std::sin(2 * m.t + 9 * b.phase));
            blend(p, pass == 0 ? im.outline : im.bubble, x - h, y0 - h + bob);
        }
}

void _draw_duck(Pix& p, const BainLayers& L, const Moment& m)
{
    const double t = m.t;
    if (m.finished && m.finish_t >= 2.4) {
        const Image& wrapped = L.wrap[posmod(t, 2.9) < 0.15 ? 1 : 0];
        const int hop = m.finish_t > 3 ? round_int(1.5 * std::abs(std::sin(3 * t))) : 0;
        kit::ground_shadow(p, { 55, 106.5 }, 17, 1.8, SHADOW, SHADOW.a);
        blend(p, wrapped, 34, 74 - hop);
        return;
    }
    if (m.water()) {
        const double x = DUCK_X + 5 * std::sin(0.45 * t);
        const double bob = std::sin(2.4 * t);
        Pose pose = m.running && posmod(1.2 * t, 2) < 1 ? Pose::lean : Pose::idle;
        if (posmod(t, 3.3) < 0.15)
            pose = Pose::blink;
        const Image& duck = L.duck[int(pose)];
        const int left = round_int(x) - 20, top = round_int(m.lv - 24 + bob);
        const int wl = m.ys + 1; // the water line hides the rest
        const int rows = std::clamp(wl - top, 0, duck.height());
        p.img->blend_rect(duck, { 0, 0, duck.width(), rows }, left, top);
        p.rect(left + 4, wl, 32, 1, Color::hex("f0b52a"));
        p.rect(left + 7, wl + 1, 26, 1, Color(0.95f, 0.75f, 0.2f, 0.45f));
        const int r = cycle_frame(3 * t, 3);
        p.rect(left - 1 - r, wl - 1, 3, 1, WHITE.with_alpha(0.8f));
        p.rect(left + 38 + r, wl - 1, 3, 1, WHITE.with_alpha(0.8f));
        return;
    }
    // On the empty tub's floor, with one hop of joy at the end.
    double top = 75.5;
    if (m.finished && m.finish_t < 0.5)
        top -= 3 * std::sin(TAU * m.finish_t);
    kit::ground_shadow(p, { DUCK_X, 106.5 }, 15, 1.8, SHADOW, SHADOW.a);
    blend(p, L.duck[int(m.finished ? Pose::happy : Pose::idle)], 34, round_int(top));
}

void _drip(Pix& p, const Moment& m)
{
    constexpr int X = 22, TOP = 37;
    const double ph = posmod(m.t, 2.4) / 2.4;
    if (ph < 0.3) {
        p.px(X, TOP, DROP);
        if (ph > 0.15)
            p.px(X, TOP + 1, DROP);
        return;
    }
    const double fy = m.water() ? m.ys : 106.5;
    const double q = (ph - 0.3) / 0.7;
    const double y = TOP + 90 * q * q;
    if (y < fy - 1) {
        p.px(X, trunc_int(y), DROP_LIGHT);
        p.px(X, trunc_int(y) + 1, DROP);
    } else if (y < fy + 10) {
        const int r = 1 + trunc_int((y - fy) / 3);
        p.px(X - r - 1, trunc_int(fy), WHITE);
        p.px(X + r + 1, trunc_int(fy), WHITE);
        if (r < 2)
            p.px(X, trunc_int(fy) - 2, DROP_LIGHT);
    }
}

void _soap_bubbles(Pix& p, const BainLayers& L, const Moment& m)
{
    const double t = m.t;
    const int count = m.running ? 4 : 2;
    for (int i = 0; i < count; ++i) {
        const double period = 3.2 + 0.7 * i;
        const double ph = posmod(t + 1.9 * i, period) / period;
        const int x = trunc_int(30 + 24 * i + 4 * std::sin(1.4 * t + 2 * i) + 6 * ph);
        const int y = trunc_int(m.ys - 4 - 34 * ph);
        if (ph < 0.86) {
            const Image& im = L.soap[i % 2];
            blend(p, im, x - im.width() / 2, y - im.height() / 2);
        } else if (ph < 0.95) {
            for (auto [dx, dy] :
                { std::pair { 3, 0 }, { -3, 0 }, { 0, 3 }, { 0, -3 }, { 2, 2 }, { 2, -2 }, { -2, 2 }, { -2, -2 } })
                p.px(x + dx, y + dy, WHITE.with_alpha(0.9f));
        }
    }
}

void _draw_towel(Pix& p, const BainLayers& L, const Moment& m)
{
    if (!m.finished || m.finish_t < 1.2) {
        blend(p, L.towel, int(RAIL.x), int(RAIL.y));
        return;
    }
    if (m.finish_t >= 2.4)
        return; // it is around the duckling now
    const double q = smoothstep(1.2, 2.4, m.finish_t);
    const Vec2 at = flight(q);
    blend(p, L.towel, trunc_int(at.x), trunc_int(at.y + 2 * std::sin(3 * PI * q)));
    const double alphas[] = { 0.6, 0.45, 0.3 };
    for (int i = 0; i < 3; ++i) {
        const Vec2 trail = flight(q - 0.08 * (i + 1));
        p.px(trunc_int(trail.x) + 14, trunc_int(trail.y) + 6, WHITE.with_alpha(float(alphas[i])));
    }
}

void _finish_fx(Pix& p, const Moment& m)
{
    const double t = m.t, ft = m.finish_t;
    if (ft < 1.2) // the drain gurgles
        for (int i = 0; i < 3; ++i) {
            const double ph = posmod(2.5 * ft + 0.33 * i, 1);
            p.px(trunc_int(DRAIN.x + 3 * std::sin(9 * ft + 2 * i)), trunc_int(DRAIN.y - 2 - 6 * ph),
                Color::hex("9adcf6"));
        }
    if (ft <= 2.4)
        return;
    constexpr Vec2 spots[]
        = { { 24, 64 }, { 118, 70 }, { 40, 96 }, { 98, 92 }, { 72, 50 }, { 130, 50 }, { 14, 50 }, { 86, 104 } };
    for (int i = 0; i < 8; ++i)
        kit::twinkle(p, int(spots[i].x), int(spots[i].y), std::sin(4 * t + 1.7 * i), TWINKLE);
    const auto heart = Sprites::get_img("heart");
    for (int i = 0; i < 2; ++i) {
        const double ph = posmod(0.6 * t + 0.5 * i, 1);
        if (ph < 0.8)
            blend(p, *heart, 66 + 7 * i, trunc_int(69.5 - 14 * ph));
    }
}

}
