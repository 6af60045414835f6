// The bear and its honey: a glass jar whose honey sinks with the time left, and a bear on a
// stump that scoops it, licks its paw, and falls asleep once the jar is empty.

#include "themes/ours/ours.h"

#include "art/timer_art.h"

#include <cmath>

namespace ours {

namespace {

    using namespace ours;

    // The letters are the keys of leaf_pal in build, so the rows and that palette have to change
    // together.
    constexpr std::array<std::string_view, 4> LEAF_ROWS = {
        ".ll..",
        "lggl.",
        "lgggG",
        ".GGG.",
    };

    enum class Wings { Up, Down };

    // Paints the bee facing right, with the head at the high columns and the tail pixel in column
    // 0, and mirrors the finished image for the left. Every coordinate below is therefore for the
    // right-facing bee.
    Image bee(Wings wings, Facing facing)
    {
        const bool wing_up = wings == Wings::Up, left = facing == Facing::Left;
        static constexpr Color WING = Color::hex("bfe0f4"), WING_L = Color::hex("f4fbff"),
                               STRIPE = Color::hex("3a2f45");
        Pix p(12, 10);
        if (wing_up) {
            p.ellipse(4.5, 2.5, 2, 2.6, WING);
            p.ellipse(4.5, 2.5, 1.3, 1.8, WING_L);
            p.ellipse(7, 2.8, 1.6, 2.2, WING);
            p.ellipse(7, 2.8, 0.9, 1.4, WING_L);
        } else {
            p.ellipse(4, 4.5, 3, 1.4, WING);
            p.ellipse(4, 4.3, 2, 0.8, WING_L);
        }
        p.ellipse(5.5, 6.5, 4.6, 2.9, Color::hex("f0b52a"));
        p.ellipse(5.2, 6.1, 4, 2.2, Color::hex("ffd84a"));
        // Stripes cross the body, not the pale wings.
        for (int x : { 3, 6 })
            for (int y = 3; y <= 9; ++y) {
                // The blue channel tells body from wing: both body yellows have 42 or 74, under
                // the limit of 153, while the wing colours have 244 and 255. The alpha test keeps
                // stripes off empty pixels. A new body or wing colour has to stay on its side of
                // the limit.
                const uint8_t* px = p.img->pixel_unchecked(x, y);
                if (px[3] > 0 && px[2] < 0.6 * 255)
                    p.px(x, y, STRIPE);
            }
        p.disc(9.6, 6, 1.9, STRIPE);
        p.px(10, 5, Color::white());
        p.px(0, 7, INK);
        // The outline comes after the head and tail so that it can follow the whole shape.
        Sprites::_outline(*p.img);
        if (left)
            p.img->flip_x();
        return std::move(*p.img);
    }

    class OursTheme final : public ArtTheme {
    public:
        OursTheme()
            : ArtTheme(
                { .id = "ours", .label = "L'ours et le miel", .order = 70, .thumb_progress = 0.55, .confetti = false })
        {
        }

        std::unique_ptr<ThemeLayers> build(const TimerState& st) override;
        void draw(const TimerState& st, ThemeLayers& layers) override;

    private:
        void draw_honey(const OursLayers& L, double frac, double t);
        void draw_drips(double t);
        void draw_vines(const OursLayers& L, double t);
        void draw_falling_leaves(double t);
        void draw_bees(const OursLayers& L, const TimerState& st, Vec2 bear_off);
    };

    // Paints everything that stays still once and keeps it in OursLayers, so that draw only has to
    // copy and blend. The steps depend on each other: the jar is made from the bare clearing, then
    // blended into it, and the finished scene is moved out near the end.
    std::unique_ptr<ThemeLayers> OursTheme::build(const TimerState& st)
    {
        auto L = std::make_unique<OursLayers>();
        Clearing clearing = paint_clearing();
        Image& scene = clearing.scene;
        Image jar = jar_layer(scene, st.accent);
        scene.blend_rect(jar, { 0, 0, jar.width(), jar.height() }, 0, 0);
        L->honey = honey_layer();
        // Marks go into both the scene and the honey layer, so this has to come after both exist
        // and before the scene's pixels are moved into base.
        if (st.show_ticks)
            jar_ticks(scene, L->honey, st.total);
        surface_spans(L->sx0, L->sx1);
        L->body = bear_body(st.accent, Belly::Plain);
        L->fat = bear_body(st.accent, Belly::Full);
        for (int f = 0; f < FACE_COUNT; ++f)
            L->head[f] = bear_head(Face(f));
        L->vines = clearing.vine_anchors;
        const Palette leaf_pal = { { 'l', "a4e07a" }, { 'g', "5fb544" }, { 'G', "3f8f3a" } };
        L->leaf = { sprite("leaf", LEAF_ROWS, leaf_pal),
            sprite("leaf", LEAF_ROWS, leaf_pal, 1, Outline::With, Facing::Left) };
        // draw_bees picks from this order by number: wings up, then down, with the left-facing
        // pair two places after the right-facing one.
        L->bee = { bee(Wings::Up, Facing::Right), bee(Wings::Down, Facing::Right), bee(Wings::Up, Facing::Left),
            bee(Wings::Down, Facing::Left) };
        L->zk = { Sprites::get_img("zk", "idle", Facing::Right, 1), Sprites::get_img("zk", "idle", Facing::Right, 2) };
        // This empties the scene, so nothing after it may read the scene; the rim below is cut
        // from the jar layer instead.
        L->base = std::move(scene.data());
        L->rim = jar.region({ 20, 56, 60, 16 });
        return L;
    }

