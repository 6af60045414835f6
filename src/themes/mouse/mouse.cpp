// The default theme: a mouse nibbles a wheel of cheese on a plate, clockwise from 12 o'clock,
// and falls asleep under its blanket when the time is over.

#include "art/rng.h"
#include "art/timer_art.h"
#include "themes/kit/eaten_disc.h"
#include "themes/kit/figure_kit.h"
#include "themes/mouse/figure.h"
#include "themes/mouse/scene.h"

#include <array>
#include <cmath>

namespace mouse {

namespace {

    // The pictures made once per build, so that a frame only has to combine them.
    struct MouseLayers : ThemeLayers {
        kit::EatenDisc::Layers disc;
        std::array<std::shared_ptr<const Image>, 2> sleep; // breath out, breath in
    };

    // The wall of cheese under the cut, while the cut shows.
    void paint_cut_face(Pix& p, kit::EatenDisc::Cut cut)
    {
        auto [x1, y1, at] = cut;
        // The shadow goes first, eight rows below the cut's far end, so that the face drawn next
        // covers what overlaps.
        p.line(73, 80, x1 + 1, y1 + 8, Color(0.25f, 0.2f, 0.4f, 0.22f));
        // From the bottom row up, so that on a slanted cut the lighter upper lines lie over the
        // darker lower ones: ink at 7, dark crust at 6, the body from 5 to 2, the bright edge at
        // 1.
        for (int k = 7; k >= 1; --k) {
            Color c = k == 7 ? INK
                : k == 6     ? Color::hex("d48e2c")
                : k == 1     ? Color::hex("ffd24f")
                             : Color::hex("e9a73a");
            p.line(72, 72 + k, x1, y1 + k, c);
        }
        // Two holes cut through the face.
        for (double w : { 0.3, 0.62 }) {
            // The holes lie at fixed shares of the way from the centre (72, 72) to the rim and so
            // travel with the cut. With the rim 40 pixels to the right, the second is at column
            // 96.
            double qx = 72 + w * (at.x - 72), qy = 72 + w * (at.y - 72);
            p.rect(int(qx), int(qy) + 3, 2, 2, Color::hex("b8701c"));
            p.px(int(qx) + 1, int(qy) + 4, Color::hex("f2b640"));
        }
        p.line(x1, y1 + 1, x1, y1 + 6, Color::hex("b0681f")); // where the face meets the rind
    }

    // Two wisps of seven puffs, the second half a phase behind. A puff's q goes from 0 to 1,
    // raising it from row 16 to above the picture while its alpha falls from 0.65 to 0, so the
    // jump back to the start does not show.
    void steam(Pix& p, double t)
    {
        for (int w = 0; w < 2; ++w)
            for (int j = 0; j < 7; ++j) {
                double q = posmod(0.35 * t + j / 7.0 + 0.5 * w, 1);
                int x = trunc_int(15 + 5 * w + 2 * std::sin(7 * q + 1.5 * t + 2 * w));
                int y = trunc_int(16 - 18 * q);
                double a = 0.65 * (1 - q);
                p.px(x, y, Color::white().with_alpha(float(a)));
                p.px(x + 1, y, Color::white().with_alpha(float(0.6 * a)));
            }
    }

    // Dust rising in the sunbeam.
    void motes(Pix& p, double t)
    {
        for (int i = 0; i < 6; ++i) {
            // A mote is hidden while its sine is low, which makes it glint; the 2 * i keeps the
            // motes out of step.
            if (std::sin(3 * t + 2 * i) <= -0.2)
                continue;
            double x = 4 + posmod(13.7 * i + (0.6 + 0.15 * i) * t, 26) + 2 * std::sin(t + i);
            double y = 38 - posmod(9.1 * i + (1.1 + 0.2 * i) * t, 40);
            // The shift by 0.42 * y slants the paths along the beam: 16 pixels to the right at y
            // 38, none at 0.
            p.px(trunc_int(x + 0.42 * y), trunc_int(y) + 4, Color(1.0f, 0.97f, 0.85f, 0.9f));
        }
    }

