// The tub's shape, its water and what is laid along the water line: the marks and the foam.

#include "art/rng.h"
#include "themes/bain/bain.h"

#include <cmath>

namespace bain {

// Decides which pixels belong to the tub and supplies the water, marks and foam that go with it. A
// test on pixel centres, rounded at the two bottom corners, gives the inner and outer shapes. The
// inner shape is scanned into one span per row, and water_layers paints from those spans, so
// water_spans has to run first. A fill fraction becomes a picture row through _level, which the
// marks share.
bool _in_shape(int x, int y, int x0, int x1, int y0, int y1, double rad)
{
    if (x < x0 || x >= x1 || y < y0 || y >= y1)
        return false;
    const double cx = x + 0.5, cy = y + 0.5;
    if (cy > y1 - rad) {
        if (cx < x0 + rad)
            return std::hypot(cx - (x0 + rad), cy - (y1 - rad)) <= rad;
        if (cx > x1 - rad)
            return std::hypot(cx - (x1 - rad), cy - (y1 - rad)) <= rad;
    }
    return true;
}

bool _inside(int x, int y)
{
    return _in_shape(x, y, IX0, IX1, IY0 - 6, IY1, IRAD);
}

bool _outer(int x, int y)
{
    // The radius grows by WALL along with the sides and bottom, so both corner arcs keep the same
    // centre and the wall stays equally thick round the bend.
    return _in_shape(x, y, IX0 - WALL, IX1 + WALL, IY0 - 6, IY1 + WALL, IRAD + WALL);
}

// Returns the first inside column and the one past the last. A row with no inside pixel gives {
// IX1, IX1 }, an empty range for the painting loop.
std::pair<int, int> _span(int y)
{
    int x0 = IX0;
    while (x0 < IX1 && !_inside(x0, y))
        ++x0;
    int x1 = x0;
    while (x1 < IX1 && _inside(x1, y))
        ++x1;
    return { x0, x1 };
}

double _level(double frac)
{
    return Y_EMPTY + (Y_FULL - Y_EMPTY) * clamp01(frac);
}

Spans water_spans()
{
    Spans spans {};
    for (int y = IY0 - 6; y < IY1; ++y)
        spans[y] = _span(y);
    return spans;
}

Water water_layers(const Spans& spans)
{
    Water w { Image(TimerArt::S, TimerArt::S), Image(TimerArt::S, TimerArt::S) };
    const Color deep = Color::hex("4fa8e0"), mid = Color::hex("62bcea"), shallow = Color::hex("7fd0f2");
    for (int y = IY0 - 6; y < IY1; ++y) {
        const auto [x0, x1] = spans[y];
        for (int x = x0; x < x1; ++x) {
            const double dither = TimerArt::_bayer(x, y);
            // Before dithering, v goes from 0 at the full line to 2.2 at the empty line; halfway
            // down it is 1.1, the middle tone.
            const double v = 2.2 * (y - Y_FULL) / (Y_EMPTY - Y_FULL) + 0.7 * (dither - 0.5);
            Color c = v > 1.5 ? deep : v > 0.7 ? mid : shallow;
            if (x < x0 + 2 || x >= x1 - 2)
                c = c.darkened(0.12f);
            // The pattern repeats every 46 columns and slides 0.7 column to the right per row.
            if (posmod(0.5 * x - 0.35 * y, 23) < 2 && dither < 0.5)
                c = c.lightened(0.12f); // slanted rays of light
            w.water.set_pixel(x, y, c);
            w.mask.set_pixel(x, y, Color::white());
        }
    }
    return w;
}

std::vector<kit::RowMark> water_marks(double total)
{
    return kit::row_marks(
        total, kit::MergedMajor::LeavesMinor, [](double f) -> std::optional<int> { return round_int(_level(f)); });
}

std::vector<FoamBubble> foam_list()
{
    // Three layers along the surface: one row everywhere, piling up two and three rows high
    // where sin(0.11 x) is large.
    std::vector<FoamBubble> foam;
    // The fixed seed gives the same foam on each call. Adding or removing a draw changes the
    // bubbles that come after it.
    Rng rng(196);
    for (double x = 17; x < 127; x += rng.uniform(2.5, 4.5)) {
        const bool heap = std::sin(0.11 * x) > 0.1;
        const double dy = rng.uniform(-1.5, 0.5);
        const int size = heap ? rng.integer(1, 3) : rng.integer(0, 2);
        foam.push_back({ x, dy, size, rng.unit() });
    }
    struct Layer {
        double from, to, above, dy0, dy1;
        int size_max;
        double step0, step1;
    };
    for (const Layer& l : { Layer { 19, 125, -0.2, -5, -3, 2, 3, 6 }, Layer { 23, 121, 0.5, -8, -6.5, 1, 4, 7 } })
        for (double x = l.from; x < l.to; x += rng.uniform(l.step0, l.step1))
            if (std::sin(0.11 * x) > l.above) {
                const double dy = rng.uniform(l.dy0, l.dy1);
                const int size = rng.integer(0, l.size_max);
                foam.push_back({ x, dy, size, rng.unit() });
            }
    return foam;
}

}
