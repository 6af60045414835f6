#pragma once

// The rail loop of the little train: the upper straight from outside the picture on the left,
// a half-ellipse turn on the right and the lower straight back into the station, as points one
// pixel of path apart, so that a path position is a distance along the rails.

#include "art/numeric.h"

#include <vector>

namespace train {

inline constexpr double X_START = -90.0; // where the path begins, outside the picture
inline constexpr double XA = 31.0; // the locomotive's column at the start
inline constexpr double XB = 45.0; // its column on the lower track after the final roll
inline constexpr double ROLL = 12.0; // path length of the roll into the station at the end
inline constexpr double OFF0 = 41.0; // from the locomotive back to the first wagon
inline constexpr double PITCH = 36.0; // from one wagon to the next
inline constexpr int XS = 72; // the quay column, where the passengers board
inline constexpr int QUAY = 80; // the row of the waiting passengers' feet
inline constexpr Vec2 TREE = { 103, 100 }; // the foot of the tree beside the quay

class RailPath {
public:
    RailPath();

    // The point at path position s, mixed between the two points around it; the ends beyond.
    Vec2 pt(double s) const;
    // The way the train runs at s, and its normal: down on the upper straight, up on the lower.
    Vec2 dir(double s) const;
    Vec2 nrm(double s) const;

    // The locomotive's path position at elapsed fraction e of the run.
    double s_loco(double e) const { return m_sA + e * (m_sB - m_sA); }

    int size() const { return int(m_pts.size()); }
    double sA() const { return m_sA; }
    double sB() const { return m_sB; }
    // From here on a vehicle runs left.
    double turn() const { return m_turn; }

private:
    int index(double s) const;

    std::vector<Vec2> m_pts;
    double m_sA = 0, m_sB = 0, m_turn = 0;
};

}
