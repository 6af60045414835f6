/*
 * Paints a round timer dial whose accent disc shrinks with the time left. The theme's build step
 * paints the costly parts once: the case with its face and scale, the disc, the knob and a tinted
 * copy of the base. Each draw puts a picture together from those layers, with the cut disc until
 * the timer finishes and the dithered flash afterwards, then adds knob, needle and glint. Ticks
 * and needle both measure angles as a share of a full turn, which keeps them in step.
 */
#include "art/timer_art.h"
#include "themes/classic/scale.h"
#include "themes/kit/dither_masks.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

namespace classic {

DialScale dial_scale(double scale_sec)
{
    // At most 12 numbers and 60 ticks round the dial, and every number sits on a tick.
    static constexpr std::array<int, 10> LABEL_STEPS = { 5, 10, 15, 30, 60, 120, 300, 600, 900, 1800 };
    static constexpr std::array<int, 7> TICK_STEPS = { 1, 5, 10, 15, 30, 60, 300 };
    DialScale scale;
    // Past a day the numbers grow by whole half hours, no more of them than a day's.
    scale.label_step = trunc_int(step_within(scale_sec, LABEL_STEPS.back(), 48));
    // The finest listed step that needs no more than 12 numbers wins: 3600 s skips 120 (30
    // numbers) and takes 300 (12). Above 21600 s none fits and the value set before stays.
    for (int step : LABEL_STEPS)
        if (scale_sec / step <= 12) {
            scale.label_step = step;
            break;
        }
    // This stands when even 300 s is too fine: 21600 s would need 72 ticks, so only the numbers
    // are marked, one per 1800 s.
    scale.tick_step = scale.label_step;
    // paint_scale looks for numbers among the ticks only, so a tick step that did not divide the
    // label step would lose numbers. 3600 s takes 60 here, which gives 60 ticks.
    for (int step : TICK_STEPS)
        if (scale_sec / step <= 60 && scale.label_step % step == 0) {
            scale.tick_step = step;
            break;
        }
    // The 0.001 absorbs a quotient just under a whole number. A scale of 0 gives no ticks, so the
    // loop in paint_scale, which divides by the scale, does not run.
    scale.ticks = static_cast<int>(std::floor(scale_sec / scale.tick_step + 0.001));
    return scale;
}

namespace {

    constexpr int S = TimerArt::S;
    constexpr double C = TimerArt::C;
    constexpr double CASE_R = 22;
    constexpr double FACE_R = 66.5;
    constexpr double DISC_R = 50.0;
    constexpr double NUM_R = 61.5;
    constexpr int KNOB = 23;
    constexpr int KNOB_AT = 62;
    // Flash and glint stay inside the rim line.
    constexpr double GLASS_R2 = 66.0 * 66.0;

    constexpr Color INK = Color::hex(TimerArt::INK);
    constexpr Color CASE_HI = Color::hex("ffffff");
    constexpr Color CASE = Color::hex("f1ece2");
    constexpr Color CASE_2 = Color::hex("e8e1d4");
    constexpr Color CASE_SH = Color::hex("d3cabb");
    constexpr Color CASE_DK = Color::hex("b9ae9d");
    constexpr Color FACE = Color::hex("fffdf9");
    constexpr Color FACE_SH = Color::hex("ece7df");
    constexpr Color MINOR_TICK = Color::hex("9c95a6");
    constexpr Color NEEDLE = Color::hex("8d8475");

    // Light falls from the upper left.
    constexpr Vec2 LIGHT = { -0.62, -0.78 };

    using Glyph = std::array<std::string_view, 6>;

