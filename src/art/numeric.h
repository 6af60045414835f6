#pragma once

#include <algorithm>
#include <cmath>

// Small numeric helpers that every picture shares.

constexpr double PI = 3.14159265358979323846;
constexpr double TAU = 2 * PI;

// x mod m for m > 0, always in [0, m).
inline double posmod(double x, double m)
{
    double r = std::fmod(x, m);
    return r < 0 ? r + m : r;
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

// Truncation toward zero, as pixel coordinates are taken from reals.
inline int trunc_int(double x)
{
    return static_cast<int>(x);
}

// Nearest whole number, halves away from zero.
inline int round_int(double x)
{
    return static_cast<int>(std::round(x));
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
