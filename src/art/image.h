#pragma once

#include "art/color.h"

#include <cstdint>
#include <vector>

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
};

enum class Interpolation { Nearest, Lanczos };
enum class Turn { Clockwise, CounterClockwise };

// An RGBA image of 8 bits per channel (not premultiplied), rows from the top, stored as one
// byte vector. Every image of the program has this one format.
class Image {
public:
    Image() = default;
    // A new image of that size, every byte 0 (transparent black).
    Image(int width, int height);
    // Takes raw RGBA bytes; their size must be width * height * 4.
    Image(int width, int height, std::vector<uint8_t> bytes);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_width <= 0 || m_height <= 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    const std::vector<uint8_t>& data() const { return m_bytes; }
    std::vector<uint8_t>& data() { return m_bytes; }
    // Replaces every byte; the size must match.
    void set_data(const std::vector<uint8_t>& bytes);

    // Unchecked access to the four bytes of one pixel.
    uint8_t* pixel_unchecked(int x, int y) { return &m_bytes[(size_t(y) * m_width + x) * 4]; }
    const uint8_t* pixel_unchecked(int x, int y) const { return &m_bytes[(size_t(y) * m_width + x) * 4]; }

    // Checked: reads transparent black outside, writes nothing outside.
    Color get_pixel(int x, int y) const;
    void set_pixel(int x, int y, const Color& c);

    void fill(const Color& c);
    // Writes c into the rectangle (clipped), unblended.
    void fill_rect(Rect r, const Color& c);

    // Plain copy of src_rect of src with its top-left at (dx, dy); clipped on both sides.
    void blit_rect(const Image& src, Rect src_rect, int dx, int dy);
    // Source-over blend of src_rect of src; pixels of alpha 0 are skipped.
    void blend_rect(const Image& src, Rect src_rect, int dx, int dy);
    // Like blit_rect and blend_rect, only where the mask (the same size as src) has alpha above 0.
    void blit_rect_mask(const Image& src, const Image& mask, Rect src_rect, int dx, int dy);
    void blend_rect_mask(const Image& src, const Image& mask, Rect src_rect, int dx, int dy);

    Image region(Rect r) const;
    Image resized(int width, int height, Interpolation how) const;
    void flip_x();
    Image rotated_quarter(Turn turn) const;
    // Brightness multiplies, contrast scales about mid grey, saturation mixes with the grey of
    // equal luminance; 1 leaves a channel as it is. Alpha is kept.
    void adjust_bcs(float brightness, float contrast, float saturation);

    bool operator==(const Image&) const = default;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_bytes;
};

// Source-over of s over d, both 8-bit RGBA, not premultiplied; d is updated.
void blend_pixel(uint8_t* d, const uint8_t* s);
