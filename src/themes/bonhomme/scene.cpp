// The winter field behind the snowman, painted once per stage of thaw, and the images the theme
// lays over it: the sun, the cloud, the ghost of the full snowman, the hat and the carrot.

#include "art/rng.h"
#include "themes/bonhomme/bonhomme.h"
#include "themes/kit/dither_masks.h"
#include "themes/kit/humps.h"
#include "themes/kit/stepped_sky.h"
#include "themes/kit/sun_rays.h"

#include <cmath>
#include <string>

namespace bonhomme {

namespace {

    constexpr std::array<Color, 4> SKY_A
        = { Color::hex("a7bad6"), Color::hex("b9c9de"), Color::hex("ccd9ea"), Color::hex("dfe8f3") };
    constexpr std::array<Color, 4> SKY_B
        = { Color::hex("58ace8"), Color::hex("7bc0ef"), Color::hex("a2d5f3"), Color::hex("cae8f6") };

    constexpr std::array<kit::Hump, 4> FAR_HILLS
        = { { { -6, 104, 40, 16 }, { 40, 104, 36, 12 }, { 86, 106, 44, 17 }, { 140, 104, 34, 13 } } };

    constexpr std::array<std::string_view, 10> HAT_ROWS = {
        "...haaaaaaaaaaA...",
        "...haaaaaaaaaaA...",
        "...haaaaaaaaaaA...",
        "...haaaaaaaaaaA...",
        "...haaaaaaaaaaA...",
        "...bbbbbbbbbbbB...",
        "...bbbbbbbbbbbB...",
        "...haaaaaaaaaaA...",
        "hhhaaaaaaaaaaaaaAA",
        ".AAAAAAAAAAAAAAAA.",
    };

    constexpr std::array<std::string_view, 4> CARROT_ROWS = {
        "oOoooo....",
        "ooooOooooo",
        "oooooooOo.",
        "ooOoo.....",
    };

    void sky(Image& im, double melt)
    {
        std::array<Color, 4> bands;
        for (int i = 0; i < 4; ++i)
            bands[i] = SKY_A[i].lerp(SKY_B[i], float(melt));
        kit::stepped_sky(im, bands, 32, 100);
    }

    void rainbow(Pix& p)
    {
        constexpr std::array<Color, 6> BANDS = { Color::hex("ef5350"), Color::hex("ff9e40"), Color::hex("ffe066"),
            Color::hex("7ed957"), Color::hex("4fc3f7"), Color::hex("a78bfa") };
        for (int y = 0; y <= 103; ++y)
            for (int x = 0; x < S; ++x) {
                double d = std::hypot(x + 0.5 - 76, y + 0.5 - 112);
                if (d > 74)
                    continue;
                int k = int((74 - d) / 2);
                if (k < 6)
                    p.px(x, y, BANDS[k].with_alpha(0.75f));
            }
    }

    void far_hills(Pix& p)
    {
        kit::paint_hills(p, FAR_HILLS,
            { .fill = Color::hex("dde8f5"),
                .top = Color::hex("b9cbe4"),
                .under_top = Color::white(),
                .shade = Color::hex("cddcef"),
                .shade_from = 4,
                .shade_to = 11,
                .span = 9 });
    }

    // A pine of three tiers with `caps` white rows at the tip of each tier.
    void pine(Pix& p, int x, int base, int h, int caps)
    {
        p.rect(x - 2, base - 5, 5, 6, INK);
        p.rect(x - 1, base - 5, 3, 5, Color::hex("7a4f30"));
        const int th = int(0.42 * h);
        for (int tier = 0; tier < 3; ++tier) {
            const int top = base - 4 - h + int(0.28 * tier * h);
            const double w = 3 + 0.13 * (tier + 1) * h;
            auto half = [&](int r) { return round_int(1 + r * w / th); };
            for (int r = 0; r <= th; ++r)
                p.rect(x - half(r) - 1, top + r, 2 * half(r) + 3, 1, INK);
            for (int r = 0; r < th; ++r) {
                const int y = top + r + 1, hw = half(r);
                p.rect(x - hw, y, 2 * hw + 1, 1, Color::hex("3f8a5a"));
                p.rect(x + 1, y, hw, 1, Color::hex("2e6e4c"));
                if (r < caps)
                    p.rect(x - hw, y, 2 * hw + 1, 1, Color::white());
                else if (r == caps)
                    p.rect(x - hw, y, 2 * hw + 1, 1, SNOW_S);
                if (caps > 0 && r == th - 1)
                    for (int k = -hw; k <= hw; k += 2)
                        p.px(x + k, y, SNOW);
            }
        }
    }