    // A fly wanders over the table and rests on the spoon's corner for a while.
    void fly(Pix& p, double t)
    {
        constexpr Vec2 PERCH = { 124, 8 };
        // An 18-second round: wandering until 9.5, approach until 11, rest until 17.5, then half a
        // second back to the wandering path.
        double c = posmod(t, 18);
        Vec2 w = { 72 + 58 * std::sin(0.8 * t), 46 + 30 * std::sin(1.7 * t) };
        // The extra height is 0 at c = 0, where the take-off hands over to the wandering path, so
        // the round closes without a jump. It peaks at 10 pixels at c = 5.5.
        Vec2 lifted = w - Vec2 { 0, 10 * std::sin(PI * c / 11) };
        Vec2 at;
        bool flying = true;
        if (c < 9.5) {
            at = lifted;
        } else if (c < 11) {
            // A straight blend from the moving path to the perch: halfway at c = 10.25 and exactly
            // on the perch at 11, where the rest begins.
            at = lifted + (c - 9.5) / 1.5 * (PERCH - lifted);
        } else if (c < 17.5) {
            at = PERCH;
            flying = false;
        } else {
            at = PERCH + 2 * (c - 17.5) * (w - PERCH);
        }
        int x = trunc_int(at.x), y = trunc_int(at.y);
        constexpr Color WING = { 0.92f, 0.97f, 1.0f, 0.85f };
        // Only a flying fly has a shadow, seven rows below it, and beating wings; at rest the
        // wings are single pixels at its sides.
        if (flying) {
            p.px(x + 2, y + 7, Color(0.1f, 0.05f, 0.1f, 0.25f));
            p.px(x + 3, y + 7, Color(0.1f, 0.05f, 0.1f, 0.25f));
            if (cycle_frame(20 * t, 2) == 0) {
                p.rect(x - 1, y - 2, 2, 2, WING);
                p.rect(x + 2, y - 2, 2, 2, WING);
            } else {
                p.rect(x - 2, y - 1, 2, 1, WING);
                p.rect(x + 3, y - 1, 2, 1, WING);
            }
        } else {
            p.px(x - 1, y + 1, WING);
            p.px(x + 3, y + 1, WING);
        }
        p.rect(x, y, 3, 2, Color::hex("3b3346"));
        p.px(x, y, Color::hex("5d5470"));
        p.px(x + 3, y, Color::hex("c0394a"));
        p.px(x + 3, y + 1, Color::hex("3b3346"));
    }

    // The tail leaves the figure's back and waves, thinner toward its tip.
    void tail(Pix& p, Vec2 base, int dir, double t, double wag)
    {
        std::array<Vec2, 9> pt;
        for (int i = 0; i < 9; ++i) {
            double u = i / 8.0;
            // The factor u holds the root still and gives the tip the full swing of 4 * wag
            // pixels; the lag of 0.55 per point makes the wave run toward the tip.
            double w = std::sin(3.2 * t - 0.55 * i) * wag * u;
            // The tail trails away from the facing direction, 19.2 pixels long, and ends 5 pixels
            // above its root before the wave is added.
            pt[i] = base + Vec2 { -dir * 2.4 * i, -9 * u + 4 * u * u + 4 * w };
        }
        // All the ink is laid before any pink; in a single loop the ink of the next segment would
        // cover the pink at the joint.
        for (int i = 0; i < 8; ++i)
            p.line(trunc_int(pt[i].x), trunc_int(pt[i].y), trunc_int(pt[i + 1].x), trunc_int(pt[i + 1].y), INK,
                i < 5 ? 3 : 2);
        for (int i = 0; i < 8; ++i) {
            int end = i < 5 ? 1 : 0;
            p.line(trunc_int(pt[i].x) + 1, trunc_int(pt[i].y) + 1, trunc_int(pt[i + 1].x) + end,
                trunc_int(pt[i + 1].y) + end, Color::hex("e99ab0"));
        }
    }

    const char* running_subtitle(const TimerState& st)
    {
        // The share of time gone picks the first two lines; after that the progress, which falls
        // as the cheese shrinks, tells the third line from the last.
        const double eaten = TimerArt::_elapsed(st), p = TimerArt::_progress(st);
        if (eaten < 0.34)
            return "La souris grignote le fromage…";
        if (eaten < 0.67)
            return "Miam ! Encore un bout de fromage…";
        if (p > 0.12)
            return "Le fromage devient tout petit…";
        return "Plus qu'une petite part !";
    }

    // The pictures that depend on the settings live in the layers, and motion is computed from the
    // state's times on each draw. The theme itself keeps only the cache of figures.
    class MouseTheme final : public ArtTheme {
    public:
        MouseTheme()
            : ArtTheme(
                { .id = "mouse", .label = "Souris & fromage", .order = 10, .thumb_progress = 0.62, .confetti = false })
        {
        }

