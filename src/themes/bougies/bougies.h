#pragma once

// The pieces of the birthday-candles theme: the party room with its cake, one striped candle
// per part of the run with its flame, glow and puff of smoke, and the party of the finale. The
// theme object (bougies.cpp) builds them into BougiesLayers and draws what moves.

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

namespace bougies {

inline constexpr Color INK = Color::hex(TimerArt::INK);
inline constexpr int S = TimerArt::S;
inline constexpr int CX = 72; // the cake's middle column
inline constexpr int TOP_Y = 70; // the centre row of the upper tier's top
inline constexpr int HMAX = 28; // rows of wax of a whole candle
inline constexpr int HMIN = 6; // rows of wax of a stub
inline constexpr Color CREAM = Color::hex("fff7ee");

// --- the party room and the cake ---

// Circular distance of the hues of two colours, 0 to 0.5.
double _hd(const Color& a, const Color& b);

struct Scene {
    Image picture;
    std::array<Vec2, 10> flags; // where the garland's bulbs hang
};
// Room, table, gift, cake, garland and pennants, still.
Scene _scene(const Color& accent);

// --- the candles ---

// The accent and two colours that stand apart from it and from each other; candle j takes
// colour j mod 3.
std::array<Color, 3> candle_colors(const Color& accent);
// A striped candle with h rows of wax, outlined: 8 x (h + 2).
Image _candle_img(const Color& c, int h);
// The four flame frames: upright, leaning right, leaning left, short.
std::array<Image, 4> _flames();
// The warm light round a flame, 35 x 35.
Image _glow();
// Where the base of each of n candles stands on the cake.
std::vector<Vec2> _slots(int n);
// The puff of smoke of a candle gone out s seconds ago, rising from `at`.
void _smoke(Pix& p, Vec2 at, double s);
// The tag in front of the plate with the number of candles still lit.
void _plate_number(TimerArt& art, int lit);

// --- the finale ---

// The banner "JOYEUX" / "ANNIVERSAIRE !" in the accent, 134 x 32.
Image _banner(const Color& accent);
// A party hat in the accent, 9 x 9 with its outline.
Image _hat(const Color& accent);
// A slice of cake on a small plate, 28 x 22.
Image _slice();

// --- the theme ---

struct BougiesLayers : ThemeLayers {
    std::vector<uint8_t> base; // the still scene
    std::array<std::array<Image, HMAX + 1>, 3> candles; // [colour][rows of wax], from 4 rows up
    std::array<Image, 4> flames;
    Image glow;
    std::vector<Vec2> slots;
    Image banner, hat, slice;
    std::array<Vec2, 10> flags;
};

class BougiesTheme final : public ArtTheme {
public:
    BougiesTheme();
    std::unique_ptr<ThemeLayers> build(const TimerState& st) override;
    void draw(const TimerState& st, ThemeLayers& layers) override;

private:
    void draw_bulbs(const BougiesLayers& L, double t);
    void _finale(const BougiesLayers& L, const TimerState& st);
};

}
