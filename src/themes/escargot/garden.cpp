// The still garden of the snail race, painted once per layer build, in two versions: with the
// sandy path dry, and with the whole band wet and slimy for the trail to uncover.

#include "themes/escargot/escargot.h"
#include "themes/kit/leafy_scenery.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace escargot {

namespace {

    constexpr int BAND_TOP = 24; // no path above this row: the hedge's shadow lies there

    // Dither threshold for one pixel. Callers subtract 0.5 from it or compare it with fractions,
    // so blends between colours keep a fixed pattern instead of flickering noise.
    double bayer(int x, int y)
    {
        return TimerArt::_bayer(x, y);
    }

    bool chance(Rng& rng, double p)
    {
        return rng.unit() < p;
    }

    void paint_sky(Image& im)
    {
        static constexpr std::array<Color, 3> SKY
            = { Color::hex("9ad8f0"), Color::hex("b6e4f5"), Color::hex("cdeefa") };
        // Row 13 lies below the lowest top the hedge can have, so no gap opens between the two.
        for (int y = 0; y <= 13; ++y)
            for (int x = 0; x < 144; ++x) {
                // v runs from 0 at the top to about 2.2 at row 13, and the dither moves it by up
                // to 0.45 either way, so row 6 (v = 1) mixes the first two colours. On row 0 a low
                // threshold gives a floor of -1, which the clamp brings back into the table.
                const double v = y / 12.0 * 2 + (bayer(x, y) - 0.5) * 0.9;
                im.set_pixel(x, y, SKY[std::clamp(int(std::floor(v)), 0, 2)]);
            }
    }

    // The hedge along the top, its wavy top row per column, then speckles and blossoms.
    std::array<int, 144> paint_hedge(Image& im, Rng& rng)
    {
        std::array<int, 144> top {};
        for (int x = 0; x < 144; ++x) {
            // The two sines move the top by at most 3.4 px around row 9, so it stays within rows 6
            // to 12. The sky's last row and the first row for speckles and blossoms rest on that
            // range; a larger swing would leave some of them hanging in the air.
            top[x] = round_int(9 + 1.6 * std::sin(0.33 * x) + 1.8 * std::sin(0.11 * x + 1));
            for (int y = top[x]; y <= 20; ++y) {
                const double b = bayer(x, y);
                const char* c = "63b252";
                if (y == top[x])
                    c = "3d7f3c";
                else if (y < top[x] + 3 && b < 0.6)
                    c = "86cc6a";
                else if (y > 17 || (y > 14 && b < 0.4))
                    c = "4f9a45";
                im.set_pixel(x, y, Color::hex(c));
            }
        }
        for (int i = 0; i < 60; ++i) {
            const int x = rng.integer(0, 143), y = rng.integer(12, 18);
            im.set_pixel(x, y, Color::hex(chance(rng, 0.6) ? "86cc6a" : "4f9a45"));
        }
        // One blossom per 16 px slot, shifted by up to 3 px, so neighbours start at least 10 px
        // apart. The last one starts at column 137 at most and fits the image.
        for (int i = 0; i < 9; ++i) {
            const int x = 6 + 16 * i + rng.integer(-3, 3), y = rng.integer(12, 16);
            im.fill_rect({ x, y, 2, 2 }, Color::hex(i % 2 == 0 ? "ffffff" : "ffb3c8"));
            im.set_pixel(x + 1, y + 1, Color::hex("f2c94c"));
        }
        return top;
    }

