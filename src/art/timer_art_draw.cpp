// The drawing helpers that themes share, and the finish overlay.

#include "art/rng.h"
#include "art/timer_art.h"

#include <cmath>

// Centres the sprite on `center` and returns it so that callers can place things by its size. dy
// is added after rounding, so it shifts by whole pixels: a 24-pixel-wide sprite centred on 72
// starts at 60.
std::shared_ptr<const Image> TimerArt::_spr(
    std::string_view id, std::string_view variant, Facing facing, Vec2 center, int dy, int sc)
{
    auto im = Sprites::get_img(id, variant, facing, sc);
    int x = round_int(center.x - im->width() / 2.0);
    int y = round_int(center.y - im->height() / 2.0) + dy;
    pix.blit(*im, x, y);
    return im;
}

void TimerArt::_sleeper(
    std::string_view id, Vec2 center, Facing facing, double t, Snore snore, std::string_view zid, int sc)
{
    auto im = _spr(id, "sleep", facing, center, 0, sc);
    if (snore == Snore::Quiet)
        return;
    auto mark = Sprites::get_img(zid);
    for (int i = 0; i < 2; ++i) {
        // The two marks run half a cycle apart, each cycle lasting 1 / 0.45, about 2.2 s. A mark
        // climbs 14 pixels a cycle while drifting 7 to the right, and is hidden for the last 15 %
        // before it starts again at the bottom.
        double ph = posmod(0.45 * t + 0.5 * i, 1.0);
        if (ph >= 0.85)
            continue;
        int x = trunc_int(center.x + 0.3 * im->width() + 7 * ph + 2 * i);
        int y = trunc_int(center.y - 0.5 * im->height() - 14 * ph);
        pix.blit(*mark, x, y);
    }
}

void TimerArt::_sparkles(double t)
{
    static const Color glint = Color::hex("ffe066");
    static const Color white = Color(1, 1, 1, 0.9f);
    auto star = Sprites::get_img("star");
    // The fixed seed gives the same 14 places on every frame; only the sine below changes with t,
    // so the sparkles twinkle without moving.
    Rng rng(99);
    for (int i = 0; i < 14; ++i) {
        int x = rng.integer(6, 132);
        int y = rng.integer(6, 132);
        double s = std::sin(4 * t + 1.7 * i);
        // Each sparkle passes through three looks: the full star above 0.55, a small cross around
        // (x + 3, y + 3) down to 0.1, and nothing below that.
        if (s > 0.55) {
            pix.blit(*star, x, y);
        } else if (s > 0.1) {
            pix.px(x + 3, y + 2, white);
            pix.px(x + 2, y + 3, white);
            pix.px(x + 4, y + 3, white);
            pix.px(x + 3, y + 4, white);
            pix.px(x + 3, y + 3, glint);
        }
    }
}

// Keeps no state between frames: each piece's start, speed and phase are drawn again from a fixed
// seed, and its place follows from finish_t alone. From 8 s on only the first 22 pieces remain.
void TimerArt::_confetti(const TimerState& st)
{
    const std::array<Color, 7> colours = { st.accent, Color::hex("ffd84a"), Color::hex("4fc3f7"), Color::hex("f6a6c6"),
        Color::hex("7ed957"), Color::hex("ffffff"), Color::hex("b58cff") };
    double ft = st.finish_t;
    int shown = ft < 8 ? 70 : 22;
    Rng rng(7);
    for (int i = 0; i < 70; ++i) {
        double x0 = 144 * rng.unit();
        double sp = rng.uniform(14, 26);
        double ph = rng.unit();
        const Color& col = colours[i % 7];
        if (i >= shown)
            continue;
        // The phase staggers the entry by up to 60 pixels above the picture: at 20 pixels a second
        // and phase 0.5, a piece is at -16 after 1 s and at 24 after 3 s.
        double y = -6 + ft * sp - 60 * ph;
        // After 3 s pieces wrap round a 156-pixel cycle, so the fall goes on without end: 200
        // becomes 44 - 6 = 38.
        if (ft > 3)
            y = posmod(y, 156) - 6;
        if (y < -4 || y > 144)
            continue;
        double x = x0 + 4 * std::sin(2 * ft + 9 * ph);
        double spin = std::sin(7 * ft + 20 * ph);
        // Switching between a flat piece and a darker upright one makes it seem to tumble.
        if (std::abs(spin) > 0.5)
            pix.rect(trunc_int(x), trunc_int(y), 2, 1, col);
        else
            pix.rect(trunc_int(x), trunc_int(y), 1, 2, col.darkened(0.15f));
    }
}

