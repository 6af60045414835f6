/*
 * Turns lists of rotated ellipses into shaded, outlined sprites and draws them plain or mirrored.
 * Each layer's shapes become a byte mask, and the painter then lays three tones and an outline
 * from that mask over whatever earlier layers left in the image. Drawing works on finished images:
 * parts are placed by their origin pixel, and mirrored copies are kept so that each image is
 * flipped once.
 */
#include "themes/kit/ellipse_kit.h"

#include "art/timer_art.h"

#include <algorithm>
#include <cmath>

namespace kit {

ShapeMask EllipseKit::_mask(int w, int h, std::span<const EllipseShape> shapes)
{
    // A negative width or height counts as 0 and gives an empty mask. Shapes are applied in list
    // order, so an erasing shape affects only those before it, and a later one can cover the spot
    // again.
    ShapeMask m(size_t(std::max(w, 0)) * size_t(std::max(h, 0)), 0);
    for (const EllipseShape& s : shapes) {
        double th = s.rot * PI / 180.0;
        double c = std::cos(th), sn = std::sin(th);
        uint8_t value = s.sign < 0 ? 0 : 1;
        // The larger radius in both directions encloses the ellipse at any rotation, so no
        // trigonometry is needed for the box.
        double reach = std::max(s.rx, s.ry) + 1;
        int x0 = std::max(int(std::floor(s.cx - reach)), 0), x1 = std::min(int(std::ceil(s.cx + reach)), w - 1);
        int y0 = std::max(int(std::floor(s.cy - reach)), 0), y1 = std::min(int(std::ceil(s.cy + reach)), h - 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                double dx = x + 0.5 - s.cx, dy = y + 0.5 - s.cy;
                // Turns the offset into the shape's own axes, where the test is a unit circle. At
                // rot 90, u is dy / rx, so rx runs down the screen.
                double u = (dx * c + dy * sn) / s.rx, v = (-dx * sn + dy * c) / s.ry;
                if (u * u + v * v <= 1)
                    m[size_t(y) * w + x] = value;
            }
    }
    return m;
}

bool EllipseKit::_is_ink(const uint8_t* px)
{
    static const auto ink = Color::hex(Sprites::OUTLINE).to_rgba8();
    return px[0] == ink[0] && px[1] == ink[1] && px[2] == ink[2];
}

bool EllipseKit::_in(const ShapeMask& m, int w, int h, int x, int y)
{
    return x >= 0 && y >= 0 && x < w && y < h && m[size_t(y) * w + x] == 1;
}

void EllipseKit::_paint(Image& im, const ShapeMask& m, const ShadePalette& pal, const PaintOptions& o)
{
    const int w = im.width(), h = im.height();
    int bx0 = w, by0 = h, bx1 = -1, by1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (m[size_t(y) * w + x] == 1) {
                bx0 = std::min(bx0, x), bx1 = std::max(bx1, x);
                by0 = std::min(by0, y), by1 = std::max(by1, y);
            }
    // An empty mask never moves bx1 from -1, and the image stays as it was.
    if (bx1 < 0)
        return;
    // One pixel of margin, because the outline lies outside the shape; at the image border there
    // is no room and the outline is missing there.
    bx0 = std::max(bx0 - 1, 0), by0 = std::max(by0 - 1, 0);
    bx1 = std::min(bx1 + 1, w - 1), by1 = std::min(by1 + 1, h - 1);
    auto inside = [&](int x, int y) { return _in(m, w, h, x, y); };
    // "Half opaque" on 8-bit alpha: 128 is the first value above 0.5.
    auto painted = [&](int x, int y) { return im.pixel_unchecked(x, y)[3] >= 128; };

    // The outline is judged before the fill, so that it knows what earlier layers left there.
    struct OutlinePixel {
        int x, y;
        bool over_paint;
    };
    std::vector<OutlinePixel> outline;
    // An alpha of 0 in line turns off the whole outline, even when inner is set.
    if (!o.clip && o.line.a > 0)
        for (int y = by0; y <= by1; ++y)
            for (int x = bx0; x <= bx1; ++x)
                if (!inside(x, y) && (inside(x - 1, y) || inside(x + 1, y) || inside(x, y - 1) || inside(x, y + 1)))
                    outline.push_back({ x, y, painted(x, y) });

    const double seam = o.flat ? 0.0 : 0.5;
    // The first of `width` + 1 diagonal steps that leaves the shape decides: within the width
    // it is rim, on the step just past it the dither threshold decides.
    auto on_rim = [&](int x, int y, int step, int width) {
        // With width 2, leaving the shape at step 1 or 2 is rim, at step 3 it is rim only where
        // the dither value is below 0.5, and later it is not rim.
        for (int k = 1; k <= width + 1; ++k)
            if (!inside(x + step * k, y + step * k))
                return k <= width || TimerArt::_bayer(x, y) < seam;
        return false;
    };
    const auto light = pal.light.to_rgba8(), mid = pal.mid.to_rgba8(), dark = pal.dark.to_rgba8();
    for (int y = by0; y <= by1; ++y)
        for (int x = bx0; x <= bx1; ++x) {
            if (!inside(x, y) || (o.clip && !painted(x, y)))
                continue;
            // The dark side is tested first, so a part thin enough to lie in both rims turns dark.
            const auto& c = on_rim(x, y, +1, o.dw) ? dark : on_rim(x, y, -1, o.lw) ? light : mid;
            std::copy(c.begin(), c.end(), im.pixel_unchecked(x, y));
        }

    const auto line = o.line.to_rgba8(), inner = o.inner.value_or(o.line).to_rgba8();
    for (const OutlinePixel& p : outline) {
        const auto& c = p.over_paint ? inner : line;
        std::copy(c.begin(), c.end(), im.pixel_unchecked(p.x, p.y));
    }
}

Image EllipseKit::_layered(int w, int h, int ox, int oy, const std::vector<ShapeLayer>& layers)
{
    Image im(w, h);
    std::vector<EllipseShape> placed;
    for (const ShapeLayer& layer : layers) {
        // A copy, so the shift by (ox, oy) leaves the caller's shapes alone. Each layer gets a
        // fresh mask, so erasing shapes cut their own layer and not the paint below.
        placed = layer.shapes;
        for (EllipseShape& s : placed)
            s.cx += ox, s.cy += oy;
        _paint(im, _mask(w, h, placed), layer.pal, layer.opt);
    }
    return im;
}

Image EllipseKit::_blob(
    int w, int h, const std::vector<EllipseShape>& shapes, const ShadePalette& pal, const Color& line)
{
    return _layered(w, h, 0, 0, { { shapes, pal, { .line = line } } });
}

const Image& EllipseKit::_flip_of(const Image& im)
{
    // The first lookup creates an empty slot that is filled below. The image sits on the heap, so
    // the returned reference survives later growth of the map.
    std::unique_ptr<const Image>& slot = _flips[&im];
    if (!slot) {
        auto copy = std::make_unique<Image>(im);
        copy->flip_x();
        slot = std::move(copy);
    }
    return *slot;
}

void EllipseKit::_part_blit(Pix& pix, const SpritePart& part, Vec2 a, Vec2 p, bool flip)
{
    const Image& im = *part.image;
    int y = round_int(a.y + p.y) - part.oy;
    if (flip)
        pix.blit(_flip_of(im), round_int(a.x - p.x) - (im.width() - 1 - part.ox), y);
    else
        pix.blit(im, round_int(a.x + p.x) - part.ox, y);
}

void EllipseKit::_lpx(Pix& pix, Vec2 a, bool flip, double lx, double ly, const Color& c)
{
    // A pixel spans lx to lx + 1, so its mirror starts one column further left: anchor 20 and lx 3
    // give column 23 plain and 16 mirrored.
    int x = flip ? round_int(a.x - lx) - 1 : round_int(a.x + lx);
    pix.px(x, round_int(a.y + ly), c);
}

}
