#pragma once

// The pieces of the flower theme: the garden with its pot and stake, the images of the plant
// (leaves, buds, the flower at every opening), and the bee, the sun and the watering can. The
// theme object (fleur.cpp) builds them into FleurLayers and draws what moves.

#include "art/art_theme.h"
#include "art/color.h"
#include "art/image.h"
#include "art/numeric.h"
#include "art/timer_art.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace fleur {

inline constexpr Color INK = Color::hex(TimerArt::INK);
inline constexpr int SOIL_Y = 97; // row of the soil where the stem starts
inline constexpr int HMAX = 68; // stem height at the end of the run
inline constexpr int STEM_X = 72;
inline constexpr int STAKE_X = 46; // left column of the stake's wood
inline constexpr std::array<int, 4> LEAF_H = { 11, 22, 33, 43 };
inline constexpr double BUD_P = 0.6;
inline constexpr double BLOOM_P = 0.8;
inline constexpr int OPEN_STEPS = 6;
inline constexpr std::array<double, 5> WIDE = { 1.06, 1.14, 1.2, 1.16, 1.12 };

// A watering can and the point of its image where the water leaves the spout.
struct Can {
    Image image;
    Vec2 tip;
};

struct FleurLayers : ThemeLayers {
    std::vector<uint8_t> base; // garden, pot and, with the marks on, the stake
    std::array<Image, 5> leaf_r, leaf_l; // growing sizes, pointing up and right / left
    std::array<Image, 4> bud; // growing sizes
    std::array<Image, OPEN_STEPS> flower; // the opening steps, asleep
    std::array<Image, WIDE.size()> wide; // the finale's wide opening, happy
    Image wide_blink;
    std::array<std::shared_ptr<const Image>, 2> bee; // facing right: wings up, wings down
    std::array<Image, 2> sun; // eyes open, eyes shut
    Can can_up, can_pour;
};

enum class FlowerFace { Sleep, Happy, Blink };
enum class Wings { Up, Down };
enum class Eyes { Open, Shut };

// --- the garden ---
std::vector<uint8_t> paint_garden(bool show_ticks, double total);

// --- images of the plant ---
Image leaf_img(double size);
Image bud_img(double size, const Color& accent);
Image flower_img(double openness, const Color& accent, FlowerFace face);

// --- images of the bee, the sun and the can ---
Image bee_img(Wings wings);
Image sun_img(Eyes eyes);
Can can_img(double angle);

// a + (b - a) w, w not held to 0..1: an openness past 1 opens wider still.
inline double lerp(double a, double b, double w)
{
    return a + (b - a) * w;
}

// The stem's sideways offset at height y for a sway of the whole plant.
inline double stem_shift(double y, double sway)
{
    return sway * (y / HMAX) * (y / HMAX);
}

}
