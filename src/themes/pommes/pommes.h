#pragma once

// The pieces of the falling apples theme: the meadow with its apple tree, the basket and the
// pie, the places where the apples hang, the apples and the hedgehog, and the course of one
// apple from the crown to the basket. The theme object (pommes.cpp) builds them into
// PommesLayers and draws what moves.

#include "art/art_theme.h"
#include "art/color.h"
#include "art/image.h"
#include "art/numeric.h"
#include "art/pix.h"
#include "art/timer_art.h"
#include "themes/kit/run_parts.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace pommes {

inline constexpr Color INK = Color::hex(TimerArt::INK);
inline constexpr Vec2 CROWN = { 50, 43 }; // centre of the tree's crown
inline constexpr int GY = 121; // the row where fallen apples lie
inline constexpr int HX = 86, HY = 117; // the hedgehog's home
inline constexpr int BX = 120, BR = 108; // the basket's centre column and the pile's base row
inline constexpr double SPEED = 30; // the hedgehog's walk, in px/s
inline constexpr std::array<Color, 5> LEAF
    = { Color::hex("b6e36c"), Color::hex("86cc4c"), Color::hex("5fae3c"), Color::hex("468f35"), Color::hex("33702f") };
inline constexpr Color SHADOW = Color(0.1f, 0.25f, 0.08f);

// Red for a green accent, which the leaves would swallow; else the accent.
Color apple_color(const Color& accent);

// --- the scene ---

std::vector<uint8_t> background();
Image crown();
struct Basket {
    Image back, front;
};
Basket basket(const Color& accent, ArtTheme& theme);
Image pie(const Color& apple);
// Centre of the i-th apple of the pile in the basket (0 to 11).
Vec2 pile(int i);

// The n hanging places in the order the apples fall, spread over the crown so that those still
// hanging stay spread at every moment; the last is the most central.
std::vector<Vec2> slots(int n);

// --- the figures ---

std::shared_ptr<const Image> apple_img(ArtTheme& theme, const Color& apple, int scale);
std::shared_ptr<const Image> mini_img(ArtTheme& theme, const Color& apple);
enum class HogPose { Idle, Blink, Happy, Look, Walk };
std::shared_ptr<const Image> hog_img(ArtTheme& theme, HogPose pose, Facing facing);

// --- one apple's course, from the crown to the basket ---

struct Drop {
    bool done = false;
    bool on_back = false;
    double into = -1; // how far it has flown into the basket; -1 while it is not flying
    int rot = 0; // quarter turns
    Vec2 pos;
    double xs = 0, d = 0, walk = 0, t_arrive = 0, t_back = 0, t_home = 0, t_done = 0;
    double s = 0; // seconds since it let go
};
Drop drop_state(Vec2 slot, double s, int aw);

enum class HogMode { Idle, Look, Walk, Happy, Dance };
struct Hog {
    Vec2 pos = { HX, HY };
    Facing facing = Facing::Left;
    HogMode mode = HogMode::Idle;
};
// What the hedgehog does between drops: idle while the timer stands, looking up while it runs,
// dancing once the last apple is in.
enum class Between { Stopped, Running, Dancing };
// drop is null when no apple is coming down.
Hog hog_state(const Drop* drop, double t, Between between);

struct PommesLayers : ThemeLayers {
    std::vector<uint8_t> base;
    Image crown;
    std::array<Image, 4> rots; // the apple upright, then turned a quarter clockwise each time
    std::shared_ptr<const Image> mini, back;
    std::array<std::array<std::shared_ptr<const Image>, 2>, 5> hog; // [HogPose][Facing]
    std::vector<Vec2> slots;
    Basket basket;
    Image pie;
    Color ac;
};

class PommesTheme final : public ArtTheme {
public:
    PommesTheme();
    std::unique_ptr<ThemeLayers> build(const TimerState& st) override;
    void draw(const TimerState& st, ThemeLayers& layers) override;

private:
    void draw_sky(double t);
    void draw_basket(const PommesLayers& L, int count, double t, Between between);
    int draw_crown(const PommesLayers& L, double t);
    void draw_hanging(const PommesLayers& L, const TimerState& st, const kit::RunParts& parts, int ox);
    void draw_falling_leaves(double t);
    void draw_pie(const PommesLayers& L, double t, double dt);
    void draw_hog(const PommesLayers& L, const Hog& h, double t);
    void draw_carried(const PommesLayers& L, const Drop& drop, const Hog& hog, int pile_count);
};

}
