// The birthday candles: one candle a part of the run on a two-tier cake; the candle of the
// current part melts and goes out in a puff of smoke, and the party starts when all are out.

#include "themes/bougies/bougies.h"

#include "themes/kit/run_parts.h"

#include <cmath>
#include <string>

namespace bougies {

namespace {

    // The cases are tested in order of priority: the finished run, the puff of the last 2.5 s, the
    // last candle, then the plain count. Moving one changes which message wins when several hold.
    std::string subtitle_for(const TimerState& st, const kit::RunParts& at)
    {
        if (st.finished)
            return st.finish_t > 1.2 ? "Joyeux anniversaire !" : "Toutes les bougies sont éteintes !";
        // at.k parts are over, and the candle of the current part still counts as lit: with n = 5
        // and k = 2 this gives 3.
        const int lit = at.n - at.k;
        if (st.running && at.k > 0 && at.since < 2.5)
            return "Pfff… une bougie s'éteint !";
        // Tested before the plural message, so "Encore 1 bougies" cannot appear; it also shows
        // while the run is paused.
        if (lit == 1)
            return "Plus qu'une bougie allumée !";
        if (st.running)
            return "Encore " + std::to_string(lit) + " bougies allumées…";
        return {};
    }

    // The flame frame of lit candle j.
    int flame_frame(const TimerState& st, const kit::RunParts& at, int j)
    {
        const double t = st.t;
        // At rest the flame stands upright and dips to the short frame for 0.2 s in every 3 s,
        // shifted by 0.7 s a candle so the dips don't fall together.
        if (!st.running)
            return posmod(t + 0.7 * j, 3) <= 0.2 ? 3 : 0;
        if (j == at.k) {
            // The current flame flickers faster as its candle melts.
            const int r = cycle_frame(t * (8 + 10 * at.e) + j, 4);
            // Up to e = 0.3, r is folded to frame 0 or 3, so the flame only shrinks and grows;
            // after that the leaning frames 1 and 2 join in.
            return at.e > 0.3 ? r : (r % 2) * 3;
        }
        return cycle_frame(7 * t + 1.7 * j, 2);
    }

}

BougiesTheme::BougiesTheme()
    : ArtTheme({ .id = "bougies", .label = "Les bougies d'anniversaire", .order = 194, .thumb_progress = 0.55 })
{
}

// What is built here depends on the accent and the total alone, not on progress, so draw can reuse
// it for each frame.
std::unique_ptr<ThemeLayers> BougiesTheme::build(const TimerState& st)
{
    auto L = std::make_unique<BougiesLayers>();
    Scene scene = _scene(st.accent);
    L->base = std::move(scene.picture.data());
    L->flags = scene.flags;
    const auto colours = candle_colors(st.accent);
    // draw picks a candle by its rows of wax. Entries 0 to 3 stay empty images, and HMIN keeps
    // stubs above them.
    for (int c = 0; c < 3; ++c)
        for (int h = 4; h <= HMAX; ++h)
            L->candles[c][h] = _candle_img(colours[c], h);
    L->flames = _flames();
    L->glow = _glow();
    // draw indexes the slots with the part count from run_parts, so the two counts must agree.
    L->slots = _slots(TimerArt::slices(st.total));
    L->banner = _banner(st.accent);
    L->hat = _hat(st.accent);
    L->slice = _slice();
    return L;
}

void BougiesTheme::draw(const TimerState& st, ThemeLayers& layers)
{
    const auto& L = layers_as<BougiesLayers>(layers);
    Pix& p = art->pix;
    const kit::RunParts at = kit::run_parts(st);
    auto height = [&](int j) {
        if (j < at.k)
            return HMIN;
        // The current candle loses 21 of its 28 rows: e = 1/3 leaves 21 and e = 1 leaves 7, one
        // more than the stub it then becomes.
        return j > at.k ? HMAX : round_int(HMAX - 21 * at.e);
    };

    art->_set_base(L.base);
    draw_bulbs(L, st.t);
    // All glows go down before any candle, so the light of one flame does not tint the wax of its
    // neighbour. The offset of 17 centres the 35 x 35 image.
    for (int j = at.k; j < at.n; ++j) {
        const Vec2 s = L.slots[j];
        p.blit(L.glow, trunc_int(s.x) - 17, trunc_int(s.y - height(j) - 8) - 17);
    }
    // With two rows the back row goes first, so the front row covers it.
    auto in_pass = [&](int j, int pass) { return at.n <= 6 ? pass == 0 : (pass == 0) == (L.slots[j].y == 69); };
    // Up to six candles are all drawn in pass 0. From seven on, pass 0 takes the row at y = 69 and
    // pass 1 the rest, so both numbers must match _slots.
    for (int pass = 0; pass < 2; ++pass)
        for (int j = 0; j < at.n; ++j) {
            if (!in_pass(j, pass))
                continue;
            const int x = trunc_int(L.slots[j].x), y = trunc_int(L.slots[j].y), h = height(j);
            // The sprite has h + 2 rows, so its bottom outline lands on row y: with y = 70 and h =
            // 28 it fills rows 41 to 70.
            p.blit(L.candles[j % 3][h], x - 4, y - h - 1);
            const int wy = y - h - 1;
            if (j >= at.k) {
                p.rect(x, wy - 1, 1, 2, INK);
                p.blit(L.flames[flame_frame(st, at, j)], x - 3, wy - 11);
                if (j == at.k && at.e > 0.1) {
                    // The drip grows with e but stays shorter than the wax: at e = 1 it would be 7
                    // rows, and the cap holds it at 6.
                    const int m = std::min(trunc_int(2 + 5 * at.e), h - 1);
                    p.rect(x - 2, wy + 1, 1, m, CREAM);
                    p.px(x - 3, wy + m - 1, CREAM);
                    p.px(x - 3, wy + m, CREAM);
                }
            } else {
                // A bent, burnt wick.
                p.px(x, wy - 1, INK);
                p.px(x + 1, wy - 2, INK);
            }
        }
    if (at.k > 0) {
        const double s = st.finished ? st.finish_t : at.since;
        const Vec2 slot = L.slots[at.k - 1];
        // Nine rows above the slot is the tip of the burnt wick on a stub of HMIN rows.
        _smoke(p, { slot.x, slot.y - 9 }, s);
    }
    if (st.show_ticks && !st.finished)
        _plate_number(*art, at.n - at.k);
    if (st.finished)
        _finale(L, st);
    at.report(art->info);
    art->info.subtitle = subtitle_for(st, at);
}

void BougiesTheme::draw_bulbs(const BougiesLayers& L, double t)
{
    static constexpr std::array<Color, 4> COLOURS
        = { Color::hex("ffe066"), Color::hex("ff9fc6"), Color::hex("8fe3ff"), Color::hex("b6ff8a") };
    Pix& p = art->pix;
    for (int i = 0; i < int(L.flags.size()); ++i) {
        const int bx = trunc_int(L.flags[i].x), by = trunc_int(L.flags[i].y);
        const Color c = COLOURS[i % 4];
        p.px(bx, by - 1, Color::hex("6b6890"));
        // A bulb is lit for about 60 % of a 2.4 s cycle; the phase of 2.1 a bulb keeps neighbours
        // out of step.
        if (std::sin(2.6 * t + 2.1 * i) > -0.3) {
            p.rect(bx - 1, by, 3, 3, c.with_alpha(0.25f));
            p.rect(bx, by, 2, 3, c);
            p.px(bx, by, Color::white());
        } else {
            p.rect(bx, by, 2, 3, c.darkened(0.5f));
        }
    }
}

namespace {
    // The constant exists for its initialiser, which registers the theme during static
    // initialisation.
    const bool registered = ThemeRegistry::add("bougies", [] { return std::make_unique<BougiesTheme>(); });
}

}
