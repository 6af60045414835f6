#pragma once

// The still parts of the balloons theme: the spring meadow under the cat, the balloons in their
// colours, and the tiny balloons of the finale.

#include "art/color.h"
#include "art/image.h"
#include "art/numeric.h"

#include <cstdint>
#include <vector>

namespace ballons {

inline constexpr Color STR = Color::hex("fbf8f1"); // balloon string
inline constexpr Color STR_D = Color::hex("9d97b0"); // its shadow

// Sky, sun, hills, trees, meadow, grass, flowers and the cat's shadow, as raw picture bytes.
std::vector<uint8_t> paint_meadow();

// The accent, then every rainbow colour that stands apart from it.
std::vector<Color> balloon_colours(const Color& accent);

// Whether numbers on a balloon of this colour read better in ink than in white.
bool is_light(const Color& c);

// Where balloon j of n rests when nothing tugs it.
Vec2 balloon_slot(int j, int n);

// A 22 x 28 shaded balloon with its knot, lit from the upper left.
Image balloon_image(const Color& c);

// A 7 x 8 balloon for the row that rises at the end.
Image tiny_balloon_image(const Color& c);

}
