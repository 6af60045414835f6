#pragma once

// The pieces of the snail race: the garden with its sandy path, dry and wet, the props along
// it, the snail's trail and the flags of the minutes. The theme object (escargot.cpp) builds
// them into EscargotLayers and draws what moves.

#include "art/art_theme.h"
#include "art/color.h"
#include "art/image.h"
#include "art/pix.h"
#include "art/rng.h"
#include "art/timer_art.h"
#include "themes/escargot/figures.h"
#include "themes/escargot/path.h"

#include <array>
#include <cstdint>
#include <vector>

namespace escargot {

inline constexpr Vec2 BURST = { 127, 108 }; // where the finale's sparks fly out from, on the cup

// The band pixels of one U-turn, in the order the trail covers them.
struct TurnPixels {
    std::vector<int> idx; // y * 144 + x, by increasing arc position
    std::vector<double> s; // their arc positions
    Image mask; // opaque white on exactly those pixels
    Rect box; // the smallest rectangle around them
};

struct Flag {
    double arc; // where it stands on the path
    bool major;
};

struct Glint {
    double arc;
    int offset; // vertical, from the centre line
};

struct EscargotLayers : ThemeLayers {
    std::vector<uint8_t> base; // the garden with the dry path
    Image wet; // the same garden with the whole band wet and slimy
    std::array<TurnPixels, 2> turns; // right, then left
    std::vector<Flag> flags;
    std::vector<Glint> glints;
    SnailSet snail;
    std::array<Image, BERRY_STAGES> berry;
    Image trophy;
    std::array<Image, 2> fly; // wings open, wings closed
    std::vector<std::array<int, 2>> tufts;
};

// --- the garden (garden.cpp) ---

struct Garden {
    Image dry;
    Image wet;
};
// Sky, hedge, grass, flowers, the path dry and wet, and the props; rng draws the decoration.
Garden paint_garden(Rng& rng);
// The places of the grass tufts, clear of the path.
std::vector<std::array<int, 2>> tuft_spots();

// --- the props (props.cpp) ---

void paint_mushrooms(Pix& p, int x, int y);
void paint_daisy_clump(Pix& p, int x, int y);
void paint_stones(Pix& p);
void paint_berry_plant(Pix& p);
// The flower pot lying on its side, opening to the right, 24 x 24.
Image pot();

// --- the trail and the marks (trail.cpp) ---

std::array<TurnPixels, 2> turn_lists();
std::vector<Glint> glints(Rng& rng);
// The flags of the minutes, none without tick marks.
std::vector<Flag> flags(double total);
// The wet band from the pot up to 6 px behind the snail's centre at arc position sc.
void slime(Image& canvas, const EscargotLayers& L, double sc);
// The glints of the trail's last 16 px behind the snail.
void paint_glints(Pix& p, const std::vector<Glint>& glints, double sc, double t);
// A mark sc has passed is pale; more than 14 marks in all turn the minor ones into pebbles.
void paint_marks(Pix& p, const std::vector<Flag>& flags, double sc, bool finished, double t);

}
