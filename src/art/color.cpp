/*
 * Converts colours between float channels, bytes, hex text and hue, saturation and value, and
 * mixes them. Floats may leave 0..1 during the arithmetic, as the mixing methods don't clamp;
 * to_rgba8 does so when bytes are made, and to_hex8 goes through it.
 */
#include "art/color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

uint8_t to_byte(float v)
{
    // NaN, as from the sine of a clock so far on that it overflowed, paints nothing.
    return std::isnan(v) ? 0 : static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}

Color Color::from_rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    return { r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f };
}

Color Color::from_hsv(float h, float s, float v, float a)
{
    // Hue wraps round: -0.25 becomes 0.75, so h6 is 4.5, the sector 4 and f 0.5.
    h = h - std::floor(h);
    float h6 = h * 6.0f;
    // A tiny negative hue can round up to exactly 1 above; the remainder turns sector 6 back into
    // 0.
    int i = static_cast<int>(h6) % 6;
    float f = h6 - std::floor(h6);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
    case 0:
        return { v, t, p, a };
    case 1:
        return { q, v, p, a };
    case 2:
        return { p, v, t, a };
    case 3:
        return { p, q, v, a };
    case 4:
        return { t, p, v, a };
    default:
        return { v, p, q, a };
    }
}

std::string Color::to_hex8() const
{
    auto c = to_rgba8();
    // Eight digits and the terminating zero.
    char text[9];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x", c[0], c[1], c[2], c[3]);
    return text;
}

std::array<uint8_t, 4> Color::to_rgba8() const
{
    return { to_byte(r), to_byte(g), to_byte(b), to_byte(a) };
}

Color Color::darkened(float k) const
{
    return { r * (1 - k), g * (1 - k), b * (1 - k), a };
}

Color Color::lightened(float k) const
{
    return { r + (1 - r) * k, g + (1 - g) * k, b + (1 - b) * k, a };
}

Color Color::lerp(const Color& to, float w) const
{
    return { r + (to.r - r) * w, g + (to.g - g) * w, b + (to.b - b) * w, a + (to.a - a) * w };
}

float Color::value() const
{
    return std::max({ r, g, b });
}

float Color::saturation() const
{
    float mx = value();
    float mn = std::min({ r, g, b });
    // Black has no largest channel to divide by and counts as unsaturated.
    return mx > 0 ? (mx - mn) / mx : 0;
}

float Color::hue() const
{
    float mx = value();
    float mn = std::min({ r, g, b });
    float d = mx - mn;
    // Greys have no hue; returning here also avoids dividing by zero.
    if (d <= 0)
        return 0;
    float h;
    if (mx == r)
        h = (g - b) / d;
    else if (mx == g)
        h = 2 + (b - r) / d;
    else
        h = 4 + (r - g) / d;
    h /= 6;
    // Magenta gives -1/6 in the red branch, which wraps to 5/6.
    return h < 0 ? h + 1 : h;
}

float Color::luminance() const
{
    return 0.2126f * r + 0.7152f * g + 0.0722f * b;
}
