#pragma once

// The pieces of the child theme: the bedroom with its window, height chart and bed; the images
// seen through the window from morning to dusk; the keepsakes (balloon, photos, teddy) and toys;
// and the child's figure at every height. The theme object (child.cpp) builds them into
// ChildLayers and draws what moves.

#include "art/art_theme.h"
#include "art/color.h"
#include "art/image.h"
#include "art/numeric.h"
#include "art/pix.h"
#include "art/timer_art.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace child {

inline constexpr Color INK = Color::hex(TimerArt::INK);
inline constexpr int FLOOR_Y = 124; // the child's lowest row is the one above
inline constexpr int H0 = 24, H1 = 80; // the child's height at the start and at the end
inline constexpr int KX = 64; // the child's centre column in the picture
inline constexpr int KID_X = 21; // the same column inside the figure image
inline constexpr int M = 16; // free rows above the head in the figure image, for raised hands
inline constexpr int IW = 44; // width of the figure image
inline constexpr int CH_X = 94, CH_W = 13, CH_TOP = 36; // the height chart
inline constexpr int PX0 = 8, PY0 = 24, PW = 34, PH = 42; // the window pane
inline constexpr int K = 12; // skies and landscapes from morning to dusk

// The child's height in pixels once `age` of the run has passed.
int height_at(double age);

struct ChildLayers : ThemeLayers {
    std::vector<uint8_t> base; // the room, with the chart's marks when they are on
    std::array<Image, K> skies; // the pane's sky at u = k / 11 of the day
    std::array<Image, K> hills; // the landscape in that light, transparent above the hills
    Image white; // the flash
    Image balloon, photo_baby, photo_family;
    std::shared_ptr<const Image> teddy;
};

// --- the room ---
Image paint_room();
void chart_marks(Pix& b, double total);

// --- the window ---
struct DayColours {
    std::array<Color, 4> bands; // sky, top to bottom
    Color light; // tints the landscape
};
DayColours sky_cols(double u);
Image sky_img(const DayColours& cols);
Image hills_img(const Color& light);
// A disc clipped to the pane, by rows.
void pane_disc(Pix& p, double cx, double cy, double r, const Color& c);

// --- keepsakes ---
Image balloon_img(const Color& accent);
Image baby_photo();
Image family_photo(const Color& accent);
extern const std::array<std::string_view, 13> TEDDY_ROWS;
const Palette& teddy_palette();

// --- toys ---
enum class Shake { Still, Shaking };
void rattle(Pix& p, int x, int y, Shake shake);
void block(Pix& p, int x, int y, const Color& c, int letter);
void ball(Pix& p, double x, double y, double spin, double r);
void books(Pix& p, int x, int y);
void skate(Pix& p, int x, int y);
void note(Pix& p, int x, int y, const Color& c);
// The age in the digit font at double size, centred on (cx, cy).
void big_num(Pix& p, std::string_view s, int cx, int cy, const Color& c);

// --- the child ---
enum class Pose { Stand, Read, Wave, Cheer };

struct KidFigure {
    Image img; // IW wide, H + M tall
    int hand_x = 0, hand_y = 0; // the baby's rattle hand
};

// How the figure is drawn on one render.
struct KidLook {
    Pose pose = Pose::Stand;
    int frame = 0; // 0 or 1
    bool blink = false;
    int look = 0; // the eyes' shift: -1, 0 or +1
};

KidFigure paint_kid(int H, int stage, const KidLook& look, const Color& accent);

// What the figure does on one render.
struct Movement {
    KidLook look;
    int hop = 0; // pixels lifted; negative lowers
};

Movement movement(const TimerState& st, int stage);
std::string_view subtitle(const TimerState& st, int stage);

}
