#pragma once

// The orange tabby that sits in the meadow holding the balloons' strings, in its poses.

#include "art/color.h"
#include "art/image.h"
#include "art/numeric.h"

#include <string>

namespace ballons {

inline constexpr Color O = Color::hex("f29b38"); // fur
inline constexpr Color O_D = Color::hex("c96a1c");
inline constexpr Color O_L = Color::hex("ffc27a");

inline constexpr Vec2 CAT = { 40, 79 }; // top-left corner of the cat image on the picture
inline constexpr Vec2 PAW_I = { 35, 9 }; // the holding paw inside the cat image
inline constexpr Vec2 PAW = { CAT.x + PAW_I.x, CAT.y + PAW_I.y }; // the holding paw on the picture

enum class Eyes { Look, Blink, Happy };
enum class Mouth { W, O, Smile };
enum class LeftArm { Down, Reach, Wave1, Wave2 };
enum class RightArm { Hold, Down };

struct CatPose {
    Eyes eyes = Eyes::Look;
    int pupil_x = 0, pupil_y = -1; // -1, 0 or +1; pupil_y -1 looks up
    Mouth mouth = Mouth::W;
    LeftArm left = LeftArm::Down;
    RightArm right = RightArm::Hold;
};

// The pose's cache key, written into `out` so that a frame reuses one text.
void write_pose_key(const CatPose& pose, std::string& out);

// The 44 x 46 cat in a pose, outlined and shaded.
Image cat_image(const CatPose& pose);

}
