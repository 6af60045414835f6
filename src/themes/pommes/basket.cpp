// The wicker basket the apples are piled in, with its accent band and bow, and the apple pie
// of the finale on its gingham cloth.

#include "art/sprites.h"
#include "themes/pommes/pommes.h"

#include <algorithm>
#include <cmath>

namespace pommes {

namespace {

    // The letters are resolved by the palette in basket_front: a is the accent, L its lighter and
    // d its darker tone. The dots have no entry there.
    constexpr std::string_view BOW[] = {
        "aa.....aa",
        "aLa...aLa",
        "aLLadaLLa",
        "aaadLdaaa",
        ".aadddaa.",
        "..d...d..",
        ".d.....d.",
    };

    Image basket_back()
    {
        Pix p(40, 46);
        std::array<Vec2, 41> handle;
        for (int i = 0; i <= 40; ++i) {
            const double a = PI * i / 40;
            handle[i] = { 20 - 15 * std::cos(a), 25 - 22 * std::sin(a) };
        }
        // The ink for the whole arc goes down before the wood. In a single loop the 4 px ink
        // square of one point would cover the wood of the point before it.
        for (Vec2 h : handle)
            p.rect(trunc_int(h.x) - 1, trunc_int(h.y) - 1, 4, 4, INK);
        for (Vec2 h : handle) {
            p.rect(trunc_int(h.x), trunc_int(h.y), 2, 2, Color::hex("b9834c"));
            p.px(trunc_int(h.x), trunc_int(h.y), Color::hex("dcaa6a"));
        }
        p.ellipse(20, 25, 17, 4, INK);
        p.ellipse(20, 25, 16, 3, Color::hex("6e4526"));
        // The image is reached through p, so returning it without std::move would copy the pixels.
        return std::move(*p.img);
    }

    Image basket_front(const Color& accent, ArtTheme& theme)
    {
        Pix p(40, 46);
        for (int y = 26; y <= 43; ++y) {
            const double f = (y - 26) / 18.0;
            // The sides taper slowly, and the sixth power rounds the bottom corners: half-width 17
            // at row 26, about 15.2 at row 35 and about 11.6 at row 43.
            const double hw = 17 - 3.5 * f - 3 * std::pow(f, 6);
            const int x0 = round_int(20 - hw), x1 = round_int(20 + hw);
            const int band = (y - 26) / 3;
            for (int x = x0; x < x1; ++x) {
                // The weave shifts by 2 px in alternate bands of three rows. Column 20 is light in
                // band 0, as 20 % 4 = 0, and dark in band 1, as 22 % 4 = 2.
                Color c = (x + 2 * (band % 2)) % 4 < 2 ? Color::hex("d39b5a") : Color::hex("b27741");
                if ((y - 26) % 3 == 2)
                    c = Color::hex("94602f");
                if (x < x0 + 3)
                    c = c.lightened(0.15f);
                else if (x >= x1 - 4)
                    c = c.darkened(0.2f);
                p.px(x, y, c);
            }
        }
        p.ellipse(20, 26, 18.5, 3, Color::hex("e0ac6c"));
        for (int x = 2; x <= 37; ++x) {
            const bool even = x % 4 < 2;
            p.px(x, 26, even ? Color::hex("f0c486") : Color::hex("c48a4e"));
            p.px(x, 27, even ? Color::hex("b27741") : Color::hex("d39b5a"));
        }
        // Columns 4 to 35 match the body at row 33, where the half-width is about 15.6, so a
        // change to the taper needs a matching change here.
        p.rect(4, 33, 32, 3, accent);
        p.rect(4, 33, 32, 1, accent.lightened(0.3f));
        p.rect(4, 35, 32, 1, accent.darkened(0.25f));
        Sprites::_outline(*p.img);
        const Palette bow_pal = { { 'a', accent }, { 'L', accent.lightened(0.35f) }, { 'd', accent.darkened(0.3f) } };
        // The bow follows the outline pass, which therefore traces the basket alone. The key
        // carries the accent because the palette depends on it.
        p.blit(*theme.sprite("bow|" + accent.to_hex8(), BOW, bow_pal), 25, 30);
        return std::move(*p.img);
    }

}

Basket basket(const Color& accent, ArtTheme& theme)
{
    return { basket_back(), basket_front(accent, theme) };
}

Image pie(const Color& apple)
{
    Pix p(44, 26);
    for (int y = 12; y <= 25; ++y) {
        // Widest at row 19, where w = 27 overshoots the image and the loop bounds clip it to 44
        // columns; at row 12 it is about 8.6.
        const double w = 21 * (1 - std::abs(y - 19) / 8.0) + 6;
        for (int x = std::max(0, trunc_int(22 - w)); x < std::min(44, trunc_int(22 + w)); ++x) {
            // Counts the stripes crossing at this pixel: two give the strong red, one the pale red
            // and none white.
            const int checks = (x / 3) % 2 + (y / 2) % 2;
            p.px(x, y, checks == 2 ? Color::hex("e8433f") : checks == 1 ? Color::hex("f59a92") : Color::white());
        }
    }
    p.ellipse(22, 17, 15.5, 5, Color::hex("c9d6e6"));
    p.ellipse(22, 16.5, 14, 4, Color::white());
    p.ellipse(22, 12, 13, 6.5, Color::hex("b8732c"));
    p.ellipse(22, 11, 12.5, 6, Color::hex("e09a45"));
    p.ellipse(22, 10, 11.5, 5, Color::hex("f2bd62"));
    p.ellipse(22, 10, 9, 3.6, apple.darkened(0.15f));
    p.ellipse(21, 9.5, 6, 2, apple);
    static constexpr Color LATTICE = Color::hex("f7d27e");
    for (int x = 14; x <= 30; x += 4)
        p.rect(x, 6, 2, 8, LATTICE);
    for (int y : { 7, 10, 13 })
        p.rect(12, y, 20, 1, LATTICE);
    for (int i = 0; i <= 12; ++i) {
        const double a = PI * i / 12;
        p.px(trunc_int(22 - 11.5 * std::cos(a)), trunc_int(10 - 4.8 * std::sin(a)), Color::hex("ffe0a0"));
    }
    p.rect(9, 14, 26, 1, Color::hex("c27a2c"));
    p.rect(10, 15, 24, 1, Color::hex("a8641f"));
    Sprites::_outline(*p.img);
    return std::move(*p.img);
}

Vec2 pile(int i)
{
    // Four rows from the bottom: 4, 3, 3 and 2 places, 7 px apart.
    struct Row {
        int count, dy;
    };
    static constexpr std::array<Row, 4> ROWS = { { { 4, 1 }, { 3, 6 }, { 3, 11 }, { 2, 15 } } };
    // Takes each row's count off i until it fits: i = 5 leaves 1 after the row of four, the middle
    // of the next row, at (BX, BR - 6). From i = 12 on, the apples share the point after the loop.
    for (const Row& r : ROWS) {
        if (i < r.count)
            return { BX + 7 * (i - (r.count - 1) / 2.0), double(BR - r.dy) };
        i -= r.count;
    }
    return { double(BX), double(BR - 15) };
}

}
