/*
 * Works out where a partly eaten disc is cut, where its eater stands, and how the layers are put
 * together for one frame. A paint starts from the base copied into the scratch image, takes the
 * cut face on top, then the side band, and ends by handing the result to the renderer together
 * with the full food. Progress p is the fraction still there, and the cut moves back toward 12
 * o'clock as p falls.
 */
#include "themes/kit/eaten_disc.h"

#include "art/timer_art.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kit {

namespace {

    constexpr int S = TimerArt::S;
    constexpr double C = TimerArt::C;

}

EatenDisc::Layers::Layers()
    : side(S, S)
    , work(std::make_shared<Image>(S, S))
    , work_pix(work)
{
}

bool EatenDisc::covers(int x, int y) const
{
    const Vec2 d = TimerArt::_from_centre(x, y);
    return d.x * d.x + d.y * d.y < m_shape.R * m_shape.R;
}

std::optional<int> EatenDisc::rim_row(int x) const
{
    double dx = x + 0.5 - C;
    if (std::abs(dx) >= m_shape.R)
        return std::nullopt;
    double s = std::sqrt(m_shape.R * m_shape.R - dx * dx);
    // Row y counts while its centre y + 0.5 lies strictly above 72 + s, matching the strict test
    // in covers: s = 10.5 gives ceil(82) - 1 = 81.
    return int(std::ceil(71.5 + s)) - 1;
}

EatenDisc::Cut EatenDisc::cut(double p) const
{
    Vec2 q = TimerArt::_polar(p, m_shape.R - 0.6);
    return { round_int(q.x), round_int(q.y), q };
}

EatenDisc::Eater EatenDisc::eater(double p) const
{
    double th = TAU * p;
    // Unit vector across the cut toward growing p, which is the eaten side; at p = 0 it points
    // left.
    Vec2 perp = { -std::cos(th), std::sin(th) };
    bool right = eater_faces_right(p);
    int dir = right ? 1 : -1;
    Vec2 mouth = TimerArt::_polar(p, m_shape.mouth_r) + m_shape.push * perp;
    Vec2 anchor = mouth + Vec2 { -m_shape.behind_below.x * dir, m_shape.behind_below.y };
    // Only the anchor is held in the box, so near its edges the offset between mouth and anchor
    // changes.
    anchor.x = std::clamp(anchor.x, m_shape.min_x, m_shape.max_x);
    anchor.y = std::clamp(anchor.y, m_shape.min_y, m_shape.max_y);
    return { mouth, anchor, right, dir };
}

Pix& EatenDisc::restart(Layers& L) const
{
    // Wipes the previous frame's face and band; base must not hold more bytes than the scratch
    // image.
    std::memcpy(L.work->data().data(), L.base.data(), L.base.size());
    return L.work_pix;
}

void EatenDisc::finish(TimerArt& art, Layers& L, double p) const
{
    if (p > 0.25) {
        // The band shows under the part of the lower rim that is still there.
        int x0 = int(C - m_shape.R);
        // The cut meets the rim at this column, so the band grows from the left: no width at p =
        // 0.25, half at 0.5, the full disc from 0.75.
        int x1 = p >= 0.75 ? int(C + m_shape.R) + 1 : int(std::ceil(C - std::sin(TAU * std::min(p, 0.75)) * m_shape.R));
        if (x1 > x0)
            L.work->blend_rect(L.side, { x0, 72, x1 - x0, S - 72 }, x0, 72);
    }
    art._compose(L.full, L.work->data(), p, m_shape.R, m_shape.bite, 0.0, m_shape.edge_col);
}

}
