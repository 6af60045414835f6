#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

// Small numeric helpers that every picture shares.

constexpr double PI = 3.14159265358979323846;
constexpr double TAU = 2 * PI;

// x mod m for m > 0, always in [0, m): 0 for an infinite or NaN x, which has no remainder.
inline double posmod(double x, double m)
{
    const double r = std::fmod(x, m);
    if (r >= 0)
        return r;
    // A remainder a hair below 0 would round up to m itself.
    const double up = r + m;
    return up < m ? up : 0;
}

inline double clamp01(double x)
{
    return std::clamp(x, 0.0, 1.0);
}

// s^2 (3 - 2s) with s = (x - a) / (b - a) clamped to 0..1.
inline double smoothstep(double a, double b, double x)
{
    double s = clamp01((x - a) / (b - a));
    return s * s * (3 - 2 * s);
}

// Truncation toward zero, as pixel coordinates are taken from reals. A clock may run for ever:
// past the int range the value stays at its end, and NaN gives 0.
inline int trunc_int(double x)
{
    if (x >= INT_MIN && x <= INT_MAX) [[likely]]
        return static_cast<int>(x);
    return std::isnan(x) ? 0 : x < 0 ? INT_MIN : INT_MAX;
}

// Nearest whole number, halves away from zero, saturated as trunc_int.
inline int round_int(double x)
{
    return trunc_int(std::round(x));
}

// The frame, 0 to n - 1, of a cycle of n that has gone through floor(x) frames: it keeps turning
// at any clock, where a count of frames in an int would overflow (0 for an infinite or NaN x).
inline int cycle_frame(double x, int n)
{
    return trunc_int(posmod(std::floor(x), n));
}

// The step, a whole number of `unit`s, that divides `span` into at most `most` steps: `unit`
// itself wherever that is enough. Marks along a run stay as many as a picture can hold however
// long the run.
inline double step_within(double span, double unit, double most)
{
    return unit * std::max(1.0, std::ceil(span / (unit * most)));
}

struct Vec2 {
    double x = 0, y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return { a.x + b.x, a.y + b.y }; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return { a.x - b.x, a.y - b.y }; }
    friend Vec2 operator*(Vec2 a, double k) { return { a.x * k, a.y * k }; }
    friend Vec2 operator*(double k, Vec2 a) { return { a.x * k, a.y * k }; }
    bool operator==(const Vec2&) const = default;
    double length() const { return std::sqrt(x * x + y * y); }
};

// Both coordinates rounded to whole numbers, halves away from zero.
inline Vec2 rounded(Vec2 v)
{
    return { double(round_int(v.x)), double(round_int(v.y)) };
}
