// The child who grows up: in a bedroom, a baby seated on the floor grows into a teenager while
// the time runs, measured against the height chart, while the window passes from morning to
// dusk, the balloon counts the years and the toys of each stage go to the sill. At the end the
// child cheers and jumps, a flash passes and the baby photo becomes a family photo.

#include "themes/child/child.h"

#include "art/sprites.h"
#include "themes/kit/dither_masks.h"
#include "themes/kit/figure_kit.h"

#include <cmath>
#include <string>

namespace child {
namespace {

    // What one render shows, from the TimerState.
    struct Moment {
        double age; // elapsed fraction, 1 once finished
        int H, stage, years, ki;
        bool finished;
        // Stays 0 until the run is finished, so tests on it are paired with `finished`.
        double ft;
    };

    // Once finished, the age, stage and years are set to their last values outright instead of
    // being worked out from the clock, so the closing scene shows stage 4 and 15 years.
    Moment moment_of(const TimerState& st)
    {
        Moment m;
        m.age = st.finished ? 1 : TimerArt::_elapsed(st);
        m.H = height_at(m.age);
        // A stage a fifth of the run, a year a fifteenth, each from its exact start.
        m.stage = st.finished ? 4 : TimerArt::_part(st, 5);
        // Counting starts at 1, so the eighth fifteenth of the run, part 7, shows 8 on the
        // balloon.
        m.years = 1 + (st.finished ? 14 : TimerArt::_part(st, 15));
        // Picks the nearest of the K images prepared by build: an age of 0.45 gives 4.95, hence
        // image 5. The factor 11 is K - 1 and has to change with K; the clamp keeps the index
        // inside both arrays.
        m.ki = std::clamp(round_int(11 * m.age), 0, K - 1);
        m.finished = st.finished;
        m.ft = st.finished ? st.finish_t : 0;
        return m;
    }

    // build prepares the images that stay fixed through a run, and draw composes each render from
    // them. The figure cache belongs to the theme and not to ChildLayers, so it outlives a set of
    // layers and has to be cleared by hand.
    class ChildTheme final : public ArtTheme {
    public:
        ChildTheme()
            : ArtTheme({ .id = "child", .label = "L'enfant qui grandit", .order = 50, .thumb_progress = 0.45 })
        {
        }

        std::unique_ptr<ThemeLayers> build(const TimerState& st) override;
        void draw(const TimerState& st, ThemeLayers& layers) override;

    private:
        void draw_window(const ChildLayers& L, const Moment& m, double t);
        void draw_sill(int stage);
        void draw_chart(const Moment& m, const Color& accent);
        void draw_toy(const TimerState& st, const Moment& m, const KidFigure& kid, int ky);
        void draw_balloon(const ChildLayers& L, int years, double t);
        void draw_photo(const ChildLayers& L, const Moment& m);

        // Figures by height, stage, pose, frame, blink and look; the accent is not in the key,
        // so every build empties it.
        kit::FigureCacheOf<KidFigure> m_kid_cache { 400 };
    };

    // The balloon, the family photo and the chart's marks are baked here from the accent,
    // `show_ticks` and `total`, so a change to one of these reaches them only through a new build.
    // draw reads the accent afresh for the chart and the notes.
    std::unique_ptr<ThemeLayers> ChildTheme::build(const TimerState& st)
    {
        m_kid_cache.clear();
        auto L = std::make_unique<ChildLayers>();
        Pix room(std::make_shared<Image>(paint_room()));
        if (st.show_ticks)
            chart_marks(room, st.total);
        // Moves the pixels out of the room's image, so `room` must not be painted on after this.
        L->base = std::move(room.img->data());
        for (int k = 0; k < K; ++k) {
            // Dividing by K - 1 makes the first image fall exactly on 0 and the last exactly on 1.
            // Each landscape takes its light from the sky with the same index, so one index serves
            // both.
            const DayColours cols = sky_cols(k / double(K - 1));
            L->skies[k] = sky_img(cols);
            L->hills[k] = hills_img(cols.light);
        }
        L->white = Image(TimerArt::S, TimerArt::S);
        L->white.fill(Color::hex("fffbf0"));
        L->balloon = balloon_img(st.accent);
        L->photo_baby = baby_photo();
        L->photo_family = family_photo(st.accent);
        L->teddy = sprite("teddy", TEDDY_ROWS, teddy_palette());
        return L;
    }

