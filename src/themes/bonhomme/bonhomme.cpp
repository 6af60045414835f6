// The snowman: he melts in a winter field while the sun comes out from behind a cloud and a
// thermometer fills up; at the end his things float in a puddle under a rainbow and a chick
// splashes in it.

#include "themes/bonhomme/bonhomme.h"

#include "art/rng.h"
#include "themes/kit/tick_marks.h"

#include <cmath>

namespace bonhomme {

namespace {

    class BonhommeTheme final : public ArtTheme {
    public:
        BonhommeTheme()
            : ArtTheme({ .id = "bonhomme", .label = "Le bonhomme de neige", .order = 180, .thumb_progress = 0.62 })
        {
        }

        std::unique_ptr<ThemeLayers> build(const TimerState& st) override;
        void draw(const TimerState& st, ThemeLayers& layers) override;
    };

    std::vector<Mark> thermo_ticks(double total)
    {
        std::vector<Mark> marks;
        kit::each_step(total, [&](double seconds, double) {
            marks.push_back(
                { round_int(T_BOT - (T_BOT - T_TOP) * (seconds / total)), std::lround(seconds) % 300 == 0 });
        });
        return marks;
    }

    // The stage of thaw of the field, the nearest of melt 0, 1/3, 2/3 and 1 with a half going up:
    // it changes as the first, third and fifth sixth of the run is over.
    int stage(const TimerState& st)
    {
        return (TimerArt::_part(st, 2 * (NK - 1)) + 1) / 2;
    }

    void thermometer(Pix& p, const std::vector<Mark>& ticks, double level)
    {
        const int top = round_int(110 - 62 * level);
        p.rect(TX - 1, top, 3, 113 - top, Color::hex("e8433f"));
        p.rect(TX - 1, top, 1, 113 - top, Color::hex("ff8a7a"));
        for (Mark mk : ticks)
            if (mk.long_mark)
                p.rect(125, mk.y, 3, 1, INK);
            else
                p.rect(126, mk.y, 2, 1, INK);
    }

    void snow(Pix& p, const BonhommeLayers& L, double t, double m)
    {
        const int n = int(30 - 12 * m);
        for (int i = 0; i < n; ++i) {
            const Flake& fl = L.flakes[i];
            const int y = trunc_int(posmod(fl.y + t * fl.speed, 150) - 3);
            const int x = trunc_int(posmod(fl.x + 4 * std::sin(0.9 * t + fl.phase) + 1.5 * t, S));
            p.px(x, y, Color::white());
            if (i % 4 == 0) {
                const Color rim = Color::hex("e4eefa");
                p.px(x - 1, y, rim);
                p.px(x + 1, y, rim);
                p.px(x, y - 1, rim);
                p.px(x, y + 1, rim);
            } else if (i % 4 == 1) {
                p.rect(x, y, 2, 2, Color::white());
            }
        }
    }

    const char* subtitle(double f, bool finished)
    {
        if (finished)
            return "Plouf ! Le poussin joue dans l'eau !";
        if (f > 0.75)
            return "Bonjour, bonhomme de neige !";
        if (f > 0.45)
            return "Le soleil chauffe… il fond !";
        if (f > 0.15)
            return "Il fond, il fond, il fond…";
        return "Il ne reste presque plus rien !";
    }

    std::unique_ptr<ThemeLayers> BonhommeTheme::build(const TimerState& st)
    {
        auto L = std::make_unique<BonhommeLayers>();
        for (int k = 0; k < NK; ++k)
            L->bases[k] = scene(k / double(NK - 1), false);
        L->end = scene(1, true);
        L->hat = hats(*this, st.accent);
        L->carrot = carrot(*this);
        L->cloud = cloud_img();
        L->sun = { sun_img(false), sun_img(true) };
        Rng rng(17);
        for (Flake& fl : L->flakes) {
            fl.x = S * rng.unit();
            fl.y = S * rng.unit();
            fl.speed = rng.uniform(5, 11);
            fl.phase = TAU * rng.unit();
        }
        if (st.show_ticks)
            L->ticks = thermo_ticks(st.total);
        L->ghost = ghost_img();
        return L;
    }

    void BonhommeTheme::draw(const TimerState& st, ThemeLayers& layers)
    {
        const auto& L = layers_as<BonhommeLayers>(layers);
        Pix& p = art->pix;
        const double f = TimerArt::_progress(st);
        const double m = st.finished ? 1 : TimerArt::_elapsed(st);
        const double t = st.t;
        art->_set_base(st.finished ? L.end : L.bases[stage(st)]);
        blit_c(L.sun[st.finished ? 1 : 0], { 24, 24.0 + round_int(std::sin(1.2 * t)) });
        const double mo = st.finished ? 1 : smoothstep(0, 1, m);
        p.blit(L.cloud, trunc_int(-1 - 58 * mo + 1.5 * std::sin(0.5 * t)), trunc_int(11 - 6 * mo));
        thermometer(p, L.ticks, m);
        const Figure fig { L, st.accent };
        if (st.finished) {
            draw_end(*art, fig, t);
        } else {
            p.blit(L.ghost, 0, 0);
            snowman(p, fig, f, t, st.running);
        }
        art->info.subtitle = subtitle(f, st.finished);
        snow(p, L, t, m);
    }

    const bool registered = ThemeRegistry::add("bonhomme", [] { return std::make_unique<BonhommeTheme>(); });

}

}
