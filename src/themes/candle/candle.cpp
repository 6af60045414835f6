// The candle: a candle in the accent colour burns down in a room that only its flame lights,
// beside a sleeping cat. At the end the flame goes out, smoke rises, and moonlight comes in.

#include "themes/candle/candle.h"

#include "art/art_theme.h"
#include "art/sprites.h"
#include "themes/kit/dither_masks.h"

#include <cmath>
#include <memory>

namespace candle {

namespace {

    // Canvas positions inside the window opening, clear of the bars at columns 28 and 29 and rows
    // 34 and 35. Nothing clips a star or its glint, so a moved one must keep a pixel of room on
    // each side.
    constexpr std::array<Vec2, 7> STARS
        = { { { 15, 17 }, { 23, 25 }, { 17, 44 }, { 34, 16 }, { 44, 41 }, { 26, 47 }, { 36, 30 } } };
    constexpr Vec2 MOON = { 38, 23 };
    constexpr int CAT_X = 98, CAT_Y = 98;

    // Whatever draw reuses from frame to frame. The wax texture depends on the accent and the
    // marks on the total and show_ticks, so the layers hold for those settings only.
    struct CandleLayers : ThemeLayers {
        std::vector<uint8_t> base; // the night room with the window view
        Image mid, lit; // the same in dim and in full candlelight
        Image moon; // the night room with the moonbeam
        std::array<std::array<Image, 2>, 2> cats; // [dark, dim][breath]
        Image tex;
        std::vector<TickMark> marks;
        std::array<Image, 2> halo;
        Image moon_halo;
    };

    // The room comes in by value, so the caller's picture stays as it was. The view goes on after
    // the tint and keeps its own colours under every light, while the tinted reveal shows at the
    // bars.
    Image with_view(Image room, const Image& view)
    {
        room.blend_rect(view, { 0, 0, view.width(), view.height() }, WX0, WY0);
        return room;
    }

    const char* subtitle_for(const TimerState& st, double p)
    {
        if (st.finished)
            return st.finish_t < 1.5 ? "Pfff… la flamme s'éteint." : "Chut… c'est fini. Bonne nuit !";
        if (p > 0.66)
            return "La bougie brille…";
        if (p > 0.25)
            return "La bougie fond doucement…";
        return "La bougie est toute petite !";
    }

    class CandleTheme final : public ArtTheme {
    public:
        CandleTheme()
            : ArtTheme({ .id = "candle", .label = "Bougie", .order = 60, .thumb_progress = 0.6, .confetti = false })
        {
        }

        std::unique_ptr<ThemeLayers> build(const TimerState& st) override;
        void draw(const TimerState& st, ThemeLayers& layers) override;

    private:
        void draw_stars(const TimerState& st);
        // Whether the cat lies inside the dim light of the flame at (fx, fy) with radius R.
        static int _level(Vec2 f, double R);
        void draw_cat(const CandleLayers& L, double t, int level);
    };

    // One daylight room serves all four pictures. The beam needs both that room, to tint afresh,
    // and the finished night picture to lie on.
    std::unique_ptr<ThemeLayers> CandleTheme::build(const TimerState& st)
    {
        auto L = std::make_unique<CandleLayers>();
        const Image room = _scene(), view = _sky();
        const Image night = with_view(_tinted(room, Light::Night), view);
        L->mid = with_view(_tinted(room, Light::Dim), view);
        L->lit = with_view(_tinted(room, Light::Full), view);
        L->moon = with_view(_moonbeam(room, night), view);
        L->base = night.data();
        for (int breath = 0; breath < 2; ++breath) {
            L->cats[0][breath] = _cat_img(breath, Light::Night);
            L->cats[1][breath] = _cat_img(breath, Light::Dim);
        }
        L->tex = _candle_tex(st.accent);
        // With ticks off the list stays empty and the candle is drawn without marks.
        if (st.show_ticks)
            L->marks = _tick_marks(st.total);
        L->halo = { _halo(15), _halo(16.5) };
        L->moon_halo = _moon_halo();
        return L;
    }

