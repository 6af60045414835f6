/*
 * Paints the parts of the picture that stay still, pixel by pixel at fixed coordinates.
 * paint_background runs its painters back to front on one Pix, each covering what the earlier ones
 * left, and returns the pixels as the base that TrainTheme lays down before each picture.
 * tunnel_image and tree_image paint small pictures of their own, which the theme places among the
 * moving parts. The painters share nothing but the Pix handed to them, and only the track follows
 * the rail path.
 */
#include "themes/train/scene.h"

#include "art/pix.h"
#include "art/rng.h"
#include "art/timer_art.h"
#include "themes/kit/leafy_scenery.h"
#include "themes/train/path.h"

#include <array>
#include <cmath>
#include <memory>

namespace train {

namespace {

    constexpr Color INK = Color::hex(TimerArt::INK);
    constexpr Color SHADOW = Color(0.1f, 0.25f, 0.05f);

    void sky(Pix& p)
    {
        constexpr std::array<Color, 5> BANDS = { Color::hex("86cdf0"), Color::hex("97d4f3"), Color::hex("a9dcf5"),
            Color::hex("bce5f8"), Color::hex("cdecf9") };
        // v runs from 0 to 4 down the 60 rows, and its fraction is dithered between two
        // neighbouring bands. On row 20 v is about 1.36, so a pixel takes band 2 where its
        // threshold is below 0.36, else band 1. The cap at 3 keeps i + 1 inside BANDS on row 59,
        // where v reaches 4.
        for (int y = 0; y < 60; ++y) {
            const double v = y / 59.0 * 4;
            const int i = std::min(int(v), 3);
            const double f = v - i;
            for (int x = 0; x < p.w; ++x)
                p.px(x, y, BANDS[f > TimerArt::_bayer(x, y) ? i + 1 : i]);
        }
    }

    void sun(Pix& p)
    {
        for (int i = 0; i < 8; ++i) {
            const double a = i * PI / 4 + 0.2;
            const double c = std::cos(a), s = std::sin(a);
            p.line(int(126 + 11 * c), int(15 + 11 * s), int(126 + 13.5 * c), int(15 + 13.5 * s), Color::hex("ffd84a"));
        }
        p.disc(126, 15, 9, Color::hex("f29b38"));
        p.disc(126, 15, 8, Color::hex("ffd84a"));
        p.disc(124, 13, 4, Color::hex("ffeb8a"));
        p.rect(122, 11, 2, 2, Color::hex("fffbe0"));
    }

    void ground(Pix& p)
    {
        // The far crest stays within rows 32 to 43 and the near one within 44 to 50, so the near
        // hill never swallows the far one. Larger waves would need this checked again.
        for (int x = 0; x < p.w; ++x) {
            const int far = int(38 + 4 * std::sin(0.06 * x + 0.8) + 1.5 * std::sin(0.17 * x));
            p.rect(x, far, 1, 60 - far, Color::hex("bde5a0"));
            p.px(x, far, Color::hex("d6f0bd"));
            const int near = int(47 + 3 * std::sin(0.045 * x + 2.6));
            p.rect(x, near, 1, 62 - near, Color::hex("a2d57c"));
            p.px(x, near, Color::hex("bde5a0"));
        }
        p.rect(0, 56, p.w, p.h - 56, Color::hex("7cc74e"));
        // Tufts and flowers draw from one generator with a fixed seed, so another number of tufts
        // would also move the flowers.
        Rng rng(11);
        for (int i = 0; i < 380; ++i) {
            const int x = rng.integer(0, 143), y = rng.integer(57, 143);
            p.px(x, y, Color::hex("6ab845"));
            if (rng.unit() < 0.5)
                p.px(x, y - 1, Color::hex("94db6e"));
        }
        constexpr std::array<Color, 3> PETALS = { Color::hex("ffffff"), Color::hex("ffd84a"), Color::hex("f6a6c6") };
        for (int i = 0; i < 18; ++i) {
            const int x = rng.integer(3, 140), y = rng.integer(78, 142);
            if (y > 96 && y < 136 && x > 18) // the rails and the track's inside
                continue;
            // The yellow petals have the very shade of the usual second colour, so they get orange
            // instead.
            const bool yellow = i % 3 == 1;
            kit::flower(p, x, y, PETALS[i % 3], 0, Color::hex(yellow ? "f08a24" : "ffd84a"));
        }
    }

