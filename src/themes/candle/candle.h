#pragma once

// The pieces of the candle theme: the room at night with its window view, the tints that light
// it, the candle's own figures, and what burns. The theme object (candle.cpp) builds them into
// CandleLayers and draws what moves.

#include "art/color.h"
#include "art/image.h"
#include "art/numeric.h"
#include "art/pix.h"
#include "art/timer_art.h"

#include <array>
#include <cstdint>
#include <vector>

namespace candle {

inline constexpr Color INK = Color::hex(TimerArt::INK);
inline constexpr int S = TimerArt::S;
inline constexpr int CB = 105; // the row under the candle's foot: the body fills rows top to CB - 1
inline constexpr int HMAX = 78; // rows of a whole candle
inline constexpr int X0 = 61, CW = 23; // the body's first column and width
inline constexpr int WICK_X = 72;
inline constexpr double FLAME_AXIS = WICK_X + 0.5;
inline constexpr int TABLE_Y = 108;
inline constexpr double V = 1.3; // the ovals of light are this much taller than wide
inline constexpr int WX0 = 11, WY0 = 13, WX1 = 47, WY1 = 57; // the window opening
inline constexpr Vec2 CAT = { 115, 109 }; // where the cat's light is measured

// How a picture is lit: each mode maps the colour channels as factor times channel plus offset.
enum class Light { Night, Dim, Full, Moon };

Color _tint(const Color& c, Light mode);
// A copy with every pixel mapped by _tint; alpha kept.
Image _tinted(const Image& im, Light mode);

// --- the room ---

// The whole room by day, untinted, covering every pixel.
Image _scene();
// The window view: sky, crescent moon and roofs, with the bars of the window cut out.
Image _sky();
// The night picture with the moonlight falling from the window across the wall and table.
Image _moonbeam(const Image& room, const Image& night);

// --- figures ---

// The candle body texture made from the accent, CW columns by 80 rows.
Image _candle_tex(const Color& accent);
// The ginger cat curled up asleep, 34 x 20, breath pose 0 or 1, tinted by mode.
Image _cat_img(int breath, Light mode);
// The flame's warm halo, floor(2r) + 3 pixels square.
Image _halo(double r);
// The dithered glow ring round the moon, 27 x 27.
Image _moon_halo();

// --- what burns ---

// The span copies of a dim band then a lit band of candlelight round (fx, fy).
void _glow(Image& canvas, const Image& mid, const Image& lit, Vec2 f, double R);

struct TickMark {
    int row;
    bool major;
};

// One mark for each step of the run: the row of the candle's top when that much time is left.
std::vector<TickMark> _tick_marks(double total);

struct CandleShape {
    int top; // the body fills rows top to CB - 1
    double e; // the share of the run gone
};

// While the timer runs the flame sways and throws sparks and a bead runs down a drip; ready,
// paused or finished, all is calm.
enum class Motion { Calm, Lively };

// Body, top surface, drips, the bead, marks, wax pool, puddle, wick and its ember at alpha ember.
void _draw_candle(Pix& p, const CandleShape& c, const Image& tex, const std::vector<TickMark>& marks,
    const Color& accent, double t, Motion motion, double ember);
// The teardrop flame with its base on row by, scaled by sc.
void _flame(Pix& p, int by, double t, double sc, Motion motion);
// The thread of smoke rising from row y0, ft seconds after the end.
void _smoke(Pix& p, int y0, double t, double ft);

}
