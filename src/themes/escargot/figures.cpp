// The strawberry as it is eaten, the winner's trophy and the butterfly of the snail race.

#include "themes/escargot/figures.h"

#include "art/numeric.h"
#include "art/sprites.h"
#include "art/timer_art.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace escargot {

namespace {

    // Fruit shape: a rounded top, widest a tenth of the way down, tapering to a point.
    double berry_half_width(double u)
    {
        // u must lie within 0 to 1, since beyond 1 the power would be taken of a negative number.
        // The half width is about 9.4 at the top, 12.4 at u 0.1 and 0 at the point.
        return 12.5 * std::pow(1 - std::pow(u, 2.2), 0.65) * std::min(1.0, 0.75 + 2.5 * u);
    }

    struct Bite {
        double x, y, r;
        // Bites add up: a stage has every bite whose number is not above its own, so stage 2 shows
        // two and stage 4 all five.
        int from; // the first stage that has it
    };

    constexpr std::array<Bite, 5> BITES = { {
        { 2, 18, 6, 1 },
        { 5, 26, 6.5, 2 },
        { 9, 15, 7, 3 },
        { 17, 24, 9.5, 4 },
        { 20, 16, 6, 4 },
    } };

}

Image berry_img(int stage)
{
    Pix p = canvas(30, 32);
    // This is the image p paints on, so single pixels and p's shapes go to the same canvas.
    Image& im = *p.img;
    const Color flesh = Color::hex("ffd6d0"), dark = Color::hex("b5202f");
    std::array<std::array<bool, 30>, 32> is_flesh {};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 30; ++x) {
            // The fruit fills rows 7 to 29; the half pixel measures from the middle of each row.
            const double u = (y + 0.5 - 7) / 23;
            if (u < 0 || u > 1)
                continue;
            const double hw = berry_half_width(u), dx = x + 0.5 - 14.5;
            if (std::abs(dx) > hw)
                continue;
            bool bitten = false, near_bite = false;
            for (const Bite& b : BITES) {
                if (stage < b.from)
                    continue;
                const double d = std::hypot(x + 0.5 - b.x, y + 0.5 - b.y);
                bitten |= d < b.r;
                // Pixels up to 1.5 px outside a bite show the pale flesh. The loop looks at all
                // bites before deciding, so a rim that falls inside another bite is still removed.
                near_bite |= d < b.r + 1.5;
            }
            if (bitten)
                continue;
            Color c = Color::hex("e8343f");
            if (near_bite) {
                c = flesh;
                is_flesh[y][x] = true;
            } else {
                if (dx < -0.45 * hw && u < 0.6)
                    c = Color::hex("ff6a6a");
                if (dx > 0.55 * hw || u > 0.82)
                    c = dark;
            }
            im.set_pixel(x, y, c);
        }
    for (int y = 10; y <= 25; y += 3)
        for (int x0 = 3; x0 <= 27; x0 += 4) {
            // y / 3 is odd for row 10 and even for row 13, so every other row of seeds is shifted
            // by 2. The largest x is 29, still on the canvas.
            const int x = x0 + ((y / 3) % 2 == 0 ? 2 : 0);
            // A seed takes two pixels, so it is left out where either one is bitten away or its
            // upper one is flesh.
            if (im.get_pixel(x, y).a <= 0 || is_flesh[y][x] || im.get_pixel(x, y + 1).a <= 0)
                continue;
            // The shade has to be read before the next line paints over this pixel.
            const bool in_shade = im.get_pixel(x, y) == dark;
            im.set_pixel(x, y, Color::hex("ffe27a"));
            im.set_pixel(x, y + 1, in_shade ? Color::hex("8a1525") : dark);
        }
    // The third bite takes away the place of this gleam, so it is only painted up to stage 2.
    if (stage <= 2) {
        p.rect(6, 11, 2, 3, Color::hex("ffd0d0"));
        p.px(6, 10, Color::white());
    }
    struct Leaf {
        double x, y, rx, ry;
    };
    static constexpr std::array<Leaf, 5> CALYX = { {
        { 5, 9, 4.2, 2 },
        { 10, 6.5, 3.6, 2.2 },
        { 19, 6.5, 3.6, 2.2 },
        { 24, 9, 4.2, 2 },
        { 14.5, 8.5, 3.5, 2.4 },
    } };
    // The leaves are painted after the bites are cut, so they stay whole at every stage.
    for (const Leaf& l : CALYX) {
        p.ellipse(l.x, l.y, l.rx, l.ry, Color::hex("5fb544"));
        p.ellipse(l.x - 0.5, l.y - 0.6, 0.6 * l.rx, 1, Color::hex("8fd66a"));
    }
    p.rect(14, 1, 2, 6, Color::hex("3f8f3a"));
    p.px(14, 1, Color::hex("5fb544"));
    p.px(15, 2, Color::hex("8fd66a"));
    // The outline comes last so that it follows the bitten edge and the leaves as well.
    Sprites::_outline(im);
    // im is a reference, so without the move the image would be copied on return.
    return std::move(im);
}