    void station(Pix& p)
    {
        const Color wall = Color::hex("fbe3c0");
        p.rect(1, 88, 40, 40, INK);
        p.rect(2, 89, 38, 39, wall);
        p.rect(36, 89, 3, 39, Color::hex("e9c793"));
        p.rect(25, 95, 10, 12, INK); // window
        p.rect(26, 96, 8, 10, Color::hex("a8dcf5"));
        p.rect(26, 96, 3, 3, Color::white());
        p.rect(30, 96, 1, 10, INK);
        p.rect(25, 107, 10, 1, Color::hex("c9a06a"));

        const Color slate = Color::hex("5d6b8a"), lit = Color::hex("8593b3"), dim = Color::hex("45506a");
        for (int y = 80; y < 90; ++y)
            p.rect(9 - (y - 80), y, 24 + 2 * (y - 80), 1, INK);
        for (int y = 81; y < 89; ++y) {
            // Each row starts one pixel inside the ink row painted above and is two narrower,
            // leaving an ink edge on both sides: row 81 has ink from column 8, 26 wide, and slate
            // from 9, 24 wide.
            const int x0 = 10 - (y - 80), w = 22 + 2 * (y - 80);
            p.rect(x0, y, w, 1, y == 81 || y == 84 || y == 87 ? dim : slate);
            p.rect(x0, y, 2, 1, lit);
            p.rect(x0 + w - 2, y, 2, 1, dim);
        }
        p.rect(-1, 89, 44, 2, INK); // eave
        p.rect(0, 89, 42, 1, lit);

        for (int y = 70; y < 82; ++y) // gable
            p.rect(20 - (y - 69), y, 2 * (y - 69) + 1, 1, INK);
        for (int y = 71; y < 82; ++y)
            p.rect(20 - (y - 71), y, 2 * (y - 71) + 1, 1, wall);
        p.disc(20.5, 77.5, 4.5, INK); // clock
        p.disc(20.5, 77.5, 3.5, Color::white());
        p.rect(20, 75, 1, 3, INK);
        p.rect(20, 77, 3, 1, INK);

        p.rect(0, 136, 74, 5, INK); // platform
        p.rect(0, 137, 73, 1, Color::hex("f4eee2"));
        p.rect(0, 138, 73, 2, Color::hex("cfc4b0"));
        for (int k = 0; k < 10; ++k)
            p.px(4 + 7 * k, 139, Color::hex("b3a68f"));
        p.rect(0, 141, 74, 3, Color::hex("6ab845"));

        // TrainTheme::_flag draws the cloth from column 11, right against this pole's edge at
        // column 10, so the two must move together.
        p.rect(8, 98, 3, 39, INK); // flag pole
        p.rect(9, 99, 1, 37, Color::hex("f0ecf5"));
        p.disc(9.5, 97.5, 2, INK);
        p.disc(9.5, 97.5, 1.2, Color::hex("ffd84a"));
    }

    // A pixel at q cut down to whole pixels.
    void dot(Pix& p, Vec2 q, const Color& c)
    {
        // A plain cast rounds toward zero and would pull a point at -0.5 onto column 0; floor
        // sends it to -1.
        p.px(int(std::floor(q.x)), int(std::floor(q.y)), c);
    }

    void track(Pix& p, const RailPath& path)
    {
        const double end = path.sB() + ROLL + 30;
        // Steps of half a pixel along and 0.9 across are finer than the pixel grid, so the bed has
        // no holes in the bends. Sleepers and then rails go over it, in that order.
        for (double s = 0; s <= end; s += 0.5) // ballast
            for (int o = -5; o <= 5; ++o)
                dot(p, path.pt(s) + path.nrm(s) * (0.9 * o), Color::hex(std::abs(o) == 5 ? "b8966a" : "dcc392"));
        for (double s = 0; s < end; s += 4) // sleepers
            for (int o = -4; o <= 4; ++o) {
                const Vec2 q = path.pt(s) + path.nrm(s) * o;
                dot(p, q, Color::hex("8a5a36"));
                dot(p, q + path.dir(s), Color::hex("a8754a"));
            }
        for (double s = 0; s <= end; s += 0.5) // rails
            for (int side : { -2, 2 }) {
                const Vec2 n = path.nrm(s), q = path.pt(s) + n * side;
                dot(p, q, Color::hex("6b6280"));
                // The light goes one pixel above the rail, and only where the rail runs closer to
                // level than to upright. On a steep stretch that pixel would be part of the rail
                // itself.
                if (std::abs(n.y) > 0.7)
                    dot(p, q + Vec2 { 0, -1 }, Color::hex("d6d0e2"));
            }
        const int bx = int(path.pt(path.sB() + ROLL).x) - 26; // buffer stop
        p.rect(bx - 1, 122, 6, 11, INK);
        p.rect(bx, 123, 4, 9, Color::hex("e8433f"));
        p.rect(bx, 123, 4, 2, Color::white());
        p.rect(bx, 127, 4, 2, Color::white());
    }

    void quay(Pix& p)
    {
        p.rect(55, 77, 36, 8, INK);
        p.rect(56, 78, 34, 2, Color::hex("f4eee2"));
        p.rect(56, 80, 34, 4, Color::hex("cfc4b0"));
        for (int x : { 59, 65, 71, 77, 83, 89 })
            p.rect(x, 81, 1, 2, Color::hex("b3a68f"));
        p.ellipse(73, 86, 18, 1.5, SHADOW.with_alpha(0.25f));
    }

    void rock(Pix& p)
    {
        const Color stone = Color::hex("c7b08c"), pale = Color::hex("e0cfae");
        p.ellipse(-6, 82, 39, 72, INK);
        p.ellipse(-6, 82, 38, 71, stone);
        p.ellipse(-10, 79, 30, 65, pale);
        p.ellipse(-7, 82, 35, 69, stone);
        for (auto [x, y] : { std::pair { 2, 24 }, { 8, 40 }, { 1, 66 } }) {
            p.rect(x, y, 3, 2, Color::hex("a68d6a"));
            p.rect(x, y - 1, 2, 1, pale);
        }
    }

