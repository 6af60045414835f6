// The snowman as he melts: three lumpy balls that shrink, flatten, sag and lean, his arms, scarf,
// face and hat, the drips and drops of meltwater, and the puddle under him.

#include "themes/bonhomme/bonhomme.h"

#include <algorithm>
#include <cmath>

namespace bonhomme {

namespace {

    double lerp(double a, double b, double w)
    {
        return a + (b - a) * w;
    }

    void paint_spans(Pix& p, const Spans& s, const Color& c)
    {
        for (Span r : s.rows())
            p.rect(r.x0, r.y, r.x1 - r.x0 + 1, 1, c);
    }

    // Paints the rows of the ellipse (cx, cy, rx, ry) clipped to the spans, starting no further
    // left than a span's left end plus `inset`.
    void clipped_ellipse(Pix& p, const Spans& s, Vec2 c, double rx, double ry, int inset, const Color& col)
    {
        for (Span r : s.rows()) {
            double v = (r.y + 0.5 - c.y) / ry;
            if (std::abs(v) >= 1)
                continue;
            double hw = rx * std::sqrt(1 - v * v);
            int x0 = std::max(r.x0 + inset, round_int(c.x - hw));
            int x1 = std::min(r.x1, round_int(c.x + hw) - 1);
            if (x1 >= x0)
                p.rect(x0, r.y, x1 - x0 + 1, 1, col);
        }
    }

    // Everything about the snowman that follows from the time left.
    struct Shape {
        double s, m, lump, droop, lean;
        Ball bottom, middle, head;

        explicit Shape(double f)
        {
            m = 1 - f;
            s = lerp(0.2, 1, std::pow(f, 0.85));
            const double flatten = lerp(0.66, 1, std::pow(f, 0.6));
            const double widen = lerp(1.25, 1, std::pow(f, 0.6));
            lump = 2.4 * m;
            droop = 0.45 * m;
            lean = 5 * m * m;
            const double bry = RB * s * flatten;
            bottom = { GX, GY + 3 * m - bry, RB * s * widen, bry, lump, droop, 0, 125 };
            const double mry = RM * s * flatten;
            middle
                = { GX + 0.4 * lean, bottom.cy - bry - mry + 0.22 * mry, RM * s * widen, mry, 0.8 * lump, droop, 1.3 };
            const double rh = RH * lerp(0.3, 1, std::pow(f, 0.8));
            const double hry = rh * lerp(0.86, 1, f);
            head = { GX + lean, middle.cy - mry - hry + 0.3 * hry, rh * lerp(1.1, 1, f), hry, 0.6 * lump, 0.6 * droop,
                2.4 };
        }
    };

    void draw_ball(Pix& p, const Ball& b)
    {
        Spans s = spans(b);
        ball_ink(p, s);
        ball_fill(p, s, b);
    }

    void drips(Pix& p, const Shape& sh)
    {
        const Ball& mb = sh.middle;
        const int dl = round_int(7 * (sh.m - 0.15));
        for (int j = 0; j < 2; ++j) {
            const double ox = j == 0 ? -0.6 : 0.45;
            const int x = round_int(mb.cx + ox * mb.rx);
            const int y = round_int(mb.cy + mb.ry * std::sqrt(1 - ox * ox) * (1 + 0.4 * sh.droop));
            const int ln = dl + 2 * j;
            p.rect(x - 1, y - 1, 4, ln + 1, INK);
            p.rect(x, y + ln, 2, 1, INK);
            p.rect(x, y - 2, 2, ln + 2, B_LIT);
            p.px(x + 1, y + ln - 1, B_SH);
        }
    }

    void scarf(Pix& p, const Shape& sh, const Color& accent, double t)
    {
        const Ball& h = sh.head;
        const bool big = sh.s > 0.7;
        const int y = round_int(h.cy + 0.68 * h.ry);
        const int bh = big ? 4 : 3;
        const int nw = int(std::max(1.6 * h.rx, 7.0)) + (big ? 4 : 2);
        const int nx = round_int(h.cx - nw / 2.0);
        const Color stripe = accent.lightened(0.35f);
        p.rect(nx - 1, y - 1, nw + 2, bh + 2, INK);
        p.rect(nx, y, nw, bh, accent);
        p.rect(nx, y, nw, 1, accent.lightened(0.3f));
        p.rect(nx, y + bh - 1, nw, 1, accent.darkened(0.25f));
        for (int x = nx + 2; x < nx + nw - 1; x += 4)
            p.rect(x, y + 1, 1, bh - 2, stripe);

        const int tl = round_int(4 + 8 * sh.s);
        const int tw = big ? 5 : 4;
        const int tx = nx + nw - tw + 1;
        const int sw = round_int(std::sin(2.2 * t));
        p.rect(tx - 1, y + bh - 1, tw + 2, tl - bh + 1, INK);
        p.rect(tx - 1 + sw, y + tl - 2, tw + 2, 4, INK);
        p.rect(tx, y + bh - 1, tw, tl - bh + 1, accent);
        p.rect(tx + sw, y + tl - 2, tw, 2, accent);
        const Color shade = accent.darkened(0.2f);
        p.rect(tx + tw - 2, y + bh - 1, 2, tl - bh + 1, shade);
        p.rect(tx + sw + tw - 2, y + tl - 2, 2, 2, shade);
        for (int row = y + bh + 1; row < y + tl - 2; row += 3)
            p.rect(tx, row, tw, 1, stripe);
        for (int k = 0; k < (tw == 5 ? 3 : 2); ++k)
            p.px(tx + sw + 2 * k, y + tl, accent);
    }

