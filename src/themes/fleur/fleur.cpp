// The flower that grows: a seed in a pot becomes a stem beside a stake, grows leaves and a bud,
// and opens in the accent colour while a watering can pours and a bee circles; at the end the
// flower opens wide, bounces, and the bee comes to sit beside it.

#include "themes/fleur/fleur.h"

#include "art/sprites.h"
#include "art/timer_art.h"

#include <cmath>
#include <string>

namespace fleur {
namespace {

    // Makes the images once in build, then composes every frame in draw from the timer state.
    // Progress, stem height, sway and bounce are worked out first and shared, so that plant and
    // bee agree on where the flower is. The order of the calls is the depth: sun, a bee behind the
    // plant, seed or plant, can, a bee in front. Movement is computed from the clock and not
    // accumulated, so the members hold nothing but cached images.
    constexpr std::array<std::string_view, 4> POINTE_ROWS = {
        "g...g",
        "gG.Gg",
        ".GGG.",
        "..G..",
    };

    struct BeeState {
        Vec2 at;
        bool in_front = true;
        Facing facing = Facing::Left;
        bool perched = false;
        bool hearts = false;
    };

    // Where the flight round the plant is at clock t, with the stem h pixels tall.
    BeeState orbit(double t, double h)
    {
        // The angle's speed swings between 0.65 and 1.05 a second, so the bee hurries and dawdles
        // but never turns back.
        const double a = 0.85 * t + 0.5 * std::sin(0.4 * t);
        // The centre rises with the plant once the stem is 28 pixels tall: it stays at 74 until
        // then and reaches 34 at the full 68.
        const double cy = std::clamp(102 - h, 26.0, 74.0);
        // Rows count downwards, so a positive sine is the near, lower half of the loop. There x
        // shrinks, so the bee faces left in front of the plant and right behind it; the small
        // wobbles are left out of this choice.
        return { { 72 + 38 * std::cos(a) + 3 * std::sin(1.7 * t), cy + 27 * std::sin(a) + 2 * std::sin(3.3 * t) },
            std::sin(a) > 0, -std::sin(a) > 0 ? Facing::Right : Facing::Left };
    }

    // How many pixels the open flower springs up at the end, 0 until a second after it.
    int bounce(double t, double ft)
    {
        if (ft < 1)
            return 0;
        // The smoothstep starts from 0 at one second, so the first spring does not jump. The
        // result is 0, 1 or 2.
        return round_int(2 * std::abs(std::sin(4 * t)) * smoothstep(1, 1.6, ft));
    }

    class FleurTheme final : public ArtTheme {
    public:
        FleurTheme()
            : ArtTheme({ .id = "fleur", .label = "La fleur qui pousse", .order = 140, .thumb_progress = 0.12 })
        {
        }

        std::unique_ptr<ThemeLayers> build(const TimerState& st) override;
        void draw(const TimerState& st, ThemeLayers& layers) override;

    private:
        // One frame's values: progress, stem height in pixels, sway at full height, seconds since
        // the end (0 before it) and the flower's bounce in pixels.
        struct Grown {
            double p, h, sway, ft;
            int bounce;
        };

        void draw_sun(const FleurLayers& L, double t);
        void draw_seed(double p, double t);
        void draw_plant(const FleurLayers& L, const TimerState& st, const Grown& g);
        void draw_can_pour(const FleurLayers& L, double p, double t);
        BeeState bee_state(const TimerState& st, const Grown& g) const;
        void draw_bee(const FleurLayers& L, const BeeState& bee, double t);
        const Image& flip_cached(const std::shared_ptr<const Image>& frame, int index);
        static std::string_view subtitle(const TimerState& st, double p);

        // The mirrored bee frames, made again when the layers bring new frames.
        struct Flipped {
            // Holding the pointer keeps the old frame alive, so a new frame can't turn up at the
            // same address and be taken for the one already mirrored.
            std::shared_ptr<const Image> source;
            Image mirror;
        };
        std::array<Flipped, 2> m_flip;

        // The sprout's tip, made on first use.
        const Image& pointe()
        {
            if (!m_pointe)
                m_pointe = sprite("pointe", POINTE_ROWS, { { 'g', "b4e981" }, { 'G', "6cc04a" } });
            return *m_pointe;
        }
        std::shared_ptr<const Image> m_pointe;
    };

