// The duckling's bath: the water line sinks linearly with the time left while a whirlpool turns
// over the drain; at the end the tub gurgles empty and the towel flies onto the duckling.

#include "themes/bain/bain.h"

#include <cmath>

namespace bain {

namespace {

    const Color WHITE = Color::white();

    class BainTheme final : public ArtTheme {
    public:
        BainTheme()
            : ArtTheme({ .id = "bain",
                .label = "Le bain du petit canard",
                .order = 196,
                .thumb_progress = 0.6,
                .confetti = false })
        {
        }

        std::unique_ptr<ThemeLayers> build(const TimerState& st) override;
        void draw(const TimerState& st, ThemeLayers& layers) override;

    private:
        void draw_water(const BainLayers& L, const Moment& m);
        void draw_rising_bubbles(const Moment& m);
        void draw_marks(const BainLayers& L, const Moment& m);
        void draw_steam(const Moment& m);
    };

    const char* subtitle(const Moment& m)
    {
        if (m.finished) {
            if (m.finish_t < 1.2)
                return "Glou glou ! Plus d'eau !";
            return m.finish_t < 2.6 ? "Vite, la serviette !" : "Tout propre ! Bravo !";
        }
        return m.frac < 0.15 ? "Presque plus d'eau !" : "L'eau s'en va doucement…";
    }

    std::unique_ptr<ThemeLayers> BainTheme::build(const TimerState& st)
    {
        auto L = std::make_unique<BainLayers>();
        L->base = std::move(bathroom(st.accent).data());
        L->spans = water_spans();
        Water w = water_layers(L->spans);
        L->water = std::move(w.water);
        L->mask = std::move(w.mask);
        if (st.show_ticks)
            L->marks = water_marks(st.total);
        L->foam = foam_list();
        const double radii[] = { 1.8, 2.6, 3.4, 4.3 };
        for (int i = 0; i < 4; ++i)
            L->bub[i] = _bubble(radii[i]);
        L->soap = { _soap(3.0), _soap(4.0) };
        for (int pose = 0; pose < POSE_COUNT; ++pose)
            L->duck[pose] = _duck(Pose(pose));
        L->towel = _towel(st.accent);
        L->wrap = { _wrapped(st.accent, false), _wrapped(st.accent, true) };
        return L;
    }

    void BainTheme::draw(const TimerState& st, ThemeLayers& layers)
    {
        const auto& L = layers_as<BainLayers>(layers);
        Pix& p = art->pix;
        const Moment m = moment(st);
        art->_set_base(L.base);
        if (m.water()) {
            draw_water(L, m);
            if (m.running)
                _whirl(p, m);
            if (m.running || posmod(m.t, 4) < 2)
                draw_rising_bubbles(m);
        }
        draw_marks(L, m);
        if (m.water())
            _foam(p, L, m);
        _draw_duck(p, L, m);
        _drip(p, m);
        if (m.water())
            _soap_bubbles(p, L, m);
        _draw_towel(p, L, m);
        if (m.water())
            draw_steam(m);
        if (m.finished)
            _finish_fx(p, m);
        art->info.subtitle = subtitle(m);
    }

    // The water under the surface row, its two bright top rows and five glints drifting right.
    void BainTheme::draw_water(const BainLayers& L, const Moment& m)
    {
        Pix& p = art->pix;
        const int ys = m.ys;
        p.img->blit_rect_mask(L.water, L.mask, { 0, ys, TimerArt::S, IY1 - ys }, 0, ys);
        const auto [x0, x1] = L.spans[ys];
        p.rect(x0, ys, x1 - x0, 1, Color::hex("d9f4ff"));
        if (ys + 1 < IY1) {
            const auto [u0, u1] = L.spans[ys + 1];
            p.rect(u0, ys + 1, u1 - u0, 1, Color::hex("a6e2f8"));
        }
        for (int i = 0; i < 5; ++i) {
            const int x = x0 + trunc_int(posmod(6 * m.t + 23 * i, std::max(x1 - x0 - 4, 1)));
            p.rect(x, ys + 2, 3, 1, WHITE.with_alpha(0.55f));
        }
    }

    void BainTheme::draw_rising_bubbles(const Moment& m)
    {
        for (int i = 0; i < 4; ++i) {
            const double ph = posmod(0.5 * m.t + 0.27 * i, 1);
            const double x = 74 - 13 * i + 1.5 * std::sin(3 * m.t + i);
            const double y = 105 + (m.ys + 3 - 105) * ph;
            if (y <= m.ys + 2)
                continue;
            art->pix.px(trunc_int(x), trunc_int(y), WHITE.with_alpha(0.8f));
            art->pix.px(trunc_int(x) + 1, trunc_int(y), WHITE.with_alpha(0.45f));
        }
    }

    // A dash against the right side of the inside on each mark's row: white under the water,
    // dark above it.
    void BainTheme::draw_marks(const BainLayers& L, const Moment& m)
    {
        for (const kit::RowMark& mark : L.marks) {
            const int w = mark.major ? 6 : 4;
            const int x1 = L.spans[std::min(mark.row, IY1 - 1)].second;
            const Color c = mark.row > m.ys ? WHITE.with_alpha(0.75f) : Color(0.16f, 0.13f, 0.2f, 0.7f);
            art->pix.rect(x1 - w, mark.row, w, 1, c);
        }
    }

    void BainTheme::draw_steam(const Moment& m)
    {
        for (int i = 0; i < 3; ++i) {
            const double ph = posmod(0.35 * m.t + i / 3.0, 1);
            const double x = 40 + 30 * i + 3 * std::sin(1.3 * m.t + 2 * i);
            const double y = m.ys - 6 - 26 * ph;
            const float a = float(0.35 * std::sin(PI * ph));
            for (int k = 0; k < 4; ++k) {
                const int px = trunc_int(x + 2 * std::sin(0.3 * y + 0.9 * k));
                art->pix.px(px, trunc_int(y) - k, WHITE.with_alpha(a));
                art->pix.px(px + 1, trunc_int(y) - k, WHITE.with_alpha(0.6f * a));
            }
        }
    }

    const bool registered = ThemeRegistry::add("bain", [] { return std::make_unique<BainTheme>(); });

}

}
