#pragma once

// The locomotive, the wagon and their wheels, painted once per accent.

#include "art/color.h"
#include "art/image.h"

#include <array>

namespace train {

enum class Face { Idle, Blink, Happy, Whistle };
inline constexpr int FACES = 4;

inline constexpr double WHEEL_R = 5.5; // the locomotive's driving wheel
inline constexpr double SMALL_R = 3.5; // the other wheels

// One of four turning frames of a wheel of radius r, on a square of odd side.
Image wheel_image(double r, int frame);

// The locomotive facing right, 46 x 30, its trim silver on orange and yellow accents, else gold.
Image loco_body(const Color& accent, Face face);

// The wagon, 34 x 14, the same both ways, with a band in the accent.
Image wagon_body(const Color& accent);

}
