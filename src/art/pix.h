#pragma once

#include "art/color.h"
#include "art/image.h"

#include <memory>

// The canvas every picture is painted on. Its primitives clip to the canvas, ignore fully
// transparent colours and blend translucent ones over what is there; `clear` alone writes
// its colour unblended. The image stays the same object for the canvas's whole life.
class Pix {
public:
    explicit Pix(int width = 144, int height = 144);
    // Wraps an existing image: what is painted lands in it.
    explicit Pix(std::shared_ptr<Image> image);

    std::shared_ptr<Image> img;
    int w = 0;
    int h = 0;

    void clear(const Color& c);
    void px(int x, int y, const Color& c);
    void rect(int x, int y, int rw, int rh, const Color& c);
    // Every pixel whose centre lies within r of (cx, cy).
    void disc(double cx, double cy, double r, const Color& c);
    // Every pixel whose centre lies inside the axis-aligned ellipse.
    void ellipse(double cx, double cy, double rx, double ry, const Color& c);
    // Bresenham from (x0, y0) to (x1, y1), both ends included; a thick line stamps
    // thick x thick squares whose top-left corner is the point.
    void line(int x0, int y0, int x1, int y1, const Color& c, int thick = 1);
    // Blends the whole of src with its top-left pixel at (x, y).
    void blit(const Image& src, int x, int y);
    // A one-pixel outline in oc around the solid pixels of src (alpha above 0.5), then src.
    void outlined(const Image& src, int x, int y, const Color& oc);
};