    std::unique_ptr<ThemeLayers> FleurTheme::build(const TimerState& st)
    {
        auto L = std::make_unique<FleurLayers>();
        L->base = paint_garden(st.show_ticks, st.total);
        // The sizes run 0.2, 0.4 and so on to 1. Mirroring moves the leaf's base from the left
        // edge to the right one, which draw_plant allows for when it places the left leaves.
        for (int i = 0; i < 5; ++i) {
            L->leaf_r[i] = leaf_img(0.2 * (i + 1));
            L->leaf_l[i] = L->leaf_r[i];
            L->leaf_l[i].flip_x();
        }
        constexpr std::array<double, 4> BUD_SIZES = { 0.45, 0.62, 0.8, 1 };
        for (int i = 0; i < 4; ++i)
            L->bud[i] = bud_img(BUD_SIZES[i], st.accent);
        // The first step is already a sixth open, the last exactly 1.
        for (int k = 0; k < OPEN_STEPS; ++k)
            L->flower[k] = flower_img((k + 1.0) / OPEN_STEPS, st.accent, FlowerFace::Sleep);
        for (size_t k = 0; k < WIDE.size(); ++k)
            L->wide[k] = flower_img(WIDE[k], st.accent, FlowerFace::Happy);
        // Must equal the last value of WIDE, so that a blink changes the eyes and not the flower's
        // size.
        L->wide_blink = flower_img(1.12, st.accent, FlowerFace::Blink);
        L->bee = { std::make_shared<const Image>(bee_img(Wings::Up)),
            std::make_shared<const Image>(bee_img(Wings::Down)) };
        L->sun = { sun_img(Eyes::Open), sun_img(Eyes::Shut) };
        L->can_up = can_img(0);
        L->can_pour = can_img(0.85);
        return L;
    }

    void FleurTheme::draw(const TimerState& st, ThemeLayers& layers)
    {
        const auto& L = layers_as<FleurLayers>(layers);
        // The end sets progress to exactly 1, so the stem stands at HMAX whatever the elapsed time
        // would give.
        const double p = st.finished ? 1 : TimerArt::_elapsed(st);
        const double ft = st.finished ? st.finish_t : 0;
        const Grown g = { p, HMAX * p, 1.4 * std::sin(1.6 * st.t), ft, st.finished ? bounce(st.t, ft) : 0 };
        art->_set_base(L.base);
        draw_sun(L, st.t);
        const BeeState bee = bee_state(st, g);
        if (!bee.in_front)
            draw_bee(L, bee, st.t);
        // At this point the stem is 68 * 0.05 = 3.4 pixels tall, so the plant takes over from the
        // seed as a short sprout.
        if (p < 0.05)
            draw_seed(p, st.t);
        else
            draw_plant(L, st, g);
        // While the timer is not running the can stands upright by the pot, and no water falls.
        if (st.running)
            draw_can_pour(L, p, st.t);
        else
            art->pix.blit(L.can_up.image, 91, 88);
        if (bee.in_front)
            draw_bee(L, bee, st.t);
        art->info.subtitle = subtitle(st, p);
    }

    void FleurTheme::draw_sun(const FleurLayers& L, double t)
    {
        const Vec2 c = { 19, 19 };
        for (int i = 0; i < 10; ++i) {
            // Ten rays turn together. Even ones are 1.5 pixels longer than odd ones, and each
            // length ripples in its own phase.
            const double a = 0.35 * t + i * TAU / 10;
            const Vec2 dir = { std::cos(a), std::sin(a) };
            const Vec2 from = c + dir * 13.5,
                       to = c + dir * (17.5 + (i % 2 == 0 ? 1 : -0.5) + 0.8 * std::sin(2 * t + i));
            art->pix.line(
                trunc_int(from.x), trunc_int(from.y), trunc_int(to.x), trunc_int(to.y), Color::hex("f5a623"), 2);
        }
        // The image's centre at 13 lands on 19, the centre of the rays. The eyes shut for 0.18 of
        // every 4.2 seconds.
        art->pix.blit(L.sun[posmod(t, 4.2) < 0.18 ? 1 : 0], 6, 6 + round_int(0.6 * std::sin(1.2 * t)));
    }

