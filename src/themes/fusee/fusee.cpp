// The rocket to the Moon: a rocket flies from its pad on the Earth along a fixed curve to the
// Moon's landing pad, its place on the curve the elapsed fraction of the run, and plants a flag
// when it has landed.

#include "themes/fusee/fusee.h"

#include "art/rng.h"
#include "art/sprites.h"
#include "art/theme_registry.h"
#include "themes/kit/plus_sign.h"
#include "themes/kit/tick_marks.h"

#include <cmath>
#include <string>

namespace fusee {

namespace {

    constexpr Vec2 MOON_TOP = { 104, 53 };
    // Standing on the Earth's pad, before the first tenth of a percent of the run.
    constexpr double ON_PAD = 0.999;

    void twinklers(Pix& p, const std::vector<Twinkler>& tw, double t)
    {
        for (const Twinkler& k : tw) {
            const double s = std::sin(t * (1.3 + posmod(k.phase, 1)) + 3 * k.phase);
            if (s > 0.55)
                kit::plus_sign(p, k.x, k.y, Color::hex("c9c6ee"), Color::white());
            else
                p.px(k.x, k.y, Color::hex(s > -0.3 ? "d8d4f4" : "6f68b0"));
        }
    }

    // A shooting star crosses the top left for two seconds in every seventeen.
    void shooting_star(Pix& p, double t)
    {
        const double c = posmod(t + 4, 17);
        if (c >= 2)
            return;
        const Vec2 head = Vec2 { -6, 4 } + Vec2 { 66, 8 } * (c / 2);
        const Vec2 w = Vec2 { 66, 8 } * (1 / Vec2 { 66, 8 }.length());
        const Color warm = Color::hex("ffd27a"), cool = Color::hex("8a7ab8");
        for (int i = 12; i >= 1; --i) {
            const Vec2 q = head - w * i;
            const float k = i / 12.0f;
            p.px(trunc_int(q.x), trunc_int(q.y), warm.lerp(cool, k).with_alpha(0.9f * (1 - k)));
        }
        p.rect(trunc_int(head.x), trunc_int(head.y), 2, 1, Color::white());
    }

    // The Moon's landing pad; its lights chase left to right three times a second until the landing.
    void moon_pad(Pix& p, const Color& accent, double t, bool chase)
    {
        p.ellipse(104, 54, 11, 3, INK);
        p.ellipse(104, 54, 10, 2, Color::hex("d9d1bc"));
        const int lit = cycle_frame(3 * t, 5);
        for (int k = 0; k < 5; ++k)
            p.rect(95 + 4 * k, 54, 2, 1, chase && k == lit ? accent.lightened(0.4f) : accent);
    }

    const char* running_subtitle(double p)
    {
        return p > 0.12 ? "La fusée file vers la Lune…" : "On arrive bientôt sur la Lune !";
    }

    class FuseeTheme final : public ArtTheme {
    public:
        FuseeTheme()
            : ArtTheme({ .id = "fusee",
                .label = "Fusée vers la Lune",
                .order = 110,
                .thumb_progress = 0.55,
                .confetti = false })
        {
        }

        std::unique_ptr<ThemeLayers> build(const TimerState& st) override
        {
            auto L = std::make_unique<FuseeLayers>();
            Rng rng(2024);
            Image im(144, 144);
            paint_sky(im, rng);
            L->tw = twinkler_places(L->path, rng);
            paint_moon(im);
            paint_earth(im);
            paint_ringed(im);
            L->base = im.data();

            for (int k = 0; k < ROCKET_IMAGES; ++k)
                L->rk[k] = rocket_img(st.accent, k * ANG_STEP);
            const std::string accent = st.accent.to_hex8().substr(0, 6);
            const Palette pal = flag_palette(st.accent);
            L->flags
                = { sprite("flag_a" + accent, flag_rows(0), pal, 2), sprite("flag_b" + accent, flag_rows(1), pal, 2) };

            const double len = L->path.length();
            for (double d = DOT_GAP; d < len + 13; d += DOT_GAP) {
                L->dots.push_back(d / len);
                L->dotp.push_back(L->path.along(d)); // past the end, straight down onto the pad
            }
            if (st.show_ticks)
                kit::each_step(st.total, [&](double seconds, double) {
                    const double f = seconds / st.total;
                    if (seconds <= 0 || f >= 0.999)
                        return; // none at the start, none on the landing
                    L->marks.push_back(f);
                    L->markp.push_back(L->path.along(f * len));
                });
            return L;
        }

        void draw(const TimerState& st, ThemeLayers& layers) override
        {
            const auto& L = layers_as<FuseeLayers>(layers);
            Pix& pix = art->pix;
            art->_set_base(L.base);
            twinklers(pix, L.tw, st.t);
            if (st.finished) {
                moon_pad(pix, st.accent, st.t, false);
                landing(L, st);
                art->info.subtitle = "Bravo ! On est sur la Lune !";
                return;
            }
            const double p = TimerArt::_progress(st);
            const double e = TimerArt::_elapsed(st);
            shooting_star(pix, st.t);
            trail(L, e);
            marks(L, e);
            moon_pad(pix, st.accent, st.t, true);
            flight(L, st, p, e);
            if (st.running)
                art->info.subtitle = running_subtitle(p);
        }