std::array<Image, BERRY_STAGES> berry_set()
{
    std::array<Image, BERRY_STAGES> out;
    for (int k = 0; k < BERRY_STAGES; ++k)
        out[k] = berry_img(k);
    return out;
}

Image trophy()
{
    const Color gold = Color::hex("ffcc33"), light = Color::hex("fff0a0"), dark = Color::hex("d9921c");
    Pix p = canvas(28, 30);
    // The handles come first, and the cup then covers the parts of the rings that reach into it.
    TimerArt::_ring(p, 5.5, 9, 2.2, 4, dark);
    TimerArt::_ring(p, 22.5, 9, 2.2, 4, dark);
    for (int y = 3; y <= 16; ++y) {
        // The square keeps the cup wide at the top and narrows it quickly below: hw is 9.5 at row
        // 3 and 3 at row 16.
        const double u = (y - 3) / 13.0, hw = 9.5 - 6.5 * u * u;
        for (int x = trunc_int(14 - hw); x <= trunc_int(14 + hw); ++x)
            p.px(x, y, x < 14 - 0.45 * hw ? light : x > 14 + 0.5 * hw ? dark : gold);
    }
    p.rect(5, 2, 19, 2, light);
    p.rect(12, 17, 4, 4, dark);
    p.rect(12, 17, 1, 4, gold);
    p.rect(8, 21, 12, 3, gold);
    p.rect(8, 21, 12, 1, light);
    p.rect(6, 24, 16, 5, Color::hex("8a5a34"));
    p.rect(6, 24, 16, 1, Color::hex("b07a48"));
    Sprites::_outline(*p.img);
    // The star and the strip on the plinth follow the outline pass, so they get no outline of
    // their own.
    p.blit(*Sprites::get_img("star"), 11, 6);
    p.rect(11, 26, 6, 1, gold);
    return std::move(*p.img);
}

Image butterfly_img(bool open)
{
    const Color upper = Color::hex("ffb0d0"), lower = Color::hex("f07aa8");
    Pix p = canvas(15, 12);
    if (open) {
        p.ellipse(4, 4, 3.6, 3.2, upper);
        p.ellipse(11, 4, 3.6, 3.2, upper);
        p.ellipse(4.5, 8.5, 2.6, 2.2, lower);
        p.ellipse(10.5, 8.5, 2.6, 2.2, lower);
        p.px(3, 3, Color::hex("fff6c8"));
        p.px(11, 3, Color::hex("fff6c8"));
    } else {
        // The closed wings are narrower but keep the same canvas and body column, so the two
        // frames can alternate without the body jumping.
        p.ellipse(5.5, 4, 1.8, 3.4, upper);
        p.ellipse(9.5, 4, 1.8, 3.4, upper);
        p.ellipse(6, 8, 1.5, 2, lower);
        p.ellipse(9, 8, 1.5, 2, lower);
    }
    p.rect(7, 2, 1, 8, Color::hex("4a3a55"));
    Sprites::_outline(*p.img);
    // The body turns to ink and the feelers are added only after the outline pass, so no outline
    // runs round the feelers and they stay single pixels.
    p.rect(7, 2, 1, 8, INK);
    p.px(6, 0, INK);
    p.px(8, 0, INK);
    return std::move(*p.img);
}

}
