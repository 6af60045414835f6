#pragma once

// The pieces of the hourglass theme: the glass and the volume of its sand, the desk scene around
// it, and the painting of the two bulbs. The theme object (sablier.cpp) builds them into
// SablierLayers and draws what moves.

#include "art/art_theme.h"
#include "art/color.h"
#include "art/image.h"
#include "art/pix.h"
#include "art/rng.h"
#include "art/timer_art.h"
#include "themes/kit/tick_marks.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace sablier {

inline constexpr Color INK = Color::hex(TimerArt::INK);
inline constexpr int CX = 72; // the glass's axis: column 72 is the first right of it
inline constexpr int TOP_Y = 19; // top row of the glass
inline constexpr int NECK = 66; // first row of the lower bulb
inline constexpr int BOT_Y = 113; // the lower bulb's rows end at 112
inline constexpr double W = 29.5; // largest half-width of the profile
inline constexpr double NECK_HW = 1.6; // half-width of the profile at the neck
inline constexpr double DIP = 5.0; // depth of the crater in the upper surface, in rows
inline constexpr double DIP_R = 11.0; // radius of the crater at the surface
inline constexpr double MOUND = 10.0; // height of the mound on the lower pile, in rows
inline constexpr double MOUND_R = 27.0; // radius of the mound at its foot
inline constexpr double FILL = 0.8; // share of the upper bulb that the sand fills
inline constexpr int DESK_Y = 116; // top row of the desk

// --- the glass and its sand ---

// Half-widths of the glass interior, one a row.
using Widths = std::array<int, 144>;

// One row of sand: the distances [a, b) from the axis, laid on both sides of it (columns
// CX + a .. CX + b - 1 and CX - b .. CX - a - 1); empty when b <= a.
struct Run {
    int a = 0, b = 0;
    bool empty() const { return b <= a; }
    bool operator==(const Run&) const = default;
};

// Half-width in whole pixels of the glass interior on row y: columns CX - nh .. CX + nh - 1.
int _nh(int y);
Widths glass_widths();
// How many columns have their centres within e of the axis.
int _ncount(double e);
// The upper sand on row y with its surface at level T and a crater d rows deep about the axis.
Run _top_run(int y, int nh, double T, double d);
// The lower pile on row y, full up to level L under a mound as wide as the bulb.
Run _bot_run(int y, int nh, double L);
double _area_top(const Widths& nhs, double T, double d);
double _area_bot(const Widths& nhs, double L);
// The level at which a table of areas per whole level, falling from `start` on, holds `target`.
double _inv(std::span<const float> tab, double start, double target);

// What a bulb holds at each whole level, and the sand that both share.
struct SandTables {
    double V = 0; // the sand's area: a share FILL of the upper bulb
    double t_start = TOP_Y - DIP - 1; // the level of the first entry of tflat and tdip
    std::array<float, 55> tflat {}; // the upper bulb with a flat surface
    std::array<float, 55> tdip {}; // the upper bulb with its crater
    double b_start = NECK - 2; // the level of the first entry of tbot
    std::array<float, 61> tbot {};
};
SandTables sand_tables(const Widths& nhs);

// Where the sand stands at progress p (0 once finished).
struct Levels {
    double d; // crater depth: none on a full or empty bulb
    double T; // upper surface
    double L; // foot of the lower mound
};
Levels levels(const SandTables& tabs, double p);

// A mark for each whole step of time left, on the row of the crater's rim at that moment.
std::vector<kit::RowMark> sand_marks(const SandTables& tabs, double total);

// --- the scene ---

// The desk, the plant, the books and the wooden hourglass with its empty glass; the generator
// draws the desk's grain first.
Image desk_scene(const Color& accent, const Widths& nhs, Rng& rng);
// The sand's colours over the whole glass interior, speckled from the same generator.
Image sand_texture(const Color& accent, const Widths& nhs, Rng& rng);
// Translucent glints along the glass.
Image glass_overlay(const Widths& nhs);

// --- the layers ---

struct SablierLayers : ThemeLayers {
    std::vector<uint8_t> base;
    Image sand;
    Image fx;
    Widths nhs {};
    SandTables tabs;
    std::vector<kit::RowMark> marks;
};

// --- the sand in the glass ---

struct SandColours {
    Color accent;
    Color highlight; // the surfaces and the dithered edges
};

// Paints the upper bulb; nothing of it when T lies below the neck.
void paint_upper(Pix& p, const SablierLayers& L, const Levels& lv, double prog, const SandColours& col);
// Paints the lower bulb and returns the top row of its pile (BOT_Y while it holds none).
int paint_lower(Pix& p, const SablierLayers& L, const Levels& lv, double prog, const SandColours& col);
// The falling stream from the neck to the pile, and grains bouncing off it.
void paint_stream(Pix& p, int pile_top, double t, const SandColours& col);

}
