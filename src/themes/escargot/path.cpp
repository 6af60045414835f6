#include "themes/escargot/path.h"

#include <cmath>

namespace escargot {

namespace {

    // A U-turn around (cx, cy), entered at its top: at angle theta from the top, sweeping
    // away from the straight it leaves (sx +1 toward the right, -1 toward the left).
    Vec2 on_turn(double cx, double cy, double sx, double theta)
    {
        return { cx + sx * RT * std::sin(theta), cy - RT * std::cos(theta) };
    }

}

PathPoint path_point(double s)
{
    if (s < S_RIGHT)
        return { { X0 + s, R1 }, 1 };
    if (s < S_MIDDLE) {
        const double theta = (s - S_RIGHT) / RT;
        return { on_turn(XR, R1 + RT, 1, theta), theta < PI / 2 ? 1 : -1 };
    }
    if (s < S_LEFT)
        return { { XR - (s - S_MIDDLE), R2 }, -1 };
    if (s < S_BOTTOM) {
        const double theta = (s - S_LEFT) / RT;
        return { on_turn(XL, R2 + RT, -1, theta), theta < PI / 2 ? -1 : 1 };
    }
    return { { XL + (s - S_BOTTOM), R3 }, 1 };
}

PathInfo path_info(int x, int y)
{
    const double fx = x + 0.5, fy = y + 0.5;
    PathInfo best;
    auto offer = [&best](Piece piece, double a, double s, double v) {
        if (std::abs(a) < best.d)
            best = { std::abs(a), s, a, piece, v };
    };
    // The straights reach 8 px past the path's ends, into the pot and beyond the finish.
    if (fx >= 1 && fx < XR)
        offer(Piece::Top, fy - R1, fx - X0, 1);
    if (fx >= XL && fx < XR)
        offer(Piece::Middle, fy - R2, S_MIDDLE + (XR - fx), 1);
    if (fx >= XL && fx < XE + 8)
        offer(Piece::Bottom, fy - R3, S_BOTTOM + (fx - XL), 1);
    auto turn = [&](Piece piece, double cx, double cy, double sx, double s0) {
        const double dx = fx - cx, dy = fy - cy, r = std::sqrt(dx * dx + dy * dy);
        offer(piece, r - RT, s0 + RT * std::atan2(sx * dx, -dy), dy / std::max(r, 0.01));
    };
    if (fx >= XR)
        turn(Piece::RightTurn, XR, R1 + RT, 1, S_RIGHT);
    if (fx < XL)
        turn(Piece::LeftTurn, XL, R2 + RT, -1, S_LEFT);
    return best;
}

}
