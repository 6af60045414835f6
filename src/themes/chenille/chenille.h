#pragma once

// The pieces of the caterpillar-and-leaf theme: the meadow with its hanging leaf, the
// caterpillar, and the chrysalis with its butterfly. The theme object (chenille.cpp) builds
// them into ChenilleLayers and draws what moves.

#include "art/art_theme.h"
#include "art/color.h"
#include "art/image.h"
#include "art/numeric.h"
#include "art/timer_art.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace chenille {

inline constexpr Color INK = Color::hex(TimerArt::INK);
inline constexpr double R = 55.5; // the whole leaf lies inside this radius
inline constexpr double RL = 54.0; // base radius of the leaf outline
inline constexpr double RB = 34.0; // the caterpillar lies on this circle
inline constexpr Color EDGE = Color::hex("d9ef98"); // freshly bitten leaf
inline constexpr int SEG_MIN = 2;
inline constexpr int SEG_MAX = 7;
inline constexpr Vec2 HANG = { 72, 31 }; // where the chrysalis hangs from the stalk
inline constexpr Vec2 EMERGE = { 72, 82 }; // where the butterfly opens its wings

enum class Head { Idle, Chew, Blink };
enum class Facing { Right, Left };

struct ChenilleLayers : ThemeLayers {
    std::vector<uint8_t> base; // the meadow with the pale ghost of the leaf
    std::vector<uint8_t> full; // the same with the whole green leaf
    std::vector<uint8_t> mask; // one byte a pixel: 1 more than a pixel inside the leaf outline
    std::array<Image, 4> seg;
    std::array<double, 4> seg_r {};
    Color leg;
    std::array<std::array<Image, 2>, 3> head; // [Head][Facing]
    std::array<Image, 4> fly; // wings open to almost shut
    std::array<Image, 4> chrys; // closed to wide open
    std::array<Image, 7> wig; // the closed chrysalis swayed by -3..3
    std::array<Image, 5> wig1; // the slit chrysalis swayed by -2..2
    std::shared_ptr<const Image> heart, star;
};

// --- the meadow and the leaf ---

std::vector<uint8_t> meadow();
std::vector<uint8_t> whole_leaf(const std::vector<uint8_t>& scene);
std::vector<uint8_t> leaf_mask();

// --- the caterpillar ---

// The accent, or a yellower green when the accent would vanish into the leaf.
Color body_col(const Color& accent);
Image seg_img(const Color& col, double rr);
Image head_img(const Color& col, Head variant);

// --- the chrysalis and the butterfly ---

Image chrysalis(double open);
// The image swung from its top row: the bottom row moves k pixels.
Image skew(const Image& src, int k);
Image butterfly(double sx, const Color& accent);
// The figure of eight the butterfly flies, u seconds into its flight.
Vec2 fly_pos(double u);

class ChenilleTheme final : public ArtTheme {
public:
    ChenilleTheme();
    std::unique_ptr<ThemeLayers> build(const TimerState& st) override;
    void draw(const TimerState& st, ThemeLayers& layers) override;

private:
    void draw_caterpillar(const ChenilleLayers& L, const TimerState& st, double frac);
    // The chrysalis opening and the butterfly flying off, ft seconds after the end.
    void draw_end(const ChenilleLayers& L, double ft, double t);
};

}
