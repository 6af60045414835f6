#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A colour of four float channels in 0..1, not premultiplied.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1)
        : r(r_)
        , g(g_)
        , b(b_)
        , a(a_)
    {
    }

    // "rrggbb" or "rrggbbaa", with or without a leading '#'. Malformed digits read as 0.
    static constexpr Color hex(std::string_view text);
    static constexpr Color transparent() { return { 0, 0, 0, 0 }; }
    static constexpr Color white() { return { 1, 1, 1, 1 }; }
    static Color from_rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    static Color from_hsv(float h, float s, float v, float a = 1);

    // Eight lower-case hex digits: red, green, blue, alpha.
    std::string to_hex8() const;
    std::array<uint8_t, 4> to_rgba8() const;

    // Red, green and blue times 1 - k; alpha kept.
    Color darkened(float k) const;
    // Red, green and blue moved toward 1 by k; alpha kept.
    Color lightened(float k) const;
    // All four channels mixed linearly toward `to` by w.
    Color lerp(const Color& to, float w) const;
    Color with_alpha(float alpha) const { return { r, g, b, alpha }; }

    float hue() const; // 0..1
    float saturation() const; // 0..1
    float value() const; // 0..1
    float luminance() const; // Rec. 709 weights on the stored channels

    bool operator==(const Color&) const = default;

private:
    static constexpr int hex_digit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return 0;
    }
};

constexpr Color Color::hex(std::string_view text)
{
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    auto byte = [&](size_t i) -> float {
        if (i + 1 >= text.size())
            return 0;
        return float(hex_digit(text[i]) * 16 + hex_digit(text[i + 1])) / 255.0f;
    };
    float alpha = text.size() >= 8 ? byte(6) : 1.0f;
    return { byte(0), byte(2), byte(4), alpha };
}
