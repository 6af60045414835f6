#pragma once

#include <cstdint>

// A seeded PCG32 generator: the same seed gives the same values on every platform and compiler,
// so decoration drawn from it is part of the picture, not of the machine.
class Rng {
public:
    explicit Rng(uint64_t seed) { reseed(seed); }

    void reseed(uint64_t seed)
    {
        m_state = 0;
        next_u32();
        m_state += seed;
        next_u32();
    }

    uint32_t next_u32()
    {
        uint64_t old = m_state;
        m_state = old * 6364136223846793005ULL + INCREMENT;
        auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

    // A real in [0, 1], both ends possible.
    double unit() { return (next_u32() >> 8) * (1.0 / 16777215.0); }

    // A uniform real in [a, b].
    double uniform(double a, double b) { return a + (b - a) * unit(); }

    // A uniform integer in a..b, both ends included (a <= b).
    int integer(int a, int b)
    {
        auto span = static_cast<uint32_t>(int64_t(b) - int64_t(a) + 1);
        return span == 0 ? a : int(int64_t(a) + bounded(span));
    }

private:
    static constexpr uint64_t INCREMENT = 1442695040888963407ULL;

    // Rejection sampling keeps every value of the span equally likely.
    uint32_t bounded(uint32_t span)
    {
        uint32_t threshold = (0u - span) % span;
        for (;;) {
            uint32_t r = next_u32();
            if (r >= threshold)
                return r % span;
        }
    }

    uint64_t m_state = 0;
};
