/*
 * Lays the track out as a dense line, then walks that line to place points one pixel of length
 * apart. An index into the points is thereby also a distance, and the constructor finds the start,
 * turn and end of the run by counting points. The queries mix or subtract the two points around a
 * position.
 */
#include "themes/train/path.h"

#include <algorithm>
#include <cmath>

namespace train {

namespace {

    // The track as drawn: straight, turn and straight, denser than a pixel in the turn.
    std::vector<Vec2> dense_loop()
    {
        std::vector<Vec2> line;
        for (int x = -90; x < 100; ++x)
            line.push_back({ double(x), 64 });
        for (int i = 0; i < 400; ++i) {
            const double a = PI * i / 400;
            line.push_back({ 100 + 22 * std::sin(a), 97.5 - 33.5 * std::cos(a) });
        }
        for (int i = 0; i < 130; ++i)
            line.push_back({ 100.0 - i, 131 });
        return line;
    }

    // One point every pixel of length along the line, the first point kept.
    std::vector<Vec2> resampled(const std::vector<Vec2>& line)
    {
        std::vector<Vec2> out { line.front() };
        double carried = 0; // length walked since the last point out
        for (size_t i = 1; i < line.size(); ++i) {
            const Vec2 a = line[i - 1], b = line[i];
            const double len = (b - a).length();
            // Distance into this segment of the next point. With 0.75 carried and a segment of
            // 0.5, a point falls at 0.25 and 0.25 is carried on.
            double at = 1.0 - carried;
            for (; at <= len; at += 1.0)
                out.push_back(a + (b - a) * (at / len));
            carried = len - (at - 1.0);
        }
        return out;
    }

}

RailPath::RailPath()
    : m_pts(resampled(dense_loop()))
{
    m_sA = XA - X_START;
    const int n = size();
    int turn = 0;
    while (turn < n && m_pts[turn].y <= 97.5)
        ++turn;
    m_turn = turn;
    int lower = 0;
    // The tolerance on the row accepts points that mixing left a hair above 131.
    while (lower < n && !(m_pts[lower].y >= 130.99 && m_pts[lower].x <= XB))
        ++lower;
    m_sB = lower - ROLL;
}

int RailPath::index(double s) const
{
    // Stops one short of the last point, because the callers also read i + 1.
    return std::clamp(int(std::floor(s)), 0, size() - 2);
}

Vec2 RailPath::pt(double s) const
{
    const int i = index(s);
    const double f = std::clamp(s - i, 0.0, 1.0);
    return m_pts[i] + (m_pts[i + 1] - m_pts[i]) * f;
}

Vec2 RailPath::dir(double s) const
{
    const int i = index(s);
    const Vec2 d = m_pts[i + 1] - m_pts[i];
    return d * (1 / d.length());
}

Vec2 RailPath::nrm(double s) const
{
    const Vec2 d = dir(s);
    return { -d.y, d.x };
}

}
