// The hourglass: sand in the accent colour runs from the upper bulb into the lower one, each
// level moving at the pace the glass's shape gives; at the end a chick pops up behind the books.

#include "themes/sablier/sablier.h"

#include "art/numeric.h"
#include "art/sprites.h"
#include "themes/kit/figure_kit.h"
#include "themes/kit/ladybug.h"
#include "themes/kit/twinkle.h"

#include <cmath>

namespace sablier {

namespace {

    constexpr kit::TwinkleStyle TWINKLE = { .from = 0.2, .long_from = 0.7, .arm = Color(1, 1, 0.8f) };
    // Tied to the scene: desk_scene lays the _books image at row 91 and its top book begins at row
    // 5 of that image, 91 + 5 = 96. Moving the pile means moving this too.
    constexpr int BOOKS_TOP = 96; // the chick hides below this row

    // Adds no fields of its own. What lasts between frames lives in the SablierLayers that build
    // makes, and the motion is computed afresh in draw from st.t and st.finish_t.
    class SablierTheme final : public ArtTheme {
    public:
        SablierTheme()
            : ArtTheme({ .id = "sablier", .label = "Sablier", .order = 120, .thumb_progress = 0.6 })
        {
        }

        std::unique_ptr<ThemeLayers> build(const TimerState& st) override;
        void draw(const TimerState& st, ThemeLayers& layers) override;

    private:
        void draw_marks(const SablierLayers& L);
        void draw_gleam(const SablierLayers& L, double t);
        void _critters(const TimerState& st);
        void _celebrate(const TimerState& st);
    };

    // The widths come first because the scene, the sand, the glints and the tables are all
    // computed from them. The seed is fixed, so equal inputs give the same grain and speckles at
    // each build; desk_scene and sand_texture share one generator, so swapping them would change
    // both pictures.
    std::unique_ptr<ThemeLayers> SablierTheme::build(const TimerState& st)
    {
        auto L = std::make_unique<SablierLayers>();
        L->nhs = glass_widths();
        Rng rng(42);
        L->base = std::move(desk_scene(st.accent, L->nhs, rng).data());
        L->sand = sand_texture(st.accent, L->nhs, rng);
        L->fx = glass_overlay(L->nhs);
        L->tabs = sand_tables(L->nhs);
        // Without ticks the list stays empty and draw_marks paints nothing.
        if (st.show_ticks)
            L->marks = sand_marks(L->tabs, st.total);
        return L;
    }

    // Paints from back to front: the still scene, the sand, the stream, then the glints, marks and
    // gleam, which must lie over the sand to look like part of the glass.
    void SablierTheme::draw(const TimerState& st, ThemeLayers& layers)
    {
        const auto& L = layers_as<SablierLayers>(layers);
        Pix& p = art->pix;
        // A finished timer counts as 0 whatever _progress gives, which puts all the sand in the
        // lower bulb.
        const double prog = st.finished ? 0 : TimerArt::_progress(st);
        const Levels lv = levels(L.tabs, prog);
        const SandColours col = { st.accent, st.accent.lightened(0.45f) };

        art->_set_base(L.base);
        paint_upper(p, L, lv, prog, col);
        // The stream ends at the pile's top row, so the lower bulb has to be painted before it.
        const int pile_top = paint_lower(p, L, lv, prog, col);
        if (st.running && prog > 0)
            paint_stream(p, pile_top, st.t, col);
        p.blit(L.fx, 0, 0);
        draw_marks(L);
        draw_gleam(L, st.t);
        _critters(st);
        if (st.finished)
            _celebrate(st);
        art->info.subtitle = st.finished ? "Tout le sable est tombé !" : "Le sable coule doucement…";
    }

    // A bar against the right side of the glass on each mark's row.
    void SablierTheme::draw_marks(const SablierLayers& L)
    {
        for (const kit::RowMark& m : L.marks) {
            const int len = m.major ? 5 : 3;
            // The bar ends on the last interior column. With a half-width of 20, a major mark
            // covers columns 87 to 91 and a minor one 89 to 91.
            art->pix.rect(CX + L.nhs[m.row] - len, m.row, len, 1, Color(0.16f, 0.13f, 0.20f, m.major ? 0.8f : 0.55f));
        }
    }