    void grass_cap(Pix& p)
    {
        // Finds the hill's edge in each column as the first pixel centre inside the ellipse.
        // Centre and radii repeat those of the 38 by 71 stone ellipse in rock and must change with
        // it. Columns 32 and 33 lie outside it and stay bare.
        for (int x = 0; x < 34; ++x) {
            int top = -1;
            for (int y = 8; y < 72 && top < 0; ++y) {
                const double u = (x + 0.5 + 6) / 38, v = (y + 0.5 - 82) / 71;
                if (u * u + v * v <= 1)
                    top = y;
            }
            if (top < 0)
                continue;
            // The turf is about 6 deep with a ragged lower edge, and thins out to the right of
            // column 22: column 30 gets 6 + 1 - 4 = 3 rows.
            const int gh = 6 + round_int(1.5 * std::sin(0.9 * x)) - std::max(0, x - 22) / 2;
            p.rect(x, top, 1, gh, Color::hex("62ad3f"));
            p.rect(x, top, 1, gh - 1, Color::hex("7cc74e"));
            p.rect(x, top, 1, 2, Color::hex("9ee07c"));
        }
        p.px(4, 19, Color::hex("ffffff"));
        p.px(3, 19, Color::hex("ffd84a"));
        p.px(12, 21, Color::hex("f6a6c6"));
    }

    void portal(Pix& p)
    {
        const Color stone = Color::hex("bdb6c8");
        p.disc(15, 42, 15, INK);
        p.rect(0, 42, 31, 26, INK);
        p.disc(15, 42, 14, stone);
        p.rect(1, 42, 29, 25, stone);
        p.disc(14, 41, 13, Color::hex("d6d0e0"));
        p.disc(15, 42, 13, stone);
        // Rows count downward, so 180 to 360 degrees is the upper half of the arch. Radius 13
        // keeps the joints clear of the 11.5 disc painted next.
        for (int k = 0; k < 9; ++k) {
            const double a = (180 + 22.5 * k) * PI / 180;
            p.px(int(15 + 13 * std::cos(a)), int(42 + 13 * std::sin(a)), Color::hex("857d96"));
        }
        p.disc(15, 42, 11.5, INK);
        p.rect(3, 42, 24, 25, INK);
        p.disc(15, 42, 10.5, Color::hex("3a2f4a"));
        p.rect(4, 42, 22, 25, Color::hex("3a2f4a"));
        // Darkness deepening toward the back of the tunnel.
        for (int y = 33; y <= 66; ++y)
            for (int x = 6; x <= 24; ++x) {
                // Below the arch's centre only the distance sideways counts, which gives the dark
                // the shape of the opening. At column 19 on row 50 d is 0.5, so ink falls where
                // the threshold is below 0.375; from d = 0.8 outward there is none.
                const double d = std::hypot((x + 0.5 - 15) / 9, std::max(0.0, 41.5 - y) / 9);
                if (d < 1 && 1 - d > 0.8 * TimerArt::_bayer(x, y) + 0.2)
                    p.px(x, y, INK);
            }
        p.rect(5, 62, 22, 1, Color::hex("4a4158"));
        p.rect(5, 66, 22, 1, Color::hex("4a4158"));
    }

}

std::vector<uint8_t> paint_background(const RailPath& path)
{
    Pix p;
    sky(p);
    sun(p);
    ground(p);
    station(p);
    track(p, path);
    quay(p);
    return p.img->data();
}

Image tunnel_image()
{
    auto im = std::make_shared<Image>(52, 72);
    Pix p(im);
    rock(p);
    grass_cap(p);
    portal(p);
    // The Pix still shares the image here, so the contents are moved out of the shared object and
    // p must not be painted on afterwards.
    return std::move(*im);
}

Image tree_image()
{
    auto im = std::make_shared<Image>(26, 30);
    Pix p(im);
    // The theme lays this image 13 left of and 25 above the tree's place, so that spot falls at
    // the lower trunk, just above this shadow.
    p.ellipse(14, 27, 9, 2.5, SHADOW.with_alpha(0.3f));
    p.rect(11, 19, 5, 9, INK);
    p.rect(12, 19, 3, 8, Color::hex("9c6a40"));
    p.rect(12, 19, 1, 8, Color::hex("b8844f"));
    p.disc(13, 12, 10, INK);
    p.disc(13, 12, 9, Color::hex("4f9e3a"));
    p.disc(12, 11, 7, Color::hex("67bb48"));
    p.disc(10, 9, 3.6, Color::hex("8fdc6a"));
    p.px(17, 15, Color::hex("3d8a2e"));
    p.px(19, 12, Color::hex("3d8a2e"));
    p.px(8, 15, Color::hex("e8433f"));
    p.px(15, 7, Color::hex("e8433f"));
    return std::move(*im);
}

}
