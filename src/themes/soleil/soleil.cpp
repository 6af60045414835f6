// The setting sun: one day in the country as the time runs. The sun climbs from the left over
// the top of the picture and sets behind the hills on the right, the sky turns from morning blue
// to a purple dusk, the windows light up and a sheep and a chick walk home; night falls at the end.

#include "themes/soleil/soleil.h"

#include "art/rng.h"
#include "themes/kit/dither_masks.h"

#include <cmath>

namespace soleil {

namespace {

    class SoleilTheme final : public ArtTheme {
    public:
        SoleilTheme()
            : ArtTheme({ .id = "soleil",
                .label = "Le soleil se couche",
                .order = 170,
                .thumb_progress = 0.62,
                .confetti = false })
        {
        }

        std::unique_ptr<ThemeLayers> build(const TimerState& st) override;
        void draw(const TimerState& st, ThemeLayers& layers) override;
    };

    int light_level(double e)
    {
        return e > 0.9 ? 3 : e > 0.75 ? 2 : e > 0.55 ? 1 : 0;
    }

    // The land of the day at e and how far the next one has come in.
    struct LandMix {
        int li;
        double lf;
        int dominant() const { return lf > 0.5 ? std::min(li + 1, 3) : li; }
    };

    LandMix land_mix(double e)
    {
        if (e >= LAND_P[3])
            return { 3, 0 };
        if (e <= LAND_P[0])
            return { 0, 0 };
        int i = 0;
        while (e >= LAND_P[i + 1])
            ++i;
        return { i, (e - LAND_P[i]) / (LAND_P[i + 1] - LAND_P[i]) };
    }

    const char* subtitle(double e)
    {
        if (e < 0.3)
            return "Bonjour ! Le soleil se lève…";
        if (e < 0.55)
            return "Le soleil brille tout là-haut…";
        if (e < 0.82)
            return "Le soleil descend doucement…";
        return "Le soleil va se coucher…";
    }

    std::unique_ptr<ThemeLayers> SoleilTheme::build(const TimerState& st)
    {
        auto L = std::make_unique<SoleilLayers>();
        for (int k = 0; k < K; ++k)
            L->skies[k] = day_sky(k / double(K - 1));
        L->night = night_sky();
        constexpr std::array<Tint, LANDS> TINTS = { { { 0, 0 }, { 0.4, 0 }, { 0.75, 0.08 }, { 1.0, 0.28 }, { 0, 1 } } };
        for (int i = 0; i < LANDS; ++i)
            L->lands[i] = land(st.accent, TINTS[i]);
        for (int i = 1; i <= int(L->trail.size()); ++i)
            L->trail[i - 1] = { i / 40.0, sun_pos(i / 40.0) };
        if (st.show_ticks)
            L->ticks = sun_marks(st.total);
        Rng rng(5);
        for (Vec2& q : L->twinkle) {
            q.x = rng.integer(6, 138);
            q.y = rng.integer(6, 70);
        }
        for (int lvl = 0; lvl < 4; ++lvl)
            L->halos[lvl] = halo(lvl);
        chick_sprites(*this, *L);
        L->sheep = { Sprites::get_img("sheep", "idle", Facing::Left, 2),
            Sprites::get_img("sheep", "blink", Facing::Left, 2) };
        return L;
    }

    void SoleilTheme::draw(const TimerState& st, ThemeLayers& layers)
    {
        auto& L = layers_as<SoleilLayers>(layers);
        if (st.finished) {
            draw_night(*art, L, st);
            return;
        }
        Pix& p = art->pix;
        const double e = TimerArt::_elapsed(st), t = st.t;

        // Eleven steps between twelve skies, each fading in over sixteen levels.
        const double sv = (K - 1) * e;
        const int k = std::clamp(int(std::floor(sv)), 0, K - 1);
        art->_set_base(L.skies[k].data());
        if (k < K - 1)
            kit::dither_copy(*p.img, L.skies[k + 1], int((sv - k) * 16), WHOLE, 0, 0);

        const int lvl = light_level(e);
        clouds(p, L, lvl, t);
        if (e < 0.97)
            birds(p, t);
        const Vec2 sun = sun_pos(e);
        trail_and_marks(p, L, e, sun);
        blit_c(L.halos[lvl], sun);
        const SunFace face = e > 0.86 ? SunFace::Sleepy : posmod(t + 1, 3.7) < 0.15 ? SunFace::Blink : SunFace::Awake;
        const int bob = st.running ? round_int(0.6 * std::sin(2.5 * t)) : 0;
        blit_c(sun_image(L, lvl, cycle_frame(1.6 * t, 2), face), sun, bob);

        const LandMix mix = land_mix(e);
        p.img->blend_rect(L.lands[mix.li], WHOLE, 0, 0);
        if (mix.li < 3)
            kit::dither_blend(*p.img, L.lands[mix.li + 1], int(16 * mix.lf), WHOLE, 0, 0);
        smoke(p, mix.dominant(), t);

        if (e > 0.8)
            house_window(p, WIN_L, t);
        if (e > 0.9)
            house_window(p, WIN_R, t);
        for (VillageHouse h : VILLAGE)
            if (e > h.lit_from)
                village_window(p, h.x);

        // The chick leads, the sheep follows a step behind.
        const double sheep_x = 124 - 58 * e;
        const bool even_beat = cycle_frame(4 * t, 2) == 0;
        auto blinking = [](double tt) { return posmod(tt, 3.1) < 0.15; };
        walker(p, *L.chick[blinking(t) ? 1 : 0], sheep_x - 25, st.running && even_beat);
        walker(p, *L.sheep[blinking(t + 0.7) ? 1 : 0], sheep_x, st.running && !even_beat);
        art->info.subtitle = subtitle(e);
    }

    const bool registered = ThemeRegistry::add("soleil", [] { return std::make_unique<SoleilTheme>(); });

}

}
