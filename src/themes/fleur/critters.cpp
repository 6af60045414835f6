// The images of what lives around the flower: the bee, the sun's face and the watering can.

#include "art/pix.h"
#include "art/sprites.h"
#include "themes/fleur/fleur.h"

#include <cmath>

namespace fleur {
namespace {

    // Paints the small images on a Pix of their own, from back to front, so later shapes cover
    // earlier ones. The outline runs once the silhouette is complete, and the sun's face is added
    // after it. The two wing colours double as markers: is_wing recognises them when the stripes
    // are laid, so both functions must keep the same pair of hex values. The can is worked out
    // pixel by pixel instead, and returned with the point from which fleur.cpp pours its drops.
    void wing(Pix& p, double cx, double cy, double rx, double ry, double inner_rx, double inner_ry)
    {
        p.ellipse(cx, cy, rx, ry, Color::hex("b9dcf2"));
        p.ellipse(cx, cy, inner_rx, inner_ry, Color::hex("eef8ff"));
    }

    bool is_wing(const uint8_t* px)
    {
        // Compares red, green and blue but not alpha, so the caller tests the alpha itself.
        static const auto PALE = Color::hex("eef8ff").to_rgba8(), RIM = Color::hex("b9dcf2").to_rgba8();
        auto same = [px](const std::array<uint8_t, 4>& c) { return px[0] == c[0] && px[1] == c[1] && px[2] == c[2]; };
        return same(PALE) || same(RIM);
    }

    double distance_to_segment(Vec2 q, Vec2 a, Vec2 b, double& along)
    {
        const Vec2 ab = b - a, aq = q - a;
        // The projection is held to the segment, which gives it round ends; along is 0 at a and 1
        // at b. The two ends must differ, or the division is by zero.
        along = std::clamp((aq.x * ab.x + aq.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0, 1.0);
        return (q - (a + ab * along)).length();
    }

}

Image bee_img(Wings wings)
{
    const bool wing_up = wings == Wings::Up;
    static constexpr Color STRIPE = Color::hex("3a2f45");
    Pix p(22, 20);
    if (wing_up) {
        wing(p, 8.5, 5, 3.2, 4.5, 2.4, 3.6);
        wing(p, 12, 4.5, 2.8, 4, 2, 3);
    } else {
        wing(p, 7.5, 8.5, 4.5, 2.4, 3.6, 1.6);
    }
    p.ellipse(10, 12.5, 7, 5.2, Color::hex("f0b52a"));
    p.ellipse(9.6, 12, 6.4, 4.4, Color::hex("ffd84a"));
    p.ellipse(8.5, 10.5, 3, 1.4, Color::hex("fff1a0"));
    // The stripes cross the body, not the pale wings.
    for (int x : { 6, 7, 10, 11 })
        for (int y = 7; y <= 18; ++y) {
            // Reads what is already painted, so wings and body must be down first. The alpha test
            // keeps stripes out of the empty pixels beside the body.
            const uint8_t* px = p.img->pixel_unchecked(x, y);
            if (px[3] > 127 && !is_wing(px))
                p.px(x, y, STRIPE);
        }
    p.px(2, 13, INK);
    p.disc(16.5, 11.5, 3.9, STRIPE);
    p.px(17, 10, Color::white());
    p.px(18, 10, Color::white());
    p.px(18, 11, INK);
    p.px(19, 13, Color::hex("ff8fa8"));
    p.px(16, 7, INK);
    p.px(17, 6, INK);
    p.px(18, 6, INK);
    if (wing_up)
        p.img->fill_rect({ 8, 9, 5, 1 }, Color::transparent()); // so the outline parts wings and body
    Sprites::_outline(*p.img);
    return std::move(*p.img);
}

Image sun_img(Eyes eyes)
{
    Pix p(26, 26);
    p.disc(13, 13, 11, Color::hex("f5b52e"));
    p.disc(12.4, 12.4, 10, Color::hex("ffd84a"));
    p.disc(9.5, 9, 4, Color::hex("ffe98a"));
    p.rect(7, 6, 2, 1, Color::hex("fff6c8"));
    Sprites::_outline(*p.img);
    for (int x : { 9, 15 })
        if (eyes == Eyes::Shut) {
            // The shut eye is the lowest row of the open one, which covers rows 10 to 12.
            p.rect(x, 12, 2, 1, INK);
        } else {
            p.rect(x, 10, 2, 3, INK);
            p.px(x, 10, Color::white());
        }
    p.rect(6, 14, 2, 1, Color::hex("ff9a6a"));
    p.rect(18, 14, 2, 1, Color::hex("ff9a6a"));
    p.px(10, 15, INK);
    p.rect(11, 16, 4, 1, INK);
    p.px(15, 15, INK);
    return std::move(*p.img);
}

// The can is drawn in its own coordinates about (32, 28), 1.25 times enlarged and turned forward
// by `angle`; tests later in the list override earlier ones.
Can can_img(double angle)
{
    static constexpr double SCALE = 1.25;
    static constexpr Color BODY = Color::hex("4fa3e0"), DARK = Color::hex("2f78b8"), LIGHT = Color::hex("8fd0f5");
    const double ca = std::cos(angle), sa = std::sin(angle);
    Pix p(58, 50);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const double dx = x + 0.5 - 32, dy = y + 0.5 - 28;
            // Turns the pixel's centre back into the can's coordinates, so the enlarged image has
            // no holes. Unturned, column 39 gives u = 7.5 / 1.25 = 6, inside the body's 6.5.
            const double u = (dx * ca - dy * sa) / SCALE, v = (dx * sa + dy * ca) / SCALE;
            Color c = Color::transparent();
            const double handle = std::hypot(u - 1, v + 6);
            if (v < -5 && handle > 4.2 && handle < 6.2)
                c = DARK;
            double along = 0;
            if (distance_to_segment({ u, v }, { -5, 3 }, { -14, -6 }, along) < 1.4)
                c = along <= 0.85 ? BODY : DARK;
            if (std::hypot(u + 15, v + 7) < 2.6)
                c = std::hypot(u + 15.6, v + 7.6) < 1 ? BODY : DARK;
            if (std::abs(u) <= 6.5 && v >= -5 && v <= 7) {
                c = u < -3.8 ? LIGHT : u > 3.8 ? DARK : BODY;
                if (v < -3.9)
                    c = LIGHT.lightened(0.25f); // the top band
                if (std::abs(v - 1.5) < 0.5)
                    c = c.darkened(0.18f); // a seam
                if (std::abs(u + 0.5) < 1.6 && std::abs(v - 4.5) < 1.2)
                    c = Color::white(); // a label
            }
            p.px(x, y, c);
        }
    Sprites::_outline(*p.img);
    // The turn of the loop above, run the other way, for a point just past the spout's head. At
    // angle 0 it gives (11.375, 19.25). Centre, scale and turn must match the loop, or the water
    // leaves the spout.
    const double lx = SCALE * -16.5, ly = SCALE * -7;
    return { std::move(*p.img), { 32 + lx * ca + ly * sa, 28 - lx * sa + ly * ca } };
}

}
