// A cat in a spring meadow holds one balloon per part of the run; at each new part the next
// balloon slips away, and at the end the last one flies off, a row of tiny balloons rises and
// the cat waves under hearts.

#include "art/timer_art.h"
#include "themes/ballons/cat.h"
#include "themes/ballons/scene.h"
#include "themes/kit/figure_kit.h"
#include "themes/kit/run_parts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace ballons {

namespace {

    // Draws the balloon scene frame by frame from images prepared once in build. Each frame starts
    // from the painted meadow, then adds clouds, the balloon that has let go, the held bunch with
    // its strings, the cat, and the subtitle. Balloons are numbered from 0 in the order they
    // leave, so k to n - 1 are still held. The position returned by _flying is handed to
    // _draw_cat, which turns the cat's eyes toward it.
    constexpr Color INK = Color::hex(TimerArt::INK);
    // _draw_cat tells this from a real position by testing y > -30, while _flying gives up at -20,
    // so y here has to stay at or below -30.
    constexpr Vec2 NOWHERE = { -99, -99 }; // no balloon in flight

    // The vectors imgs, dark and minis are filled side by side, so one colour index fits all
    // three.
    struct BalloonLayers : ThemeLayers {
        std::vector<uint8_t> base;
        std::vector<Image> imgs; // one per balloon colour
        std::vector<bool> dark; // numbers in ink rather than white
        std::vector<Image> minis;
    };

    // One string from under the balloon at a to the paw at b, bowing and waving with ph.
    void balloon_string(Pix& p, Vec2 a, Vec2 b, double ph)
    {
        // The bow is scaled by sin(PI * f) below, which is 0 at both ends, so the string stays
        // fixed to balloon and paw however far its middle swings.
        const double bend = 3 * std::sin(1.3 * ph) + 0.12 * (a.x - b.x);
        // The added 1 keeps steps above zero when both ends coincide, so the division for f is
        // defined.
        const int steps = trunc_int((b - a).length()) + 1;
        int last_x = -1000, last_y = -1000;
        for (int i = 0; i <= steps; ++i) {
            const double f = double(i) / steps;
            Vec2 q = a + (b - a) * f;
            q.x += std::sin(PI * f) * bend;
            if (f < 0.12)
                q.x += std::sin(PI * f / 0.12);
            const int x = round_int(q.x), y = round_int(q.y);
            // Several steps can round to one pixel; skipping repeats keeps the translucent shade
            // from being laid twice in the same place.
            if (x == last_x && y == last_y)
                continue;
            p.px(x + 1, y, STR_D.with_alpha(0.55f));
            p.px(x, y, STR);
            last_x = x;
            last_y = y;
        }
    }

    class BalloonsTheme final : public ArtTheme {
    public:
        BalloonsTheme()
            : ArtTheme(
                { .id = "ballons", .label = "Les ballons", .order = 190, .thumb_progress = 0.55, .confetti = false })
        {
        }

        std::unique_ptr<ThemeLayers> build(const TimerState& st) override;
        void draw(const TimerState& st, ThemeLayers& layers) override;

    private:
        // Draws the balloon as well as returning its centre. The climb is 4 s² + 6 s: 28 pixels
        // after 2 seconds, and from a slot at row 40 it passes -20 after about 3.2 seconds.
        Vec2 _flying(const BalloonLayers& L, int j, int n, double s, double t);
        void _bunch(const TimerState& st, const BalloonLayers& L, const kit::RunParts& q);
        void _tiny_balloons(const BalloonLayers& L, int n, double t, double ft);
        void _draw_cat(const TimerState& st, int k, double since, Vec2 fly);
        void _subtitle(const TimerState& st, int left);

        kit::FigureCache m_cats;
        std::string m_pose_key;
    };

    std::unique_ptr<ThemeLayers> BalloonsTheme::build(const TimerState& st)
    {
        auto L = std::make_unique<BalloonLayers>();
        L->base = paint_meadow();
        for (const Color& c : balloon_colours(st.accent)) {
            L->imgs.push_back(balloon_image(c));
            L->dark.push_back(is_light(c));
            L->minis.push_back(tiny_balloon_image(c));
        }
        return L;
    }

    // Balloon j let go s seconds ago; its centre, or NOWHERE once it has left the sky.
    Vec2 BalloonsTheme::_flying(const BalloonLayers& L, int j, int n, double s, double t)
    {
        const Vec2 from = balloon_slot(j, n);
        const double x = from.x + 6 * std::sin(2 * s + t) + 4 * s;
        const double y = from.y - (4 * s * s + 6 * s);
        if (y < -20)
            return NOWHERE;
        // The sideways swing grows with i, so the loose string hangs still at the balloon and
        // whips by up to about 1.4 pixels at its free end.
        for (int i = 0; i < 12; ++i)
            art->pix.px(trunc_int(x + 1.5 * std::sin(4 * t + 0.6 * i) * i / 12), trunc_int(y) + 13 + i, STR);
        const int m = int(L.imgs.size());
        // Colours are counted from the last balloon backwards, so balloon n - 1 gets colour 0, the
        // accent. _bunch and _tiny_balloons use the same formula, which keeps a balloon's colour
        // when it lets go.
        blit_c(L.imgs[(n - 1 - j) % m], { x, y });
        return { x, y };
    }