    // Paints back to front over a fresh copy of the still scene: honey, drips, vines, leaves,
    // bear, bees. The pose is worked out before the bear is drawn, and its offset is handed on so
    // that the bees can follow the bear.
    void OursTheme::draw(const TimerState& st, ThemeLayers& layers)
    {
        const auto& L = layers_as<OursLayers>(layers);
        const double frac = TimerArt::_progress(st);
        art->_set_base(L.base);
        if (!st.finished)
            draw_honey(L, frac, st.t);
        draw_drips(st.t);
        draw_vines(L, st.t);
        draw_falling_leaves(st.t);
        BearPose pose = bear_pose(st, frac);
        art->info.subtitle = pose.subtitle;
        draw_bear(art->pix, pose, L, st.t);
        draw_bees(L, st, pose.off);
    }

    void OursTheme::draw_honey(const OursLayers& L, double frac, double t)
    {
        // Without this exit the clamp below would still leave one row of honey at zero.
        if (frac <= 0)
            return;
        Pix& p = art->pix;
        // The surface row falls 48 rows from full to empty: 1.0 gives 77, 0.5 gives 101. A tiny
        // remainder such as 0.001 rounds to 125 and is clamped to 124, so one row shows until
        // nothing is left.
        int ys = std::clamp(round_int(Y_BOT - 48 * frac), Y_TOP, Y_BOT - 1);
        // The full honey picture is cropped from the surface down, not squeezed, so its shading
        // and marks stay at the same height on the glass.
        p.img->blend_rect(L.honey, { 14, ys, 74, Y_BOT - ys }, 14, ys);
        // The span runs from a up to but not including e, which is why the right-hand edge pixel
        // is drawn at e - 1.
        int a = L.sx0[ys], e = L.sx1[ys];
        p.rect(a + 1, ys, e - a - 2, 1, HON[4]);
        if (ys + 1 < Y_BOT)
            p.rect(a + 3, ys + 1, (e - a) / 2, 1, HON[3]);
        // The honey creeps one row up the glass at both sides; a full jar skips this, as the row
        // would lie above Y_TOP.
        if (ys > Y_TOP) {
            p.px(a, ys - 1, HON[2]);
            p.px(e - 1, ys - 1, HON[1]);
        }
        // Bubbles need at least six rows of travel. Near the bottom hgt would even turn negative
        // (124 gives -2), and it is the divisor of posmod below.
        int hgt = 122 - ys;
        if (hgt < 6)
            return;
        for (int i = 0; i < 2; ++i) {
            // Each bubble climbs from row 123 and wraps before it reaches the surface row. A full
            // jar gives 45 rows, crossed in 18 seconds at 2.5 rows a second; the 17 keeps the two
            // apart.
            double y = 123 - posmod(2.5 * t + 17 * i, hgt);
            int x = 38 + 20 * i + trunc_int(2 * std::sin(t + i));
            p.px(x, int(std::floor(y)), HON[4]);
        }
    }

    void OursTheme::draw_drips(double t)
    {
        Pix& p = art->pix;
        // A drop leaves the outer drip and slides down the jar in the last 1.8 s of every 4 s.
        double u = posmod(t, 4) / 4;
        if (u > 0.55) {
            // Rescales the visible part of the phase to 0..1, and squaring it makes the drop speed
            // up. At u = 0.775, q is 0.5 and the drop is at row 86, a quarter of the way in half
            // the time.
            double q = (u - 0.55) / 0.45;
            int y = int(std::floor(83 + 14 * q * q));
            // Two crossed ink rectangles make an outline with cut corners, and the honey is then
            // painted inside it.
            p.rect(28, y - 1, 4, 4, INK);
            p.rect(29, y - 2, 2, 6, INK);
            p.rect(29, y - 1, 2, 4, HON[2]);
            p.px(29, y - 1, HON[4]);
            p.px(30, y + 2, HON[0]);
        }
        // The second drop falls from the nest in the hollow tree on its own three-second cycle.
        // Its phase is not rescaled, so it appears at row 46, just under the ink tip that
        // hollow_tree paints at row 45.
        double v = posmod(t + 1.3, 3) / 3;
        if (v > 0.25) {
            int y = int(std::floor(46 + 14 * v * v));
            p.rect(136, y, 2, 2, HON[2]);
            p.px(136, y, HON[4]);
        }
    }