    void paint_grass(Pix& p, const std::array<int, 144>& hedge_top, Rng& rng)
    {
        Image& im = *p.img;
        for (int y = 15; y < 144; ++y)
            for (int x = 0; x < 144; ++x) {
                // The hedge is already painted and must not be overwritten. Its bottom row is 20,
                // so the lawn shows from row 21 on.
                if (y >= hedge_top[x] && y <= 20)
                    continue;
                // The colour changes are centred on v = 0.5 and v = 1.25, which is row 50 and
                // about row 102. The dither of 0.25 either way spreads each change over some 17
                // rows up and down.
                const double v = (y - 15) / 70.0 + (bayer(x, y) - 0.5) * 0.5;
                im.set_pixel(x, y, Color::hex(v < 0.5 ? "a6da78" : v < 1.25 ? "8fce62" : "7dc455"));
            }
        const Color shadow = { 0.15f, 0.35f, 0.1f, 0.25f };
        for (int y = 21; y <= 23; ++y)
            for (int x = 0; x < 144; ++x)
                if (bayer(x, y) < 0.55 - 0.18 * (y - 21))
                    p.px(x, y, shadow);
        for (int i = 0; i < 420; ++i) {
            // Starting at row 20 keeps the lighter tip at y - 1 inside the image. Blades and
            // flowers may land where the path goes, as the path is laid over them later.
            const int x = rng.integer(0, 143), y = rng.integer(20, 143);
            const bool low = y > 60;
            im.set_pixel(x, y, Color::hex(low ? "6bb347" : "86c85e"));
            if (chance(rng, 0.5))
                im.set_pixel(x, y - 1, Color::hex(low ? "b4e488" : "bde79a"));
        }
        static constexpr std::array<Color, 4> PETALS
            = { Color::hex("ffffff"), Color::hex("ffe066"), Color::hex("f7a1c4"), Color::hex("b7a6ff") };
        for (int i = 0; i < 26; ++i) {
            const int x = rng.integer(2, 140), y = rng.integer(22, 141);
            kit::flower(p, x, y, PETALS[i % 4], 0, Color::hex(i % 4 == 0 ? "f2a93b" : "fff6c8"));
        }
    }

    Color dry_sand(const PathInfo& q, double b)
    {
        // Shading follows the vertical offset, not the distance, so light seems to come from above
        // on every piece. Where a U-turn runs straight down, down is near 0 and even its rim keeps
        // the plain sand colour.
        const double down = q.down();
        Color c = Color::hex("f6e1ad");
        if (down < -5)
            c = Color::hex("fff0c8");
        else if (down > 4.5 || (down > 3.5 && b < 0.5))
            c = Color::hex("e6c98e");
        if (q.d > 5.5 && down > 0)
            c = Color::hex("cfa86a");
        return c;
    }

    // The wet band with the slime streak along its middle, glossy on its upper side.
    Color wet_sand(const PathInfo& q, double b)
    {
        const double down = q.down();
        const Color sand = Color::hex("c9a470"), deep = Color::hex("b08a58");
        Color c = sand;
        if (down < -5)
            c = sand.lightened(0.08f);
        else if (down > 4)
            c = deep;
        if (q.d > 5.5 && down > 0)
            c = deep.darkened(0.08f);
        // On a straight, a is a whole number, and adding 0.5 centres the streak between two rows:
        // a from -2 to 1 is solid, while -3 and 2 are dithered. The rows -2 and -1 then get the
        // gloss and row 2 the shade.
        const double k = std::abs(q.a + 0.5);
        if (k < 2.2 || (k < 3.2 && b < 0.5)) {
            c = Color::hex("c9d9f2");
            if (down > -2.2 && down < -0.6)
                c = Color::hex("f4f8ff");
            else if (down > 1.4)
                c = Color::hex("a9b9e0");
        }
        return c;
    }

