#pragma once

// Scenery that the caterpillar's meadow and the dinosaur's valley share: a sky of dithered
// bands, puffy clouds, and the shift that keeps a green figure visible against green leaves.

#include "art/color.h"
#include "art/pix.h"

#include <span>

// Whether the accent is a green that the leaves around the figure would swallow.
bool is_green_accent(const Color& accent);

// Horizontal bands from the top, the last reached at row `depth`, with dithered edges.
void dithered_sky(Pix& p, std::span<const Color> bands, double depth);

// A cloud of scale s about (cx, cy): a white body over a soft shadow one row lower.
void puffy_cloud(Pix& p, double cx, double cy, double s, const Color& shadow);

// The pixel mixed by w toward `to`.
void mix_pixel(Image& im, int x, int y, const Color& to, float w);