        std::unique_ptr<ThemeLayers> build(const TimerState& st) override
        {
            auto L = std::make_unique<MouseLayers>();
            // A fixed seed makes builds repeat the same random details. Plate and cheese draw from
            // this one generator in turn, so a change in the plate's draws also changes the
            // cheese.
            Rng rng(7);
            Pix canvas;
            paint_table(*canvas.img);
            paint_props(canvas);
            paint_plate(*canvas.img, st.accent, rng);
            if (st.show_ticks)
                paint_ticks(canvas, st.total);
            // One canvas serves both pictures: base has to be taken before the cheese is painted
            // on it, full afterwards.
            L->disc.base = canvas.img->data();
            paint_cheese(*canvas.img, rng);
            L->disc.full = canvas.img->data();
            L->disc.side = cheese_side();
            // The nightcap wears the accent, so these two belong to the build and not to the cache
            // of looks.
            L->sleep = { std::make_shared<const Image>(Figure::sleeping(st.accent, 0.0)),
                std::make_shared<const Image>(Figure::sleeping(st.accent, 0.7)) };
            return L;
        }

        // Draws from back to front: the disc with its cut, steam and dust, the mouse, and the fly
        // over everything.
        void draw(const TimerState& st, ThemeLayers& layers) override
        {
            auto& L = layers_as<MouseLayers>(layers);
            Pix& pix = art->pix;
            double p = TimerArt::_progress(st);
            CHEESE.paint(*art, L.disc, p, paint_cut_face);
            steam(pix, st.t);
            motes(pix, st.t);
            if (st.finished) {
                finale(st, L);
            } else {
                // The same p that cuts the cheese places the mouse, so it stays at the cut. A run
                // that is not under way shows it waiting and sets no subtitle here.
                kit::EatenDisc::Eater at = CHEESE.eater(p);
                if (st.running) {
                    eat(at, st.t);
                    art->info.subtitle = running_subtitle(st);
                } else {
                    wait(at, st.t);
                }
            }
            fly(pix, st.t);
        }

    private:
        // Puts a figure by the point between its feet, lifted off the ground by lift pixels: the
        // tail first, then the shadow on the ground, then the figure. Returns its top-left corner.
        Vec2 put(const Look& look, Vec2 feet, double lift, double t, double wag)
        {
            Pix& pix = art->pix;
            // The corner is rounded once and used for tail and figure, so they move together. The
            // shadow is placed by feet, without the lift, and stays on the ground during a hop.
            Vec2 tl
                = { double(round_int(feet.x - Figure::ANCHOR.x)), double(round_int(feet.y - lift - Figure::ANCHOR.y)) };
            // The tail's root at column 9 becomes 36 in the mirrored image, as 45 - 9 = 36.
            tail(pix, tl + (look.flip ? Vec2 { 36, 37 } : Vec2 { 9, 37 }), look.flip ? -1 : 1, t, wag);
            kit::ground_shadow(pix, feet + Vec2 { 1, 1 }, 12, 2.6, SHADOW, 0.22);
            pix.blit(*m_figure.get(look), int(tl.x), int(tl.y));
            return tl;
        }

        // Nibbling at the cut, a crumb flying off at every bite.
        void eat(const kit::EatenDisc::Eater& at, double t)
        {
            static constexpr std::array<Mouth, 4> BITES = { Mouth::Nibble, Mouth::Chew, Mouth::Closed, Mouth::Chew };
            // Four frames at eight a second make a bite of half a second: teeth in, then chewing
            // with the cheek full on frames 1 and 2.
            int frame = cycle_frame(8 * t, 4);
            Look look;
            look.mouth = BITES[frame];
            look.puff = frame == 1 || frame == 2;
            // The blink takes precedence; otherwise the eyes close on the biting frames during the
            // first of every six seconds.
            if (posmod(t, 3.1) < 0.16)
                look.eye = Eye::Blink;
            else if (frame == 0 && posmod(t, 6) < 1)
                look.eye = Eye::Closed;
            look.twitch = posmod(t, 1.9) < 0.22;
            look.arm = Arm::Hold;
            look.flip = !at.face_right;
            Vec2 feet = at.anchor;
            if (frame == 0)
                feet.x += at.dir; // the lean into the bite
            Vec2 tl = put(look, feet, 0, t, 1.0);

            Pix& pix = art->pix;
            // The mouth's column in the figure, 39 or its mirror 6, added to the corner that put
            // returned.
            Vec2 m = tl + Vec2 { at.face_right ? 39.0 : 6.0, 23 };
            for (int i = 0; i < 4; ++i) {
                // The four crumbs are a quarter of a phase apart, and a flight lasts two thirds of
                // a second. At q = 0.5 a crumb is 5.5 pixels forward, before its own sideways
                // offset, and 4 below the mouth; it ends 18 below.
                double q = posmod(1.5 * t + 0.25 * i, 1);
                int x = trunc_int(m.x + at.dir * (2 + 7 * q) + 1.5 * (i - 1.5));
                int y = trunc_int(m.y + 2 - 6 * std::sin(PI * q) + 16 * q);
                int n = i % 2 == 0 ? 2 : 3;
                pix.rect(x, y, n, n, CRUMB);
                pix.px(x, y, Color::hex("fff0a8"));
                pix.rect(x + n - 1, y + 1, 1, n - 1, CRUMB_D);
                pix.rect(x + 1, y + n - 1, n - 1, 1, CRUMB_D);
            }
        }

