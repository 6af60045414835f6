// What the window shows: a sky of four bands and a landscape of hills, a tree and a house, in
// the light of one moment of a day that runs from morning to dusk, and the discs of the sun and
// the clouds clipped to the pane.

#include "themes/child/child.h"
#include "themes/kit/leafy_scenery.h"

#include <cmath>

namespace child {
namespace {

    // The keys must stand in rising order of u with no two equal, because sky_cols walks them in
    // order and divides by the gap between neighbours.
    struct SkyKey {
        double u;
        DayColours cols;
    };

    const std::array<SkyKey, 5>& sky_keys()
    {
        static const std::array<SkyKey, 5> KEYS = { {
            { 0.0,
                { { Color::hex("8fcbee"), Color::hex("b6def2"), Color::hex("dceef0"), Color::hex("fde6c2") },
                    Color::hex("fff2c8") } },
            { 0.3,
                { { Color::hex("4fa6e6"), Color::hex("73bcec"), Color::hex("a2d4f2"), Color::hex("cfe9f6") },
                    Color::hex("ffffff") } },
            { 0.6,
                { { Color::hex("4f98da"), Color::hex("7cb4e2"), Color::hex("bcd2e0"), Color::hex("f4dfa8") },
                    Color::hex("fff0d0") } },
            { 0.82,
                { { Color::hex("5a63ae"), Color::hex("a070a8"), Color::hex("e58a8e"), Color::hex("f9b56e") },
                    Color::hex("ffd2b0") } },
            { 1.0,
                { { Color::hex("3a3a7c"), Color::hex("6a4a92"), Color::hex("b65a86"), Color::hex("ee8a5e") },
                    Color::hex("e0a0b8") } },
        } };
        return KEYS;
    }

    // Multiplying by the light tints a colour: white light leaves it as it is, a coloured light
    // dims the channels it lacks. Alpha is kept.
    Color tinted(const Color& c, const Color& light)
    {
        return { c.r * light.r, c.g * light.g, c.b * light.b, c.a };
    }

}

DayColours sky_cols(double u)
{
    const auto& keys = sky_keys();
    size_t i = 1;
    // The walk stops at the first key not before u, or at the last one. For u = 0.45 it stops at
    // 0.6, so a is the key at 0.3 and f = 0.15 / 0.3 = 0.5. Values outside 0 to 1 clamp to an end
    // key.
    while (i + 1 < keys.size() && keys[i].u < u)
        ++i;
    const SkyKey &a = keys[i - 1], &b = keys[i];
    const float f = float(clamp01((u - a.u) / (b.u - a.u)));
    DayColours mixed;
    for (size_t band = 0; band < 4; ++band)
        mixed.bands[band] = a.cols.bands[band].lerp(b.cols.bands[band], f);
    mixed.light = a.cols.light.lerp(b.cols.light, f);
    return mixed;
}

Image sky_img(const DayColours& cols)
{
    Pix p(PW, PH);
    // Four bands over 3.4 of them down the pane: the last shows only at its foot.
    kit::dithered_sky(p, cols.bands, PH * 3 / 3.4);
    return std::move(*p.img);
}

Image hills_img(const Color& light)
{
    auto c = [&](std::string_view hex) { return tinted(Color::hex(hex), light); };
    Pix p(PW, PH);
    for (int x = 0; x < PW; ++x) {
        const int y1 = round_int(30 + 2.5 * std::sin(0.18 * x + 1));
        p.rect(x, y1, 1, PH - y1, c("a8d890"));
        p.px(x, y1, c("c6e8a6"));
    }
    // The near hill comes second because it covers the lower part of the far one. Around x = 26
    // its top is row 35, just below the tree's trunk of rows 28 to 34, so a change to this wave
    // can leave the tree hanging.
    for (int x = 0; x < PW; ++x) {
        const int y2 = round_int(35 + 2 * std::sin(0.13 * x + 3));
        p.rect(x, y2, 1, PH - y2, c("7cc062"));
        p.px(x, y2, c("98d478"));
    }
    p.rect(26, 28, 2, 7, c("8a5a3c"));
    p.disc(27, 25, 4.5, c("4f9e47"));
    p.disc(26, 24, 2.8, c("6cbb55"));
    p.rect(5, 31, 7, 5, c("f3e7d2"));
    for (int r = 0; r < 3; ++r)
        p.rect(4 + r, 30 - r, 9 - 2 * r, 1, c("d8664e"));
    p.rect(7, 33, 2, 3, c("8a5a3c"));
    return std::move(*p.img);
}

void pane_disc(Pix& p, double cx, double cy, double r, const Color& c)
{
    const int y0 = std::max(PY0, int(std::floor(cy - r))), y1 = std::min(PY0 + PH - 1, int(std::ceil(cy + r)));
    for (int y = y0; y <= y1; ++y) {
        // q is the squared half-width of the disc on the middle line of the row. With r = 5, cy =
        // 30.5 and row 33 it is 25 - 9 = 16, so the row runs 4 pixels either side of cx before the
        // pane cuts it.
        const double q = r * r - (y + 0.5 - cy) * (y + 0.5 - cy);
        if (q < 0)
            continue;
        const int x0 = std::max(PX0, round_int(cx - std::sqrt(q))),
                  x1 = std::min(PX0 + PW, round_int(cx + std::sqrt(q)));
        p.rect(x0, y, x1 - x0, 1, c);
    }
}

}
