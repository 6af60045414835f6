#pragma once

// Scenery that the outdoor themes share: a sky of dithered bands, puffy clouds, meadow flowers,
// trunks of bark lit from the left, and the shift that keeps a green figure visible against
// green leaves.

#include "art/color.h"
#include "art/pix.h"
#include "art/timer_art.h"

#include <array>
#include <span>

namespace kit {

// Whether the accent is a green that the leaves around the figure would swallow.
bool is_green_accent(const Color& accent);

// Horizontal bands from the top, the last reached at row `depth`, with dithered edges.
void dithered_sky(Pix& p, std::span<const Color> bands, double depth);

// A cloud of scale s about (cx, cy): a white body over a soft shadow one row lower.
void puffy_cloud(Pix& p, double cx, double cy, double s, const Color& shadow);
// The same in a pale blue sky, with a light streak along its foot (the caterpillar's and the
// flower's skies).
void streaked_cloud(Pix& p, double cx, double cy, double s);

// The petals of the caterpillar's meadow and the bear's clearing.
inline constexpr std::array<Color, 4> MEADOW_PETALS
    = { Color::hex("ffffff"), Color::hex("ffd84a"), Color::hex("f7a1c4"), Color::hex("b7a6ff") };

// Four petals round a heart at (x, y), orange unless said, the lower petal darkened by `shade`.
void flower(Pix& p, int x, int y, const Color& petal, float shade = 0, const Color& heart = Color::hex("f2a93b"));

// Wood lit from the left: a light strip, the wood, then the shade, reached through a dithered
// stretch. The limits are fractions of a row's width.
struct Bark {
    Color light, wood, shade;
    double light_to, dither_from, shade_from;
};

// One row of a trunk over columns x0 to x1 (excluded), with an ink pixel at either end; the
// columns where grooved(x) holds are darkened by `groove`.
template <typename Grooved>
void bark_row(Pix& p, int y, int x0, int x1, const Bark& bark, float groove, Grooved&& grooved)
{
    const Color ink = Color::hex(TimerArt::INK);
    for (int x = x0; x < x1; ++x) {
        double u = double(x - x0) / (x1 - x0);
        Color c = bark.wood;
        if (u < bark.light_to)
            c = bark.light;
        else if (u > bark.shade_from || (u > bark.dither_from && TimerArt::_bayer(x, y) < 0.5))
            c = bark.shade;
        if (grooved(x))
            c = c.darkened(groove);
        p.px(x, y, c);
    }
    p.px(x0 - 1, y, ink);
    p.px(x1, y, ink);
}

// The pixel mixed by w toward `to`.
void mix_pixel(Image& im, int x, int y, const Color& to, float w);

}
