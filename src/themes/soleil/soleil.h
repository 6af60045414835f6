#pragma once

// The pieces of the setting-sun theme: the day skies and the night sky, the sun and its halo, the
// clouds, the country with its house and village in five tints from day to night, and the
// figures and small lights that move over it. The theme object (soleil.cpp) builds them into
// SoleilLayers and draws the day; night.cpp draws the night that follows the end.

#include "art/art_theme.h"
#include "art/color.h"
#include "art/image.h"
#include "art/numeric.h"
#include "art/pix.h"
#include "art/timer_art.h"
#include "themes/kit/humps.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace soleil {

inline constexpr int S = TimerArt::S;
inline constexpr Color INK = Color::hex(TimerArt::INK);

inline constexpr int K = 12; // day skies painted ahead
inline constexpr double ACX = 72.0, ACY = 95.0; // centre of the sun's arc
inline constexpr double ARX = 56.0, ARY = 72.0; // its radii
inline constexpr double A0 = 2.55; // arc angle at the start
inline constexpr int SUN_W = 45;
inline constexpr Rect WHOLE = { 0, 0, S, S }; // the whole picture, for copies and blends

inline constexpr std::array<kit::Hump, 5> FAR = { {
    { -8, 100, 46, 15 },
    { 44, 102, 40, 12 },
    { 84, 102, 36, 13 },
    { 128, 104, 40, 10 },
    { 160, 100, 30, 12 },
} };
inline constexpr std::array<kit::Hump, 3> MID = { { { -10, 130, 74, 24 }, { 96, 126, 56, 18 }, { 150, 124, 30, 12 } } };

inline constexpr int HC = 29; // the house's middle column: roof apex and door
inline constexpr int HX0 = 7, HX1 = 52; // wall columns HX0 to HX1 - 1
inline constexpr int HY0 = 100, HY1 = 121; // wall rows HY0 to HY1 - 1
inline constexpr int ROOF_Y = 81;

struct Pane {
    int x, y; // top-left pixel of the pane
};
inline constexpr Pane WIN_L = { 14, 104 }, WIN_R = { 39, 104 };

struct VillageHouse {
    int x; // left wall column
    double lit_from; // elapsed fraction above which its window is lit
};
inline constexpr std::array<VillageHouse, 2> VILLAGE = { { { 70, 0.78 }, { 84, 0.88 } } };

inline constexpr std::array<double, 4> LAND_P = { 0.36, 0.6, 0.8, 0.96 }; // land tint keyframes
inline constexpr int LANDS = 5; // day, three evenings, night

// A dotted point of the sun's path, or a mark on it: u is the elapsed fraction when the sun is there.
struct PathPoint {
    double u;
    Vec2 at;
    bool major = false;
};

struct SoleilLayers : ThemeLayers {
    std::array<Image, K> skies; // day skies from morning to dusk
    Image night; // night sky with its stars and moon
    std::array<Image, LANDS> lands; // transparent above the hills
    std::array<PathPoint, 39> trail;
    std::vector<PathPoint> ticks;
    std::array<Vec2, 9> twinkle;
    std::array<Image, 4> halos; // one per light level
    // Made by draw on first use: light level, ray phase and face; cloud shape and light level.
    std::array<std::optional<Image>, 4 * 2 * 3> sun;
    std::array<std::optional<Image>, 2 * 4> clouds;
    std::array<std::shared_ptr<const Image>, 3> chick; // idle, blink, sleep; facing left
    std::array<std::shared_ptr<const Image>, 2> sheep; // idle, blink; facing left
};

enum class SunFace { Awake, Blink, Sleepy };

// --- sky (sky.cpp) ---

Vec2 sun_pos(double u);
// The day sky after the elapsed fraction q.
Image day_sky(double q);
Image night_sky();
// The sun at a light level (0 day to 3 dusk), ray phase 0 or 1, from the layers' cache.
const Image& sun_image(SoleilLayers& L, int lvl, int ray, SunFace face);
Image halo(int lvl);
// The four drifting clouds, in the light level's colours.
void clouds(Pix& p, SoleilLayers& L, int lvl, double t);

// --- the country (land.cpp) ---

// How far a land version is warmed toward the evening and darkened toward the night.
struct Tint {
    double warm = 0, night = 0;
    Color operator()(const Color& c) const;
};
Image land(const Color& accent, Tint tint);
// The path's middle row at column x: at the door, then down the meadow to the right.
double path_y(double x);
// The ground row of a village house.
int village_y(int vx);

// --- what moves (figures.cpp) ---

void chick_sprites(ArtTheme& theme, SoleilLayers& L);
std::vector<PathPoint> sun_marks(double total);
void birds(Pix& p, double t);
void trail_and_marks(Pix& p, const SoleilLayers& L, double e, Vec2 sun);
// Chimney smoke, pink from the second evening land on.
void smoke(Pix& p, int dominant_land, double t);
void house_window(Pix& p, Pane w, double t);
void village_window(Pix& p, int vx);
// A walker on the path, its middle column at x, lifted a row while stepping.
void walker(Pix& p, const Image& im, double x, bool up);

// --- the night (night.cpp) ---

void draw_night(TimerArt& art, SoleilLayers& L, const TimerState& st);

}
