#pragma once

#include "art/color.h"
#include "art/image.h"
#include "art/numeric.h"
#include "art/pix.h"
#include "art/sprites.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace kit {

// Soft shaded sprites stacked from rotated ellipses: each layer is filled in three tones of one
// colour (light rim to the upper left, dark rim to the lower right, dithered seams between) and
// ringed by a one-pixel outline. Shared by the rabbit and party themes.

struct EllipseShape {
    double cx = 0, cy = 0;
    double rx = 1, ry = 1; // along the shape's own axes
    double rot = 0; // degrees; positive turns the first axis clockwise on the screen
    double sign = 1; // negative: the shape erases what earlier shapes of its list covered
};

// One byte per pixel of a w x h grid, row by row: 1 inside, 0 outside.
using ShapeMask = std::vector<uint8_t>;

struct ShadePalette {
    Color light, mid, dark;
};

struct PaintOptions {
    bool clip = false; // fill only what is already at least half opaque; no outline
    Color line = Color::hex(Sprites::OUTLINE); // alpha 0 turns the outline off
    std::optional<Color> inner = {}; // outline over earlier paint; `line` when absent
    int lw = 2; // light rim, in diagonal steps
    int dw = 2; // dark rim, in diagonal steps
    bool flat = false; // no dithered seams
};

struct ShapeLayer {
    std::vector<EllipseShape> shapes;
    ShadePalette pal;
    PaintOptions opt = {};
};

// A kit image and the pixel of it that lands on the anchor point when the part is drawn.
struct SpritePart {
    std::shared_ptr<const Image> image;
    int ox = 0, oy = 0;
};

class EllipseKit {
public:
    static ShapeMask _mask(int w, int h, std::span<const EllipseShape> shapes);
    // False for every point outside the grid.
    static bool _in(const ShapeMask& m, int w, int h, int x, int y);
    // Paints mask m (the size of im) into im, overwriting what it covers.
    static void _paint(Image& im, const ShapeMask& m, const ShadePalette& pal, const PaintOptions& o = {});
    // A new transparent w x h image with every layer painted in order, shapes relative to (ox, oy).
    static Image _layered(int w, int h, int ox, int oy, const std::vector<ShapeLayer>& layers);
    // One layer in image coordinates with the default rims.
    static Image _blob(int w, int h, const std::vector<EllipseShape>& shapes, const ShadePalette& pal,
        const Color& line = Color::hex(Sprites::OUTLINE));
    // Whether an RGBA8 pixel is in the outline's colour, whatever its alpha: the passes that
    // colour over a painted sprite leave its outline alone.
    static bool _is_ink(const uint8_t* px);

    // The mirrored copy of im, made once: the same object on every call for the same image.
    // Keyed by address, which holds because every image mirrored here lives in a cache at
    // least as long as this kit.
    const Image& _flip_of(const Image& im);
    // Blends the part with its origin on round(a + p); mirrored, both the image and the
    // horizontal offset are mirrored about the origin column.
    void _part_blit(Pix& pix, const SpritePart& part, Vec2 a, Vec2 p, bool flip);
    // One pixel at (lx, ly) from the anchor; mirrored, lx lands at -lx - 1.
    static void _lpx(Pix& pix, Vec2 a, bool flip, double lx, double ly, const Color& c);

private:
    std::unordered_map<const Image*, std::unique_ptr<const Image>> _flips;
};

}
