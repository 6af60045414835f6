/*
 * Paints the balloons and what is left of the cake in each frame, and holds the geometry that ties
 * an angle fraction to a screen point. _cake lays down the side band, the cut face, the top and
 * then the candles, cutting them all back by the same remaining fraction. The band and the top
 * come ready made in the PartyLayers and are only cropped, while the face and candles are drawn
 * afresh. Nothing is kept between calls, so the layers must be built first.
 */
#include "themes/party/cake.h"

#include "art/timer_art.h"

#include <algorithm>
#include <cmath>

namespace party {

namespace {

    constexpr Color INK = Color::hex(TimerArt::INK);

    // Candle colours by slice, as (plain, stripe).
    constexpr std::array<std::pair<Color, Color>, 4> CANDLE_COLS = { {
        { Color::hex("ffffff"), Color::hex("ff6b8a") },
        { Color::hex("fff3a6"), Color::hex("4fc3f7") },
        { Color::hex("e7f7ff"), Color::hex("7ed957") },
        { Color::hex("fde2ff"), Color::hex("b58cff") },
    } };

}

// Fraction 0 points to the back of the cake and growing fractions turn counterclockwise on screen:
// _top(0.25, 44) is (28, 82), the leftmost rim point, and 0.5 is the front.
Vec2 PartyCake::_top(double f, double r, double cy)
{
    return { CX - std::sin(TAU * f) * r, cy - std::cos(TAU * f) * r * K };
}

// Inverts the angle of _top. Dividing dy by K undoes the squash first, or the result would drift
// from the drawn cut edges. An offset of (-44, 0) gives atan2(44, 0), a quarter turn, so 0.25;
// posmod lifts the negative angles of the right half into the range above 0.5.
double PartyCake::_frac_of(double dx, double dy)
{
    double a = std::atan2(-dx, -dy / K);
    return posmod(a, TAU) / TAU;
}

kit::ShadePalette PartyCake::_frost(const Color& accent)
{
    Color mid = accent.lerp(Color::white(), 0.22f);
    return { mid.lerp(Color::white(), 0.45f), mid, accent.darkened(0.15f) };
}

void PartyCake::_balloons(Pix& pix, const PartyLayers& L, double t, bool finished)
{
    struct Spot {
        double x, y, phase;
    };
    constexpr Spot SPOTS[] = { { 10, 24, 0 }, { 24, 30, 1.7 }, { 124, 22, 0.8 }, { 136, 32, 2.5 } };
    const double amp = finished ? 2.5 : 1.2;
    for (int i = 0; i < 4; ++i) {
        const Spot& s = SPOTS[i];
        double x = s.x + 0.6 * amp * std::sin(0.9 * t + s.phase), y = s.y + amp * std::sin(1.3 * t + s.phase);
        int xi = trunc_int(x), yi = trunc_int(y);
        for (int row = yi + 9; row <= 45; ++row)
            pix.px(round_int(x + std::sin(0.35 * (row - y) + 2 * t + i)), row, Color::hex("8a7a6a"));
        const Image& im = L.balloons[i];
        pix.blit(im, xi - 8, yi - 9);
        pix.px(xi, yi + 9, INK);
        pix.rect(xi - 1, yi + 8, 3, 1, im.get_pixel(8, 10).darkened(0.2f));
        pix.px(xi - 3, yi - 5, Color::white());
        pix.px(xi - 3, yi - 4, Color::white());
    }
}

// Paints the cut side column by column, from the centre to the rim point at frac. It shows only
// below one half, when the eaten part lies in front of the cut.
void PartyCake::_face(Pix& pix, const PartyLayers& L, double frac)
{
    const Vec2 e = _top(frac, R);
    const int cx = int(CX), xb = round_int(e.x);
    const int dir = xb < cx ? -1 : 1;
    for (int x = cx;; x += dir) {
        // When the cut runs straight to the front or back, the face is a single column and the
        // test avoids a division by zero.
        double u = xb == cx ? 0.0 : double(x - cx) / (xb - cx);
        int yt = round_int(CYT + u * (e.y - CYT));
        int y = yt;
        for (size_t s = 0; s < LAYERS.size(); ++s)
            for (int row = 0; row < LAYERS[s].rows; ++row, ++y)
                pix.px(x, y, s == 0 ? L.frost.mid : LAYERS[s].light.darkened(0.06f));
        if (x % 4 == 1)
            pix.px(x, yt + 5, HOLE);
        if (x % 5 == 2)
            pix.px(x, yt + 13, HOLE);
        pix.px(x, yt + H, INK);
        if (x == xb)
            break;
    }
    pix.rect(xb, round_int(e.y), 1, H + 1, INK);
}

void PartyCake::_candle(Pix& pix, int x, int y, int j, bool lit, double t, bool smoke)
{
    const auto& [plain, stripe] = CANDLE_COLS[j % 4];
    pix.rect(x - 1, y - 8, 4, 9, INK);
    for (int r = 0; r < 8; ++r)
        pix.rect(x, y - 8 + r, 2, 1, r == 0 || r == 3 || r == 4 || r == 7 ? stripe : plain);
    pix.px(x + 1, y - 1, Color(0, 0, 0, 0.25f));
    pix.px(x, y - 9, INK);
    if (lit) {
        int fl = cycle_frame(9 * t + 3 * j, 3), fy = y - 10;
        const Color flame = Color::hex("ff9f1c");
        pix.disc(x + 1, fy - 1, 2.8, Color(1, 0.85f, 0.3f, 0.22f));
        pix.rect(x, fy - 2, 2, 3, flame);
        if (fl == 0)
            pix.rect(x, fy - 4, 1, 2, flame);
        else if (fl == 1)
            pix.rect(x + 1, fy - 5, 1, 3, flame);
        else
            pix.rect(x + 1, fy - 4, 1, 2, flame);
        pix.rect(x, fy - 1, 2, 1, Color::hex("fff3a6"));
        pix.px(fl == 2 ? x + 1 : x, fy - 2, Color::hex("ffd84a"));
    } else if (smoke) {
        for (int i = 0; i < 3; ++i) {
            // Three puffs a third of a cycle apart. At phase 0.4 a puff has climbed 3 rows and its
            // alpha has dropped from 0.8 to 0.56.
            double ph = posmod(0.8 * t + i / 3.0, 1);
            pix.px(round_int(x + 1.5 * std::sin(6 * ph + i)), y - 11 - trunc_int(9 * ph),
                Color(0.75f, 0.75f, 0.8f, float(0.8 - 0.6 * ph)));
        }
    }
}

void PartyCake::_cake(Pix& pix, const PartyLayers& L, double frac, int n, int k, double t, bool running, double es)
{
    if (frac <= 0.0005)
        return;
    const bool whole = frac >= 0.9995;
    Image& canvas = *pix.img;

    // The side band: every column whose front rim point is still there.
    const int x0 = L.side.x0, columns = int(L.side.fx.size());
    // Column fractions grow from left to right, so the columns still there form a prefix and the
    // scan can stop at the first eaten one. At frac 0.5 that leaves 44 of the 88 columns.
    int shown = 0;
    while (shown < columns && (whole || L.side.fx[shown] < frac))
        ++shown;
    if (shown > 0) {
        canvas.blend_rect(L.side.img, { x0, int(CYT), shown, 144 - int(CYT) }, x0, int(CYT));
        for (int i = 0; i < shown; ++i) {
            pix.px(x0 + i, L.side.rim[i] + 19, SHADE.with_alpha(0.3f));
            pix.px(x0 + i + 1, L.side.rim[i] + 19, SHADE.with_alpha(0.15f));
        }
        pix.rect(x0 - 1, int(CYT), 1, H + 1, INK);
        if (whole)
            pix.rect(x0 + columns, int(CYT), 1, H + 1, INK);
        else
            pix.rect(x0 + shown, L.side.rim[shown - 1], 1, H + 1, INK);
    }

    if (!whole && frac < 0.5)
        _face(pix, L, frac);

    // The top: whole, or in runs of the pixels whose angle fraction is below frac.
    if (whole) {
        // The top goes on after the band and the face so that its outline covers their upper edge.
        pix.blit(L.top.img, 0, 0);
    } else {
        for (const PartyLayers::TopRow& row : L.top.rows) {
            const int len = int(row.frac.size());
            for (int i = 0; i < len;) {
                if (row.frac[i] >= frac) {
                    ++i;
                    continue;
                }
                int start = i;
                while (i < len && row.frac[i] < frac)
                    ++i;
                canvas.blend_rect(L.top.img, { row.x0 + start, row.y, i - start, 1 }, row.x0 + start, row.y);
            }
        }
        Vec2 e = _top(frac, R);
        const int cx = int(CX), cy = int(CYT);
        pix.line(cx, cy, round_int(e.x), round_int(e.y), INK);
        pix.line(cx, cy, cx, 60, INK);
        if (frac < 0.5)
            pix.rect(cx, cy, 1, H + 1, INK);
    }

    // Candles of the slices not yet half eaten, painted from the back to the front.
    std::array<int, 12> order {};
    int kept = 0;
    // A candle stands at the middle fraction of its slice: with n = 4, slice 0 has 0.875 and loses
    // its candle once frac falls to 0.879. The array limits n to 12.
    for (int j = 0; j < n; ++j)
        if (1 - (j + 0.5) / n < frac - 0.004)
            order[kept++] = j;
    auto depth = [n](int j) { return std::cos(TAU * (1 - (j + 0.5) / n)); };
    std::sort(order.begin(), order.begin() + kept, [&](int a, int b) { return depth(a) > depth(b); });
    for (int i = 0; i < kept; ++i) {
        int j = order[i];
        Vec2 c = n == 1 ? Vec2 { CX, CYT } : _top(1 - (j + 0.5) / n, 24.64);
        // The current candle burns until 0.88 seconds into the slice, or while the untouched cake
        // waits to start. After that it smokes until half its slice is gone.
        bool lit = j > k || (j == k && running && es < 0.55 * ARRIVE) || (j == k && !running && whole);
        _candle(pix, trunc_int(c.x), trunc_int(c.y), j, lit, t, !lit && j == k);
    }
}

}
