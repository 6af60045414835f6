// The end of the snowman: a big puddle where he stood, his arms, scarf, coals, carrot and hat
// floating in it, and a chick that hops and splashes, with hearts rising.

#include "themes/bonhomme/bonhomme.h"
#include "themes/kit/figure_kit.h"

#include <cmath>

namespace bonhomme {

namespace {

    void floating_scarf(Pix& p, const Color& accent, double t)
    {
        constexpr int X = 74, Y = 128, N = 17;
        std::array<int, N> row;
        for (int k = 0; k < N; ++k)
            row[k] = Y + round_int(1.2 * std::sin(0.4 * k + 1.2 * t));
        for (int k = 0; k < N; ++k)
            p.rect(X + k - 1, row[k] - 1, 3, 7, INK);
        p.rect(X - 3, row[0] - 1, 2, 7, INK);
        p.rect(X + N + 1, row[N - 1] - 1, 2, 7, INK);
        for (int k = 0; k < N; ++k) {
            const bool light = k % 4 == 1;
            p.rect(X + k, row[k], 1, 5, light ? accent.lightened(0.4f) : accent);
            p.px(X + k, row[k], accent.lightened(light ? 0.55f : 0.3f));
            p.px(X + k, row[k] + 4, accent.darkened(0.25f));
        }
        // Fringes one and two pixels beyond each end.
        for (auto [end, out] : { std::pair { 0, -1 }, { N - 1, 1 } })
            for (int dy : { 0, 2, 4 }) {
                p.px(X + end + out, row[end] + dy, accent);
                p.px(X + end + 2 * out, row[end] + dy, accent.darkened(0.15f));
            }
    }

    void floating_coals(Pix& p)
    {
        for (auto [x, y] : { std::pair { 52, 131 }, { 60, 127 }, { 45, 128 }, { 66, 132 }, { 98, 124 } }) {
            p.rect(x - 1, y, 4, 2, INK);
            p.rect(x, y - 1, 2, 4, INK);
            coal(p, x, y);
            p.px(x - 2, y + 2, WATER_HI);
            p.px(x + 3, y + 2, WATER_HI);
        }
    }

    void chick(TimerArt& art, double t)
    {
        constexpr double CX = 80;
        Pix& p = art.pix;
        const double hop = std::abs(std::sin(3.2 * t));
        const Facing facing = cycle_frame(t / 2, 2) == 0 ? Facing::Right : Facing::Left;
        art._spr("chick", "idle", facing, { CX, 122 - 11 * hop }, 0, 2);
        if (hop < 0.4) {
            // Just landed: drops fly out on both sides.
            const double d = (0.4 - hop) / 0.4;
            for (int i = 0; i < 4; ++i) {
                const int side = i < 2 ? -1 : 1, k = i % 2;
                const int x = int(CX + side * (9 + 4 * k + 5 * d));
                const int y = int(127 - std::sin(0.8 * PI * d) * (5 + 3 * k));
                p.rect(x - 1, y - 1, 3, 3, INK);
                p.px(x, y, WATER_HI);
            }
        } else {
            // In the air: a ring spreads where it took off.
            const double rr = 6 + 10 * (hop - 0.4);
            for (int j = 0; j < 12; ++j) {
                const double a = j * TAU / 12;
                p.px(trunc_int(CX + std::cos(a) * rr), trunc_int(129.5 + 0.25 * std::sin(a) * rr), WATER_HI);
            }
        }
    }

}

void draw_end(TimerArt& art, const Figure& fig, double t)
{
    Pix& p = art.pix;
    puddle(p, 62, 126, 52, 10, t);
    arm(p, { 14, 128 }, 0.2, 1, 15);
    arm(p, { 110, 129 }, 0.25, -1, 14);
    floating_scarf(p, fig.accent, t);
    floating_coals(p);
    p.blit(*fig.layers.carrot, 47, 120);
    const int hb = 125 + round_int(std::sin(1.6 * t));
    p.blit(*fig.layers.hat.straight, 22, hb - 12);
    p.rect(20, hb, 4, 1, WATER_HI);
    p.rect(38, hb, 4, 1, WATER_HI);
    chick(art, t);
    for (int i = 0; i < 2; ++i) {
        const double phase = posmod(0.5 * t + 0.5 * i, 1);
        if (phase < 0.8)
            kit::heart(p, trunc_int(66 + 26 * i + 2 * std::sin(6 * phase)), trunc_int(104 - 30 * phase));
    }
}

}
