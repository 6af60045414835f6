#pragma once

// The pieces of the duckling's bath: the tub and its water, the bathroom around it, the small
// images (bubbles, the duckling, the towel), and what moves on the water. The theme object
// (bain.cpp) builds them into BainLayers and draws them in order.

#include "art/art_theme.h"
#include "art/color.h"
#include "art/image.h"
#include "art/numeric.h"
#include "art/pix.h"
#include "art/timer_art.h"
#include "themes/kit/tick_marks.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace bain {

inline constexpr Color INK = Color::hex(TimerArt::INK);
inline constexpr int IX0 = 15, IX1 = 129; // the inside of the tub: columns 15 to 128
inline constexpr int IY0 = 54, IY1 = 108; // the first row below the rim; one past the tub floor
inline constexpr double IRAD = 16.0; // radius of the inside's two lower corners
inline constexpr int WALL = 6; // thickness of the tub's wall
inline constexpr int RIM_Y = 47; // top row of the rim
inline constexpr double Y_FULL = 61.0; // the water line of a full bath
inline constexpr double Y_EMPTY = 107.5; // the water line of an empty one: the tub floor
inline constexpr Vec2 DRAIN = { 104, 106 };
inline constexpr double DUCK_X = 54.0; // the duckling's rest column
inline constexpr int RAIL_Y = 15; // the towel rail's row
inline constexpr int TOWEL_X = 104; // the towel's anchor column
inline constexpr int FLOOR_Y = 112; // first row of the floor

// --- the tub ---

// Inside the rectangle [x0, x1) x [y0, y1) with its two lower corners rounded by rad.
bool _in_shape(int x, int y, int x0, int x1, int y0, int y1, double rad);
// The room for the water.
bool _inside(int x, int y);
// The inside and the tub's wall.
bool _outer(int x, int y);
// The inside columns [x0, x1) of row y; x0 = x1 when the row has none.
std::pair<int, int> _span(int y);
// The water line for a fraction frac of the water left.
double _level(double frac);

using Spans = std::array<std::pair<int, int>, 144>;
Spans water_spans();

struct Water {
    Image water; // the water's colours on every inside pixel of the tub
    Image mask; // opaque white on exactly those pixels
};
Water water_layers(const Spans& spans);

// One mark a whole step of time left, on the row of the water line at that moment.
std::vector<kit::RowMark> water_marks(double total);

// One foam bubble on the surface: its column, its height over the surface, its size (0 to 3)
// and the phase of its bob and pop.
struct FoamBubble {
    double x, dy;
    int size;
    double phase;
};
std::vector<FoamBubble> foam_list();

// --- the bathroom ---

Image bathroom(const Color& accent);

// --- small images ---

enum class Pose { idle, blink, lean, happy };
inline constexpr int POSE_COUNT = 4;

struct BubbleImages {
    Image outline, bubble;
};
BubbleImages _bubble(double r);
Image _soap(double r);
Image _duck(Pose pose);
Image _towel(const Color& accent);
// The duckling wrapped in the towel, its eyes shut or not.
Image _wrapped(const Color& accent, bool eyes_shut);

// --- the layers ---

struct BainLayers : ThemeLayers {
    std::vector<uint8_t> base;
    Image water, mask;
    Spans spans {};
    std::vector<kit::RowMark> marks;
    std::vector<FoamBubble> foam;
    std::array<BubbleImages, 4> bub;
    std::array<Image, 2> soap;
    std::array<Image, POSE_COUNT> duck;
    Image towel;
    std::array<Image, 2> wrap; // [0] with arc eyes, [1] with shut eyes
};

// --- what moves ---

// The moment of the picture that everything moving reads.
struct Moment {
    double t;
    bool running, finished;
    double finish_t;
    double frac; // the water left: the progress, 0 once finished
    double lv; // the water line
    int ys; // the surface row
    bool water() const { return ys < 107; }
};
Moment moment(const TimerState& st);

void _whirl(Pix& p, const Moment& m);
void _foam(Pix& p, const BainLayers& L, const Moment& m);
void _draw_duck(Pix& p, const BainLayers& L, const Moment& m);
void _drip(Pix& p, const Moment& m);
void _soap_bubbles(Pix& p, const BainLayers& L, const Moment& m);
void _draw_towel(Pix& p, const BainLayers& L, const Moment& m);
void _finish_fx(Pix& p, const Moment& m);

}
