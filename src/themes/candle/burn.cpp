// What changes as the candle burns: the oval of light it casts, the shortening body with its
// drips and pool of wax, the marks on its side, the flame and, at the end, the smoke.

#include "themes/candle/candle.h"
#include "themes/kit/dither_masks.h"
#include "themes/kit/tick_marks.h"

#include <algorithm>
#include <cmath>

namespace candle {

namespace {

    struct Drip {
        int offset; // from X0
        double start, growth; // rows at the start, rows gained over the whole run
        int side; // -1 over the left edge, 0 on the front, +1 over the right edge
    };
    constexpr std::array<Drip, 5> DRIPS = { {
        { 0, 3, 12, -1 },
        { 5, 2, 18, 0 },
        { 11, 5, 9, 0 },
        { 16, 1, 24, 0 }, // the bead runs down this one
        { 22, 2, 14, +1 },
    } };
    constexpr int BEAD_DRIP = 3;

    // A drip grows with the run but never past the rows the body has left under its top.
    int drip_length(const Drip& d, const CandleShape& c)
    {
        const int hcl = CB - c.top;
        return std::min(int(std::floor(d.start + d.growth * c.e)), hcl - 3);
    }

    // The row of the wick's tip: a candle burnt down to its last three rows is a puddle, and
    // the wick stands in it at one height.
    int wick_tip(int top)
    {
        return std::min(top, 102) - 3;
    }

    struct WaxColours {
        Color accent, l1, l2, pool;
    };

    void draw_drip(Pix& p, const Drip& d, int ln, int y0, const WaxColours& w)
    {
        if (d.side < 0) {
            p.rect(60, y0, 2, ln, w.l1);
            p.rect(59, y0, 1, ln, INK);
            p.rect(59, y0 + ln, 3, 1, INK);
            p.px(58, y0 + ln - 1, INK);
            p.px(59, y0 + ln - 1, w.l1);
            p.px(60, y0 + 1, w.l2);
        } else if (d.side > 0) {
            p.rect(83, y0, 2, ln, w.accent);
            p.rect(85, y0, 1, ln, INK);
            p.rect(83, y0 + ln, 3, 1, INK);
            p.px(85, y0 + ln - 1, w.accent);
            p.px(86, y0 + ln - 1, INK);
        } else {
            const int x = X0 + d.offset;
            p.rect(x, y0, 2, ln, w.l1);
            p.px(x + 1, y0 + 2, w.l2);
            p.rect(x + 2, y0 + 1, 1, ln - 1, w.accent.darkened(0.2f));
            p.rect(x - 1, y0 + ln - 1, 4, 2, w.l1);
            p.px(x, y0 + ln - 1, w.l2);
            p.rect(x - 1, y0 + ln + 1, 4, 1, w.accent.darkened(0.25f));
        }
    }

    void draw_body(Pix& p, const CandleShape& c, const Image& tex, const std::vector<TickMark>& marks,
        const WaxColours& w, double t, Motion motion)
    {
        const int top = c.top, hcl = CB - top;
        if (hcl < 1)
            return;
        p.rect(X0 - 1, top, CW + 2, hcl, INK);
        p.img->blit_rect(tex, { 0, 0, CW, hcl }, X0, top);
        p.rect(X0 - 1, top - 1, CW + 2, 1, INK);
        if (hcl >= 3) {
            p.rect(X0, top, CW, 1, w.l1);
            p.rect(X0, top, 6, 1, w.l2);
            p.rect(64, top + 1, 17, 1, w.pool);
            p.px(63, top + 1, w.l1);
            p.px(81, top + 1, w.accent);
            p.rect(66, top + 1, 3, 1, Color::white().lerp(w.pool, 0.35f));
        }
        for (const Drip& d : DRIPS) {
            const int ln = drip_length(d, c);
            if (ln >= 2)
                draw_drip(p, d, ln, top + 1, w);
        }
        // A bead runs down the longest drip in 2 s, every 2.5 s.
        const int ln = drip_length(DRIPS[BEAD_DRIP], c);
        const double ph = posmod(0.4 * t, 1);
        if (motion == Motion::Lively && ln > 3 && ph < 0.8)
            p.px(X0 + DRIPS[BEAD_DRIP].offset, top + 1 + trunc_int(std::floor(ph / 0.8 * ln)),
                Color::white().lerp(w.l2, 0.3f));
        for (const TickMark& m : marks) {
            if (m.row <= top + 3 || m.row >= CB - 1)
                continue;
            const int len = m.major ? 7 : 4;
            p.rect(X0, m.row, len, 1, w.accent.darkened(0.62f));
            p.rect(X0, m.row + 1, len, 1, w.l2);
        }
    }