    void face(Pix& p, const Shape& sh, double t)
    {
        const Ball& h = sh.head;
        const double ex = std::max(0.38 * h.rx, 2.0);
        const int ey = round_int(h.cy - 0.22 * h.ry + 1.5 * sh.m);
        const bool blinking = posmod(t + 0.5, 3.4) < 0.15;
        for (int side : { -1, 1 }) {
            const int x = round_int(h.cx + side * ex) - (side < 0 ? 1 : 0);
            if (blinking)
                p.rect(x, ey + 1, 2, 1, COAL);
            else
                coal(p, x, ey);
        }
        if (h.rx > 5) {
            const int my = round_int(h.cy + 0.4 * h.ry);
            const bool worried = sh.m > 0.55;
            for (int k = 0; k < 5; ++k) {
                const bool low = worried ? k == 2 : (k >= 1 && k <= 3);
                p.px(round_int(h.cx - 4 + 2 * k), my + (low ? 1 : 0), COAL);
            }
        }
    }

    void falling_drops(Pix& p, const Shape& sh, double t)
    {
        const Ball& b = sh.bottom;
        const double y0 = b.cy + 0.3 * b.ry;
        for (int i = 0; i < 3; ++i) {
            const double ph = posmod(0.9 * t + i / 3.0, 1);
            const int side = i == 1 ? 1 : -1;
            const int x = int(GX + side * (0.95 * b.rx * (1 + 0.15 * sh.droop) + 2 + i));
            const int y = trunc_int(y0 + ph * ph * (GY - y0));
            if (ph < 0.92) {
                p.rect(x - 1, y - 1, 3, 4, INK);
                p.rect(x, y, 1, 2, WATER);
            } else {
                p.px(x - 2, GY, WATER_HI);
                p.px(x + 2, GY, WATER_HI);
            }
        }
    }

}

Spans spans(const Ball& b)
{
    Spans out;
    const int last = std::min(int(std::ceil(b.cy + b.ry)), b.ymax);
    for (int y = int(std::floor(b.cy - b.ry)); y <= last; ++y) {
        const double yy = y + 0.5 - b.cy;
        const double v = yy / b.ry;
        if (std::abs(v) >= 1)
            continue;
        const double k = std::sqrt(1 - v * v);
        double hw = b.rx * k;
        if (v > 0)
            hw *= 1 + 1.6 * b.droop * v * v; // the ball sags outward
        const double hl = hw + b.lump * std::sin(0.42 * yy + b.phase) * k;
        const double hr = hw + b.lump * std::sin(0.34 * yy + 1.7 * b.phase + 2) * k;
        if (hl + hr < 1)
            continue;
        out.add({ y, round_int(b.cx - hl), round_int(b.cx + hr) - 1 });
    }
    return out;
}

void ball_ink(Pix& p, const Spans& s)
{
    const auto rows = s.rows();
    if (rows.empty())
        return;
    for (size_t i = 0; i < rows.size(); ++i) {
        int x0 = rows[i].x0 - 1, x1 = rows[i].x1 + 1;
        for (size_t j : { i - 1, i + 1 })
            if (j < rows.size() && std::abs(rows[j].y - rows[i].y) == 1) {
                x0 = std::min(x0, rows[j].x0);
                x1 = std::max(x1, rows[j].x1);
            }
        p.rect(x0, rows[i].y, x1 - x0 + 1, 1, INK);
    }
    const Span first = rows.front(), last = rows.back();
    p.rect(first.x0, first.y - 1, first.x1 - first.x0 + 1, 1, INK);
    p.rect(last.x0, last.y + 1, last.x1 - last.x0 + 1, 1, INK);
}

void ball_fill(Pix& p, const Spans& s, const Ball& b)
{
    paint_spans(p, s, B_SH);
    for (Span r : s.rows())
        if ((r.y + 0.5 - b.cy) / b.ry > 0.25)
            p.px(r.x1, r.y, B_RIM);
    // The shading follows the ideal ellipse, clipped to the lumpy rows.
    clipped_ellipse(p, s, { b.cx - 0.22 * b.rx, b.cy - 0.24 * b.ry }, 0.9 * b.rx, 0.88 * b.ry, 0, B_LIT);
    if (b.rx > 5)
        clipped_ellipse(p, s, { b.cx - 0.4 * b.rx, b.cy - 0.48 * b.ry }, std::max(0.24 * b.rx, 1.0),
            std::max(0.17 * b.ry, 0.8), 1, B_HI);
}

void puddle(Pix& p, double cx, double cy, double rx, double ry, double t)
{
    const Spans water = spans({ cx, cy, rx, ry });
    ball_ink(p, water);
    paint_spans(p, water, WATER);
    paint_spans(p, spans({ cx + 0.08 * rx, cy + 0.2 * ry, 0.8 * rx, 0.6 * ry }), WATER_D);
    const int w = int(0.25 * rx);
    const int o = round_int(1.5 * std::sin(1.5 * t));
    p.rect(int(cx - 0.6 * rx) + o, int(cy - 0.35 * ry), w, 1, WATER_HI);
    p.rect(int(cx + 0.25 * rx) - o, int(cy + 0.3 * ry), std::max(w - 2, 2), 1, WATER_HI);
}

void coal(Pix& p, int x, int y)
{
    p.rect(x, y, 2, 2, COAL);
    p.px(x, y, COAL_HI);
}

void arm(Pix& p, Vec2 a, double angle, int dir, double length)
{
    auto toward = [dir](Vec2 from, double ang, double len) {
        return from + Vec2 { dir * std::cos(ang), -std::sin(ang) } * len;
    };
    const Vec2 e = toward(a, angle, length);
    const Vec2 mid = a + 0.62 * (e - a);
    struct Stroke {
        Vec2 from, to;
        int ink, wood; // thickness of the ink and of the wood
    };
    const std::array<Stroke, 4> strokes = { {
        { a, e, 4, 2 },
        { mid, toward(mid, angle + 0.9, 5), 3, 1 },
        { e, toward(e, angle + 0.7, 3.5), 3, 1 },
        { e, toward(e, angle - 0.7, 3.5), 3, 1 },
    } };
    for (const Stroke& s : strokes)
        p.line(
            trunc_int(s.from.x) - 1, trunc_int(s.from.y) - 1, trunc_int(s.to.x) - 1, trunc_int(s.to.y) - 1, INK, s.ink);
    for (const Stroke& s : strokes)
        p.line(trunc_int(s.from.x), trunc_int(s.from.y), trunc_int(s.to.x), trunc_int(s.to.y), STICK, s.wood);
}

void snowman(Pix& p, const Figure& fig, double f, double t, bool running)
{
    const Shape sh(f);
    const double m = sh.m;
    if (m > 0.02) {
        const double rx = lerp(14, 50, std::pow(m, 0.8));
        puddle(p, 62, 125, rx, 2 + 0.16 * rx, t);
    } else {
        p.ellipse(62, 125, 25, 4, SNOW_S); // his shadow on the snow
    }
    draw_ball(p, sh.bottom);

    const Ball& mb = sh.middle;
    if (f < 0.2) {
        // Fallen to the ground.
        arm(p, { 30, 129 }, 0.15, 1, 14);
        arm(p, { 94, 128 }, -0.1, -1, 13);
    } else {
        const double sy = mb.cy - 0.15 * mb.ry;
        const double length = lerp(10, 17, std::sqrt(f));
        const double angle = lerp(0.55, -0.7, smoothstep(0, 0.8, m)); // raised at first, hanging at the end
        const double wave = running && f > 0.35 ? 0.18 * std::sin(3 * t) : 0;
        arm(p, { mb.cx - mb.rx + 3, sy }, angle, -1, length);
        arm(p, { mb.cx + mb.rx - 3, sy }, angle + wave, 1, length);
    }
    draw_ball(p, mb);
    if (m > 0.2 && f > 0.15)
        drips(p, sh);
    for (int i = 0; i < 2; ++i)
        coal(p, int(mb.cx - 0.5), int(mb.cy - 0.25 * mb.ry + 0.45 * i * mb.ry));

    const Ball& h = sh.head;
    draw_ball(p, h);
    scarf(p, sh, fig.accent, t);
    face(p, sh, t);
    p.blit(*fig.layers.carrot, round_int(h.cx) - 1, round_int(h.cy - 0.05 * h.ry) - 1);
    const bool tilted = m > 0.5;
    const Image& hat = tilted ? *fig.layers.hat.tilted : *fig.layers.hat.straight;
    p.blit(hat, round_int(h.cx - hat.width() / 2.0) + (tilted ? 1 : 0), round_int(h.cy - h.ry) - hat.height() + 3);
    if (running && m > 0.05)
        falling_drops(p, sh, t);
}

}
