// The sand in the glass, row by row: each bulb is drawn at the whole level that holds less sand,
// solid, and the difference up to the next whole level is dithered in proportion, in every row
// where the two differ, so the fraction follows the crater wall and the mound's slope.

#include "art/numeric.h"
#include "themes/sablier/sablier.h"

#include <cmath>

namespace sablier {

namespace {

    // Opaque fill of both mirrored runs of [a, b) on row y.
    void _hl(Pix& p, int y, int a, int b, const Color& c)
    {
        if (b <= a)
            return;
        p.rect(CX + a, y, b - a, 1, c);
        p.rect(CX - b, y, b - a, 1, c);
    }

    // The pixels of [a, b) on both sides whose dither threshold lies below the density.
    void _dith(Pix& p, int y, int a, int b, double density, const Color& c)
    {
        if (density <= 0)
            return;
        for (int k = a; k < b; ++k) {
            if (TimerArt::_bayer(CX + k, y) < density)
                p.px(CX + k, y, c);
            if (TimerArt::_bayer(CX - 1 - k, y) < density)
                p.px(CX - 1 - k, y, c);
        }
    }

    void copy_sand(Pix& p, const Image& sand, int y, Run r)
    {
        const int w = r.b - r.a;
        p.img->blit_rect(sand, { CX + r.a, y, w, 1 }, CX + r.a, y);
        p.img->blit_rect(sand, { CX - r.b, y, w, 1 }, CX - r.b, y);
    }

}

void paint_upper(Pix& p, const SablierLayers& L, const Levels& lv, double prog, const SandColours& col)
{
    const double Tq = std::floor(lv.T);
    const double fb = Tq + 1 - lv.T;
    Run prev;
    for (int y = TOP_Y; y < NECK; ++y) {
        const int nh = L.nhs[y];
        const Run r = _top_run(y, nh, Tq + 1, lv.d);
        const Run rb = _top_run(y, nh, Tq, lv.d);
        if (!r.empty()) {
            copy_sand(p, L.sand, y, r);
            if (prev.empty())
                _hl(p, y, r.a, r.b, col.highlight); // the surface
            else if (prev.a > r.a)
                _hl(p, y, r.a, std::min(prev.a, r.b), col.highlight); // the crater wall seen from above
        }
        if (prog > 0) {
            if (r.empty())
                _dith(p, y, rb.a, rb.b, fb, col.highlight);
            else if (rb.a < r.a)
                _dith(p, y, rb.a, r.a, fb, col.highlight);
        }
        prev = r;
    }
}

int paint_lower(Pix& p, const SablierLayers& L, const Levels& lv, double prog, const SandColours& col)
{
    const double Lq = std::floor(lv.L);
    const double fl = Lq + 1 - lv.L;
    int pile_top = BOT_Y;
    Run prev;
    for (int y = NECK; y < BOT_Y; ++y) {
        const int nh = L.nhs[y];
        const Run r = _bot_run(y, nh, Lq + 1);
        const Run rb = _bot_run(y, nh, Lq);
        if (!r.empty()) {
            pile_top = std::min(pile_top, y);
            copy_sand(p, L.sand, y, r);
            if (prev.b < r.b) // the mound's slope, never wider than the glass above
                _hl(p, y, prev.b, std::min(r.b, L.nhs[y - 1]), col.highlight);
        }
        if (prog < 1 && rb.b > r.b) {
            _dith(p, y, r.b, rb.b, fl, col.highlight);
            if (r.empty() && fl > 0.5)
                pile_top = std::min(pile_top, y);
        }
        prev = r;
    }
    return pile_top;
}

void paint_stream(Pix& p, int pile_top, double t, const SandColours& col)
{
    const int ph = cycle_frame(24 * t, 4);
    const Color dark = col.accent.darkened(0.15f);
    for (int y = NECK - 3; y < pile_top; ++y) {
        p.px(CX - 1, y, (y + ph) % 4 < 2 ? col.highlight : col.accent);
        p.px(CX, y, (y + ph + 1) % 4 < 2 ? dark : col.accent);
    }
    for (int i = 0; i < 4; ++i) {
        const double g = posmod(2.2 * t + 0.25 * i, 1);
        const double side = i % 2 == 0 ? -1 : 1;
        const double x = CX - 0.5 + side * (1.5 + g * (4 + i));
        const double y = pile_top - 1 - 3 * std::sin(PI * g) + 2 * g;
        p.px(trunc_int(x), trunc_int(y), i < 2 ? col.highlight : col.accent);
    }
}

}