    void snow_ground(Pix& p)
    {
        for (int x = 0; x < S; ++x) {
            int y = 102 + round_int(1.5 * std::sin(0.05 * x + 0.6));
            p.rect(x, y, 1, S - y, SNOW);
            p.px(x, y, SNOW_D);
            for (int yy = y + 1; yy <= y + 6; ++yy)
                if (kit::dither_lit(x, yy, 1 - (yy - y - 1) / 6.0))
                    p.px(x, yy, SNOW_S);
        }
        struct Mound {
            double cx, cy, rx, ry;
        };
        for (Mound m : { Mound { 16, 132, 12, 4 }, Mound { 112, 138, 16, 5 }, Mound { 96, 118, 9, 3 } }) {
            p.ellipse(m.cx, m.cy + 1, m.rx + 1, m.ry + 1, SNOW_D);
            p.ellipse(m.cx, m.cy, m.rx, m.ry, SNOW);
            p.ellipse(m.cx + 2, m.cy + 1.5, m.rx - 3, m.ry - 1.5, SNOW_S);
            p.ellipse(m.cx - 2, m.cy - 1, m.rx - 4, m.ry - 2, Color::white());
        }
        Rng rng(4);
        for (int i = 0; i < 40; ++i) {
            int x = rng.integer(0, 143);
            int y = rng.integer(108, 143);
            p.px(x, y, i % 3 == 0 ? Color::hex("c7dbf5") : SNOW_S);
        }
    }

    // Grass coming through the thawing snow, each patch from its own melt on.
    void grass(Pix& p, double melt, bool finished)
    {
        struct Patch {
            double cx, cy, r, threshold;
        };
        constexpr std::array<Color, 3> FLOWERS = { Color::hex("ffd84a"), Color::hex("f58fb0"), Color::hex("ffffff") };
        for (Patch g : { Patch { 14, 116, 7, 0.35 }, Patch { 104, 128, 9, 0.55 }, Patch { 28, 138, 10, 0.75 },
                 Patch { 88, 110, 6, 0.9 }, Patch { 130, 118, 7, 1.0 }, Patch { 6, 126, 6, 0.85 } }) {
            const double growth = finished ? 1.2 : clamp01((melt - g.threshold + 0.35) / 0.35);
            if (growth <= 0)
                continue;
            const double rx = g.r * growth, ry = std::max(0.32 * rx, 1.0);
            p.ellipse(g.cx, g.cy + 1, rx + 1, ry + 1, Color::hex("c9d8ea"));
            p.ellipse(g.cx, g.cy, rx, ry, Color::hex("74a84c"));
            if (ry > 1)
                p.ellipse(g.cx - 1, g.cy - 0.5, rx - 2, ry - 1, Color::hex("8fc35a"));
            const int cx = int(g.cx), cy = int(g.cy);
            if (growth > 0.6) {
                p.px(cx - 2, cy - 1, Color::hex("5f9440"));
                p.px(cx + 2, cy, Color::hex("5f9440"));
            }
            if (finished) {
                p.px(cx - 3, cy - 1, FLOWERS[cx % 3]);
                p.px(cx + 3, cy, FLOWERS[(cx + 1) % 3]);
            }
        }
    }