    // The pool round the foot widens, and wax runs over the rim, as the run goes on.
    void draw_pool(Pix& p, double e, const WaxColours& w)
    {
        const int pw = round_int(24 + 5 * e), px0 = 72 - pw / 2;
        p.rect(px0, 103, pw, 1, INK);
        p.rect(px0 - 1, 104, pw + 2, 2, INK);
        p.rect(px0, 104, pw, 2, w.l1);
        p.rect(px0 + 1, 104, pw - 2, 1, w.l2);
        struct RimDrip {
            int x, len;
        };
        for (RimDrip d : { RimDrip { px0 + 3, int(std::floor(7 * e)) },
                 RimDrip { px0 + pw - 7, int(std::floor(3.5 * e)) }, RimDrip { px0 + 11, int(std::floor(2 * e)) } }) {
            if (d.len <= 0)
                continue;
            p.rect(d.x - 1, 106, 4, d.len + 1, INK);
            p.rect(d.x, 106, 2, d.len, w.l1);
            p.px(d.x, 106, w.l2);
        }
    }

}

void _glow(Image& canvas, const Image& mid, const Image& lit, Vec2 f, double R)
{
    if (R < 2)
        return;
    struct Band {
        const Image& picture;
        double r_out, r_in;
    };
    const Band bands[] = { { mid, R, 0.7 * R }, { lit, 0.62 * R, 0.38 * R } };
    const int y0 = std::max(0, trunc_int(f.y - V * R) - 1), y1 = std::min(S, trunc_int(f.y + V * R) + 2);
    for (int y = y0; y < y1; ++y) {
        const double dy = (y + 0.5 - f.y) / V;
        auto copy = [&](const Image& picture, int xa, int xb, int k) {
            if (xb > xa)
                kit::dither_copy(canvas, picture, 2 * k, { xa, y, xb - xa, 1 }, xa, y);
        };
        for (const Band& b : bands) {
            // Eight nested ovals, each denser than the one round it, the innermost whole. The
            // masks nest too, so each pixel needs only the copy of the innermost oval holding
            // it: spans 1 to 8 of the row, an empty one where an oval misses the row.
            std::array<int, 9> xa {}, xb {};
            for (int k = 1; k <= 8; ++k) {
                const double r = b.r_out - (b.r_out - b.r_in) * (k - 1) / 7;
                const double hw = r * r - dy * dy > 0 ? std::sqrt(r * r - dy * dy) : -1;
                xa[k] = std::max(0, round_int(f.x - hw));
                xb[k] = std::min(S, round_int(f.x + hw));
                if (hw < 0 || xb[k] <= xa[k])
                    xa[k] = xb[k] = k > 1 ? xa[k - 1] : 0;
            }
            for (int k = 1; k < 8; ++k) {
                copy(b.picture, xa[k], xa[k + 1], k);
                copy(b.picture, xb[k + 1], xb[k], k);
            }
            copy(b.picture, xa[8], xb[8], 8);
        }
    }
}

std::vector<TickMark> _tick_marks(double total)
{
    std::vector<TickMark> marks;
    if (total <= 0)
        return marks;
    const double step = TimerArt::_tick_step(total);
    const int n = int(std::floor(total / step + 0.001));
    for (int i = 1; i <= n; ++i) {
        const double f = i * step / total;
        if (f >= 0.999)
            continue;
        marks.push_back({ round_int(CB - HMAX * f), kit::is_major_mark(i * step, step) });
    }
    return marks;
}

void _draw_candle(Pix& p, const CandleShape& c, const Image& tex, const std::vector<TickMark>& marks,
    const Color& accent, double t, Motion motion, double ember)
{
    const WaxColours w = { accent, accent.lightened(0.3f), accent.lightened(0.5f), accent.lightened(0.38f) };
    draw_body(p, c, tex, marks, w, t, motion);
    draw_pool(p, c.e, w);
    if (CB - c.top < 4) {
        p.ellipse(72.5, 103.5, 8.5, 3.2, INK);
        p.ellipse(72.5, 103.5, 7.5, 2.3, w.l1);
        p.rect(67, 102, 4, 1, w.l2);
    }
    // The wick bends to the right at its tip, where the ember glows.
    const int tip = wick_tip(c.top);
    p.rect(WICK_X, tip, 1, 4, INK);
    p.px(WICK_X + 1, tip, INK);
    if (ember > 0) {
        p.px(WICK_X + 1, tip, Color(1, 0.45f, 0.1f, float(ember)));
        p.px(WICK_X, tip, Color(1, 0.7f, 0.2f, float(0.8 * ember)));
    }
}

void _flame(Pix& p, int by, double t, double sc, Motion motion)
{
    const int H = round_int((15 + 1.2 * std::sin(11 * t) + 0.9 * std::sin(17.3 * t + 0.5)) * sc);
    if (H < 2)
        return;
    const double amp = motion == Motion::Calm ? 0.5 : 1.2, wmax = 3.7 * (0.6 + 0.4 * sc);
    for (int i = 0; i < H; ++i) {
        const int y = by - H + 1 + i;
        const double u = double(i) / (H - 1);
        // A teardrop: pointed tip, widest at u = 0.62, a round base.
        double w = u < 0.62 ? wmax * std::pow(u / 0.62, 0.8)
                            : wmax * std::sqrt(std::max(0.0, 1 - std::pow((u - 0.62) / 0.42, 2)));
        w = std::max(w, 0.6);
        // The tip sways, the base stays on the wick.
        const double xc = FLAME_AXIS + amp * std::sin(6.5 * t + 0.5 * i) * (1 - u) * (1 - u);
        const int xa = round_int(xc - w), xb = std::max(round_int(xc + w), xa + 1);
        p.rect(xa, y, xb - xa, 1, u < 0.25 ? Color::hex("ff7a1a") : Color::hex("ff9a26"));
        auto inner = [&](double inset, const Color& col) {
            const int a = round_int(xc - w + inset);
            p.rect(a, y, std::max(1, round_int(xc + w - inset) - a), 1, col);
        };
        if (w > 1.4 && u > 0.12)
            inner(1, Color::hex("ffd23e"));
        if (w > 2.2 && u > 0.38)
            inner(2, u < 0.86 ? Color::hex("fff8dc") : Color::hex("8fb0ff"));
    }
    if (motion == Motion::Lively && std::sin(5.3 * t) > 0.6)
        p.px(WICK_X + round_int(amp * std::sin(6.5 * t)), by - H - 1, Color(1, 0.55f, 0.15f, 0.8f));
}

void _smoke(Pix& p, int y0, double t, double ft)
{
    if (ft < 0.3)
        return;
    const double life = clamp01(1 - (ft - 5) / 4);
    if (life <= 0)
        return;
    // The thread grows 30 rows a second up to 60; a wave travels up it, widening and leaning right.
    const int n = trunc_int(std::floor(std::min(30 * (ft - 0.3), 60.0)));
    for (int i = 0; i < n; ++i) {
        const double u = i / 60.0;
        const int x = trunc_int(std::floor(FLAME_AXIS + std::sin(0.16 * i - 2.2 * t) * (1 + 6 * u) + 5 * u));
        double a = (1 - u) * 0.75 * life;
        if (i >= n - 8)
            a *= (n - i) / 8.0;
        p.px(x, y0 - i, Color(0.82f, 0.8f, 0.86f, float(a)));
        if (u > 0.25)
            p.px(x + 1, y0 - i, Color(0.7f, 0.68f, 0.76f, float(0.6 * a)));
    }
}

}
