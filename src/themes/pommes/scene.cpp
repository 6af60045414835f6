// The summer meadow of the apple theme: sky, sun, far hills with their little trees, grass and
// flowers, the trunk of the apple tree, and its crown of leafy blobs.

#include "art/rng.h"
#include "art/sprites.h"
#include "themes/pommes/pommes.h"

#include <algorithm>
#include <cmath>

namespace pommes {

namespace {

    // Stays between rows 79 and 93. The far trees use the same function, so they follow the ridge
    // when it changes.
    int hill_row(int x)
    {
        return trunc_int(86 + 5 * std::sin(0.045 * x + 1) + 2 * std::sin(0.11 * x));
    }

    void far_tree(Pix& p, Rng& rng, int x, int y)
    {
        p.rect(x - 1, y - 2, 2, 5, Color::hex("a98a6a"));
        p.disc(x, y - 6, 5.5, Color::hex("8cc56a"));
        p.disc(x - 1, y - 7, 3.5, Color::hex("a6d784"));
        for (int i = 0; i < 3; ++i) {
            // Two separate declarators fix the order of the two draws. As arguments of one call
            // their order would be open, and the picture could differ between compilers.
            const int dx = rng.integer(-3, 3), dy = rng.integer(-8, -3);
            p.px(x + dx, y + dy, Color::hex("e98a7e"));
        }
    }

    Image trunk()
    {
        static constexpr Color BARK = Color::hex("8f5d3b"), LIGHT = Color::hex("b7804f"), DARK = Color::hex("64402a");
        Pix p(40, 52);
        for (int y = 0; y < 52; ++y) {
            // The trunk is 12 px wide down to row 34, then spreads with the square of the depth to
            // 28 px at row 51, the last one.
            const double flare = std::max(0.0, (y - 34) / 17.0);
            const double hw = 6 + 8 * flare * flare;
            const int x0 = round_int(20 - hw), x1 = round_int(20 + hw);
            p.rect(x0, y, x1 - x0, 1, BARK);
            p.rect(x0, y, 3, 1, LIGHT);
            p.rect(x1 - 4, y, 4, 1, DARK);
        }
        p.line(17, 12, 6, 0, BARK, 4);
        p.line(23, 12, 34, 0, BARK, 4);
        p.line(18, 10, 8, 1, LIGHT);
        p.line(25, 12, 35, 2, DARK);
        struct Mark {
            int x, y, h;
        };
        for (Mark m :
            { Mark { 15, 16, 7 }, Mark { 22, 20, 9 }, Mark { 18, 32, 6 }, Mark { 24, 38, 5 }, Mark { 14, 42, 4 } })
            p.rect(m.x, m.y, 1, m.h, DARK);
        p.disc(23, 27, 2, DARK);
        p.px(23, 26, Color::hex("3e2818"));
        p.rect(4, 49, 6, 3, BARK);
        p.rect(30, 49, 7, 3, DARK);
        return std::move(*p.img);
    }

    // Blends col over the dithered pixels inside an ellipse, within the given rows and columns.
    void dithered_shadow(Pix& p, Rect box, Vec2 c, double rx, double ry, double level, const Color& col)
    {
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x) {
                // Measures from the pixel's centre in units of the radii, so inside means a
                // squared sum below 1. The Bayer value then lets through a share of the pixels
                // that grows with level.
                const double u = (x + 0.5 - c.x) / rx, v = (y + 0.5 - c.y) / ry;
                if (u * u + v * v < 1 && TimerArt::_bayer(x, y) < level)
                    p.px(x, y, col);
            }
    }

    void sky_and_hills(Pix& p, Rng& rng)
    {
        static constexpr std::array<Color, 5> SKY = { Color::hex("74c3ee"), Color::hex("8dd0f2"), Color::hex("a8dcf5"),
            Color::hex("c4e9f8"), Color::hex("dbf3fb") };
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 144; ++x) {
                // Each colour spans 24 rows, and the dither mixes neighbours around the borders.
                // At row 48 v is 2 plus or minus up to 0.45, so shades 1 and 2 alternate. At the
                // top v can fall below 0, hence the clamp.
                const double v = y / 96.0 * 4 + (TimerArt::_bayer(x, y) - 0.5) * 0.9;
                p.px(x, y, SKY[std::clamp(int(std::floor(v)), 0, 4)]);
            }
        // draw_sky() turns its rays around this same centre, so the two have to move together.
        p.disc(124, 19, 13, Color::hex("ffe98a"));
        p.disc(124, 19, 11, Color::hex("ffd84a"));
        p.disc(122, 17, 6, Color::hex("fff2b0"));
        for (int x = 0; x < 144; ++x) {
            // Both hills are filled down to row 109, below the start of the meadow at 103, so no
            // sky shows between them. The nearer hill is painted over the farther one.
            const int hy = hill_row(x);
            p.rect(x, hy, 1, 110 - hy, Color::hex("b4dd8c"));
            const int hy2 = trunc_int(96 + 3 * std::sin(0.06 * x + 3));
            p.rect(x, hy2, 1, 110 - hy2, Color::hex("9fd078"));
        }
        for (int x : { 8, 100, 114, 130, 141 })
            far_tree(p, rng, x, hill_row(x) - 1);
    }

    void meadow(Pix& p, Rng& rng)
    {
        static constexpr std::array<Color, 3> GREENS
            = { Color::hex("7cc84f"), Color::hex("69b844"), Color::hex("58a63a") };
        for (int y = 104; y < 144; ++y)
            for (int x = 0; x < 144; ++x) {
                const double v = (y - 104) / 40.0 * 2.6 + (TimerArt::_bayer(x, y) - 0.5) * 0.8;
                p.px(x, y, GREENS[std::clamp(int(std::floor(v)), 0, 2)]);
            }
        // A bright edge over the meadow's top, covering row 103 that the loop above leaves out.
        // The tufts begin at row 106, so even their light tips stay below it.
        p.rect(0, 103, 144, 2, Color::hex("8fd45c"));
        for (int i = 0; i < 160; ++i) {
            const int x = rng.integer(0, 143), y = rng.integer(106, 143);
            p.px(x, y, Color::hex("4c9634"));
            if (rng.unit() < 0.5)
                p.px(x, y - 1, Color::hex("9be06a"));
        }
        dithered_shadow(p, { 6, 114, 94, 15 }, { 50, 121 }, 44, 6.5, 0.6, Color(0.12f, 0.3f, 0.1f, 0.28f));
        static constexpr std::array<Color, 3> PETALS
            = { Color::hex("ffffff"), Color::hex("ffe066"), Color::hex("f9b3cf") };
        for (int i = 0; i < 14; ++i) {
            // The position is drawn before the test, so a flower skipped at the basket uses up its
            // random numbers like any other and the rest keep their places.
            const int x = rng.integer(3, 140), y = rng.integer(110, 141);
            if (x > 96 && x < 140 && y < 132)
                continue; // the basket stands there
            const Color& petal = PETALS[i % 3];
            p.px(x - 1, y, petal);
            p.px(x + 1, y, petal);
            p.px(x, y - 1, petal);
            p.px(x, y + 1, petal);
            // Yellow flowers get an orange heart, since a yellow one would be lost among the
            // petals.
            p.px(x, y, i % 3 == 1 ? Color::hex("f08a24") : Color::hex("ffd84a"));
        }
    }

}

