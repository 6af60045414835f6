#pragma once

#include <cstdint>

// Seeded coherent noise: 2-D gradient noise summed over fractal octaves, each octave at twice the
// frequency and half the weight of the one before, the sum scaled back to about -1..1. Only
// integer hashing and plain arithmetic go into a value, so a seed gives the same landscape on
// every platform (up to the last bits where a compiler fuses a multiply and an add).
class Noise {
public:
    explicit Noise(uint32_t seed, double frequency = 0.01, int octaves = 3)
        : m_seed(seed)
        , m_frequency(frequency)
        , m_octaves(octaves < 1 ? 1 : octaves)
    {
    }

    // The noise at (x, y), smooth in both, about -1..1.
    double at(double x, double y) const;

private:
    // One octave: gradient noise of unit lattice spacing, 0 on the lattice points.
    static double gradient(uint32_t seed, double x, double y);

    uint32_t m_seed;
    double m_frequency;
    int m_octaves;
};