// One frame spreads the wings three pixels to each side with dark tips, the other folds them to a
// single column beside the body, which is the same in both.
void TimerArt::_butterfly(Vec2 p, double t, const Color& col)
{
    int x = trunc_int(p.x), y = trunc_int(p.y);
    if (cycle_frame(8 * t, 2) == 0) {
        Color tip = col.darkened(0.45f);
        pix.rect(x - 3, y - 2, 3, 3, col);
        pix.rect(x + 1, y - 2, 3, 3, col);
        pix.rect(x - 2, y + 1, 2, 2, col);
        pix.rect(x + 1, y + 1, 2, 2, col);
        pix.px(x - 3, y - 2, tip);
        pix.px(x + 3, y - 2, tip);
    } else {
        pix.rect(x - 1, y - 3, 1, 3, col);
        pix.rect(x + 1, y - 3, 1, 3, col);
    }
    pix.rect(x, y - 2, 1, 4, Color::hex(INK));
}

void TimerArt::_bird(double x, double y, double t)
{
    static const Color ink = Color::hex("3a3242");
    int xi = trunc_int(x), yi = trunc_int(y);
    pix.px(xi, yi, ink);
    // The wings are raised one row above the body in this frame; in the other they start level
    // with it and their tips hang one row below.
    if (cycle_frame(5 * t, 2) == 0) {
        pix.px(xi - 2, yi - 1, ink);
        pix.px(xi - 1, yi - 1, ink);
        pix.px(xi + 1, yi - 1, ink);
        pix.px(xi + 2, yi - 1, ink);
    } else {
        pix.px(xi - 1, yi, ink);
        pix.px(xi + 1, yi, ink);
        pix.px(xi - 2, yi + 1, ink);
        pix.px(xi + 2, yi + 1, ink);
    }
}

void TimerArt::_cloud(double cx, double cy)
{
    pix.ellipse(cx, cy, 12, 5, Color::white());
    pix.ellipse(cx + 8, cy - 3, 7, 5, Color::white());
    pix.rect(trunc_int(cx) - 10, trunc_int(cy) + 3, 22, 2, Color::hex("e3f3fb"));
}

// Seconds between minute marks, wider for longer runs to keep the ring readable: 90 s gets a mark
// every 10 s, 600 s one every 60 s.
double TimerArt::_tick_step(double total)
{
    if (total < 120)
        return 10;
    if (total <= 1800)
        return 60;
    // Past a day the step grows by whole five minutes: a run has no more marks than a day's.
    return step_within(total, 300, 288);
}

void TimerArt::_ring_ticks(const TimerState& st, double r, const Color& col)
{
    if (!st.show_ticks)
        return;
    // A 600-s run has ten marks, with major ones at noon and, for 300 s left, at the bottom. A
    // major mark grows up and to the left of its pixel into a 2x2 block.
    _minute_marks(st.total, [&](double f, bool major) {
        Vec2 q = _polar(f, r);
        int x = trunc_int(q.x), y = trunc_int(q.y);
        pix.px(x, y, col);
        if (major)
            pix.rect(x - 1, y - 1, 2, 2, col);
    });
}

void TimerArt::_text(Pix& p, std::string_view s, int cx, int cy, const Color& col)
{
    int n = int(s.size());
    // Digits are three pixels wide with a gap of one, so n of them span 4n - 1: two digits centred
    // on 72 cover 69 to 75. Any other character leaves its cell blank.
    int x0 = cx - (4 * n - 1) / 2;
    int y0 = cy - 2;
    for (int i = 0; i < n; ++i) {
        char ch = s[i];
        if (ch < '0' || ch > '9')
            continue;
        const auto& glyph = DIG[ch - '0'];
        for (int row = 0; row < 5; ++row)
            for (int col_i = 0; col_i < 3; ++col_i)
                if (glyph[row][col_i] == '1')
                    p.px(x0 + 4 * i + col_i, y0 + row, col);
    }
}

// Two crossing bars fill all but the corners, which four discs round off. Both bars need room for
// the corners, so 2 * rad must not exceed rw or rh.
void TimerArt::_round_rect(Pix& p, int x, int y, int rw, int rh, int rad, const Color& c)
{
    p.rect(x + rad, y, rw - 2 * rad, rh, c);
    p.rect(x, y + rad, rw, rh - 2 * rad, c);
    p.disc(x + rad, y + rad, rad, c);
    p.disc(x + rw - rad, y + rad, rad, c);
    p.disc(x + rad, y + rh - rad, rad, c);
    p.disc(x + rw - rad, y + rh - rad, rad, c);
}

void TimerArt::_ring(Pix& p, double cx, double cy, double r_in, double r_out, const Color& c)
{
    // The box reaches a pixel past the outer radius, so truncation cannot cut off the rim.
    int y0 = trunc_int(cy - r_out) - 1, y1 = trunc_int(cy + r_out) + 1;
    int x0 = trunc_int(cx - r_out) - 1, x1 = trunc_int(cx + r_out) + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            double d = std::sqrt(dx * dx + dy * dy);
            // The band includes r_in and excludes r_out, so concentric rings that share a radius
            // meet without a gap or a pixel in common.
            if (d >= r_in && d < r_out)
                p.px(x, y, c);
        }
}
