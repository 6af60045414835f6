// What moves over the country by day: the chick and the sheep on the path, the birds, the sun's
// dotted path and its marks, the chimney smoke, and the windows that light up.

#include "themes/kit/tick_marks.h"
#include "themes/soleil/soleil.h"

#include <cmath>

namespace soleil {

namespace {

    // Draws the small moving things straight from the time and the share of the day gone, keeping
    // no state between frames. The chick sprites and sun marks are prepared beforehand and kept in
    // or meant for the layers, while the other functions paint directly into the frame. Walker and
    // village windows take their heights from path_y and village_y, which the land painter uses
    // too, so they stay in place on the painted ground.
    constexpr std::array<std::string_view, 15> CHICK_ROWS = {
        ".....yyyy.....",
        "....ylllyy....",
        "...yllyyyyy...",
        "...ylyyyeyy...",
        "...yyyyyyyyoo.",
        "...yyyyycyooo.",
        "....yyyyyyo...",
        "...yyyyyyyy...",
        "..yyyyyyyyyy..",
        ".yylYYyyyyyyy.",
        ".ylYYYYyyyyyy.",
        ".yyyYYYyyyyyy.",
        "..yyyyyyyyyy..",
        "...yyyyyyyy...",
        "....o....o....",
    };

}

void chick_sprites(ArtTheme& theme, SoleilLayers& L)
{
    // Each letter in the rows names a colour here. The shut palette recolours only the eye, so
    // blink and sleep share the same pixels.
    const Palette pal = { { 'y', "ffd84a" }, { 'l', "fff1a0" }, { 'Y', "f0b52a" }, { 'o', "f08a24" }, { 'e', INK },
        { 'c', "ffa08a" } };
    const Palette shut = pal.merged({ { 'e', "c98f1a" } });
    L.chick = { theme.sprite("poussin_idle", CHICK_ROWS, pal, 1, Outline::With, Facing::Left),
        theme.sprite("poussin_blink", CHICK_ROWS, shut, 1, Outline::With, Facing::Left),
        theme.sprite("poussin_sleep", CHICK_ROWS, shut, 1, Outline::With, Facing::Left) };
}

std::vector<PathPoint> sun_marks(double total)
{
    std::vector<PathPoint> marks;
    kit::each_step(total, [&](double seconds, double step) {
        // Where the sun stands when that much time remains.
        const double u = 1 - seconds / total;
        // The two ends get no mark: no time left, and the very start.
        if (seconds == 0 || u <= 0.001)
            return;
        // With a total of 3600, the mark for 900 seconds left lies at u = 0.75. Marks on whole 5
        // minutes are major, but only if the step is shorter than that; otherwise none is.
        marks.push_back({ u, sun_pos(u), std::lround(seconds) % 300 == 0 && step < 300 });
    });
    return marks;
}

void birds(Pix& p, double t)
{
    for (int i = 0; i < 3; ++i) {
        // Speeds are 7, 8 and 9 px a second, so the spacing keeps changing. Each bird wraps from
        // 159 to -15.
        const int x = trunc_int(posmod((7 + i) * t + 47 * i, 174) - 15);
        const int y = trunc_int(44 + 7 * i + 3 * std::sin(1.3 * t + i));
        if (cycle_frame(5 * t + 2 * i, 2) == 0) { // wings up: a V
            for (auto [dx, dy] : { std::pair { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 1 }, { 4, 0 } })
                p.px(x + dx, y + dy, INK);
        } else {
            p.rect(x, y + 1, 2, 1, INK);
            p.rect(x + 3, y + 1, 2, 1, INK);
            p.px(x + 2, y + 2, INK);
            p.px(x - 1, y + 2, INK);
            p.px(x + 5, y + 2, INK);
        }
    }
}

void trail_and_marks(Pix& p, const SoleilLayers& L, double e, Vec2 sun)
{
    const Color dot = Color::hex("fff6c8").with_alpha(0.75f);
    for (const PathPoint& q : L.trail)
        if (q.u > e + 0.02 && (q.at - sun).length() > 21)
            p.rect(int(q.at.x), int(q.at.y), 2, 2, dot);
    const Color gold = Color::hex("ffe066"), shine = Color::hex("fffbe0");
    for (const PathPoint& q : L.ticks) {
        // A mark goes when the sun reaches its u, or while it is closer than 19 px.
        if (q.u <= e || (q.at - sun).length() < 19)
            continue;
        const int x = int(q.at.x), y = int(q.at.y);
        if (q.major) {
            p.rect(x - 2, y - 1, 5, 3, INK);
            p.rect(x - 1, y - 2, 3, 5, INK);
            p.rect(x - 1, y - 1, 3, 3, gold);
            p.px(x - 1, y - 1, shine);
        } else {
            p.rect(x - 1, y - 1, 4, 4, INK);
            p.rect(x, y, 2, 2, gold);
            p.px(x, y, shine);
        }
    }
}

void smoke(Pix& p, int dominant_land, double t)
{
    const bool pink = dominant_land >= 2;
    const Color light = Color::hex(pink ? "f2d4cc" : "f4f1ee"), shadow = Color::hex(pink ? "d4a4a8" : "d3d0dc");
    for (int i = 0; i < 4; ++i) {
        // Four puffs a quarter cycle apart. Each rises from y = 75 to 51, swelling from radius 1.4
        // to 3.7 halfway and shrinking again.
        const double ph = posmod(0.3 * t + i / 4.0, 1);
        const double x = 42 + 9 * ph + 1.5 * std::sin(6 * ph + 0.8 * t);
        const double y = 75 - 24 * ph;
        const double r = 1.4 + 2.3 * std::sin(PI * ph);
        // The smaller light disc sits up and to the left, leaving the shadow as a rim at the lower
        // right.
        p.disc(x, y, r, shadow);
        p.disc(x - 0.7, y - 0.7, r - 0.8, light);
    }
}

void house_window(Pix& p, Pane w, double t)
{
    // Covers just the 7 x 7 pane inside the painted frame. This fill also hides the crossbars, so
    // they are drawn again below.
    p.rect(w.x, w.y, 7, 7, Color::hex("ffcf4a"));
    p.rect(w.x, w.y, 3, 3, Color::hex("fff0a0"));
    p.rect(w.x + 4, w.y, 3, 3, Color::hex("ffe27a"));
    p.rect(w.x + 3, w.y, 1, 7, Color::hex("fff8e0"));
    p.rect(w.x, w.y + 3, 7, 1, Color::hex("fff8e0"));
    if (std::sin(2 * t) > 0)
        p.px(w.x + 1, w.y + 5, Color::hex("f0a83a")); // someone moves inside
}

void village_window(Pix& p, int vx)
{
    // Must match the dark window that village paints, at the same offset and size.
    p.rect(vx + 2, village_y(vx) - 4, 2, 2, Color::hex("ffd65a"));
}

void walker(Pix& p, const Image& im, double x, bool up)
{
    const double feet = path_y(x) + 3;
    // Feet rest 3 px below the path's middle line; up raises the image by one pixel for the step.
    p.blit(im, round_int(x - im.width() / 2.0), round_int(feet) - im.height() - (up ? 1 : 0));
}

}