    void thermo_board(Pix& p)
    {
        p.rect(123, 36, 17, 88, INK);
        p.rect(124, 37, 15, 86, Color::hex("c98c55"));
        p.rect(124, 37, 2, 86, Color::hex("e0a86c"));
        p.rect(137, 37, 2, 86, Color::hex("a8703f"));
        p.rect(122, 35, 19, 3, INK);
        p.rect(123, 35, 17, 2, Color::white());
        const Color warm = Color::hex("ffcf3a");
        p.disc(131.5, 42.5, 2.6, warm);
        for (auto [x, y] : { std::pair { 131, 38 }, { 131, 46 }, { 127, 42 }, { 135, 42 } })
            p.px(x, y, warm);
        p.rect(128, 46, 7, 66, INK);
        p.rect(129, 47, 5, 65, Color::hex("eef6ff"));
        p.disc(131.5, 114.5, 5.6, INK);
        p.disc(131.5, 114.5, 4.6, Color::hex("e8433f"));
        p.px(130, 112, Color::hex("ff9a8a"));
        p.rect(130, 47, 3, 65, Color::hex("d6e6f6"));
        p.rect(125, 118, 3, 1, Color::white());
        p.rect(126, 117, 1, 3, Color::white());
    }

}

std::vector<uint8_t> scene(double melt, bool finished)
{
    Pix p(S, S);
    sky(*p.img, melt);
    if (finished)
        rainbow(p);
    far_hills(p);
    const int caps = finished ? 0 : 3 - round_int(2 * melt);
    pine(p, 12, 104, 34, caps);
    pine(p, 28, 106, 24, caps);
    pine(p, 104, 104, 30, caps);
    pine(p, 116, 108, 20, caps);
    snow_ground(p);
    grass(p, melt, finished);
    thermo_board(p);
    return std::move(p.img->data());
}

Image cloud_img()
{
    Pix p(54, 30);
    struct Blob {
        double x, y, r;
    };
    constexpr std::array<Blob, 7> BLOBS = { { { 11, 18, 8 }, { 22, 11, 10 }, { 34, 10, 8.5 }, { 43, 17, 7.5 },
        { 30, 19, 9 }, { 5, 22, 4.5 }, { 48, 22, 4.5 } } };
    for (Blob b : BLOBS)
        p.disc(b.x, b.y + 1.5, b.r, Color::hex("cddaeb"));
    for (Blob b : BLOBS)
        p.disc(b.x - 0.5, b.y, b.r - 0.5, Color::hex("f6f9fd"));
    p.disc(19, 8, 4, Color::white());
    p.disc(32, 7.5, 3, Color::white());
    p.disc(9, 15.5, 2.5, Color::white());
    p.img->fill_rect({ 0, 27, 54, 3 }, Color::transparent()); // a flat underside
    Sprites::_outline(*p.img);
    return std::move(*p.img);
}

Image sun_img(bool happy)
{
    Pix p(37, 37);
    const double c = 18.5;
    kit::sun_rays(p, { c, c }, { .from = 13, .long_to = 17, .short_to = 15, .disc = 1.5, .tip_disc = 1 }, 0,
        Color::hex("ffbf3a"));
    p.disc(c, c, 10.4, Color::hex("f5ae2c"));
    p.disc(c - 0.7, c - 0.7, 9.5, Color::hex("ffd94a"));
    p.disc(c - 4, c - 4, 2, Color::hex("fff3a8"));
    const int ey = 16;
    for (int ex : { 14, 21 }) {
        if (happy) {
            p.px(ex - 1, ey + 1, INK);
            p.px(ex, ey, INK);
            p.px(ex + 1, ey + 1, INK);
        } else {
            p.rect(ex - 1, ey - 1, 2, 3, INK);
            p.px(ex - 1, ey - 1, Color::white());
        }
    }
    p.rect(11, 19, 2, 1, Color::hex("ff8f78"));
    p.rect(23, 19, 2, 1, Color::hex("ff8f78"));
    p.px(15, 20, INK);
    p.rect(16, 21, 4, 1, INK);
    p.px(20, 20, INK);
    if (happy)
        p.rect(16, 20, 4, 1, Color::hex("d84a4a"));
    Sprites::_outline(*p.img);
    return std::move(*p.img);
}

Image ghost_img()
{
    struct Round {
        double cx, cy, r;
    };
    constexpr std::array<Round, 3> BALLS = { { { 60, 103, RB }, { 60, 70.3, RM }, { 60, 47.6, RH } } };
    auto inside = [&](int x, int y) {
        for (Round b : BALLS)
            if (std::hypot(x + 0.5 - b.cx, y + 0.5 - b.cy) < b.r)
                return true;
        return false;
    };
    Image im(S, S);
    for (int y = 35; y <= 124; ++y)
        for (int x = 37; x <= 83; ++x)
            if (inside(x, y) && (x + y) % 3 != 0
                && !(inside(x - 1, y) && inside(x + 1, y) && inside(x, y - 1) && inside(x, y + 1)))
                im.set_pixel(x, y, Color::hex("7890c6"));
    return im;
}

HatSprites hats(ArtTheme& theme, const Color& accent)
{
    const Palette pal = { { 'h', accent.lightened(0.3f) }, { 'a', accent }, { 'A', accent.darkened(0.25f) },
        { 'b', accent.darkened(0.5f) }, { 'B', accent.darkened(0.6f) } };
    // Sheared to the right: the higher a row, the further it leans.
    std::array<std::string, HAT_ROWS.size()> tilted;
    std::array<std::string_view, HAT_ROWS.size()> tilted_rows;
    for (int i = 0; i < int(HAT_ROWS.size()); ++i) {
        tilted[i] = std::string((9 - i) / 4, '.') + std::string(HAT_ROWS[i]);
        tilted[i].resize(21, '.');
        tilted_rows[i] = tilted[i];
    }
    const std::string key = "hat|" + accent.to_hex8();
    return { theme.sprite(key, HAT_ROWS, pal), theme.sprite(key + "|tilt", tilted_rows, pal) };
}

std::shared_ptr<const Image> carrot(ArtTheme& theme)
{
    return theme.sprite("carrot", CARROT_ROWS, { { 'o', "f28a2a" }, { 'O', "c8601a" } });
}

}