    // The scale's digits: one-pixel strokes, corners cut where the digit curves.
    constexpr std::array<Glyph, 10> FONT = { {
        { ".##.", "#..#", "#..#", "#..#", "#..#", ".##." },
        { ".#.", "##.", ".#.", ".#.", ".#.", "###" },
        { ".##.", "#..#", "...#", "..#.", ".#..", "####" },
        { ".##.", "#..#", "..#.", "...#", "#..#", ".##." },
        { "...#", "..##", ".#.#", "#..#", "####", "...#" },
        { "####", "#...", "###.", "...#", "#..#", ".##." },
        { ".##.", "#...", "###.", "#..#", "#..#", ".##." },
        { "####", "...#", "..#.", "..#.", ".#..", ".#.." },
        { ".##.", "#..#", ".##.", "#..#", "#..#", ".##." },
        { ".##.", "#..#", "#..#", ".###", "...#", ".##." },
    } };

    // Filled by build and only read by draw. The accent, the scale and the tick setting are
    // painted in, so a change to one of them shows in these layers only after a new build.
    struct ClassicLayers : ThemeLayers {
        std::vector<uint8_t> base; // case, face and scale
        std::vector<uint8_t> full; // the accent disc alone
        Image knob;
        Image flash; // the base with its light face tinted toward the accent
    };

    // Zero counts as positive, so case_colour gets a direction of length 1 even on the centre
    // lines.
    double sign(double v)
    {
        return v < 0 ? -1.0 : 1.0;
    }

    // The case is shaded from the depth of each pixel inside the rounded square of the picture.
    Color case_colour(int x, int y)
    {
        const Vec2 p = TimerArt::_from_centre(x, y);
        const double half = C - CASE_R;
        const double qx = std::abs(p.x) - half, qy = std::abs(p.y) - half;
        const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
        const double outside = std::sqrt(ox * ox + oy * oy);
        // d is the depth below the rounded outline, negative outside it. Two pixels in from the
        // middle of the right side, outside is 20 and d = 22 - 20 = 2.
        const double d = -(outside + std::min(std::max(qx, qy), 0.0) - CASE_R);
        if (d < 0)
            return Color::transparent();
        Vec2 n;
        if (outside > 0)
            n = Vec2 { ox * sign(p.x), oy * sign(p.y) } * (1 / outside);
        else if (qx > qy)
            n = { sign(p.x), 0 };
        else
            n = { 0, sign(p.y) };
        // Values near 1 face the light. The left and top sides get 0.62 and 0.78, the right and
        // bottom sides the negatives, and the upper-right corner about 0.11, which falls in the
        // neutral band.
        const double lit = n.x * LIGHT.x + n.y * LIGHT.y;
        const double b = TimerArt::_bayer(x, y);
        if (d < 1)
            return INK;
        if (d < 3) {
            if (lit > 0.35)
                return CASE_HI;
            if (lit < -0.35)
                return d < 2 ? CASE_DK : CASE_SH;
            return CASE_2;
        }
        if (d < 5 && lit < -0.35)
            return b < 0.5 || d < 4 ? CASE_SH : CASE;
        return (x + y) / 288.0 > 0.55 + 0.3 * b ? CASE_2 : CASE;
    }

    // The bevelled rim round the face, with the face's inner shadow under its upper-left side.
    Color face_ring_colour(int x, int y, double r)
    {
        const Vec2 p = TimerArt::_from_centre(x, y);
        // The caller passes r from 62.5 to 69.7, so it is not zero here. On the outer rim the
        // bright side is the one turned away from the light, the reverse of the case edge, which
        // makes the face look sunken.
        const double lit = (p.x * LIGHT.x + p.y * LIGHT.y) / r;
        if (r >= 68.5)
            return lit < -0.2 ? CASE_HI : lit > 0.3 ? CASE_SH : CASE_2;
        if (r >= 67.5)
            return lit > -0.1 ? CASE_DK : CASE_SH;
        if (r >= FACE_R)
            return INK.lerp(CASE_DK, 0.35f);
        // The shadow grows from 0 at radius 62.5 to full at 66.5 and vanishes where lit is 0 or
        // less. At r = 65.5 and lit = 0.8, s is 0.75 and darkens pixels with a threshold below
        // about 0.78.
        const double s = (r - 62.5) / 4 * clamp01(1.4 * lit);
        return s > 0.9 * TimerArt::_bayer(x, y) + 0.05 ? FACE_SH : FACE;
    }

