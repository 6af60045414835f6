// The garden behind the flower: sky, clouds, the far lawn, the picket fence, the front lawn with
// its tufts and small flowers, the terracotta pot with its soil, and the stake whose marks count
// the elapsed time.

#include "art/pix.h"
#include "art/rng.h"
#include "art/sprites.h"
#include "themes/fleur/fleur.h"
#include "themes/kit/leafy_scenery.h"
#include "themes/kit/tick_marks.h"

#include <cmath>

namespace fleur {
namespace {

    // Paints the still background once and hands it over as raw pixel bytes, which the theme sets
    // beneath every frame. The painters share one Pix and run from far to near, each covering the
    // lower edge of what stands behind it, so their order matters. The pot and the stake are
    // placed to fit the stem that fleur.cpp draws: its foot at SOIL_Y, its full height HMAX.
    constexpr int S = TimerArt::S;

    void sky(Pix& p)
    {
        static constexpr std::array<Color, 4> BANDS
            = { Color::hex("8fd3ef"), Color::hex("a9def3"), Color::hex("c4eaf7"), Color::hex("ddf4fa") };
        kit::dithered_sky(p, BANDS, 90);
        struct Cloud {
            double cx, cy, s;
        };
        for (Cloud c : { Cloud { 112, 20, 1 }, Cloud { 134, 44, 0.6 }, Cloud { 30, 56, 0.55 } })
            kit::streaked_cloud(p, c.cx, c.cy, c.s);
    }

    void far_lawn(Pix& p)
    {
        for (int x = 0; x < S; ++x) {
            // The two waves add up to at most 5.5, so the lawn's edge stays between about rows 78
            // and 90.
            int hy = round_int(84 + 4 * std::sin(0.045 * x + 2) + 1.5 * std::sin(0.12 * x));
            for (int y = hy; y < S; ++y) {
                Color c = y < hy + 2 ? Color::hex("c2e895") : Color::hex("a8da7a");
                // The threshold darkens about a quarter of the pixels, starting below the light
                // edge so that it stays clean.
                if (y > hy + 4 && TimerArt::_bayer(x, y) < 0.25)
                    c = Color::hex("98cf6b");
                p.px(x, y, c);
            }
        }
    }

    void fence(Pix& p)
    {
        static constexpr Color WOOD = Color::hex("fbf6ee"), SHADE = Color::hex("ddd3c2"), LINE = Color::hex("a89c8a");
        // The rails come first, so the pickets stand in front of them.
        for (int rail : { 96, 106 }) {
            p.rect(0, rail - 1, S, 5, LINE);
            p.rect(0, rail, S, 3, WOOD);
            p.rect(0, rail + 2, S, 1, SHADE);
        }
        // A picket is 8 wide with its outline and the step is 10, which leaves gaps of 2. The
        // first starts left of the image and is cut by its edge.
        for (int px = -2; px <= 138; px += 10) {
            p.rect(px - 1, 88, 8, 30, LINE);
            p.rect(px, 89, 6, 29, WOOD);
            p.rect(px + 4, 89, 2, 29, SHADE);
            // The tip narrows in two steps: the outline goes one row above the wood, at 87 and 86,
            // and the wood then fills the rows just below.
            p.rect(px + 1, 87, 4, 1, LINE);
            p.rect(px + 2, 86, 2, 1, LINE);
            p.rect(px + 1, 88, 4, 1, WOOD);
            p.rect(px + 2, 87, 2, 1, WOOD);
        }
    }

    void front_lawn(Pix& p)
    {
        for (int x = 0; x < S; ++x) {
            // The edge is at row 116 at the lowest and the pickets reach 117, so the grass hides
            // their feet all along.
            int gy = round_int(114 + 1.5 * std::sin(0.08 * x + 1));
            p.rect(x, gy, 1, S - gy, Color::hex("74c447"));
            p.px(x, gy, Color::hex("5aa83a"));
            p.px(x, gy + 1, Color::hex("9be07a"));
        }
        // Every draw from the one generator, in this order.
        Rng rng(21);
        for (int i = 0; i < 150; ++i) {
            // The declarators are evaluated from left to right, so x is drawn before y.
            int x = rng.integer(0, 143), y = rng.integer(118, 143);
            p.px(x, y, Color::hex("5aa83a"));
            p.px(x, y - 1, rng.unit() < 0.5 ? Color::hex("5aa83a") : Color::hex("8fd66a"));
        }
        for (int i = 0; i < 12; ++i) {
            int x = rng.integer(4, 140);
            // A flower skipped here has used one draw and not three. Drawing y or the petals
            // before this test would move the flowers that follow.
            if (x > 36 && x < 108)
                continue; // behind the pot
            int y = rng.integer(120, 140);
            kit::flower(p, x, y, kit::MEADOW_PETALS[rng.integer(0, 3)]);
        }
    }

