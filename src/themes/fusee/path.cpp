/*
 * Turns one cubic Bézier curve into a table of points at equal steps of arc length, built in the
 * constructor and only read afterwards. A caller's fraction or distance is scaled to a fractional
 * table index, which between() interpolates linearly. tangent() takes its direction from
 * differences in the same table.
 */
#include "themes/fusee/path.h"

#include "themes/fusee/fusee.h"

#include <algorithm>
#include <cmath>

namespace fusee {

namespace {

    constexpr int SAMPLES = 600;

    Vec2 bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, double u)
    {
        const double v = 1 - u;
        return v * v * v * p0 + 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u * p3;
    }

}

FlightPath::FlightPath()
{
    // It rises along the pad's tilt, bends right over the top and comes down vertically.
    const Vec2 p0 = EARTH + dir_of(LAUNCH_A) * (ER + TAIL - 1);
    const Vec2 c1 = p0 + dir_of(LAUNCH_A) * 50;
    const Vec2 c2 = LANDED + Vec2 { -4, -40 };
    std::array<Vec2, SAMPLES + 1> sample;
    std::array<double, SAMPLES + 1> sum {};
    for (int i = 0; i <= SAMPLES; ++i) {
        sample[i] = bezier(p0, c1, c2, LANDED, double(i) / SAMPLES);
        if (i > 0)
            sum[i] = sum[i - 1] + (sample[i] - sample[i - 1]).length();
    }
    m_len = sum[SAMPLES];
    int j = 0;
    for (int i = 0; i < NPTS; ++i) {
        const double target = m_len * i / (NPTS - 1);
        // The targets only grow, so j never moves back and one sweep serves every point. Stopping
        // at SAMPLES - 1 keeps j + 1 inside sum.
        while (j < SAMPLES - 1 && sum[j + 1] < target)
            ++j;
        const double w = clamp01((target - sum[j]) / std::max(sum[j + 1] - sum[j], 0.0001));
        m_pts[i] = sample[j] + (sample[j + 1] - sample[j]) * w;
    }
}

Vec2 FlightPath::between(double f) const
{
    // At f = 255 this gives i = 254 with fraction 1, the last point itself.
    const int i = std::min(int(std::floor(f)), NPTS - 2);
    return m_pts[i] + (m_pts[i + 1] - m_pts[i]) * (f - i);
}

Vec2 FlightPath::at(double u) const
{
    return between(clamp01(u) * (NPTS - 1));
}

Vec2 FlightPath::along(double d) const
{
    if (d > m_len)
        return m_pts[NPTS - 1] + Vec2 { 0, d - m_len };
    return between(std::max(d, 0.0) / m_len * (NPTS - 1));
}

Vec2 FlightPath::tangent(double u) const
{
    // Held to 2..253 so that i - 2 and i + 2 both exist.
    const int i = std::clamp(int(std::floor(u * (NPTS - 1))), 2, NPTS - 3);
    const Vec2 d = m_pts[i + 2] - m_pts[i - 2];
    return d * (1 / d.length());
}

}