    void paint_case_and_face(Pix& p)
    {
        for (int y = 0; y < S; ++y)
            for (int x = 0; x < S; ++x) {
                const double r = TimerArt::_from_centre(x, y).length();
                p.px(x, y, r >= 62.5 && r <= 69.7 ? face_ring_colour(x, y, r) : case_colour(x, y));
            }
        // Inside the ring the loop has painted plain case colours, which this disc covers. Its
        // radius is a touch over 62.5 so that it meets the ring.
        p.disc(C, C, 62.6, FACE);
    }

    // A tick is sampled along its ray every 0.35 px, once per offset across the ray.
    void paint_tick(Pix& p, double f, double r0, double r1, std::initializer_list<double> across, const Color& c)
    {
        // f is a share of a turn counted anticlockwise from the top: 0 points up and 0.25 left. k
        // moves a sample sideways, so -0.5 and 0.5 together thicken a tick to about two pixels.
        const double sn = std::sin(TAU * f), cs = std::cos(TAU * f);
        for (int j = 0;; ++j) {
            const double r = r0 + 0.35 * j;
            if (r > r1)
                break;
            for (double k : across) {
                const double x = C - r * sn - k * cs;
                const double y = C - r * cs + k * sn;
                p.px(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), c);
            }
        }
    }

    void paint_number(Pix& p, int value, Vec2 centre)
    {
        const std::string digits = std::to_string(value);
        // Starting at -1 cancels the gap after the last digit: "15" is -1 + 4 + 5 = 8 pixels wide,
        // since the 1 is narrower. value must not be negative, as a minus sign has no glyph.
        int w = -1;
        for (char d : digits)
            w += int(FONT[d - '0'][0].size()) + 1;
        int x = round_int(centre.x - w / 2.0);
        const int y0 = round_int(centre.y - 3);
        for (char d : digits) {
            const Glyph& g = FONT[d - '0'];
            for (int row = 0; row < int(g.size()); ++row)
                for (int col = 0; col < int(g[row].size()); ++col)
                    if (g[row][col] == '#')
                        p.px(x + col, y0 + row, INK);
            x += int(g[0].size()) + 1;
        }
    }

    void paint_scale(Pix& p, double sc, bool show_ticks)
    {
        const DialScale scale = dial_scale(sc);
        for (int i = 0; i < scale.ticks; ++i) {
            const int v = i * scale.tick_step;
            const double f = v / sc;
            if (v % scale.label_step == 0) {
                paint_tick(p, f, 51.6, 55.2, { -0.5, 0.5 }, INK);
                // Steps under a minute are numbered in seconds, others in minutes: with a step of
                // 120 the tick at 240 s reads 4.
                paint_number(p, scale.label_step < 60 ? v : v / 60, TimerArt::_polar(f, NUM_R));
            } else if (show_ticks) {
                paint_tick(p, f, 52.8, 55.4, { 0.0 }, MINOR_TICK);
            }
        }
    }

    // The accent disc, lit from the upper left, with a bright arc on its upper-left rim.
    Color disc_colour(int x, int y, const Color& a)
    {
        const Vec2 p = TimerArt::_from_centre(x, y);
        const double r = p.length();
        const double th = TimerArt::_bayer(x, y);
        // The first match wins, so the solid rim comes before the dithered shading, and the bright
        // arc before the softer halo round it.
        if (r >= 49)
            return a.darkened(0.38f);
        if (r >= 48)
            return a.darkened(0.16f);
        // hl is 1 at the point 20 left of and 22 above the centre and falls to 0 thirty pixels
        // away; sh starts where p.x + p.y passes 25 and grows towards the lower right.
        const double hl = 1 - (p + Vec2 { 20, 22 }).length() / 30;
        const double sh = ((0.7 * p.x + 0.7 * p.y) / 50 - 0.35) * 1.6;
        const double ang = std::atan2(p.y, p.x);
        if (r > 44 && r < 46.4 && ang > -2.75 && ang < -1.95)
            return a.lightened(0.32f);
        if (r > 43.4 && r < 47 && ang > -2.95 && ang < -1.75 && th < 0.5)
            return a.lightened(0.16f);
        if (hl > 0 && 1.6 * hl > th)
            return a.lightened(0.16f);
        if (sh > th)
            return a.darkened(0.1f);
        return a;
    }

