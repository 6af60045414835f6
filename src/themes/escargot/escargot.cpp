// The snail race: a snail in the accent colour crawls along a winding garden path from a flower
// pot to a strawberry as the time passes, leaving a wet trail, and eats the strawberry at the end.

#include "themes/escargot/escargot.h"

#include "art/sprites.h"
#include "art/theme_registry.h"
#include "themes/kit/figure_kit.h"
#include "themes/kit/ladybug.h"

#include <array>
#include <cmath>
#include <string_view>

namespace escargot {

namespace {

    // The frame of the snail: crawling, resting, or withdrawn and peeping out of its shell.
    struct Pose {
        // ext, eye and face only count while hidden is negative; otherwise frame_of picks the
        // frame by hidden alone.
        int ext = 0;
        int eye = 0;
        Face face = Face::Open;
        int hidden = -1; // 0 to 3 for the withdrawn frames "hide0" to "hide3"
    };

    // Looks around, yawns, dozes, withdraws into its shell and peeps out, every 9 s.
    Pose idle_pose(double t, int eye)
    {
        const double c = posmod(t, 9);
        // The inner cycle of 2.4 s blinks twice in this phase, at 0 and again at 2.4 s.
        if (c < 2.6)
            return { 0, eye, posmod(c, 2.4) < 0.15 ? Face::Blink : Face::Open };
        if (c < 4.0)
            return { 0, c < 3.6 ? 0 : eye, Face::Yawn };
        if (c < 4.6)
            return { 0, 0, Face::Sleepy };
        if (c < 6.6)
            return { .hidden = 0 };
        // Peeping out takes a step every 0.27 s: c 6.7 gives frame 1, 6.9 gives 2 and 7.2 gives 3,
        // which then holds until the cycle restarts.
        if (c < 7.4)
            return { .hidden = std::clamp(trunc_int((c - 6.6) / 0.27) + 1, 1, 3) };
        return { .hidden = 3 };
    }

    Pose pose_for(const TimerState& st)
    {
        const double t = st.t;
        // Rounding the sine gives -1, 0 or 1, the three eye positions that have frames.
        const int eye = round_int(std::sin(2.6 * t));
        // The finish is tested before running, so its poses win whatever the running flag says.
        // The limits 0.7 and 3.4 recur in berry_stage, subtitle_for and finale and must be changed
        // together.
        if (st.finished) {
            const double ft = st.finish_t;
            if (ft < 0.7)
                return { cycle_frame(6 * t, 4), eye, Face::Open };
            if (ft < 3.4)
                return { 0, eye, cycle_frame(6 * ft, 2) == 0 ? Face::Munch : Face::Chew };
            return { 0, eye, Face::Happy };
        }
        if (st.running) {
            // The head goes out and back by single steps, and the last 1 leads into the first 0,
            // so the loop has no jump.
            static constexpr std::array<int, 6> CRAWL = { 0, 1, 2, 3, 2, 1 };
            return { CRAWL[cycle_frame(6 * t, 6)], eye, posmod(t, 3.7) < 0.15 ? Face::Blink : Face::Open };
        }
        return idle_pose(t, eye);
    }

    const Image& frame_of(const SnailSet& set, const Pose& pose, bool right)
    {
        static constexpr std::array<std::string_view, 4> HIDE = { "hide0", "hide1", "hide2", "hide3" };
        // snail_key writes into this buffer and key may point into it, so it has to live until the
        // lookup is done.
        std::array<char, 16> buf;
        const std::string_view key
            = pose.hidden >= 0 ? HIDE[pose.hidden] : snail_key(buf, pose.ext, pose.eye, pose.face);
        const auto& frames = right ? set.r : set.l;
        // The result is used directly, so pose_for may only yield poses whose keys are in the set.
        // The reference stays valid as long as the layers do.
        return frames.find(key)->second;
    }

    int berry_stage(const TimerState& st)
    {
        if (!st.finished || st.finish_t < 0.7)
            return 0;
        // Bites follow every 0.55 s: a finish_t of 0.7 gives stage 1 and 1.3 gives stage 2. The
        // clamp holds the last stage from about 2.35 s on.
        return std::clamp(trunc_int((st.finish_t - 0.7) / 0.55) + 1, 0, BERRY_STAGES - 1);
    }