    // The balloons still held, their strings first; the current one rises and tugs as its part runs out.
    void BalloonsTheme::_bunch(const TimerState& st, const BalloonLayers& L, const kit::RunParts& q)
    {
        Pix& pix = art->pix;
        const double t = st.t, sway = 1.5 * std::sin(0.7 * t);
        const int n = q.n, m = int(L.imgs.size());
        // There is room for 12 balloons, so n must not exceed 12. Only the entries from q.k to n -
        // 1 are filled, and the loops below read no others.
        std::array<Vec2, 12> at;
        // Counting down to q.k makes the current balloon the last one drawn, on top of its
        // neighbours.
        for (int j = n - 1; j >= q.k; --j) {
            at[j] = balloon_slot(j, n);
            if (st.running && j == q.k) {
                // At q.e = 0 the balloon rests in its slot and tugs by 1 pixel either way; at q.e
                // = 1 it is 8 pixels higher and tugs by 3.
                at[j].y -= 8 * q.e;
                at[j].x += std::sin(5 * t) * (1 + 2 * q.e) + sway;
            } else {
                at[j].x += std::sin(1.6 * t + 1.3 * j) * 1.2 + sway;
            }
        }
        // Strings get a pass of their own before the balloons, otherwise a string would cross a
        // balloon drawn earlier.
        for (int j = n - 1; j >= q.k; --j)
            balloon_string(pix, at[j] + Vec2 { 0, 13 }, PAW + Vec2 { 0, -1 }, t + 0.7 * j);
        for (int j = n - 1; j >= q.k; --j) {
            const int c = (n - 1 - j) % m;
            blit_c(L.imgs[c], at[j]);
            if (!st.show_ticks)
                continue;
            char number[4];
            // The numbers count down to 1 on the last balloon. With n = 8 and q.k = 3 the current
            // one shows 5, the same count as the subtitle.
            std::snprintf(number, sizeof number, "%d", n - j);
            const Color col = L.dark[c] ? INK.with_alpha(0.85f) : Color::white().with_alpha(0.92f);
            art->_text(pix, number, trunc_int(at[j].x), trunc_int(at[j].y) + 1, col);
        }
    }

    void BalloonsTheme::_tiny_balloons(const BalloonLayers& L, int n, double t, double ft)
    {
        Pix& pix = art->pix;
        // The rise starts at 2 seconds, the moment draw begins calling this, and ends at 6.
        const double rise = smoothstep(0, 4, ft - 2);
        const int m = int(L.minis.size());
        for (int j = 0; j < n; ++j) {
            // Stepping by 41 modulo 112 scatters the columns: j = 0, 1, 2, 3 start from 23, 64,
            // 105 and 34. The two numbers share no factor, so base columns don't repeat within 112
            // balloons.
            const double x = 16 + (41 * j + 7) % 112 + 3 * std::sin(0.6 * t + j);
            const double y = 8 + 10 * (j % 3) + 1.5 * std::sin(0.9 * t + 2 * j) + (1 - rise) * (30 + 8 * (j % 4));
            const int ix = trunc_int(x), iy = trunc_int(y);
            // The 7 x 8 image covers rows iy - 4 to iy + 3, so the string starts right below it at
            // iy + 4.
            pix.blit(L.minis[(n - 1 - j) % m], ix - 3, iy - 4);
            pix.px(ix, iy + 4, STR);
            if (cycle_frame(2 * t + j, 2) == 0)
                pix.px(ix + 1, iy + 5, STR);
            else
                pix.px(ix, iy + 5, STR);
        }
    }

