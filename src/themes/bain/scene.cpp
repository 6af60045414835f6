// The bathroom: tiled wall and window, the shelf and the towel rail, the floor with the bath mat
// in the accent colour, and the white claw-foot tub with its faucet.

#include "themes/bain/bain.h"

#include <cmath>

namespace bain {

namespace {

    constexpr int S = TimerArt::S;
    const Color WHITE = Color::white();
    const Color SNOW = Color::hex("fbfbff");
    const Color SILVER = Color::hex("d9dfee");
    const Color ENAMEL_SHADE = Color::hex("cdd8e6");
    const Color TUB_WHITE = Color::hex("fbfcff");
    const Color TUB_GREY = Color::hex("dfe7f1");
    const Color TUB_DARK = Color::hex("c3cfdd");
    const Color TUB_EDGE = Color::hex("8a9bb3");

    double dither(int x, int y)
    {
        return TimerArt::_bayer(x, y);
    }

    void wall(Pix& p)
    {
        for (int y = 0; y < FLOOR_Y; ++y)
            for (int x = 0; x < S; ++x) {
                const int tx = x % 12, ty = (y + 4) % 12;
                if (tx == 11 || ty == 11) {
                    p.px(x, y, Color::hex("9fd0c0"));
                    continue;
                }
                Color c = Color::hex("cdeee3");
                if (tx == 0 || ty == 0)
                    c = Color::hex("e4f8f0");
                else if (tx == 10 || ty == 10)
                    c = Color::hex("b5e2d4");
                if (std::hypot(x - 72.0, y - 18.0) / 95 > 0.55 + 0.35 * dither(x, y))
                    c = c.darkened(0.05f);
                p.px(x, y, c);
            }
        for (int y = 38; y <= 41; ++y)
            for (int x = 0; x < S; ++x)
                p.px(x, y, Color::hex((x / 4 + y / 2) % 2 == 0 ? "7cc4e4" : "a9dcf0"));
        p.rect(0, 37, S, 1, Color::hex("5aa8cc"));
        p.rect(0, 42, S, 1, Color::hex("5aa8cc"));
    }

    void cloud(Pix& p, double cx, double cy, double s)
    {
        p.ellipse(cx, cy, 8 * s, 3 * s, WHITE);
        p.disc(cx - 2 * s, cy - 2 * s, 3.5 * s, WHITE);
        p.disc(cx + 3 * s, cy - 1.5 * s, 3 * s, WHITE);
        p.rect(trunc_int(cx - 6 * s), trunc_int(cy + 2 * s), trunc_int(12 * s), 1, Color::hex("d8eef8"));
    }

    void window(Pix& p)
    {
        TimerArt::_round_rect(p, 49, 2, 46, 32, 4, INK);
        TimerArt::_round_rect(p, 50, 3, 44, 30, 3, SNOW);
        for (int y = 6; y <= 29; ++y)
            for (int x = 53; x <= 90; ++x) {
                const double v = 2.4 * (y - 3) / 30 + 0.8 * (dither(x, y) - 0.5);
                p.px(x, y, Color::hex(v < 0.8 ? "7cc8f0" : v < 1.6 ? "9ad8f5" : "bfe8f8"));
            }
        p.disc(84, 12, 4, Color::hex("ffe066"));
        p.disc(83.5, 11.5, 2.5, Color::hex("fff3b0"));
        cloud(p, 64, 16, 1);
        cloud(p, 81, 24, 0.7);
        p.rect(71, 5, 3, 26, SNOW);
        p.rect(52, 17, 40, 3, SNOW);
        p.rect(73, 5, 1, 26, SILVER);
        p.rect(52, 19, 40, 1, SILVER);
        for (int i = 0; i < 4; ++i) {
            p.px(56 + i, 11 - i, WHITE.with_alpha(0.8f));
            p.px(78 + i, 27 - i, WHITE.with_alpha(0.6f));
        }
        p.rect(46, 33, 52, 4, INK);
        p.rect(47, 33, 50, 2, SNOW);
        p.rect(47, 35, 50, 1, SILVER);
        // The potted plant on the sill.
        p.rect(54, 27, 9, 7, INK);
        p.rect(55, 28, 7, 5, Color::hex("e07b45"));
        p.rect(55, 28, 7, 1, Color::hex("f4a26a"));
        p.rect(56, 20, 5, 8, INK);
        p.rect(57, 21, 3, 7, Color::hex("5fb544"));
        p.px(57, 22, Color::hex("8fd66a"));
        p.px(58, 20, Color::hex("ff8fa8"));
    }

