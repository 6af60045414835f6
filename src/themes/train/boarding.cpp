/*
 * Solves once, in the constructor, when each wagon reaches the quay, and keeps the results as
 * climb times in rising order. The queries only compare a given second with those times, so they
 * can be asked in any order.
 */
#include "themes/train/boarding.h"

#include "themes/train/path.h"

#include <algorithm>

namespace train {

namespace {
    constexpr double FROM_X = TREE.x + 4; // the walk starts just right of the tree
}

BoardingPlan::BoardingPlan(double total, const RailPath& path)
{
    // Makes the first lower bound 0, so no climb starts before the run does.
    double previous = -CLIMB;
    for (int j = 0; j < PASSENGERS; ++j) {
        // Multiplied out before dividing, so that a whole number of seconds lands exactly.
        const double passes = (XS - X_START + OFF0 + PITCH * j - path.sA()) * total / (path.sB() - path.sA());
        m_climb_at[j] = std::max(passes, previous + CLIMB);
        previous = m_climb_at[j];
    }
}

int BoardingPlan::boarded(double tsec) const
{
    int n = 0;
    for (double at : m_climb_at)
        n += tsec >= at;
    return n;
}

int BoardingPlan::climbing(double tsec) const
{
    for (int j = 0; j < PASSENGERS; ++j)
        if (tsec >= m_climb_at[j] && tsec - m_climb_at[j] < CLIMB)
            return j;
    return -1;
}

double BoardingPlan::walked(int j, double tsec) const
{
    if (j == 0)
        return 1;
    // The walk begins 0.9 s after the previous climb starts and needs 2.2 s, so it is complete 3.1
    // s after that start.
    return (tsec - (m_climb_at[j - 1] + 0.6 * CLIMB)) / WALK;
}

double BoardingPlan::column(int j, double tsec) const
{
    return FROM_X + (XS - FROM_X) * std::clamp(walked(j, tsec), 0.0, 1.0);
}

}
