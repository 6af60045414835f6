// The sunny beach of the ice cream theme: sky, sun, clouds, sea and sand, a starfish, shells,
// the striped parasol, the bucket and the ruler that measures the ice cream left.

#include "art/rng.h"
#include "themes/glace/glace.h"

#include <cmath>

namespace glace {

namespace {

    // Builds the backdrop as a painter would, later calls covering earlier ones, so the order of
    // the calls is part of the picture. The static helpers draw with fixed coordinates on one
    // shared canvas, and beach() runs them from the sky down to the props, then hands the pixel
    // bytes over as the base that the theme sets at the start of each frame. The colour far
    // reaches only the parasol's pole and the bucket. The ruler is optional, and its marks must
    // agree with the pointer drawn later over this base.
    void sky_and_sun(Pix& p)
    {
        static constexpr std::array<std::string_view, 6> BANDS
            = { "7ccbf0", "8bd2f2", "9bd9f4", "acdff6", "bde6f8", "cdebf8" };
        for (int i = 0; i < 6; ++i)
            p.rect(0, 10 * i, 144, 10, Color::hex(BANDS[i]));
        for (int k = 0; k < 10; ++k) {
            const double a = k * 36 * PI / 180;
            p.line(trunc_int(122 + 11.5 * std::cos(a)), trunc_int(15 + 11.5 * std::sin(a)),
                trunc_int(122 + 14 * std::cos(a)), trunc_int(15 + 14 * std::sin(a)), Color::hex("ffd84a"));
        }
        p.disc(122, 15, 9.5, Color::hex("f29b38"));
        p.disc(122, 15, 8.5, Color::hex("ffd84a"));
        p.disc(120, 13, 4.5, Color::hex("ffeb8a"));
        p.rect(117, 10, 2, 2, Color::hex("fffbe0"));
    }

    void clouds(Pix& p)
    {
        for (Vec2 c : { Vec2 { 34, 30 }, Vec2 { 96, 42 } }) {
            p.ellipse(c.x, c.y, 11, 4, Color::white());
            p.ellipse(c.x + 6, c.y - 3, 6, 4, Color::white());
            p.ellipse(c.x - 6, c.y - 1, 5, 3, Color::white());
            p.rect(int(c.x) - 10, int(c.y) + 2, 20, 2, Color::hex("e2f2fb"));
        }
    }

    void sea_and_sand(Pix& p)
    {
        p.rect(0, 60, 144, 18, Color::hex("4fb8e8"));
        p.rect(0, 60, 144, 3, Color::hex("3a9fd4"));
        p.rect(0, 63, 144, 1, Color::hex("8fdcf8"));
        p.rect(0, 70, 144, 8, Color::hex("5cc6ee"));
        p.rect(0, 78, 144, 66, Color::hex("f6dca6"));
        p.rect(0, 78, 144, 2, Color::hex("fbe9c4"));
        // The fixed seed gives the same grains on each build. Each grain takes x, y and then its
        // tone from the one sequence, so an added or dropped draw moves all the grains after it.
        Rng rng(21);
        for (int i = 0; i < 260; ++i) {
            const int x = rng.integer(0, 143), y = rng.integer(81, 143);
            p.px(x, y, rng.unit() < 0.7 ? Color::hex("e8c487") : Color::hex("fff3d8"));
        }
    }

    void starfish(Pix& p)
    {
        static constexpr Color COL = Color::hex("f08a5c");
        auto arm = [](int k, double r) {
            const double a = (-90 + 72 * k) * PI / 180;
            // The factor 0.7 flattens the star so that it seems to lie on the sand. Arm 1 at
            // radius 5 points to -18 degrees and ends at (15, 135).
            return Vec2 { double(round_int(10 + r * std::cos(a))), double(round_int(136 + 0.7 * r * std::sin(a))) };
        };
        for (int k = 0; k < 5; ++k) {
            const Vec2 end = arm(k, 5);
            p.line(10, 136, int(end.x), int(end.y), INK, 3);
        }
        // The colour waits for a second loop, because the thick ink of a later arm would cover the
        // middle of those already coloured.
        for (int k = 0; k < 5; ++k) {
            const Vec2 end = arm(k, 4) + Vec2 { 1, 1 };
            p.line(11, 137, int(end.x), int(end.y), COL);
        }
        p.px(11, 137, COL.lightened(0.4f));
    }