    // Paints from back to front: room, window, sill and chart first, then the child, then the toy
    // that may overlap the child. The photo comes last because its flash has to cover all the
    // rest.
    void ChildTheme::draw(const TimerState& st, ThemeLayers& layers)
    {
        const auto& L = layers_as<ChildLayers>(layers);
        const Moment m = moment_of(st);
        Pix& p = art->pix;
        art->_set_base(L.base);
        draw_window(L, m, st.t);
        draw_sill(m.stage);
        p.blit(*L.teddy, 6, 113);
        draw_chart(m, st.accent);

        const Movement mv = movement(st, m.stage);
        const KidLook& look = mv.look;
        // The key holds every argument of paint_kid but the accent. A new KidLook field that
        // alters the figure must be added here, or a stale image would be returned. The hop stays
        // out because it only moves the finished image.
        const std::string key = std::to_string(m.H) + "|" + std::to_string(m.stage) + "|"
            + std::to_string(int(look.pose)) + "|" + std::to_string(look.frame) + "|" + (look.blink ? "1" : "0") + "|"
            + std::to_string(look.look);
        const auto kid = m_kid_cache.get(key, [&] { return paint_kid(m.H, m.stage, look, st.accent); });
        // Rows grow downwards, so a positive hop is subtracted. At H = 24 without a hop this gives
        // 124 - 40 = 84, and the 40-row image ends on row 123, just above FLOOR_Y.
        int ky = FLOOR_Y - (m.H + M) - mv.hop;
        const bool teen_running = m.stage == 4 && st.running;
        if (teen_running && cycle_frame(2 * st.t, 2) == 0)
            ++ky; // bobbing to the music
        // Column KID_X of the figure lands on column KX of the picture, here 21 + 43 = 64.
        p.blit(kid->img, KX - KID_X, ky);
        draw_toy(st, m, *kid, ky);
        if (teen_running)
            for (int i = 0; i < 2; ++i) {
                // The two notes run half a cycle apart, so one is midway when the other starts. As
                // `ph` goes from 0 to 1 a note drifts 6 pixels left and 14 up while its alpha
                // falls from 1 to 0.4.
                const double ph = posmod(0.6 * st.t + 0.5 * i, 1);
                note(p, 42 - trunc_int(6 * ph) - 3 * i, ky + 14 - trunc_int(14 * ph),
                    st.accent.darkened(0.3f).with_alpha(float(1 - 0.6 * ph)));
            }
        draw_balloon(L, m.years, st.t);
        draw_photo(L, m);
        art->info.subtitle = subtitle(st, m.stage);
    }

    void ChildTheme::draw_window(const ChildLayers& L, const Moment& m, double t)
    {
        Pix& p = art->pix;
        const Image& sky = L.skies[m.ki];
        p.img->blit_rect(sky, { 0, 0, PW, PH }, PX0, PY0);
        const double age = m.age;
        // The sine lifts the sun at midday and the squared term makes it end lower than it began:
        // the centre is at row 50 at age 0, 36 at 0.5 and 62 at 1. There the disc passes the
        // pane's last row, 65, which is why it is drawn with pane_disc.
        const Vec2 sun = { PX0 + 5 + 24 * age, PY0 + 26 - 17 * std::sin(PI * age) + 12 * age * age };
        const Color sun_c = Color::hex("fff3a0").lerp(Color::hex("ff9a5a"), float(smoothstep(0.55, 1, age)));
        pane_disc(p, sun.x, sun.y, 5.6, sun_c.with_alpha(0.35f));
        pane_disc(p, sun.x, sun.y, 4.2, sun_c);
        pane_disc(p, sun.x - 1.2, sun.y - 1.2, 1.6, sun_c.lightened(0.5f));
        const Color cloud = Color::white().lerp(Color::hex("ffc8b8"), float(smoothstep(0.6, 1, age)));
        struct Cloud {
            double s, cy, v;
        };
        // Start offset, height and speed of each cloud, relative to the pane.
        for (Cloud c : { Cloud { 0, 9, 1 }, Cloud { 17, 17, 0.7 } }) {
            // Runs from -10 up to 44 and wraps. The pane is 34 wide, so a cloud has left on the
            // right before it starts again at the left edge.
            const double cx = posmod(c.s + 1.2 * c.v * t, 54) - 10;
            pane_disc(p, PX0 + cx, PY0 + c.cy, 3.2, cloud);
            pane_disc(p, PX0 + cx + 4, PY0 + c.cy - 1, 3.6, cloud);
            pane_disc(p, PX0 + cx + 8, PY0 + c.cy + 0.5, 2.8, cloud);
        }
        // Painted after the sun and the clouds so that they pass behind the hills.
        p.blit(L.hills[m.ki], PX0, PY0);
        // Two points of light appear near the end of the run; the threshold of -0.4 keeps them lit
        // for about 63% of each cycle.
        if (age > 0.86 && std::sin(2 * t) > -0.4) {
            p.px(15, 30, Color::hex("fff6c8"));
            p.px(30, 28, Color::hex("fff6c8"));
        }
        // The window bars go over the whole view, so they have to follow the hills.
        p.rect(24, 24, 2, 42, Color::hex("fff8ee"));
        p.rect(8, 44, 34, 2, Color::hex("fff8ee"));
        p.rect(25, 24, 1, 42, Color::hex("e2d6c4"));
    }