    void tufts(Pix& p, const std::vector<std::array<int, 2>>& spots, double t)
    {
        static constexpr std::array<int, 3> HEIGHTS = { 5, 7, 5 };
        for (auto [x, y] : spots) {
            // The phase depends on x, so tufts in different columns do not sway in step.
            const double sway = 1.2 * std::sin(1.8 * t + 0.21 * x);
            for (int k = 0; k < 3; ++k) {
                const int h = HEIGHTS[k], root = x + 2 * (k - 1);
                for (int j = 0; j < h; ++j) {
                    const char* c = j < 2 ? "3f8f3a" : j <= h - 3 ? "5fb544" : "9fdc6a";
                    // Both terms grow with j, so the root stays put and the tip moves most, with
                    // the outer blades leaning outwards. For h 5, k 2, j 4 and a sway of 1.2 the
                    // shift is 0.96 + 1, rounded to 2.
                    p.px(root + round_int(sway * j / h + 0.25 * (k - 1) * j), y - j, Color::hex(c));
                }
            }
        }
    }

    const char* subtitle_for(const TimerState& st, double p, double e)
    {
        if (st.finished) {
            const double ft = st.finish_t;
            return ft < 0.7 ? "Il arrive à la fraise !"
                : ft < 3.4  ? "Miam miam, la fraise !"
                            : "Bravo, petit escargot !";
        }
        if (!st.running)
            return "";
        // e grows from the start while p shrinks towards the end, so the first words depend on e
        // and the last ones on p.
        if (e < 0.06)
            return "L'escargot part du pot…";
        return p < 0.15 ? "Presque arrivé à la fraise !" : "L'escargot glisse vers la fraise…";
    }

    class EscargotTheme final : public ArtTheme {
    public:
        EscargotTheme()
            : ArtTheme({ .id = "escargot", .label = "La course de l'escargot", .order = 165, .thumb_progress = 0.55 })
        {
        }

        std::unique_ptr<ThemeLayers> build(const TimerState& st) override
        {
            auto L = std::make_unique<EscargotLayers>();
            // The seed is fixed, so every build paints the same decoration. The glints draw from
            // this generator after the garden, so one more random number taken there would move
            // them too.
            Rng rng(165);
            Garden garden = paint_garden(rng);
            // The pixels are moved out of the dry image, which must not be used after this.
            L->base = std::move(garden.dry.data());
            L->wet = std::move(garden.wet);
            L->turns = turn_lists();
            // The flags depend on the total and the snail frames on the accent, so the layers only
            // fit the state they were built from.
            if (st.show_ticks)
                L->flags = flags(st.total);
            L->glints = glints(rng);
            L->snail = snail_set(st.accent);
            L->berry = berry_set();
            L->trophy = trophy();
            L->fly = { butterfly_img(true), butterfly_img(false) };
            L->tufts = tuft_spots();
            return L;
        }

        void draw(const TimerState& st, ThemeLayers& layers) override
        {
            const auto& L = layers_as<EscargotLayers>(layers);
            Pix& pix = art->pix;
            const double p = TimerArt::_progress(st);
            const double e = st.finished ? 1 : TimerArt::_elapsed(st);
            const double ft = st.finish_t;
            // The trail, the glints, the marks and the snail all take this one arc position, which
            // keeps them together.
            const double sc = st.finished ? snail_s(1) - 3 * (1 - smoothstep(0, 0.7, ft)) : snail_s(e);
            // The base has to come first, since everything after it is painted on top; the order
            // of the calls below decides what covers what.
            art->_set_base(L.base);
            slime(*pix.img, L, sc);
            paint_glints(pix, L.glints, sc, st.t);
            tufts(pix, L.tufts, st.t);
            paint_marks(pix, L.flags, sc, st.finished, st.t);
            // The eaten strawberry stays until just after the trophy starts to rise at 3.4 s in
            // the same place.
            if (!st.finished || ft <= 3.5)
                pix.blit(L.berry[berry_stage(st)], 113, 96);
            if (!st.finished && posmod(st.t, 3) < 0.3) { // the strawberry shines
                pix.px(119, 103, Color::white());
                pix.px(118, 104, Color::white().with_alpha(0.7f));
                pix.px(120, 104, Color::white().with_alpha(0.7f));
            }
            const PathPoint q = path_point(sc);
            snail(L, st, q);
            if (st.finished)
                finale(L, st, q.at);
            // x falls from 150 to -20 at 4 px a second, so a crossing takes 42.5 s and starts
            // beyond the right edge of the 144 px wide picture.
            kit::ladybug(pix, trunc_int(150 - posmod(4 * st.t, 170)), 133, cycle_frame(8 * st.t, 2), 0);
            butterfly(L, st.t);
            art->info.subtitle = subtitle_for(st, p, e);
        }