    // Chooses the pose in steps that rely on their order: first the state of the run, then the
    // gaze, then the blink. The later steps act only on Eyes::Look, so happy or yawning eyes are
    // left alone.
    void BalloonsTheme::_draw_cat(const TimerState& st, int k, double since, Vec2 fly)
    {
        Pix& pix = art->pix;
        const double t = st.t, ft = st.finish_t;
        CatPose pose;
        const int bob = posmod(t, 2.4) < 1.2 ? 1 : 0;
        int hop = 0;
        bool watching = fly.y > -30 && (st.finished || since < 5);
        if (st.finished) {
            pose.right = RightArm::Down;
            if (ft < 1.2) { // snatching after the last balloon
                pose.left = LeftArm::Reach;
                pose.right = RightArm::Hold;
                pose.mouth = Mouth::O;
            } else if (ft < 3.2) {
                pose.mouth = ft < 2.0 ? Mouth::O : Mouth::W;
            } else {
                pose.eyes = Eyes::Happy;
                pose.mouth = Mouth::Smile;
                pose.left = cycle_frame(4 * t, 2) == 0 ? LeftArm::Wave1 : LeftArm::Wave2;
                hop = round_int(3 * std::abs(std::sin(3.5 * t)));
                watching = false;
            }
        } else if (st.running && k > 0 && since < 1.4) { // a balloon has just let go
            pose.left = LeftArm::Reach;
            pose.mouth = Mouth::O;
        } else if (!st.running) { // looks left, right and ahead, and yawns
            // A six-second cycle: left until 2, right until 4, then ahead, with the yawn between
            // 4.6 and 5.4.
            const double phi = posmod(t, 6);
            pose.pupil_x = phi < 2 ? -1 : phi < 4 ? 1 : 0;
            pose.pupil_y = 0;
            watching = false;
            if (phi > 4.6 && phi < 5.4) {
                pose.mouth = Mouth::O;
                pose.eyes = Eyes::Blink;
            }
        }
        if (pose.eyes == Eyes::Look && watching) {
            // The point between the eyes: CAT plus (20, 15) inside the cat image.
            const Vec2 d = fly - Vec2 { 60, 94 };
            // A balloon 15 columns right and 44 rows up gives 0.51, which rounds to 1; at 10
            // columns it is 0.34 and the pupils stay centred. The floor of 12 avoids dividing by a
            // height near zero.
            pose.pupil_x = std::clamp(round_int(1.5 * d.x / std::max(std::abs(d.y), 12.0)), -1, 1);
            pose.pupil_y = -1;
        }
        if (pose.eyes == Eyes::Look && posmod(t + 0.4, 3.6) < 0.14)
            pose.eyes = Eyes::Blink;
        // Tail, cat image and hearts are placed from oy, so they bob and hop together. As the
        // offset is not part of the pose, moving needs no new image.
        const int oy = trunc_int(CAT.y) + bob - hop;

        // The tail curls up beside the body, behind the cat.
        const double w = std::sin((st.running ? 2.2 : 1.2) * t);
        std::array<Vec2, 9> tail;
        for (int i = 0; i < 9; ++i) {
            const double u = i / 8.0;
            // The wag is scaled by u², so the root stays put while the tip swings 3 pixels either
            // way.
            tail[i] = { 73 + 10 * std::sin(1.9 * u) + 3 * w * u * u, oy + 43 - 17 * u };
        }
        // The ink discs are finished before the fur discs start; in a single loop the ink of one
        // disc would cut across the fur of the one before.
        for (Vec2 q : tail)
            pix.disc(q.x, q.y, 2.7, INK);
        for (Vec2 q : tail)
            pix.disc(q.x - 0.3, q.y, 1.7, O);
        pix.disc(tail[8].x - 0.3, tail[8].y, 1.7, O_D);

        write_pose_key(pose, m_pose_key);
        pix.blit(*m_cats.get(m_pose_key, [&] { return cat_image(pose); }), trunc_int(CAT.x), oy);

        if (st.finished && ft > 3.2)
            for (int i = 0; i < 2; ++i) {
                // The two hearts are half a cycle apart, and each is hidden for the last fifth of
                // its climb.
                const double rise = posmod(0.6 * t + 0.5 * i, 1);
                if (rise < 0.8)
                    kit::heart(pix, 48 + 22 * i, trunc_int(oy - 4 - 16 * rise));
            }
    }

    void BalloonsTheme::_subtitle(const TimerState& st, int left)
    {
        std::string& out = art->info.subtitle;
        if (st.finished) {
            out = st.finish_t < 3 ? "Oh ! Le dernier ballon s'envole !" : "Au revoir les ballons ! C'est fini !";
        } else if (left == 1) {
            out = "Plus qu'un ballon !";
        } else {
            char text[40];
            std::snprintf(text, sizeof text, "Encore %d ballons…", left);
            out = text;
        }
    }

    void BalloonsTheme::draw(const TimerState& st, ThemeLayers& layers)
    {
        const auto& L = layers_as<BalloonLayers>(layers);
        const double t = st.t;
        art->_set_base(L.base);
        // The wrapped position runs from -25 up to 169, which carries the cloud past both edges of
        // the picture before it starts again.
        art->_cloud(posmod(30 + 1.1 * t, 194) - 25, 18);
        art->_cloud(posmod(110 + 0.7 * t, 194) - 25, 46);

        const kit::RunParts q = kit::run_parts(st);
        Vec2 fly = NOWHERE;
        if (!st.finished) {
            if (q.k > 0 && q.since < 6)
                fly = _flying(L, q.k - 1, q.n, q.since, t);
        } else {
            if (st.finish_t > 2)
                _tiny_balloons(L, q.n, t, st.finish_t);
            // The last balloon leaves on a clock slowed to 0.8, so it climbs more gently than the
            // earlier ones.
            if (st.finish_t < 7)
                fly = _flying(L, q.n - 1, q.n, 0.8 * st.finish_t, t);
        }
        // The cat comes after the bunch so that its paw covers the string ends.
        _bunch(st, L, q);
        _draw_cat(st, q.k, q.since, fly);
        _subtitle(st, q.n - q.k);
        q.report(art->info);
    }

    const bool registered = ThemeRegistry::add("ballons", [] { return std::make_unique<BalloonsTheme>(); });

}

}
