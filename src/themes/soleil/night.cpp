// The night after the end: the last sun sinks behind the hills, the night sky and the night land
// fade in, the windows glow, the animals sleep and fireflies come out.

#include "themes/kit/dither_masks.h"
#include "themes/soleil/soleil.h"

#include <cmath>

namespace soleil {

namespace {

    void twinkles(Pix& p, const SoleilLayers& L, double t)
    {
        for (int i = 0; i < int(L.twinkle.size()); ++i) {
            const double s = std::sin(2.3 * t + 1.9 * i);
            const int x = int(L.twinkle[i].x), y = int(L.twinkle[i].y);
            if (s > 0.3)
                p.px(x, y, Color::white());
            if (s > 0.8)
                for (auto [dx, dy] : { std::pair { -1, 0 }, { 1, 0 }, { 0, -1 }, { 0, 1 } })
                    p.px(x + dx, y + dy, Color::hex("fff6c8"));
        }
    }

    void fireflies(Pix& p, double t)
    {
        const Color glow(1, 1, 0.6f, 0.4f);
        for (int i = 0; i < 6; ++i) {
            if (std::sin(3 * t + 2.1 * i) <= -0.2)
                continue;
            const double ph = 0.4 * t + 1.7 * i;
            const int x = trunc_int(20 + posmod(23 * i + 10 * std::sin(ph), 120));
            const int y = trunc_int(108 + 10 * std::sin(1.3 * ph + i) + 8 * (i % 3));
            p.px(x, y, Color::hex("f6ff9a"));
            for (auto [dx, dy] : { std::pair { -1, 0 }, { 1, 0 }, { 0, -1 }, { 0, 1 } })
                p.px(x + dx, y + dy, glow);
        }
    }

}

void draw_night(TimerArt& art, SoleilLayers& L, const TimerState& st)
{
    Pix& p = art.pix;
    const double ft = st.finish_t, t = st.t;
    // The night comes in from 0.6 s to 2.8 s after the end; the tolerance keeps the times the
    // steps are told at (2.14 s, 2.8 s) on the side they begin.
    const double fade = clamp01((ft - 0.6) / 2.2 + 1e-9);
    const int nl = int(16 * fade);
    if (nl < 16) {
        art._set_base(L.skies[K - 1].data());
        kit::dither_copy(*p.img, L.night, nl, WHOLE, 0, 0);
        if (ft < 1.6) { // the last of the sun, sinking behind the hills
            const Image& sun = sun_image(L, 3, cycle_frame(1.6 * t, 2), SunFace::Sleepy);
            p.blit(sun, round_int(128 - sun.width() / 2.0), round_int(95 + 12 * ft - sun.height() / 2.0));
        }
    } else {
        art._set_base(L.night.data());
    }
    if (fade > 0.8)
        twinkles(p, L, t);
    if (nl < 16) {
        p.img->blend_rect(L.lands[3], WHOLE, 0, 0);
        kit::dither_blend(*p.img, L.lands[4], nl, WHOLE, 0, 0);
    } else {
        p.img->blend_rect(L.lands[4], WHOLE, 0, 0);
    }
    house_window(p, WIN_L, t);
    house_window(p, WIN_R, t);
    for (VillageHouse h : VILLAGE)
        village_window(p, h.x);
    art._sleeper("sheep", { 80, 126 }, Facing::Left, t, TimerArt::Snore::Zzz, "z", 2);
    const Image& chick = *L.chick[2];
    p.blit(chick, 55 - chick.width() / 2, 131 - chick.height() + (posmod(t, 2.4) < 1.2 ? 1 : 0));
    if (fade > 0.5)
        fireflies(p, t);
    art.info.subtitle = fade < 0.7 ? "Le soleil se couche… chut !" : "Bonne nuit ! Le soleil dort.";
}

}