    private:
        // On the U-turns the snail keeps inside the picture and slides along its edge.
        void snail(const EscargotLayers& L, const TimerState& st, const PathPoint& q)
        {
            Pix& pix = art->pix;
            const bool right = st.finished || q.facing > 0;
            // Only the drawing is clamped; sc and the trail go on along the path round the bend.
            const double cx = std::clamp(q.at.x, 23.0, 121.0), by = q.at.y + 3;
            kit::ground_shadow(pix, { cx + (right ? 2 : -2), by + 0.5 }, 15, 2.2, Color(0.25f, 0.2f, 0.1f), 0.22);
            // The absolute value turns the sine into a row of bounces, up to 2 px high; the minus
            // sign lifts the snail.
            const int hop = st.finished && st.finish_t > 3.4 ? -round_int(2 * std::abs(std::sin(5 * st.t))) : 0;
            // The foot is on row 37 of the frame, so it lands just above by: with by 103 the frame
            // starts at row 65 and the foot is on row 102. Changing FOOT means changing the 38.
            pix.blit(frame_of(L.snail, pose_for(st), right), round_int(cx - SW / 2.0), round_int(by - 38) + hop);
        }

        // Crumbs fly while it munches; then the trophy grows out of the ground with a burst of
        // sparks and a gleam crossing its cup, and hearts rise over the snail.
        void finale(const EscargotLayers& L, const TimerState& st, Vec2 snail_at)
        {
            Pix& pix = art->pix;
            const double ft = st.finish_t, t = st.t;
            if (ft > 0.7 && ft < 3.4)
                for (int i = 0; i < 4; ++i) {
                    // The four crumbs are a quarter of a cycle apart, so they follow one another
                    // evenly.
                    const double ph = posmod(2.2 * ft + 0.25 * i, 1);
                    // Each crumb flies left in an arc and lands lower than it began: y is 108 at
                    // the start, 102 halfway and 114 at the end.
                    pix.rect(trunc_int(117 - 8 * ph + i), trunc_int(108 - 9 * std::sin(PI * ph) + 6 * ph), 2, 2,
                        Color::hex(i % 2 == 0 ? "e8343f" : "ffd6d0"));
                }
            if (ft > 3.4) {
                const double qf = clamp01((ft - 3.4) / 0.45);
                // The rise slows towards its end. The lift is zero at both ends and adds a small
                // hop in between.
                const double rise = 1 - (1 - qf) * (1 - qf), lift = 3 * std::sin(PI * qf);
                const int x = 113, y = trunc_int(126 - 29 * rise - lift);
                // Only the rows above the ground line are drawn. At qf 0, y is 126 and one row
                // shows; at 0.5, y is 101 and 26 rows show; at 1, y is 97 and all 30 do.
                const int rows = std::min(L.trophy.height(), 127 - y); // it grows out of the ground line
                pix.img->blend_rect(L.trophy, { 0, 0, L.trophy.width(), rows }, x, y);
                if (ft < 4.4)
                    for (int i = 0; i < 8; ++i) {
                        const double a = i * TAU / 8;
                        const Vec2 c = BURST + Vec2 { std::cos(a), std::sin(a) } * (22 * (ft - 3.4));
                        pix.rect(trunc_int(c.x), trunc_int(c.y), 2, 2, Color::hex(i % 2 == 0 ? "fff3a0" : "ffffff"));
                    }
                const double g = posmod(t, 2.2) / 0.5;
                // The gleam waits until the trophy stands still, then takes 0.5 s of every 2.2 s.
                // Dividing k by 3 slants it.
                if (qf >= 1 && g < 1)
                    for (int k = 0; k < 8; ++k)
                        pix.px(x + 6 + trunc_int(14 * g) - k / 3, y + 4 + k, Color::white().with_alpha(0.7f));
            }
            if (ft > 1)
                for (int i = 0; i < 2; ++i) {
                    // The two hearts are half a cycle apart, and each is left out for the last
                    // fifth of its own cycle before it starts again from below.
                    const double ph = posmod(0.6 * t + 0.5 * i, 1);
                    if (ph < 0.8)
                        kit::heart(pix, trunc_int(snail_at.x) + 8 + 7 * i, trunc_int(snail_at.y - 42 - 12 * ph));
                }
        }

        // It crosses below the hedge from left to right in 9 s of every 15.
        void butterfly(const EscargotLayers& L, double t)
        {
            // The offset of 5 puts the butterfly in mid-flight at t 0, at about x 81.
            const double c = posmod(t + 5, 15);
            if (c > 9)
                return;
            const double u = c / 9;
            // x runs from -10 to 154, beyond both edges of the picture, so it does not pop up or
            // vanish in view.
            const Vec2 at = { -10 + 164 * u, 27 + 7 * std::sin(3 * PI * u) + 2 * std::sin(5 * t) };
            blit_c(L.fly[cycle_frame(7 * t, 2)], at);
        }
    };

    // This constant is there for its initialiser, which hands the registry a factory for the
    // theme.
    const bool registered = ThemeRegistry::add("escargot", [] { return std::make_unique<EscargotTheme>(); });

}

}