// The fixed seed gives the same meadow at each build. One generator serves both painters, so one
// more draw in the hills shifts all tufts and flowers after it. The trunk comes after the grass
// and its own shadow in order to stand on them.
std::vector<uint8_t> background()
{
    Pix p;
    Rng rng(5);
    sky_and_hills(p, rng);
    meadow(p, rng);
    p.outlined(trunk(), 30, 70, INK);
    dithered_shadow(p, { 98, 127, 44, 6 }, { 120, 129.5 }, 21, 3, 0.7, SHADOW.with_alpha(0.3f));
    return std::move(p.img->data());
}

// Works on shade numbers first and turns them into colours at the end, so that the leaf flecks can
// step lighter or darker by simple arithmetic.
Image crown()
{
    struct Blob {
        double x, y, r;
    };
    static constexpr std::array<Blob, 13> BLOBS = { { { 50, 24, 20 }, { 30, 30, 18 }, { 70, 30, 18 }, { 17, 49, 15 },
        { 83, 49, 15 }, { 36, 47, 20 }, { 64, 47, 20 }, { 50, 40, 22 }, { 24, 64, 14 }, { 76, 64, 14 }, { 50, 64, 18 },
        { 38, 13, 11 }, { 62, 13, 11 } } };
    constexpr int W = 100, H = 86;
    Image im(W, H);
    // The LEAF shade of every pixel, -1 where the crown is clear.
    std::vector<int> shade(W * H, -1);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Vec2 P = { x + 0.5, y + 0.5 };
            const Blob* front = nullptr;
            // Among the blobs covering a pixel, the one with the largest y + 0.4 * r lies in
            // front, so low and big blobs overlap high ones. On a tie the earlier entry wins, as
            // with the pair at (36, 47) and (64, 47).
            for (const Blob& b : BLOBS)
                if ((P - Vec2 { b.x, b.y }).length() <= b.r && (!front || b.y + 0.4 * b.r > front->y + 0.4 * front->r))
                    front = &b;
            if (!front)
                continue;
            // Light comes from the upper left of each blob, and the crown darkens downwards. A
            // blob's middle at row 43 gives l = -0.3 and v near 2.5, so shades 2 and 3 mix there.
            const Vec2 q = (P - Vec2 { front->x, front->y }) * (1 / front->r);
            const double l = 1.25 * (-0.62 * q.x - 0.78 * q.y) + 0.15 - 0.9 * y / 86.0;
            const double v = 2 - 1.7 * l + (TimerArt::_bayer(x, y) - 0.5) * 0.7;
            shade[y * W + x] = std::clamp(round_int(v), 0, 4);
        }
    Rng rng(9);
    auto paint = [&](int x, int y, int c) {
        if (x < W && y < H)
            shade[y * W + x] = c;
    };
    for (int i = 0; i < 260; ++i) {
        // The ranges leave room for the neighbour at x + 1, y + 1 inside the 100 by 86 grid, which
        // the test below reads without a bounds check.
        const int x = rng.integer(2, 97), y = rng.integer(2, 83);
        const int c = shade[y * W + x];
        if (c < 0 || shade[(y + 1) * W + x + 1] < 0)
            continue;
        const int to = std::clamp(rng.unit() < 0.6 ? c + 1 : c - 1, 0, 4);
        paint(x, y, to);
        paint(x + 1, y + 1, to);
        if (c <= 1)
            paint(x, y + 1, to);
    }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (shade[y * W + x] >= 0)
                im.set_pixel(x, y, LEAF[shade[y * W + x]]);
    // The outline follows the finished shape, so it has to come after the leaf pixels are set.
    Sprites::_outline(im);
    return im;
}

}