        // Standing by the cheese, looking around, on an 8-second cycle.
        void wait(const kit::EatenDisc::Eater& at, double t)
        {
            // Within the round it looks the other way from 2.4 to 3.6, up until 4.8, then twitches
            // its ear until 5.3. The blink is tested after the upward look and so overrides it.
            double c = posmod(t, 8);
            Look look;
            look.flip = !at.face_right;
            if (c > 2.4 && c < 3.6)
                look.flip = !look.flip;
            if (c >= 3.6 && c < 4.8)
                look.eye = Eye::Up;
            if (posmod(t, 3.1) < 0.16)
                look.eye = Eye::Blink;
            look.twitch = c >= 4.8 && c < 5.3;
            look.arm = Arm::Down;
            // One pixel of lift for half of every 1.2 seconds reads as breathing; the scaled time
            // slows the tail.
            put(look, at.anchor, posmod(t, 1.2) < 0.6 ? 1 : 0, 0.4 * t, 0.6);
        }

        // Hops, pats its round belly, yawns, and sleeps on the empty plate.
        void finale(const TimerState& st, const MouseLayers& L)
        {
            constexpr Vec2 FEET = { 72, 98 };
            Pix& pix = art->pix;
            // ft picks the scene and t drives the loops that go on across scenes, such as the
            // tail, so it does not jump when the scene changes.
            double ft = st.finish_t, t = st.t;
            Look look;
            if (ft < 0.6) {
                look.eye = Eye::Happy;
                look.mouth = Mouth::Smile;
                look.arm = Arm::Down;
                // Two hops of 0.3 seconds, 6 pixels high at 0.15 and 0.45; the height is back near
                // 0 at 0.6, when the patting starts on the ground.
                put(look, FEET, 6 * std::abs(std::sin(TAU * ft / 0.6)), t, 1.0);
                art->info.subtitle = "Miam ! Tout le fromage est mangé !";
            } else if (ft < 2.4) {
                look.full = true;
                look.eye = Eye::Happy;
                look.mouth = Mouth::Smile;
                look.arm = cycle_frame(7 * ft, 2) == 0 ? Arm::Pat1 : Arm::Pat2;
                put(look, FEET, 0, t, 0.8);
                for (int i = 0; i < 2; ++i) {
                    // The hearts are half a phase apart and climb 18 pixels in 1.25 seconds.
                    double q = posmod(0.8 * ft + 0.5 * i, 1);
                    kit::heart(pix, trunc_int(86 + 6 * i + 2 * std::sin(6 * q)), trunc_int(64 - 18 * q));
                }
                art->info.subtitle = "Le ventre est tout rond !";
            } else if (ft < 3.4) {
                look.full = true;
                look.eye = Eye::Closed;
                look.mouth = Mouth::Wide;
                look.arm = Arm::Up;
                look.twitch = posmod(ft, 0.5) < 0.25;
                put(look, FEET, 0, 0.3 * t, 0.4);
                art->info.subtitle = "Ouaaah… la souris bâille.";
            } else {
                // The sleeper does not go through put: its picture has a tail of its own, and
                // lying down it needs a wider shadow.
                kit::ground_shadow(pix, { 74, 98 }, 30, 4, SHADOW, 0.2);
                pix.blit(*L.sleep[cycle_frame(1.2 * t, 2)], 35, 46);
                for (int i = 0; i < 3; ++i) {
                    double q = posmod(0.4 * t + i / 3.0, 1);
                    // Skipping the last tenth leaves a short gap before the sprite starts again
                    // from below.
                    if (q < 0.9)
                        pix.blit(*Sprites::get_img("zk"), trunc_int(98 + 10 * q + 2 * std::sin(7 * q)),
                            trunc_int(58 - 24 * q));
                }
                art->info.subtitle = "Bonne nuit, petite souris ! C'est fini.";
            }
        }

        Figure m_figure; // the looks do not carry the accent, so they outlive every build
    };

    // Initialising this constant is what registers the theme, before anything refers to it by name
    // here; the factory makes a new theme at each call.
    const bool registered = ThemeRegistry::add("mouse", [] { return std::make_unique<MouseTheme>(); });

}

}