    // A slanted gleam that crosses the glass from left to right in 1.4 s every 8 s.
    void SablierTheme::draw_gleam(const SablierLayers& L, double t)
    {
        // g runs from 0 to 1 during the sweep and stays at 1 or above for the rest of the 8 s,
        // when nothing is drawn. The first sweep starts at t = 5.
        const double g = posmod(t + 3, 8) / 1.4;
        if (g >= 1)
            return;
        for (int y = TOP_Y; y < BOT_Y; ++y) {
            // The slant moves the band 0.3 pixel right per row: at g = 0.5 it starts at column 66
            // on the top row and at 93 on row 112.
            const int x0 = trunc_int(26 + 80 * g + 0.3 * (y - TOP_Y));
            for (int k = 0; k < 5; ++k) {
                const int x = x0 + k;
                if (x >= CX - L.nhs[y] && x < CX + L.nhs[y])
                    art->pix.px(x, y, Color::white().with_alpha(k == 0 || k == 4 ? 0.18f : 0.4f));
            }
        }
    }

    // Dust motes rising through the light, the butterfly of the plant and the ladybug of the desk.
    void SablierTheme::_critters(const TimerState& st)
    {
        const double t = st.t;
        for (int i = 0; i < 7; ++i) {
            // Each mote takes 20 s to climb from row 100 to row 5, and the offsets of about 1/7
            // spread the seven evenly. The opacity follows a half sine, zero at both ends, so the
            // jump back to the bottom is not seen.
            const double ph = posmod(0.05 * t + 0.143 * i, 1);
            const int x = trunc_int(8 + 19 * i + 4 * std::sin(0.7 * t + i)) + 2;
            art->pix.px(x, trunc_int(100 - 95 * ph), Color(1, 0.97f, 0.85f, float(0.8 * std::sin(PI * ph))));
        }

        const Vec2 rest = { 13, 77 };
        const double c = posmod(t, 14);
        if (c < 4) {
            art->_butterfly(rest, t / 4, Color::hex("ffd84a"));
        } else {
            // Smoothstep, clamped so that it holds 0 before its second and 1 after it.
            const auto ease = [](double x) {
                x = clamp01(x);
                return 3 * x * x - 2 * x * x * x;
            };
            const Vec2 flight = { 18 + 13 * std::sin(0.9 * t), 50 + 9 * std::sin(1.53 * t) };
            // The product of the two eases is 0 at c = 4 and at c = 14, so the butterfly leaves
            // its rest and returns to it without a jump; between 5 and 13 it follows the flight
            // path fully. At c = 4.5 it is halfway.
            art->_butterfly(rest + ease(c - 4) * ease(14 - c) * (flight - rest), t, Color::hex("ffd84a"));
        }

        const bool walking = st.running || st.finished;
        // A crossing goes from column 156 to -22, both outside the picture, and takes about 56 s.
        // While paused the ladybug waits at 104 and only its antennae move.
        const double x = walking ? 156 - posmod(3.2 * t, 178) : 104;
        const int beat = walking ? cycle_frame(8 * t, 2) : 0;
        const int antennae_up = !walking && posmod(t, 1.2) < 0.6 ? 1 : 0;
        kit::ladybug(art->pix, trunc_int(x), 132, beat, antennae_up);
    }

    // Twinkles, and a chick that rises from behind the books, hops on them and sends up a heart.
    void SablierTheme::_celebrate(const TimerState& st)
    {
        const double t = st.t;
        constexpr Vec2 spots[] = { { 54, 30 }, { 88, 44 }, { 60, 86 }, { 86, 100 }, { 72, 24 } };
        for (int i = 0; i < 5; ++i)
            kit::twinkle(art->pix, int(spots[i].x), int(spots[i].y), std::sin(5 * t + 1.9 * i), TWINKLE);

        const auto chick = Sprites::get_img("chick", posmod(t, 2.7) < 0.15 ? "blink" : "idle", Facing::Left, 2);
        const double rise = clamp01(st.finish_t / 0.7);
        const double pop = 1 - (1 - rise) * (1 - rise);
        const double hop = st.finish_t > 0.7 ? 4 * std::abs(std::sin(5 * t)) : 0;
        // The image's top goes from row 96 to row 72, fast at first: halfway through the rise pop
        // is 0.75 and y0 is 78.
        const int y0 = 72 + round_int(24 * (1 - pop) - hop);
        // Only the rows above the books are copied, so the chick seems to stand behind them though
        // it is drawn later. At y0 = 78 that is at most 18 rows; at the start it is none.
        const int rows = std::min(chick->height(), BOOKS_TOP - y0);
        if (rows > 0)
            art->pix.img->blend_rect(*chick, { 0, 0, chick->width(), rows }, 115, y0);
        if (pop >= 1 && posmod(t, 1.6) < 1.1)
            kit::heart(art->pix, 124, y0 - 8 - trunc_int(4 * posmod(t, 1.6)));
    }

    // The constant exists for its initialiser, which hands the registry a factory during static
    // initialisation.
    const bool registered = ThemeRegistry::add("sablier", [] { return std::make_unique<SablierTheme>(); });

}

}