    void shell(Pix& p, int x, int y)
    {
        p.ellipse(x, y, 4, 3, INK);
        p.ellipse(x, y, 3, 2, Color::hex("ffd9c9"));
        p.px(x - 1, y - 1, Color::white());
        p.rect(x - 1, y, 1, 2, Color::hex("e6a99a"));
        p.rect(x + 1, y, 1, 2, Color::hex("e6a99a"));
    }

    void parasol(Pix& p, const Color& far)
    {
        p.rect(132, 30, 4, 103, INK);
        p.rect(133, 30, 2, 102, Color::hex("f3efe6"));
        for (int y = 36; y <= 124; y += 8)
            p.rect(133, y, 2, 4, far);
        p.ellipse(134, 132, 7, 2, Color::hex("e3c088"));
        for (int y = 26; y <= 45; ++y)
            for (int x = 102; x <= 143; ++x) {
                // Distances are taken in an ellipse centred on (134, 46), 30 wide and 19 high to
                // each side. A value of dd up to 1 is cloth, from 1 to 1.09 is the ink rim, and
                // beyond that the pixel is left alone.
                const double dx = (x + 0.5 - 134) / 30, dy = (y + 0.5 - 46) / 19, dd = dx * dx + dy * dy;
                if (dd > 1.09)
                    continue;
                if (dd > 1) {
                    p.px(x, y, INK);
                    continue;
                }
                // The angle is measured at the top of the canopy from straight down, so the
                // stripes fan out from there. Adding 10 keeps the stripe number positive. On row
                // 40, column 134 gives stripe 10, yellow, and column 133 gives stripe 9, white.
                const double a = std::atan2(x + 0.5 - 134, y + 0.5 - 26);
                Color c = int(std::floor(a / 0.36 + 10)) % 2 == 0 ? Color::hex("ffd84a") : Color::white();
                if (dx > 0.25)
                    c = c.darkened(0.12f);
                else if (dy < -0.75 && dx < 0)
                    c = c.lightened(0.3f);
                p.px(x, y, c);
            }
        p.rect(103, 46, 64, 1, INK);
        p.rect(132, 24, 4, 3, INK);
        p.rect(133, 25, 2, 2, Color::hex("f29b38"));
    }

    void bucket(Pix& p, const Color& far)
    {
        p.rect(3, 117, 16, 15, INK);
        p.rect(4, 118, 14, 13, far);
        p.rect(4, 118, 4, 13, far.lightened(0.25f));
        p.rect(14, 118, 4, 13, far.darkened(0.15f));
        // The shadow under the rim darkens what is already there, so it must follow the three
        // fills to keep their light and dark sides.
        for (int x = 4; x < 18; ++x)
            for (int y = 118; y < 120; ++y)
                p.px(x, y, p.img->get_pixel(x, y).darkened(0.3f));
        p.line(4, 117, 10, 110, INK);
        p.line(17, 117, 11, 110, INK);
    }

    void ruler(Pix& p, double total)
    {
        // The ruler's two top corners keep the sky.
        const Color corner_left = p.img->get_pixel(18, 11), corner_right = p.img->get_pixel(26, 11);
        p.rect(18, 11, 9, 117, INK);
        p.px(18, 11, corner_left);
        p.px(26, 11, corner_right);
        p.rect(19, 12, 7, 116, Color::hex("fbecc8"));
        p.rect(19, 12, 2, 116, Color::hex("fff8e4"));
        p.rect(24, 12, 2, 116, Color::hex("ecd3a0"));
        p.ellipse(RULER_X, 128, 8, 2, Color::hex("e3c088"));
        // The marks run from row 90 for no time left up to row 17 for the full run, inside the
        // ruler's face of rows 12 to 127.
        ruler_marks(total, [&](int row, bool major) { p.rect(19, row, major ? 5 : 3, 1, INK); });
    }

}

std::vector<uint8_t> beach(const Color& far, std::optional<double> ruler_total)
{
    Pix p;
    sky_and_sun(p);
    clouds(p);
    sea_and_sand(p);
    starfish(p);
    shell(p, 88, 139);
    shell(p, 42, 140);
    p.px(100, 120, Color::white());
    p.px(101, 120, Color::hex("f6a6c6"));
    parasol(p, far);
    bucket(p, far);
    if (ruler_total)
        ruler(p, *ruler_total);
    return std::move(p.img->data());
}

}
