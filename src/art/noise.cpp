#include "art/noise.h"

#include <array>
#include <cmath>

namespace {

// Eight unit gradients, turned 22.5 degrees off the axes so that no lattice line shows.
constexpr double G1 = 0.9238795325112867; // cos 22.5 degrees
constexpr double G2 = 0.3826834323650898; // sin 22.5 degrees
constexpr std::array<double, 16> GRADIENTS = { G1, G2, G2, G1, -G2, G1, -G1, G2, -G1, -G2, -G2, -G1, G2, -G1, G1, -G2 };

// Unit gradient noise peaks near sqrt(1/2); this brings it to about -1..1.
constexpr double SCALE = 1.4142135623730951;

uint32_t hash(uint32_t seed, int32_t x, int32_t y)
{
    uint32_t h = seed ^ (uint32_t(x) * 0x27d4eb2du) ^ (uint32_t(y) * 0x165667b1u);
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

// The quintic ease: its first and second derivatives vanish at the lattice points.
double fade(double t)
{
    return t * t * t * (t * (t * 6 - 15) + 10);
}

double lerp(double a, double b, double u)
{
    return a + (b - a) * u;
}

}

double Noise::gradient(uint32_t seed, double x, double y)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = int32_t(fx), iy = int32_t(fy);
    const double dx = x - fx, dy = y - fy;
    auto corner = [&](int cx, int cy) {
        const uint32_t g = (hash(seed, ix + cx, iy + cy) & 7u) * 2;
        return GRADIENTS[g] * (dx - cx) + GRADIENTS[g + 1] * (dy - cy);
    };
    const double u = fade(dx), v = fade(dy);
    return SCALE * lerp(lerp(corner(0, 0), corner(1, 0), u), lerp(corner(0, 1), corner(1, 1), u), v);
}

double Noise::at(double x, double y) const
{
    double sum = 0, weight = 1, weights = 0, f = m_frequency;
    for (int i = 0; i < m_octaves; ++i) {
        sum += weight * gradient(m_seed + uint32_t(i), x * f, y * f);
        weights += weight;
        weight *= 0.5;
        f *= 2;
    }
    return sum / weights;
}
