#pragma once

// Reading rendered pictures in theme tests: pixels, how many of a colour and where, and the
// polar position of a pixel as the renderer's tables count it.

#include "art/color.h"
#include "art/image.h"
#include "art/numeric.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

namespace probe {

using Rgba = std::array<uint8_t, 4>;

inline Rgba pixel(const Image& im, int x, int y)
{
    const uint8_t* p = im.pixel_unchecked(x, y);
    return { p[0], p[1], p[2], p[3] };
}

inline bool is(const Image& im, int x, int y, const Color& c)
{
    return pixel(im, x, y) == c.to_rgba8();
}

inline int count(const Image& im, const Color& c)
{
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            n += is(im, x, y, c);
    return n;
}

// The smallest box around every pixel of one colour; empty when there is none.
struct Box {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    bool empty() const { return x1 < x0; }
    bool operator==(const Box&) const = default;
};

inline Box box_of(const Image& im, const Color& c)
{
    Box b;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (is(im, x, y, c))
                b = { std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y) };
    return b;
}

inline double radius(int x, int y)
{
    return std::hypot(x + 0.5 - 72, y + 0.5 - 72);
}

// Counter-clockwise from 12 o'clock, 0 to 1.
inline double angle_fraction(int x, int y)
{
    double a = std::atan2(-(x + 0.5 - 72), -(y + 0.5 - 72));
    return (a < 0 ? a + TAU : a) / TAU;
}

}
