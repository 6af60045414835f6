#pragma once

// The rocket's road from the launch pad on the Earth over the top of the picture down onto the
// Moon: a cubic curve resampled to points equally spaced in arc length, so that the rocket
// moves at a constant speed along it.

#include "art/numeric.h"

#include <array>

namespace fusee {

class FlightPath {
public:
    static constexpr int NPTS = 256;

    // From the rocket's centre standing on the Earth's pad to its centre landed on the Moon.
    FlightPath();

    const std::array<Vec2, NPTS>& points() const { return m_pts; }
    // The arc length in px.
    double length() const { return m_len; }

    // The point at fraction u (0..1) of the arc length.
    Vec2 at(double u) const;
    // The point d px along the path; past its end, straight down from it.
    Vec2 along(double d) const;
    // The unit direction of travel at fraction u, taken over points two apart on either side.
    Vec2 tangent(double u) const;

private:
    // Between point i and i + 1 at f = i + fraction (f in 0..255).
    Vec2 between(double f) const;

    std::array<Vec2, NPTS> m_pts;
    double m_len = 0;
};

}
