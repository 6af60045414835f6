#pragma once

// The pieces of the bear-and-honey theme: the clearing, the jar with its honey, and the bear.
// The theme object (ours.cpp) builds them into OursLayers and draws what moves.

#include "art/art_theme.h"
#include "art/color.h"
#include "art/image.h"
#include "art/numeric.h"
#include "art/pix.h"
#include "art/timer_art.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace ours {

inline constexpr Color INK = Color::hex(TimerArt::INK);
// Honey shades, darkest first.
inline constexpr std::array<Color, 5> HON
    = { Color::hex("b85c10"), Color::hex("e08a1a"), Color::hex("f5a62a"), Color::hex("fcc848"), Color::hex("ffe38a") };

inline constexpr int JX = 50; // the jar's vertical axis
inline constexpr int RIM_Y = 62; // top row of the rim
inline constexpr int Y_TOP = 77; // surface row of a full jar
inline constexpr int Y_BOT = 125; // first row below the honey: the thick glass bottom
inline constexpr int GROUND = 114;

enum class Face { idle, look, blink, happy, lick, yawn, sleep, oh, lookR };
inline constexpr int FACE_COUNT = 9;

struct OursLayers : ThemeLayers {
    std::vector<uint8_t> base; // the still scene with the empty jar
    Image honey; // the full honey, transparent elsewhere
    Image rim; // the jar's front rim, laid over the dipping paw
    std::array<int, 144> sx0 {}, sx1 {}; // surface span of each honey row
    Image body, fat;
    std::array<Image, FACE_COUNT> head;
    std::array<Vec2, 6> vines;
    std::array<std::shared_ptr<const Image>, 2> leaf; // pointing right, pointing left
    std::array<Image, 4> bee; // up right, down right, up left, down left
    std::array<std::shared_ptr<const Image>, 2> zk; // the sleep mark, small and large
};

// --- the clearing ---

struct Clearing {
    Image scene;
    std::array<Vec2, 6> vine_anchors;
};
Clearing paint_clearing();

// --- the jar ---

// Half-width of the glass at row y.
double jar_half_width(int y);
// Glass, lid, accent band, drip and bow, to blend over the finished scene.
Image jar_layer(const Image& scene, const Color& accent);
Image honey_layer();
// Glass marks on the scene and honey marks in the honey layer, one per minute step.
void jar_ticks(Image& scene, Image& honey, double total);
void surface_spans(std::array<int, 144>& sx0, std::array<int, 144>& sx1);

// --- the bear ---

inline constexpr Vec2 SHOULDER = { 97, 85 };
inline constexpr Vec2 P_REST = { 99, 100 };
inline constexpr Vec2 P_MOUTH = { 95, 75 };
inline constexpr Vec2 P_ABOVE = { 81, 54 };
inline constexpr Vec2 P_DIP = { 71, 64 };
inline constexpr Vec2 SLEEP_OFF = { -12, 22 };
inline constexpr Rect BODY_R = { 86, 72, 50, 42 };
inline constexpr Rect HEAD_R = { 92, 46, 36, 34 };

// The bear's trunk and far arm, its belly round once it has eaten.
enum class Belly { Plain, Full };
Image bear_body(const Color& accent, Belly belly);
// The eight drawn faces; lookR is the mirrored idle face.
Image bear_head(Face face);

struct BearPose {
    Vec2 off; // the whole bear's move
    Face face = Face::idle;
    Vec2 hoff; // the head's move on top of it
    Vec2 paw = P_REST;
    bool paw_honey = false;
    bool fat = false;
    std::optional<int> tongue;
    bool patting = false;
    bool dipping = false;
    bool sleep_marks = false;
    std::optional<double> scoop; // the phase of the scooping cycle, while running
    std::string_view subtitle;
};

BearPose bear_pose(const TimerState& st, double frac);
Vec2 paw_path(double u);
void draw_bear(Pix& pix, const BearPose& pose, const OursLayers& L, double t);

}