    std::vector<uint8_t> make_disc(const Color& accent)
    {
        Pix p(S, S);
        for (int y = 0; y < S; ++y)
            for (int x = 0; x < S; ++x)
                if (TimerArt::_from_centre(x, y).length() < DISC_R)
                    p.px(x, y, disc_colour(x, y, accent));
        return p.img->data();
    }

    Image make_knob()
    {
        Pix p(KNOB, KNOB);
        p.disc(12.0, 12.5, 9.6, Color(0.1f, 0.05f, 0.12f, 0.32f));
        p.disc(10.5, 10.5, 9.5, INK);
        p.disc(10.5, 10.5, 8.5, Color::hex("bdb4a6"));
        p.disc(9.9, 9.9, 7.8, Color::hex("d9d2c6"));
        p.disc(10.2, 10.2, 6.2, Color::hex("efeae2"));
        p.disc(10.2, 10.2, 5.2, Color::hex("e2dbd0"));
        p.disc(7.9, 7.7, 1.8, Color::white());
        p.px(14, 13, Color::white());
        return *p.img;
    }

    // The base with its light face pixels tinted toward the accent, dithered between two strengths.
    Image make_flash(const std::vector<uint8_t>& base, const Color& accent)
    {
        Image flash(S, S, base);
        const auto strong = FACE.lerp(accent, 0.3f).to_rgba8();
        const auto soft = FACE.lerp(accent, 0.15f).to_rgba8();
        for (int y = 0; y < S; ++y)
            for (int x = 0; x < S; ++x) {
                const Vec2 p = TimerArt::_from_centre(x, y);
                uint8_t* px = flash.pixel_unchecked(x, y);
                // The strokes must stay readable: ink and the minor ticks (red 156 / 255 = 0.61)
                // fall under 0.8 and keep their colour, while FACE and FACE_SH are tinted.
                if (p.x * p.x + p.y * p.y >= GLASS_R2 || px[0] / 255.0 < 0.8 || px[1] / 255.0 < 0.8)
                    continue;
                const auto& tint = TimerArt::_bayer(x, y) < 0.75 ? strong : soft;
                std::copy(tint.begin(), tint.end(), px);
            }
        return flash;
    }

    // Four pulses a second apart that fade, then a calm pulse every 2.6 s for as long as it lasts.
    int flash_level(double ft)
    {
        // The first four peaks come at about 0.5, 1.5, 2.5 and 3.5 s, with levels 7, 6, 5 and 4.
        // Both formulas give 0 at ft = 4, so the change-over does not jump.
        const double v = ft < 4 ? (0.5 - 0.5 * std::cos(TAU * ft)) * (1 - ft / 8)
                                : 0.5 * (0.5 - 0.5 * std::cos(TAU * (ft - 4) / 2.6));
        return std::clamp(round_int(7 * v), 0, 7);
    }

    // The needle follows the cut, swings briefly after a start and points up once finished.
    double needle_angle(const TimerState& st, double frac)
    {
        if (st.finished)
            return 0;
        const double e = TimerArt::_elapsed_sec(st);
        // The swing is at most 0.03 of a turn, about 11 degrees, and fades to nothing at 1.6 s, so
        // the needle settles on the cut without a jump.
        if (st.running && e < 1.6)
            return frac + 0.03 * std::sin(22 * e) * (1 - e / 1.6);
        return frac;
    }