    // A rectangle with two-column edges of its own colours on the left and the right.
    void edged(Pix& p, int x, int y, int w, int h, const Color& body, const Color& left, const Color& right)
    {
        p.rect(x, y, w, h, body);
        p.rect(x, y, 2, h, left);
        p.rect(x + w - 2, y, 2, h, right);
    }

    void shelf(Pix& p)
    {
        p.rect(3, 23, 40, 5, INK);
        p.rect(4, 24, 38, 3, Color::hex("e3ad70"));
        p.rect(4, 24, 38, 1, Color::hex("f6cf98"));
        p.rect(4, 26, 38, 1, Color::hex("b67a42"));
        p.rect(8, 28, 2, 3, INK);
        p.rect(36, 28, 2, 3, INK);

        Pix items(40, 22);
        const Color pink = Color::hex("f58fb0");
        edged(items, 3, 6, 8, 15, pink, Color::hex("ffc0d4"), Color::hex("d8668e"));
        items.rect(5, 2, 4, 4, SNOW);
        items.rect(6, 0, 2, 2, SNOW);
        items.rect(5, 11, 4, 4, WHITE);
        items.px(6, 12, pink);
        items.px(7, 13, pink);
        edged(items, 14, 13, 9, 8, Color::hex("7cc4e4"), Color::hex("b5e2f4"), Color::hex("4f9cc4"));
        items.rect(13, 11, 11, 3, SNOW);
        items.rect(13, 13, 11, 1, SILVER);
        items.rect(26, 17, 11, 4, Color::hex("ffe066"));
        items.rect(26, 17, 11, 1, Color::hex("fff3b0"));
        items.rect(26, 20, 11, 1, Color::hex("e6b83a"));
        items.disc(33, 16, 1.6, WHITE);
        items.disc(37, 13, 1.2, WHITE);
        p.outlined(*items.img, 4, 3, INK);
    }

    void towel_rail(Pix& p)
    {
        for (int col : { 100, 134 }) {
            p.rect(col - 1, 11, 4, 7, INK);
            p.rect(col, 12, 2, 5, Color::hex("c8d2de"));
        }
        p.rect(99, RAIL_Y - 1, 38, 4, INK);
        p.rect(100, RAIL_Y, 36, 2, Color::hex("e6edf5"));
        p.rect(100, RAIL_Y + 1, 36, 1, Color::hex("a8b6c6"));
    }

    void floor(Pix& p, const Color& accent)
    {
        for (int y = FLOOR_Y; y < S; ++y) {
            const int r = y - FLOOR_Y;
            const int k = int(std::floor(std::sqrt(3.0 * r)));
            for (int x = 0; x < S; ++x) {
                const double u = (x - 72) / (1 + 0.03 * r) / 13;
                const int cell = int(std::floor(u)) + k;
                p.px(x, y, Color::hex(cell % 2 == 0 ? "f6ead8" : "e3cfb4"));
            }
        }
        p.rect(0, FLOOR_Y, S, 1, Color::hex("c9b294"));
        p.rect(0, 109, S, 3, Color::hex("8fc9b8"));
        p.rect(0, 109, S, 1, Color::hex("b5e2d4"));

        TimerArt::_round_rect(p, 33, 126, 78, 15, 4, INK);
        TimerArt::_round_rect(p, 34, 127, 76, 13, 3, accent);
        p.rect(36, 128, 72, 1, accent.lightened(0.3f));
        p.rect(36, 138, 72, 1, accent.darkened(0.25f));
        for (int x = 39; x <= 103; x += 4)
            p.rect(x, 131, 2, 5, accent.lightened(0.18f));
        p.rect(38, 130, 68, 1, WHITE.with_alpha(0.5f));
        p.rect(38, 136, 68, 1, WHITE.with_alpha(0.5f));
        for (int x = 36; x <= 108; x += 3) {
            p.px(x, 125, accent.lightened(0.2f));
            p.px(x, 141, accent.darkened(0.1f));
        }
    }

    void tub_shadow(Pix& p)
    {
        const Color shade = Color(0.1f, 0.25f, 0.3f, 0.16f);
        for (int y = 49; y <= 123; ++y)
            for (int x = 6; x <= 141; ++x) {
                const double u = (x + 0.5 - 75) / 66, v = (y + 0.5 - 84) / 34;
                if (u * u + v * v <= 1 && dither(x, y) < 0.6)
                    p.px(x, y, shade);
            }
        p.ellipse(72, 125, 62, 4, Color(0.1f, 0.2f, 0.25f, 0.22f));
    }

