// The train's arrival: brake steam as it rolls in, a whistle cloud when it stops, hearts over
// the hopping passengers and bunting along the station's eave.

#include "themes/train/train.h"

#include <algorithm>
#include <cmath>

namespace train {

void TrainTheme::_finish(const TimerState& st, const Trip& trip, Vec2 chimney)
{
    Pix& pix = art->pix;
    const double ft = st.finish_t, t = st.t;
    const Vec2 lp = m_path.pt(trip.s_loco);
    if (ft < 2.2) {
        const double k = ft / 2.2;
        for (int i = 0; i < 6; ++i) {
            const int side = i % 2 == 0 ? -1 : 1;
            const double ph = posmod(1.6 * k + 0.13 * i, 1);
            // Puffs come in pairs, left and right, around three centres 6 pixels apart. Each
            // drifts from 6 to 24 pixels outwards while it rises and grows; the growth shrinks
            // with k, so the steam dies down towards 2.2 s.
            _puff(lp + Vec2 { side * (6 + 18 * ph) + (i / 2 - 1) * 6.0, -3 - 5 * ph }, 2 + 4 * ph * (1 - 0.6 * k), 0.6);
        }
    }
    if (ft >= ARRIVED && ft < 3.2) {
        const double k = clamp01((ft - ARRIVED) / 1.8), r = 3 + 5 * k;
        const Vec2 c = chimney + Vec2 { 2, -6 - 10 * k };
        _puff(c, r, 1);
        pix.disc(c.x - 0.6 * r, c.y + 2, 0.6 * r, Color::white());
        pix.disc(c.x + 0.7 * r, c.y + 1, 0.55 * r, Color::white());
    }
    if (ft > 2.0)
        for (int w = 0; w < PASSENGERS; ++w) {
            // A heart's cycle lasts about 1.4 s and it shows for the first 0.6 of it, rising some
            // 7 pixels. The 0.33 per wagon staggers the three.
            const double hp = posmod(0.7 * (ft - 2) + 0.33 * w, 1);
            if (hp >= 0.6)
                continue;
            const Vec2 p = m_path.pt(_wagon_s(trip, w));
            pix.blit(*m_heart, int(p.x) - 2 + int(2 * std::sin(9 * hp)), int(p.y) - 36 - int(12 * hp));
        }
    if (ft > 1.0) {
        const std::array<Color, 5> colours
            = { Color::hex("ef4b6c"), Color::hex("ffd84a"), Color::hex("4fc3f7"), Color::hex("7ed957"), st.accent };
        // Eight flags a second from 1 s on: the first at 1.125 s, all nine from 2.125 s.
        const int n = std::clamp(trunc_int(8 * (ft - 1)), 0, 9);
        for (int q = 0; q < n; ++q) {
            // Spreads the flags over columns 2 to 40 and lets the string sag from row 91 at the
            // ends to 95 in the middle.
            const double lx = 2 + 38.0 * q / 8, ly = 91 + 4 * std::sin(PI * q / 8);
            const int sw = round_int(0.6 * std::sin(4 * t + q));
            const Color& c = colours[q % 5];
            pix.rect(int(lx) - 1 + sw, int(ly), 4, 1, c);
            pix.rect(int(lx) + sw, int(ly) + 1, 2, 1, c);
            pix.px(int(lx) + sw, int(ly) + 2, c.darkened(0.2f));
        }
    }
}

}
