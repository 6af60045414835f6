#pragma once

// The snail's sandy path through the garden: three straights joined by two U-turns, from the
// flower pot at the upper left to the strawberry at the lower right. Its points come from a
// formula in pieces, which also says which way the snail looks.

#include "art/numeric.h"

namespace escargot {

inline constexpr double R1 = 39.5, R2 = 79.5, R3 = 119.5; // centre lines of the three straights
inline constexpr double X0 = 9; // where the path begins, inside the pot
inline constexpr double XR = 114; // the right U-turn, from the top straight to the middle one
inline constexpr double XL = 30; // the left U-turn, from the middle straight to the bottom one
inline constexpr double XE = 112; // where the path ends
inline constexpr double RT = 20; // radius of the U-turns' centre lines
inline constexpr double HW = 6.5; // half-width of the sandy band
inline constexpr double SEG1 = XR - X0, SEG2 = XR - XL, SEG3 = XE - XL;
inline constexpr double TURN = RT * PI;
// Where each piece after the first begins, in px of arc.
inline constexpr double S_RIGHT = SEG1;
inline constexpr double S_MIDDLE = S_RIGHT + TURN;
inline constexpr double S_LEFT = S_MIDDLE + SEG2;
inline constexpr double S_BOTTOM = S_LEFT + TURN;
inline constexpr double LEN = S_BOTTOM + SEG3;
inline constexpr double SNAIL_HALF = 19; // from the snail's centre to the front of its head

enum class Piece { None = -1, Top, RightTurn, Middle, LeftTurn, Bottom };

struct PathPoint {
    Vec2 at;
    int facing = 1; // +1 right, -1 left
};

// The centre-line point s px along the path.
PathPoint path_point(double s);

// What the path is to one pixel: its distance d from the nearest centre line, the arc position
// s and the signed offset a there, that piece, and the vertical factor v with which a * v is
// the pixel's vertical offset from the nearest centre-line point (negative above it).
struct PathInfo {
    double d = 99;
    double s = 0;
    double a = 0;
    Piece piece = Piece::None;
    double v = 1;
    double down() const { return a * v; }
};
PathInfo path_info(int x, int y);

// The snail's arc position at elapsed fraction e: from just out of the pot to its head at the
// strawberry.
inline double snail_s(double e)
{
    return 32 + e * (LEN - 17 - 32);
}

}