    Image claw_foot()
    {
        Pix f(14, 14);
        const Color gold = Color::hex("e8b84a"), shade = Color::hex("c48a2a");
        f.rect(4, 0, 6, 6, gold);
        f.ellipse(7, 8, 5, 4, gold);
        f.rect(2, 10, 10, 3, gold);
        f.rect(4, 0, 2, 8, Color::hex("fff0a0"));
        f.rect(9, 1, 1, 9, shade);
        for (int x : { 2, 6, 10 }) {
            f.rect(x, 12, 2, 2, shade);
            f.px(x, 12, Color::hex("ffe08a"));
        }
        return std::move(*f.img);
    }

    Color enamel(int x, int y)
    {
        const auto [x0, x1] = _span(y);
        const int e = std::min({ x - x0, x1 - 1 - x, 107 - y });
        Color c = Color::hex("eef3f9");
        if (e < 2)
            c = ENAMEL_SHADE;
        else if (e < 5 && dither(x, y) < 0.5)
            c = Color::hex("dde6f0");
        if (y <= 56 || (y <= 59 && dither(x, y) < 0.4))
            c = ENAMEL_SHADE; // the rim's shadow
        return c;
    }

    Color tub_wall(int x, int y)
    {
        if ((x == 9 || x == 10) && y <= 97)
            return WHITE;
        if (x >= 133 || y >= 112)
            return TUB_DARK;
        if (x >= 131 || y >= 110)
            return TUB_GREY;
        return TUB_WHITE;
    }

    void _tub(Pix& p)
    {
        for (int y = 48; y <= 114; ++y)
            for (int x = 8; x <= 135; ++x)
                if (_outer(x, y))
                    p.px(x, y, _inside(x, y) ? enamel(x, y) : tub_wall(x, y));

        // The outline, judged on the shapes rather than on what is painted.
        for (int y = 47; y <= 115; ++y)
            for (int x = 7; x <= 136; ++x) {
                const bool outer = _outer(x, y);
                if (!outer && (_outer(x - 1, y) || _outer(x + 1, y) || _outer(x, y - 1) || _outer(x, y + 1)))
                    p.px(x, y, INK);
                else if (outer && !_inside(x, y) && (_inside(x - 1, y) || _inside(x + 1, y)))
                    p.px(x, y, TUB_EDGE);
            }

        TimerArt::_round_rect(p, 4, 46, 136, 9, 4, INK);
        TimerArt::_round_rect(p, 5, RIM_Y, 134, 7, 3, TUB_WHITE);
        p.rect(8, 48, 128, 1, WHITE);
        p.rect(7, 51, 130, 1, TUB_GREY);
        p.rect(8, 52, 128, 1, TUB_DARK);
        p.rect(9, 49, 10, 1, WHITE);

        for (int y = IY0; y <= 97; ++y) {
            const auto [x0, x1] = _span(y);
            p.px(x0 - 4, y, Color::hex("f2cf6a"));
            p.px(x1 + 3, y, Color::hex("e0b44a"));
        }

        p.ellipse(DRAIN.x, DRAIN.y, 4.5, 1.6, TUB_EDGE);
        p.ellipse(DRAIN.x, DRAIN.y, 3, 1, Color::hex("3a4458"));
        p.px(102, 105, WHITE);
    }

    void faucet(Pix& p)
    {
        Pix f(26, 20);
        const Color chrome = Color::hex("d6dee8"), light = WHITE, shade = Color::hex("9aa8ba");
        f.rect(4, 10, 5, 10, chrome);
        f.rect(4, 10, 1, 10, light);
        f.rect(8, 10, 1, 10, shade);
        f.rect(4, 4, 5, 6, chrome);
        f.rect(4, 2, 14, 4, chrome);
        f.rect(4, 2, 14, 1, light);
        f.rect(15, 2, 4, 7, chrome);
        f.rect(18, 2, 1, 7, shade);
        f.rect(15, 8, 4, 1, shade);
        f.rect(0, 12, 4, 3, chrome);
        f.rect(9, 12, 4, 3, chrome);
        f.disc(1.5, 11, 2, Color::hex("ef5a5a"));
        f.disc(11.5, 11, 2, Color::hex("4f9cf0"));
        p.outlined(*f.img, 9, 28, INK);
        p.px(10, 38, Color::hex("ffb3b3"));
        p.px(20, 38, Color::hex("b3d6ff"));
    }

}

Image bathroom(const Color& accent)
{
    Pix p(S, S);
    wall(p);
    window(p);
    shelf(p);
    towel_rail(p);
    floor(p, accent);
    tub_shadow(p);
    const Image foot = claw_foot();
    p.outlined(foot, 17, 111, INK);
    p.outlined(foot, 105, 111, INK);
    _tub(p);
    faucet(p);
    return std::move(*p.img);
}

}