    void paint_needle(Pix& p, double a, const Color& accent)
    {
        const Vec2 tip = TimerArt::_polar(a, 6.4);
        const Vec2 root = TimerArt::_polar(a, 1.0);
        const int tx = static_cast<int>(std::floor(tip.x)), ty = static_cast<int>(std::floor(tip.y));
        p.line(static_cast<int>(std::floor(root.x)), static_cast<int>(std::floor(root.y)), tx, ty, NEEDLE);
        p.px(tx, ty, accent.darkened(0.25f));
    }

    // A band of light crosses the face from the upper left every 9 seconds, first at t = 4.
    void paint_glint(Pix& p, double t)
    {
        const double ph = posmod(t + 5, 9) / 1.3;
        if (ph >= 1)
            return;
        const double s0 = -10 + 310 * ph;
        // k counts the nine diagonals of the band, brightest in the middle. On diagonal s, x + y =
        // s, and the limits on x keep s - x inside the picture.
        for (int k = -4; k <= 4; ++k) {
            const int s = trunc_int(s0 + k);
            const float alpha = std::abs(k) <= 1 ? 0.3f : std::abs(k) <= 3 ? 0.18f : 0.08f;
            const Color light = Color::white().with_alpha(alpha);
            for (int x = std::max(0, s - (S - 1)); x <= std::min(S - 1, s); ++x) {
                const Vec2 q = TimerArt::_from_centre(x, s - x);
                if (q.x * q.x + q.y * q.y < GLASS_R2)
                    p.px(x, s - x, light);
            }
        }
    }

    std::string_view subtitle(const TimerState& st)
    {
        if (st.finished)
            return "C'est fini ! Bravo !";
        if (!st.running)
            return {};
        return st.remaining <= 60 ? "Plus qu'une petite minute !" : "Le disque rétrécit doucement…";
    }

    class ClassicTheme final : public ArtTheme {
    public:
        ClassicTheme()
            : ArtTheme(
                { .id = "classic", .label = "Classique", .order = 900, .thumb_progress = 0.62, .confetti = false })
        {
        }

        std::unique_ptr<ThemeLayers> build(const TimerState& st) override
        {
            auto L = std::make_unique<ClassicLayers>();
            Pix base(S, S);
            paint_case_and_face(base);
            paint_scale(base, st.scale_sec, st.show_ticks);
            // make_flash works from these bytes, so the scale has to be painted before they are
            // stored.
            L->base = base.img->data();
            L->full = make_disc(st.accent);
            L->knob = make_knob();
            L->flash = make_flash(L->base, st.accent);
            return L;
        }

        void draw(const TimerState& st, ThemeLayers& layers) override
        {
            auto& L = layers_as<ClassicLayers>(layers);
            Pix& pix = art->pix;
            // The floor of 0.001 keeps a scale of 0 from dividing by zero.
            const double frac = clamp01(st.remaining / std::max(st.scale_sec, 0.001));
            if (!st.finished) {
                art->_compose(L.full, L.base, frac, DISC_R, 0, 0.7);
            } else {
                // No disc is drawn once finished: the plain base is set and the flash is dithered
                // over it with a strength of 0 to 14, twice the level.
                art->_set_base(L.base);
                kit::dither_copy(*pix.img, L.flash, 2 * flash_level(st.finish_t), { 0, 0, S, S }, 0, 0);
            }
            // The needle has to follow the knob, since it lies on top of it, and the glint passes
            // over both.
            pix.blit(L.knob, KNOB_AT, KNOB_AT);
            paint_needle(pix, needle_angle(st, frac), st.accent);
            paint_glint(pix, st.t);
            art->info.subtitle = subtitle(st);
        }
    };

    // Initialising this constant registers the theme; its value is not read here. The lambda makes
    // a fresh theme on each call.
    const bool registered = ThemeRegistry::add("classic", [] { return std::make_unique<ClassicTheme>(); });

}

}