    void pot(Pix& p)
    {
        static constexpr Color TC = Color::hex("e07b45"), TL = Color::hex("f4a26a"), TD = Color::hex("b45a30");
        p.ellipse(74, 135, 30, 4, Color(0, 0, 0, 0.18f));
        for (int y = 104; y <= 135; ++y) {
            // The half-width shrinks evenly from 25 at row 104 to 19 at row 135. The 31.0 keeps
            // the division from being a whole-number one.
            int hw = round_int(25 + (19 - 25) * (y - 104) / 31.0);
            p.rect(72 - hw - 1, y, 2 * hw + 2, 1, INK);
            for (int x = 72 - hw; x < 72 + hw; ++x) {
                // Runs from 0 at the left side to 1 at the right, so the shading follows the
                // taper.
                double rel = double(x - (72 - hw)) / (2 * hw);
                bool dither = TimerArt::_bayer(x, y) < 0.5;
                Color c = TC;
                // Between 0.18 and 0.26 half the pixels are light, which softens the step; the
                // dark side does the same from 0.7 to 0.78.
                if (rel < 0.18 || (rel < 0.26 && dither))
                    c = TL;
                else if (rel > 0.78 || (rel > 0.7 && dither))
                    c = TD;
                p.px(x, y, c);
            }
        }
        p.rect(53, 135, 39, 1, INK);
        for (auto [x, y] : { std::pair { 61, 118 }, std::pair { 72, 122 }, std::pair { 83, 118 } }) {
            const Color petal = Color::hex("fff6e8");
            p.px(x - 1, y, petal);
            p.px(x + 1, y, petal);
            p.px(x, y - 1, petal);
            p.px(x, y + 1, petal);
            p.px(x, y, Color::hex("ffd84a"));
        }
        // Each ellipse is smaller than the last and the inner ones sit lower, which leaves the
        // back wall of the opening in view. The rim drawn afterwards covers the front half.
        p.ellipse(72, 98, 31.5, 6.5, INK);
        p.ellipse(72, 98, 30.5, 5.5, Color::hex("a8532a"));
        p.ellipse(72, 99, 28, 4.6, Color::hex("6b4226"));
        p.ellipse(72, 100, 26, 3.6, Color::hex("7d4e2c"));
        for (auto [x, y] : { std::pair { 56, 97 }, std::pair { 63, 96 }, std::pair { 80, 96 }, std::pair { 88, 97 },
                 std::pair { 70, 95 }, std::pair { 76, 98 }, std::pair { 60, 99 }, std::pair { 85, 99 } }) {
            p.px(x, y, Color::hex("5a361e"));
            p.px(x + 1, y, Color::hex("9a6638"));
        }
        TimerArt::_round_rect(p, 41, 98, 62, 10, 2, INK);
        p.rect(42, 99, 60, 8, TC);
        p.rect(42, 99, 60, 1, Color::hex("ffc08e"));
        p.rect(42, 100, 9, 6, TL);
        p.rect(92, 100, 10, 6, TD);
        p.rect(42, 106, 60, 1, TD);
        p.rect(46, 108, 52, 1, Color::hex("8e4322"));
    }

    // The stake stands beside the stem as tall as the grown stem; mark i sits where the stem's
    // top is after i steps of the run, from the soil (mark 0, major) up.
    void stake(Pix& p, double total)
    {
        // The top is row 27, two above the highest mark at 29. The fixed heights 72 and 73 go with
        // HMAX = 68 and must change with it.
        const int top = SOIL_Y - HMAX - 2;
        p.rect(STAKE_X - 1, top - 1, 6, 73, INK);
        p.rect(STAKE_X, top, 4, 72, Color::hex("e8c38a"));
        p.rect(STAKE_X, top, 1, 72, Color::hex("f6dfb0"));
        p.rect(STAKE_X + 3, top, 1, 72, Color::hex("c99a5c"));
        kit::each_step(total, [&](double seconds, double step) {
            // The same proportion as the stem's height in draw, so the tip passes a mark at its
            // time. With a total of 300, the mark at 60 sits at 97 - 13.6, row 83.
            const int y = round_int(SOIL_Y - seconds / total * HMAX);
            // A major mark is two rows thick and crosses the whole stake; a minor one is one row
            // and starts inside the wood.
            if (kit::is_major_mark(seconds, step))
                p.rect(STAKE_X - 2, y, 10, 2, INK);
            else
                p.rect(STAKE_X + 1, y, 6, 1, INK);
        });
        p.blit(*Sprites::get_img("star"), STAKE_X - 1, top - 8);
    }

}

std::vector<uint8_t> paint_garden(bool show_ticks, double total)
{
    Pix p;
    sky(p);
    far_lawn(p);
    fence(p);
    front_lawn(p);
    pot(p);
    // Painted last, because the stake's foot overlaps the pot's rim. Without the marks, total is
    // not used.
    if (show_ticks)
        stake(p, total);
    return std::move(p.img->data());
}

}