    // The seed rocks, with a nub of sprout showing, in the second half of its sleep.
    void FleurTheme::draw_seed(double p, double t)
    {
        Pix& px = art->pix;
        const bool sprouting = p > 0.025;
        // Rounding leaves -1, 0 or 1, and every part of the seed takes the same shift so that it
        // rocks as one piece.
        const int wob = sprouting ? round_int(0.6 * std::sin(3 * t)) : 0;
        if (sprouting) {
            px.rect(71 + wob, 88, 3, 4, INK);
            px.px(72 + wob, 89, Color::hex("8fd66a"));
            px.px(72 + wob, 90, Color::hex("5fb544"));
        }
        px.ellipse(72 + wob, 95, 5.6, 4.4, INK);
        px.ellipse(72 + wob, 95, 4.6, 3.4, Color::hex("b07a40"));
        px.ellipse(71 + wob, 94, 2.6, 1.6, Color::hex("d9a066"));
        px.px(70 + wob, 93, Color::hex("f2c98a"));
        // The strip of earth is drawn over the seed's lower edge, so the seed looks half buried.
        px.rect(65, 98, 15, 2, Color::hex("6b4226"));
        px.rect(67, 98, 11, 1, Color::hex("8a5a34"));
    }

    void FleurTheme::draw_plant(const FleurLayers& L, const TimerState& st, const Grown& g)
    {
        Pix& px = art->pix;
        const int top = round_int(g.h);
        // Drawn row by row because each row has its own sideways shift, which is 0 at the soil and
        // grows with the square of the height.
        for (int y = 0; y <= top; ++y) {
            const int row = SOIL_Y - y, x = STEM_X + round_int(stem_shift(y, g.sway));
            px.rect(x - 2, row, 5, 1, INK);
            px.px(x - 1, row, Color::hex("8fd66a"));
            px.px(x, row, Color::hex("5fb544"));
            px.px(x + 1, row, Color::hex("3f8f3a"));
        }
        // The pair of first leaves rides on the tip until the stem is 7 pixels tall, then stays at
        // that height.
        const double ch = std::min(g.h, 7.0);
        const double cx = STEM_X + stem_shift(ch, g.sway), cy = SOIL_Y - ch;
        for (int side : { -1, 1 }) {
            const double ex = cx + 4.5 * side;
            px.ellipse(ex, cy - 1, 4.6, 3, INK);
            px.ellipse(ex, cy - 1, 3.6, 2, Color::hex("7cc95a"));
            px.px(trunc_int(ex) - 1, trunc_int(cy) - 2, Color::hex("b4e981"));
        }
        for (int k = 0; k < 4; ++k) {
            const int lh = LEAF_H[k];
            // A leaf starts 2 pixels after the stem has passed its height and is full 9 pixels
            // later. The highest, at 43, is full at 54, just before the flower begins to open at
            // 0.8 * 68 = 54.4.
            const double growth = std::clamp((g.h - lh - 2) / 9, 0.0, 1.0);
            if (growth <= 0)
                continue;
            // Growth of 0.5 gives ceil(2.5) - 1 = 2, the middle size, and 1 gives the last, 4.
            const int size = std::clamp(int(std::ceil(5 * growth)) - 1, 0, 4);
            const int bob = round_int(0.7 * std::sin(2.1 * st.t + 1.3 * k));
            const int ax = STEM_X + round_int(stem_shift(lh, g.sway)), ay = SOIL_Y - lh + bob;
            // Leaves alternate sides. The left image is 22 wide, so moving it back by 21 puts its
            // last column on the stem.
            if (k % 2 == 0)
                px.blit(L.leaf_r[size], ax, ay - 16);
            else
                px.blit(L.leaf_l[size], ax - 21, ay - 16);
        }
        const int tx = STEM_X + round_int(stem_shift(g.h, g.sway)), ty = SOIL_Y - top;
        if (g.p < BUD_P) {
            px.blit(pointe(), tx - 3, ty - 5);
        } else if (g.p < BLOOM_P) {
            // A new bud every twentieth of the run.
            const int bud = TimerArt::_part(st, 20) - round_int(BUD_P * 20);
            // Buds appear from 0.6 to 0.8 of the run, the twentieths 12 to 15, which become 0 to
            // 3. The image's row 25, the bud's foot, lands on the stem's tip.
            px.blit(L.bud[std::clamp(bud, 0, 3)], tx - 11, ty - 25);
        } else {
            // A new opening step every thirtieth of the run.
            const int step = st.finished ? OPEN_STEPS - 1 : TimerArt::_part(st, 30) - round_int(BLOOM_P * 30);
            // Opening starts at thirtieth 24, so 24 to 29 become steps 0 to 5. The clamp keeps the
            // index inside the array.
            const Image* flower = &L.flower[std::clamp(step, 0, OPEN_STEPS - 1)];
            if (st.finished && g.ft >= 0.35) {
                // Each wide image lasts 0.12 seconds: at 0.6 the index is trunc(2.08) = 2, the
                // widest. The sizes overshoot to 1.2 and settle at 1.12, which then stays, with a
                // blink every 3.1 seconds.
                if (g.ft < 0.95)
                    flower = &L.wide[std::clamp(trunc_int((g.ft - 0.35) / 0.12), 0, 4)];
                else
                    flower = posmod(st.t, 3.1) < 0.15 ? &L.wide_blink : &L.wide[4];
            }
            // The flower's centre, 28 pixels into its image, sits on the stem's tip. The bounce
            // lifts the flower alone, not the stem.
            px.blit(*flower, tx - 28, ty - 28 - g.bounce);
        }
        if (st.finished && g.ft > 0.35 && g.ft < 1.3) {
            // Runs from 0 to 1 while the sparks fly from 26 to 40 pixels out. The white ones go
            // out at 0.8, the yellow ones last to the end.
            const double q = (g.ft - 0.35) / 0.95;
            for (int i = 0; i < 8; ++i) {
                if (i % 2 == 1 && q >= 0.8)
                    continue;
                const double a = i * TAU / 8 + 0.4;
                px.rect(trunc_int(tx + std::cos(a) * (26 + 14 * q)), trunc_int(ty + std::sin(a) * (26 + 14 * q)), 2, 2,
                    i % 2 == 0 ? Color::hex("fff3a0") : Color::white());
            }
        }
    }

