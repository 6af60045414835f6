/*
 * Paints points, boxes, round shapes, lines and images into one shared Image. Discs, ellipses,
 * thin lines and translucent boxes end in px, which drops pixels off the canvas and chooses
 * between a plain write and a blend; opaque boxes and whole images go to Image's own operations.
 * The size is copied once at construction and px relies on it to index the bytes, so w and h must
 * go on matching the image.
 */
#include "art/pix.h"

#include "art/numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

Pix::Pix(int width, int height)
    : img(std::make_shared<Image>(width, height))
    , w(width)
    , h(height)
{
}

// img is declared before w and h, so it is already set when they read it; the pointer must not be
// null.
Pix::Pix(std::shared_ptr<Image> image)
    : img(std::move(image))
    , w(img->width())
    , h(img->height())
{
}

void Pix::clear(const Color& c)
{
    img->fill(c);
}

void Pix::px(int x, int y, const Color& c)
{
    if (x < 0 || y < 0 || x >= w || y >= h || c.a <= 0)
        return;
    auto v = c.to_rgba8();
    uint8_t* d = img->pixel_unchecked(x, y);
    if (c.a >= 1) {
        d[0] = v[0], d[1] = v[1], d[2] = v[2], d[3] = 255;
        return;
    }
    blend_pixel(d, v.data());
}

void Pix::rect(int x, int y, int rw, int rh, const Color& c)
{
    if (rw <= 0 || rh <= 0)
        return;
    // With x = -3 and rw = 10 this gives x0 = 0 and x1 = 7: the overhang is cut off, not shifted.
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + rw, w), y1 = std::min(y + rh, h);
    if (x0 >= x1 || y0 >= y1)
        return;
    if (c.a >= 1) {
        img->fill_rect({ x0, y0, x1 - x0, y1 - y0 }, c);
        return;
    }
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx)
            px(xx, yy, c);
}

namespace {

// Paints through px every pixel of rows and columns around the centre whose centre passes the test.
template <typename Inside>
void fill_shape(Pix& p, double cx, double cy, double rx, double ry, const Color& c, Inside inside)
{
    if (c.a <= 0)
        return;
    // Only the rows and columns on the canvas, the ones px keeps: a centre however far off, or NaN,
    // costs nothing.
    const int y0 = trunc_int(std::max(std::floor(cy - ry) - 1, 0.0)),
              y1 = trunc_int(std::min(std::ceil(cy + ry), p.h - 1.0));
    const int x0 = trunc_int(std::max(std::floor(cx - rx) - 1, 0.0)),
              x1 = trunc_int(std::min(std::ceil(cx + rx), p.w - 1.0));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (inside(x + 0.5 - cx, y + 0.5 - cy))
                p.px(x, y, c);
}

}

void Pix::disc(double cx, double cy, double r, const Color& c)
{
    // Squaring would hide the sign of a negative radius. Radius 0 passes and paints one pixel when
    // the centre is that pixel's centre, as (5.5, 5.5) is.
    if (r < 0)
        return;
    fill_shape(*this, cx, cy, r, r, c, [r](double dx, double dy) { return dx * dx + dy * dy <= r * r; });
}

void Pix::ellipse(double cx, double cy, double rx, double ry, const Color& c)
{
    if (rx <= 0 || ry <= 0)
        return;
    fill_shape(*this, cx, cy, rx, ry, c, [rx, ry](double dx, double dy) {
        double u = dx / rx, v = dy / ry;
        return u * u + v * v <= 1;
    });
}

void Pix::line(int x0, int y0, int x1, int y1, const Color& c, int thick)
{
    // dy is kept negative, so err holds both distances. From (0, 0) to (3, 1) err starts at 2 and
    // the points are (0, 0), (1, 0), (2, 1), (3, 1).
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        if (thick <= 1)
            px(x0, y0, c);
        else
            rect(x0, y0, thick, thick, c);
        if (x0 == x1 && y0 == y1)
            break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Pix::blit(const Image& src, int x, int y)
{
    img->blend_rect(src, { 0, 0, src.width(), src.height() }, x, y);
}

void Pix::outlined(const Image& src, int x, int y, const Color& oc)
{
    auto solid = [&src](int sx, int sy) { return src.contains(sx, sy) && src.pixel_unchecked(sx, sy)[3] > 127; };
    for (int yy = -1; yy <= src.height(); ++yy)
        for (int xx = -1; xx <= src.width(); ++xx)
            if (!solid(xx, yy) && (solid(xx - 1, yy) || solid(xx + 1, yy) || solid(xx, yy - 1) || solid(xx, yy + 1)))
                px(x + xx, y + yy, oc);
    // Drawn last, so that source pixels of alpha 1 to 127, which do not count as solid, blend over
    // any outline beneath them.
    blit(src, x, y);
}
