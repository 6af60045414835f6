#pragma once

// When the three passengers walk up to the quay and climb aboard, in seconds of the run, so
// that they stand still while the timer is paused.
//
// Each passenger climbs when its wagon passes the quay, but never while the one before is still
// in the air: in a very short run the wagons pass closer together than a climb lasts, and then
// each climb waits for the one before it. The next passenger walks in from the tree a little
// after the previous one has jumped and climbs from wherever it has got to when its turn comes.

#include <array>

namespace train {

class RailPath;

inline constexpr double CLIMB = 1.5; // seconds of a jump into a wagon
inline constexpr double WALK = 2.2; // seconds of a walk to the quay
inline constexpr int PASSENGERS = 3;

class BoardingPlan {
public:
    BoardingPlan(double total, const RailPath& path);

    // The second at which passenger j starts its climb.
    double climb_at(int j) const { return m_climb_at[j]; }
    // How many have started their climb by second tsec.
    int boarded(double tsec) const;
    // The passenger in the air at tsec, or -1, and how far through its climb it is (0 to 1).
    int climbing(double tsec) const;
    double climb_u(int j, double tsec) const { return (tsec - m_climb_at[j]) / CLIMB; }
    // How far passenger j has walked toward the quay at tsec: below 0 not yet in view, 1 there.
    // The first passenger waits on the quay from the start.
    double walked(int j, double tsec) const;
    // The column of passenger j at tsec on its way from the tree to the quay.
    double column(int j, double tsec) const;

private:
    std::array<double, PASSENGERS> m_climb_at {};
};

}