    void FleurTheme::draw_can_pour(const FleurLayers& L, double p, double t)
    {
        Pix& px = art->pix;
        // Between 0.55 and 0.8 of the run the can moves 11 pixels right and 4 down, out of the way
        // of the bud.
        const double away = smoothstep(0.55, 0.8, p);
        // Rounded to whole pixels before use, so the image and the water's source move together.
        const Vec2 o = { double(79 + round_int(11 * away)), double(round_int(27 + 4 * away + std::sin(2.5 * t))) };
        px.blit(L.can_pour.image, int(o.x), int(o.y));
        const Vec2 tip = o + L.can_pour.tip;
        // Drops drift 3 pixels left as they fall, and land no further right than 93, so they still
        // meet the soil after the can has moved away.
        const double landing = std::min(tip.x - 3, 93.0);
        for (int i = 0; i < 5; ++i) {
            // Five drops share one path, a fifth of a fall apart; a fall takes 1 / 1.6 = 0.625
            // seconds.
            const double q = posmod(1.6 * t + i / 5.0, 1);
            // The square makes a drop gain speed as it falls. The sideways offsets are -1.5, 0 and
            // 1.5.
            const double x = lerp(tip.x, landing, q) + 1.5 * ((i % 3) - 1), y = tip.y + q * q * (95 - tip.y);
            const int xi = trunc_int(x);
            if (q <= 0.9) {
                px.rect(xi, trunc_int(y), 2, 3, Color::hex("4fb3f0"));
                px.px(xi, trunc_int(y), Color::hex("dff4ff"));
            } else {
                // In the last tenth of its fall the drop is replaced by a splash on the soil.
                px.px(xi - 1, 94, Color::hex("dff4ff"));
                px.px(xi + 2, 94, Color::hex("dff4ff"));
                px.px(xi - 2, 93, Color::hex("bfe9f7"));
                px.px(xi + 3, 93, Color::hex("bfe9f7"));
            }
        }
    }

