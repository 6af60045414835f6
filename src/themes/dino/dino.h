#pragma once

// The pieces of the greedy-dinosaur theme: the valley with its volcano and its tree, the crown
// of leaves, the long-necked dinosaur and the pterodactyl of the finale. The theme object
// (dino.cpp) builds them into DinoLayers and draws what moves.

#include "art/art_theme.h"
#include "art/color.h"
#include "art/image.h"
#include "art/numeric.h"
#include "art/pix.h"
#include "art/timer_art.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace dino {

inline constexpr Color INK = Color::hex(TimerArt::INK);
inline constexpr double R = 47.0; // radius of the crown
inline constexpr double RM = 43.0; // the mouth eats at this radius
inline constexpr double RN = 58.0; // the neck follows this circle between its ends
inline constexpr int GY = 130; // lowest row of the trunk
inline constexpr Vec2 S_R = { 106, 119 }; // the shoulder when standing right of the tree
inline constexpr Vec2 S_L = { 38, 119 }; // and left of it
// Leaf greens, darkest first.
inline constexpr std::array<Color, 5> TONES
    = { Color::hex("2c7038"), Color::hex("3c8d44"), Color::hex("58ad4e"), Color::hex("82cb5e"), Color::hex("ace27a") };

// Anchors in the images as drawn, facing left; a mirrored image has its columns mirrored.
inline constexpr Vec2 B_SH = { 16, 12 }; // shoulder of a standing body
inline constexpr Vec2 B_SH_LIE = { 16, 16 }; // shoulder of the lying body
inline constexpr Vec2 H_MOUTH = { 4, 12 }; // mouth corner of a head, laid on the mouth point
inline constexpr Vec2 H_NECK = { 17, 13 }; // where the neck meets a head
inline constexpr Vec2 M_REST = { 58, 103 }; // the mouth once the dinosaur lies
inline constexpr Vec2 PERCH = { 70, 32 }; // top of the bare tree's middle limb

enum class Head { Idle, Blink, Chew, Munch, Happy, Look };
inline constexpr int HEAD_COUNT = 6;
enum class Facing { Left, Right }; // Left: as drawn; Right: mirrored

// Palette indices of the dinosaur.
enum Tone { InkTone, Dark, Main, Light, Spots, Belly };
inline constexpr int DISC_TONES = 4; // the neck's discs come in the first four
inline constexpr int DISC_MAX_R = 9;

struct DinoLayers : ThemeLayers {
    std::vector<uint8_t> base; // the valley with the bare tree and a pale ghost of the crown
    std::vector<uint8_t> full; // the same with the whole crown of leaves
    std::array<Image, 4> puff; // smoke of radius 2 to 5
    std::array<std::shared_ptr<const Image>, 2> leaf; // a falling leaf and its mirror
    std::array<std::array<Image, DISC_MAX_R + 1>, DISC_TONES> disc; // [tone][radius]
    Color spot;
    std::array<std::array<Image, 2>, HEAD_COUNT> head; // [Head][Facing]
    std::array<std::array<Image, 2>, 3> stand; // [tail bend + 1][Facing]
    std::array<Image, 2> lie; // [Facing]
    std::array<Image, 3> ptero; // wings up, wings down, perched
    std::shared_ptr<const Image> heart;
};

// Which body image: standing with a tail bend of -1..1, or lying.
struct Pose {
    bool lie;
    int bend;
    Facing facing;
};

// --- the valley and the crown ---

std::vector<uint8_t> valley();
std::vector<uint8_t> crown(const std::vector<uint8_t>& scene);
Image puff(int r);

// --- the figures ---

// The accent, or a yellower green when the accent would vanish into the leaves.
Color dino_col(const Color& accent);
std::array<Color, 6> pal(const Color& dc);
Image disc_img(int r, const Color& c);
// A copy with a one-pixel margin, outlined there.
Image pad_outline(const Image& src);
enum class Posture { Standing, Lying };
Image dino_body(const Color& dc, Posture posture, int k);
Image dino_head(const Color& dc, Head variant);
Image ptero(int f);
// Fills the pixels whose centres lie inside the triangle or on its edges, either winding.
void tri(Pix& p, Vec2 a, Vec2 b, Vec2 c, const Color& col);

class DinoTheme final : public ArtTheme {
public:
    DinoTheme();
    std::unique_ptr<ThemeLayers> build(const TimerState& st) override;
    void draw(const TimerState& st, ThemeLayers& layers) override;

private:
    void draw_smoke(const DinoLayers& L, double t);
    void draw_leaves(const DinoLayers& L, Vec2 m, int dir, double t);
    // The body on its side of the tree, the neck around the crown and the head with its mouth on m.
    void draw_dino(const DinoLayers& L, bool right, Pose pose, Vec2 m, Head variant, double t);
    void draw_neck(const DinoLayers& L, Vec2 s, Vec2 n, double t);
    // The dinosaur lying down full and the pterodactyl coming to perch, ft seconds after the end.
    void draw_end(const DinoLayers& L, double ft, double t);
};

}