    void OursTheme::draw_vines(const OursLayers& L, double t)
    {
        static constexpr Color STEM = Color::hex("2f6b2a");
        static constexpr std::array<int, 6> JOINTS = { 4, 3, 5, 3, 4, 3 };
        Pix& p = art->pix;
        for (int i = 0; i < 6; ++i) {
            const Vec2 anchor = L.vines[i];
            const int n = JOINTS[i];
            // The swing is shared out along the vine by k / n, so the top stays fixed and the tip
            // moves furthest: with four joints and a full swing of 2.4 the offsets are 0.6, 1.2,
            // 1.8 and 2.4.
            const double sway = 2.4 * std::sin(1.4 * t + 1.7 * i);
            int px = trunc_int(anchor.x), py = trunc_int(anchor.y);
            for (int k = 1; k <= n; ++k) {
                int jx = trunc_int(anchor.x + sway * k / n), jy = trunc_int(anchor.y + 4 * k);
                p.line(px, py, jx, jy, STEM);
                const Image& leaf = *L.leaf[(k + i) % 2];
                // A right-pointing leaf begins at the joint, while a left-pointing one is shifted
                // by its width so that its last column lands there.
                p.blit(leaf, (k + i) % 2 == 0 ? jx : jx - leaf.width() + 1, jy - 3);
                px = jx, py = jy;
            }
        }
    }

    void OursTheme::draw_falling_leaves(double t)
    {
        static constexpr std::array<Color, 2> COLOURS = { Color::hex("e8a33a"), Color::hex("8fcf5a") };
        Pix& p = art->pix;
        for (int i = 0; i < 2; ++i) {
            // Height wraps every 130 rows, from -4 to just under 126. Rows past 112 are skipped,
            // which leaves a pause before the leaf comes in again at the top.
            double y = posmod(6 * t + 70 * i, 130) - 4;
            if (y > 112)
                continue;
            double x = 30 + 52 * i + 7 * std::sin(1.6 * t + 2 * i);
            int xi = trunc_int(x), yi = trunc_int(y);
            const Color c = COLOURS[i], dark = c.darkened(0.35f);
            // Tumbling: flat, then edge on.
            if (cycle_frame(3 * t + i, 2) == 0) {
                p.rect(xi, yi, 2, 1, c);
                p.px(xi + 2, yi + 1, dark);
            } else {
                p.rect(xi, yi, 1, 2, c);
                p.px(xi + 1, yi + 1, dark);
            }
        }
    }

    void OursTheme::draw_bees(const OursLayers& L, const TimerState& st, Vec2 bear_off)
    {
        struct Orbit {
            Vec2 c;
            double rx, ry, speed;
        };
        const double t = st.t;
        // The bear starts sliding off the stump at 4.3 seconds and settles at 5.1, so the two jar
        // bees switch to circling it during the slide.
        const bool round_the_sleeper = st.finished && st.finish_t > 4.6;
        const int flap = cycle_frame(12 * t, 2);
        for (int i = 0; i < 3; ++i) {
            Orbit o;
            // The third bee keeps to the nest whatever the timer does.
            if (i == 2)
                o = { { 130, 36 }, 11, 7, 1.3 };
            else if (round_the_sleeper)
                o = { Vec2 { 108, 52 } + bear_off, 17, 7, 1.4 + 0.5 * i };
            else
                o = { { 58, 46 }, 30.0 - 6 * i, 10.0 + 3 * i, 1.1 + 0.35 * i };
            // The start angles are spread by 2.4 radians so that the bees do not move in step.
            double a = o.speed * t + 2.4 * i;
            Vec2 at = o.c
                + Vec2 { o.rx * std::cos(a),
                      0.5 * o.ry * std::sin(2 * a) + 0.5 * o.ry * std::sin(a) + 1.2 * std::sin(9 * t + i) };
            // The horizontal position follows cos(a) and all speeds are positive, so the sign of
            // -sin(a) is the direction of travel.
            bool moving_right = -std::sin(a) > 0;
            blit_c(L.bee[moving_right ? flap : flap + 2], at);
        }
    }

    // The variable exists for its initialiser, which registers the theme's factory while static
    // objects are being set up.
    const bool registered = ThemeRegistry::add("ours", [] { return std::make_unique<OursTheme>(); });

}

}