    private:
        // The dots of the road ahead are bright; behind the rocket every second one stays dim.
        void trail(const FuseeLayers& L, double e)
        {
            Pix& pix = art->pix;
            const double len = L.path.length(), at = e * len;
            for (size_t i = 0; i < L.dots.size(); ++i) {
                const double d = L.dots[i] * len;
                const int x = trunc_int(L.dotp[i].x), y = trunc_int(L.dotp[i].y);
                if (d > at + 20) {
                    pix.rect(x - 1, y - 1, 3, 3, Color(0.06f, 0.05f, 0.16f, 0.55f));
                    pix.rect(x, y, 2, 2, Color::hex("fff1b8"));
                } else if (d < at - 20 && i % 2 == 1) {
                    pix.px(x, y, Color::hex("4d4690"));
                }
            }
        }

        // Each mark waits ahead until the rocket's centre comes within 10 px of arc.
        void marks(const FuseeLayers& L, double e)
        {
            Pix& pix = art->pix;
            const bool stars = L.marks.size() <= 14;
            const auto& star = Sprites::get_img("star");
            for (size_t i = 0; i < L.marks.size(); ++i) {
                if (L.marks[i] <= e + 10 / L.path.length())
                    continue;
                const int x = trunc_int(L.markp[i].x), y = trunc_int(L.markp[i].y);
                if (stars)
                    pix.blit(*star, x - 3, y - 3);
                else
                    kit::plus_sign(pix, x, y, Color::hex("ffe066"), Color::white());
            }
        }

        // The rocket on its road: it leans as the road bends, turns back upright for the descent,
        // and stands tilted on the pad before the start.
        void flight(const FuseeLayers& L, const TimerState& st, double p, double e)
        {
            Pix& pix = art->pix;
            Vec2 pos = L.path.at(e);
            Vec2 dir = L.path.tangent(e);
            const Vec2 nrm = { -dir.y, dir.x };
            const double heading = std::atan2(dir.x, -dir.y) * 180 / PI;
            double ang = std::min(heading, 90.0) * (1 - smoothstep(0.7, 0.9, e));
            if (p >= ON_PAD)
                ang = LAUNCH_A;
            dir = dir_of(ang);
            if (st.running)
                pos = pos + nrm * (0.5 * std::sin(9 * st.t));
            const double t = st.t;
            if (st.running) {
                for (int i = 0; i < 6; ++i) {
                    const double ph = posmod(1.4 * t + i / 6.0, 1);
                    const Vec2 c = pos - dir * (TAIL + 5 + 16 * ph) + nrm * (std::sin(2.3 * i + t) * 3 * ph);
                    pix.disc(c.x, c.y, 1.4 + 3 * ph, Color(0.86f, 0.84f, 0.95f, float(0.5 * (1 - ph))));
                }
                flame(pix, pos - dir * (TAIL + 0.5), dir, t);
            } else if (p >= ON_PAD) {
                // Steam drifts off both sides of the pad before the launch.
                for (int i = 0; i < 3; ++i) {
                    const double ph = posmod(0.5 * t + i / 3.0, 1);
                    const double side = i % 2 == 0 ? -1 : 1;
                    const Vec2 c = pos - dir * (TAIL - 1) + Vec2 { side * (4 + 9 * ph), -4 * ph };
                    pix.disc(c.x, c.y, 1.5 + 2.5 * ph, Color(0.92f, 0.9f, 0.98f, float(0.7 * (1 - ph))));
                }
            }
            blit_c(L.rk[std::clamp(round_int(ang / ANG_STEP), 0, ROCKET_IMAGES - 1)], pos);
        }

        // Dust rolls out, a flag rises, stars burst over the Moon and the retro flame dies down.
        void landing(const FuseeLayers& L, const TimerState& st)
        {
            Pix& pix = art->pix;
            const double ft = st.finish_t;
            if (ft < 2) {
                const double k = ft / 2;
                for (int i = 0; i < 8; ++i) {
                    const int j = i / 2;
                    const double side = i % 2 == 0 ? -1 : 1;
                    const double ph = clamp01(1.3 * k + 0.08 * j);
                    const Vec2 c = MOON_TOP + Vec2 { side * (6 + 15 * ph + 2 * j), -1.5 - 5 * std::sin(PI * ph) };
                    pix.disc(c.x, c.y, 1.5 + 2.2 * ph, Color(0.95f, 0.93f, 0.86f, float(0.85 * (1 - ph))));
                }
            }
            if (ft > 1) {
                const Image& flag = *L.flags[cycle_frame(3 * st.t, 2)];
                const Vec2 foot = MOON + dir_of(36) * 26;
                const int h = round_int(26 * clamp01((ft - 1) / 0.5));
                if (h > 2) // it rises out of the ground
                    pix.img->blend_rect(
                        flag, { 0, 0, flag.width(), h }, trunc_int(foot.x) - 1, trunc_int(foot.y) - h + 1);
            }
            if (ft > 0.3 && ft < 2.3) {
                const double k = (ft - 0.3) / 2;
                if (k < 0.75 || cycle_frame(10 * ft, 2) == 0) {
                    const auto& star = Sprites::get_img("star");
                    for (int i = 0; i < 8; ++i) {
                        const double a = -PI + (i + 0.5) * PI / 8;
                        const Vec2 q
                            = MOON_TOP + Vec2 { std::cos(a), std::sin(a) } * (6 + 30 * k) + Vec2 { 0, 6 * k * k };
                        pix.blit(*star, trunc_int(q.x) - 2, trunc_int(q.y) - 2);
                    }
                }
            }
            if (ft < 0.7)
                flame(pix, LANDED + Vec2 { 0, 17.5 }, { 0, -1 }, st.t, 0.7 * (1 - ft / 0.7));
            blit_c(L.rk[0], LANDED);
        }
    };

    const bool registered = ThemeRegistry::add("fusee", [] { return std::make_unique<FuseeTheme>(); });

}

}