    Garden path_layers()
    {
        Garden g { Image(144, 144), Image(144, 144) };
        // A generator of its own with a constant seed: the path looks the same in every build and
        // takes no draws from the caller's sequence.
        Rng rng(7);
        for (int y = BAND_TOP; y < 144; ++y)
            for (int x = 0; x < 144; ++x) {
                const PathInfo q = path_info(x, y);
                // Pixels that belong to no piece keep the default d of 99 and drop out here too.
                if (q.d >= HW + 1)
                    continue;
                // The border goes on the dry layer alone; the last loop copies it to the wet one.
                if (q.d >= HW) {
                    g.dry.set_pixel(x, y, Color::hex("7a5631")); // the border
                    continue;
                }
                g.dry.set_pixel(x, y, dry_sand(q, bayer(x, y)));
                g.wet.set_pixel(x, y, wet_sand(q, bayer(x, y)));
            }
        for (int i = 0; i < 70; ++i) {
            const int x = rng.integer(0, 142), y = rng.integer(30, 142);
            // Staying within 4.5 of the centre line leaves room for the extra pixels at x + 1 and
            // y - 1 before the band's side at 6.5. The chance below is drawn for kept grains only,
            // so changing this limit also shifts every later draw.
            if (path_info(x, y).d > 4.5)
                continue;
            g.dry.set_pixel(x, y, Color::hex("d4b47c"));
            g.dry.set_pixel(x + 1, y, Color::hex("e0c38f"));
            if (chance(rng, 0.5))
                g.dry.set_pixel(x, y - 1, Color::hex("fff0c8"));
        }
        for (int i = 0; i < 160; ++i) {
            const int x = rng.integer(0, 143), y = rng.integer(28, 143);
            // On a straight this takes the last sand row (d = 6) and the border (d = 7). The tufts
            // go on both layers, so they stay when the trail passes.
            if (std::abs(path_info(x, y).d - HW) < 0.6) {
                g.dry.set_pixel(x, y, Color::hex("5aa83a"));
                g.wet.set_pixel(x, y, Color::hex("5aa83a"));
            }
        }
        // Where the wet band has nothing, the trail shows the dry border.
        for (int y = 0; y < 144; ++y)
            for (int x = 0; x < 144; ++x)
                if (g.wet.pixel_unchecked(x, y)[3] == 0 && g.dry.pixel_unchecked(x, y)[3] > 0)
                    std::copy_n(g.dry.pixel_unchecked(x, y), 4, g.wet.pixel_unchecked(x, y));
        return g;
    }

}

Garden paint_garden(Rng& rng)
{
    Pix p;
    Image& im = *p.img;
    paint_sky(im);
    // The hedge must come before the grass: grass needs its top row, and both draw from rng in
    // turn, so swapping them changes the whole picture.
    const std::array<int, 144> hedge_top = paint_hedge(im, rng);
    paint_grass(p, hedge_top, rng);
    const Garden layers = path_layers();
    p.blit(layers.dry, 0, 0);
    paint_mushrooms(p, 4, 50);
    paint_daisy_clump(p, 132, 90);
    paint_daisy_clump(p, 60, 98);
    paint_stones(p);
    paint_berry_plant(p);
    // On the wet band the slime covers the two stones that lie on the U-turns.
    Pix wet(std::make_shared<Image>(im));
    // Away from the band and its border the two pictures stay identical, which lets slime() copy
    // whole rectangles without seams.
    wet.blit(layers.wet, 0, 0);
    const Image flower_pot = pot();
    // The pot goes last and on both pictures, since the path starts inside it and would otherwise
    // run over its front.
    p.blit(flower_pot, -1, 24);
    wet.blit(flower_pot, -1, 24);
    return { std::move(im), std::move(*wet.img) };
}

std::vector<std::array<int, 2>> tuft_spots()
{
    static constexpr std::array<std::array<int, 2>, 18> CANDIDATES = { {
        { 4, 141 },
        { 30, 140 },
        { 52, 142 },
        { 78, 141 },
        { 92, 140 },
        { 118, 141 },
        { 140, 140 },
        { 40, 64 },
        { 72, 62 },
        { 98, 64 },
        { 124, 60 },
        { 20, 102 },
        { 84, 104 },
        { 108, 104 },
        { 60, 26 },
        { 100, 27 },
        { 24, 28 },
        { 136, 27 },
    } };
    std::vector<std::array<int, 2>> out;
    // A spot needs 3 px of grass between it and the band's edge at 6.5, so moving the path drops
    // spots by itself. For example (20, 102) lies 10.04 from the centre line and stays, while
    // (124, 60) at 9.45 is left out.
    for (const auto& c : CANDIDATES)
        if (path_info(c[0], c[1]).d >= 9.5)
            out.push_back(c);
    return out;
}

}