    // Paints back to front: room, light, stars, halos, candle, flame, smoke, cat. The order
    // matters, as each step draws over the ones before.
    void CandleTheme::draw(const TimerState& st, ThemeLayers& layers)
    {
        const auto& L = layers_as<CandleLayers>(layers);
        const double t = st.t;
        // Once finished the candle is burnt out, whatever is left.
        const double p = st.finished ? 0 : TimerArt::_progress(st);
        const double ft = st.finished ? st.finish_t : 0;
        // A full candle has its top on row 27, half a run gives row 66, and p = 0 gives 105, which
        // is CB and leaves no body.
        const int top = round_int(CB - HMAX * p);
        const Vec2 f = { FLAME_AXIS, top - 8.0 };
        const double flick = 1 + 0.025 * std::sin(9 * t) + 0.02 * std::sin(23 * t + 1);
        // The radius falls from 76 to 48 over the run. The finish starts from the same 48 and
        // shrinks it to 0 in 1.1 s, so the light doesn't jump when time runs out.
        const double R = (st.finished ? 48 * (1 - std::min(ft / 1.1, 1.0)) : 48 + 28 * p) * flick;
        const double flame_scale = st.finished ? std::max(0.0, 1 - ft / 0.5) : 1;
        Image& canvas = *art->pix.img;

        art->_set_base(L.base);
        if (st.finished) {
            // The moonbeam comes in 2 of 16 pixels at a time, every 0.3 s from 1.5 s on; the
            // tolerance keeps each step on its own time, 3.3 s included.
            const int k = std::clamp(trunc_int((ft - 1.2) / 0.3 + 1e-9), 0, 8);
            kit::dither_copy(canvas, L.moon, 2 * k, { 0, 0, S, S }, 0, 0);
        }
        // By the time the moonbeam starts at 1.5 s the radius is 0 and this call draws nothing, so
        // the two lights never mix.
        _glow(canvas, L.mid, L.lit, f, R);
        draw_stars(st);
        if (st.finished && ft > 2.4 && std::sin(1.3 * t) > -0.6)
            blit_c(L.moon_halo, MOON);
        if (flame_scale > 0)
            blit_c(L.halo[cycle_frame(10 * t, 2)], { FLAME_AXIS, top - 7.0 });
        const double ember = !st.finished ? 1 : std::max(0.0, 1 - ft / 2.5);
        const Motion motion = st.running ? Motion::Lively : Motion::Calm;
        _draw_candle(art->pix, { top, 1 - p }, L.tex, L.marks, st.accent, t, motion, ember);
        if (flame_scale > 0)
            _flame(art->pix, top - 3, t, flame_scale, motion);
        if (st.finished)
            _smoke(art->pix, top - 4, t, ft);
        draw_cat(L, t, st.finished && ft >= 1 ? 0 : _level(f, R));
        art->info.subtitle = subtitle_for(st, p);
    }

    void CandleTheme::draw_stars(const TimerState& st)
    {
        Pix& pix = art->pix;
        const Color glint(1, 0.95f, 0.75f, 0.6f);
        for (int i = 0; i < int(STARS.size()); ++i) {
            // Speed and phase differ from star to star, from 1.7 radians a second for the first to
            // 3.5 for the last, so they don't blink together. After the finish the added 0.35
            // keeps them lit for longer.
            const double s = std::sin((1.7 + 0.3 * i) * st.t + 2.1 * i) + (st.finished ? 0.35 : 0);
            const int x = int(STARS[i].x), y = int(STARS[i].y);
            if (s > 0.2)
                pix.px(x, y, Color::hex("fff6d0"));
            if (s > 0.85)
                for (auto [dx, dy] : { std::pair { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } })
                    pix.px(x + dx, y + dy, glint);
        }
    }

    // Dividing the height by V turns the tall oval into a circle, so one length decides. With no
    // flicker, at p = 1 the cat is about 81 away against 68 and stays dark; at p = 0.3 it is 50.3
    // against 50.8 and is lit. The result is the first index into cats.
    int CandleTheme::_level(Vec2 f, double R)
    {
        const double d = Vec2 { CAT.x - f.x, (CAT.y - f.y) / V }.length();
        return d < 0.9 * R ? 1 : 0;
    }

    void CandleTheme::draw_cat(const CandleLayers& L, double t, int level)
    {
        const int breath = std::sin(1.6 * t) > 0 ? 1 : 0;
        art->pix.blit(L.cats[level][breath], CAT_X, CAT_Y);
        const auto z = Sprites::get_img("z");
        // Two letters half a cycle apart, each rising for 85% of its 2.9 s cycle and then hidden.
        // At ph = 0.5 the first has moved 2 columns right and 8 rows up.
        for (int i = 0; i < 2; ++i) {
            const double ph = posmod(0.35 * t + 0.5 * i, 1);
            if (ph < 0.85)
                art->pix.blit(*z, 100 + trunc_int(std::floor(4 * ph)) - 3 * i, 96 - trunc_int(std::floor(16 * ph)) - i);
        }
    }

    // The initialiser runs for its side effect, entering the theme in the registry; the value
    // itself isn't read here.
    const bool registered = ThemeRegistry::add("candle", [] { return std::make_unique<CandleTheme>(); });

}

}