    // Takes the cases in order: circling during the run, sitting by the pot while stopped or
    // waiting, then after the end one more second of circling, the flight in and the perch. The 1
    // and 2.6 second limits must fit together, or the bee jumps.
    BeeState FleurTheme::bee_state(const TimerState& st, const Grown& g) const
    {
        if (st.running)
            return orbit(st.t, g.h);
        if (!st.finished)
            return { { 91, 91 }, true, Facing::Left, true, false };
        if (g.ft < 1)
            return orbit(st.t, g.h);
        // Measured from the stem's swaying tip and the bounce, so the sitting bee moves with the
        // flower.
        const Vec2 perch = { STEM_X + stem_shift(g.h, g.sway) + 22, SOIL_Y - g.h + 3 - g.bounce };
        if (g.ft >= 2.6)
            return { perch, true, Facing::Left, true, true };
        // Flying in along a curve from where the flight was a second after the end.
        const Vec2 start = orbit(st.t - g.ft + 1, g.h).at, control = { 124, 78 };
        // A quadratic curve: 0 gives start, 1 gives perch, and control bends the way between
        // without being touched.
        auto curve
            = [&](double q) { return (start * (1 - q) + control * q) * (1 - q) + (control * (1 - q) + perch * q) * q; };
        const double q = smoothstep(1, 2.6, g.ft);
        const Vec2 at = curve(q);
        // Looks slightly ahead on the curve for the direction. Near the end this passes 1, where
        // the formula simply carries on.
        return { at, true, curve(q + 0.02).x >= at.x ? Facing::Right : Facing::Left };
    }

    void FleurTheme::draw_bee(const FleurLayers& L, const BeeState& bee, double t)
    {
        const int frame = cycle_frame(bee.perched ? t * 5 : t * 16, 2);
        Vec2 at = bee.at;
        // Works on the copy in at, so the hearts below sink and rise with the sitting bee.
        if (bee.perched && posmod(t, 1.4) >= 0.7)
            at.y += 1;
        // The frames are drawn facing right, so facing left needs the mirror.
        const Image& im = bee.facing == Facing::Left ? flip_cached(L.bee[frame], frame) : *L.bee[frame];
        blit_c(im, at);
        if (!bee.hearts)
            return;
        for (int i = 0; i < 2; ++i) {
            // The two hearts are half a cycle apart; each rises about 11 pixels and is hidden for
            // the last fifth.
            const double q = posmod(0.6 * t + 0.5 * i, 1);
            if (q < 0.8)
                art->pix.blit(*Sprites::get_img("heart"), trunc_int(at.x) + 2 + 6 * i, trunc_int(at.y - 12 - 14 * q));
        }
    }

    // Mirrors a frame when its slot holds a different source, otherwise returns the stored mirror.
    // Each wing position has its own slot, so the beating wings don't force a new mirror every
    // time. The reference is good until that slot is refilled.
    const Image& FleurTheme::flip_cached(const std::shared_ptr<const Image>& frame, int index)
    {
        Flipped& f = m_flip[index];
        if (f.source != frame) {
            f.source = frame;
            f.mirror = *frame;
            f.mirror.flip_x();
        }
        return f.mirror;
    }

    // The limits repeat those of the drawing: 0.05 for the seed, 0.6 and 0.8 for BUD_P and
    // BLOOM_P, 1 and 2.6 for the bee. Change them together, or the words stop matching the
    // picture.
    std::string_view FleurTheme::subtitle(const TimerState& st, double p)
    {
        if (st.finished) {
            if (st.finish_t < 1)
                return "La fleur s'ouvre en grand !";
            if (st.finish_t < 2.6)
                return "Voilà l'abeille qui arrive…";
            return "La fleur est éclose ! Bravo !";
        }
        if (p < 0.05)
            return "La graine dort dans la terre…";
        if (p < 0.2)
            return "Une petite pousse sort !";
        if (p < 0.6)
            return "La plante grandit…";
        if (p < 0.8)
            return "Un bouton apparaît !";
        return "La fleur s'ouvre…";
    }

    // Initialising this constant is what enters the theme in the registry; its value is not read
    // here.
    const bool registered = ThemeRegistry::add("fleur", [] { return std::make_unique<FleurTheme>(); });

}
}