    // The toys of the stages already passed, put away.
    void ChildTheme::draw_sill(int stage)
    {
        Pix& p = art->pix;
        // The tests add up instead of excluding each other: stage 3 shows the rattle, the blocks
        // and the ball. A toy gets here one stage after draw_toy showed it in use, so it isn't
        // seen in both places.
        if (stage >= 1)
            rattle(p, 9, 62, Shake::Still);
        if (stage >= 2) {
            block(p, 18, 63, Color::hex("f2b84b"), 0);
            block(p, 24, 63, Color::hex("7cc46a"), 1);
        }
        if (stage >= 3)
            ball(p, 34.5, 64, 0, 3.5);
        if (stage >= 4) {
            p.rect(38, 64, 8, 4, INK);
            p.rect(39, 65, 6, 2, Color::hex("e07a5a"));
            p.rect(43, 65, 2, 2, Color::hex("fff6e8"));
        }
    }

    // The column of the chart and the measuring bar rest on the head, whatever the hop.
    void ChildTheme::draw_chart(const Moment& m, const Color& accent)
    {
        Pix& p = art->pix;
        // Uses the height and not `ky`, which contains the hop. The top goes from row 100 at 24
        // pixels to row 44 at 80.
        const int ytop = FLOOR_Y - m.H;
        p.rect(97, ytop, 5, m.H, accent);
        p.rect(97, ytop, 1, m.H, accent.lightened(0.3f));
        p.rect(100, ytop, 2, m.H, accent.darkened(0.15f));
        p.rect(97, ytop, 5, 1, accent.lightened(0.45f));
        p.rect(59, ytop - 3, 36, 4, INK);
        p.rect(60, ytop - 2, 34, 2, Color::hex("fff6e8"));
        p.rect(60, ytop - 1, 34, 1, Color::hex("e2cfae"));
        p.rect(93, ytop - 4, 4, 6, INK);
        p.rect(94, ytop - 3, 2, 4, accent.darkened(0.2f));
    }

    void ChildTheme::draw_toy(const TimerState& st, const Moment& m, const KidFigure& kid, int ky)
    {
        Pix& p = art->pix;
        const double t = st.t;
        switch (m.stage) {
        case 0:
            // Turns the hand's point in the figure image into a point in the picture, so the
            // rattle follows the arm and the hop. At H = 24, frame 0 and no hop the hand is at
            // (13, 34), which puts the rattle at (52, 111).
            rattle(p, KX - KID_X + kid.hand_x - 4, ky + kid.hand_y - 7, st.running ? Shake::Shaking : Shake::Still);
            break;
        case 1: {
            block(p, 30, 126, Color::hex("e8584a"), 0);
            block(p, 37, 126, Color::hex("4f8fd6"), 1);
            const int wobble = st.running && cycle_frame(3 * t, 2) == 0 ? 1 : 0;
            block(p, 33 + wobble, 119, Color::hex("f2b84b"), 2);
            break;
        }
        case 2: {
            // The absolute value turns each dip of the sine into another bounce, so the ball's
            // centre stays between rows 116 and 128. When the timer isn't running it rests at 128
            // without spin.
            const double bounce = st.running ? 12 * std::abs(std::sin(4 * t + 0.6)) : 0;
            ball(p, 38, 128 - bounce, st.running ? 4 * t : 0, 5);
            break;
        }
        case 3:
            books(p, 26, 131);
            break;
        default:
            skate(p, 26, 130);
            break;
        }
    }

    void ChildTheme::draw_balloon(const ChildLayers& L, int years, double t)
    {
        Pix& p = art->pix;
        const int byy = round_int(18 + 1.5 * std::sin(1.4 * t));
        for (int i = 0; i <= 11; ++i) {
            const double u = i / 11.0;
            const int x = round_int(135 + 4 * u + 1.2 * std::sin(TAU * u + t));
            // The upper end follows the balloon, while `byy` cancels out at u = 1 and holds the
            // lower end on row 71. Sideways the whole string sways, its end included.
            const int y = round_int(byy + 22 + (49 - byy) * u);
            p.rect(x, y, 1, 2, Color::hex("8a7a8f"));
        }
        p.blit(L.balloon, 124, byy);
        big_num(p, std::to_string(years), 135, byy + 10, INK);
    }

    // The photo in the frame, and the flash through which the family photo appears.
    void ChildTheme::draw_photo(const ChildLayers& L, const Moment& m)
    {
        Pix& p = art->pix;
        // The swap at 2.2 falls inside the flash, which runs from 2.0 to 2.6, so the change of
        // photo is masked.
        p.blit(m.finished && m.ft >= 2.2 ? L.photo_family : L.photo_baby, 112, 54);
        if (m.finished && m.ft >= 2.0 && m.ft < 2.6) {
            // Five steps downwards: 5 at 2.0, where the clamp trims the raw 5 to 4 before 1 is
            // added, then 4 at 2.2 and 1 at 2.5. The mask level passed on is twice that, from 10
            // down to 2.
            const int level = std::clamp(trunc_int((2.6 - m.ft) / 0.6 * 5), 0, 4) + 1;
            kit::dither_copy(*p.img, L.white, 2 * level, { 0, 0, TimerArt::S, TimerArt::S }, 0, 0);
        }
    }

    // The initialiser is run for its effect: it registers the factory during static
    // initialisation, before the theme can be asked for by its id.
    const bool registered = ThemeRegistry::add("child", [] { return std::make_unique<ChildTheme>(); });

}
}
