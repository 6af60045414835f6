// The props of the snail's garden: mushrooms, daisies, stones, the strawberry plant at the
// finish and the flower pot at the start.

#include "themes/escargot/escargot.h"
#include "themes/kit/leafy_scenery.h"

#include <array>
#include <memory>

namespace escargot {

namespace {

    // The soft shadow every prop casts on the grass.
    Color shadow(float alpha)
    {
        return { 0.1f, 0.3f, 0.1f, alpha };
    }

}

// Here (x, y) is the top left corner of a 22 by 20 canvas. Both mushrooms are drawn on that canvas
// first, so that one outline goes round the pair.
void paint_mushrooms(Pix& p, int x, int y)
{
    const Color stem = Color::hex("fbf3e4"), cap = Color::hex("e85a4a"), rim = Color::hex("c43d33");
    const Color spot = Color::hex("fff6e8");
    Pix m = canvas(22, 20);
    m.rect(6, 9, 5, 9, stem);
    m.rect(9, 9, 2, 9, Color::hex("e2d6bf"));
    m.ellipse(8.5, 7, 7.5, 5, cap);
    m.rect(1, 7, 16, 3, rim);
    m.ellipse(7, 5, 4, 2.4, Color::hex("f47f6c"));
    for (auto [sx, sy] : { std::array { 4, 4 }, { 10, 3 }, { 13, 6 }, { 7, 7 } })
        m.rect(sx, sy, 2, 2, spot);
    // The small mushroom comes second and so stands in front, its cap overlapping the edge of the
    // large one.
    m.rect(16, 14, 3, 5, stem);
    m.ellipse(17.5, 13, 4, 3, cap);
    m.rect(14, 13, 8, 1, rim);
    m.px(16, 11, spot);
    m.px(19, 12, spot);
    // The shadow goes straight onto the garden, under the mushrooms, and so gets no outline.
    p.ellipse(x + 10, y + 19, 10, 2.5, shadow(0.25f));
    p.outlined(*m.img, x, y, INK);
}

// Here (x, y) is the middle of the clump, and each flower is set off from it; later flowers cover
// earlier ones.
void paint_daisy_clump(Pix& p, int x, int y)
{
    p.ellipse(x + 1, y + 2, 6, 2, shadow(0.22f));
    for (auto [dx, dy] : { std::array { -4, -2 }, { 3, -4 }, { 0, 1 } }) {
        const int cx = x + dx, cy = y + dy;
        p.line(cx, cy + 1, cx, cy + 4, Color::hex("4f9a3a"));
        // Two crossed ink rectangles make a 5 by 5 square without corners. The white centre and
        // the four petal tips then cover all but eight ink pixels, which stay as dark notches
        // between the petals.
        p.rect(cx - 2, cy - 1, 5, 3, INK);
        p.rect(cx - 1, cy - 2, 3, 5, INK);
        p.rect(cx - 1, cy - 1, 3, 3, Color::white());
        p.px(cx - 2, cy, Color::white());
        p.px(cx + 2, cy, Color::white());
        p.px(cx, cy - 2, Color::white());
        p.px(cx, cy + 2, Color::white());
        p.px(cx, cy, Color::hex("f5b52e"));
    }
}

void paint_stones(Pix& p)
{
    struct Stone {
        double x, y, r;
    };
    static constexpr std::array<Stone, 6> STONES = { {
        { 132, 64, 4.5 },
        { 139, 70, 3 },
        { 16, 106, 3.5 },
        { 104, 137, 4 },
        { 12, 134, 4.5 },
        { 22, 139, 3 },
    } };
    for (const Stone& s : STONES) {
        p.ellipse(s.x + 1, s.y + 1.5, s.r + 1, 0.6 * s.r + 1, shadow(0.25f));
        // The ink ellipse is 1 px larger each way and leaves a ring: a stone with r = 4.5 has
        // half-axes 4.5 and 3.15 on ink of 5.5 and 4.15.
        p.ellipse(s.x, s.y, s.r + 1, 0.7 * s.r + 1, INK);
        p.ellipse(s.x, s.y, s.r, 0.7 * s.r, Color::hex("b9b2c4"));
        p.ellipse(s.x - 0.3 * s.r, s.y - 0.25 * s.r, 0.55 * s.r, 0.35 * s.r, Color::hex("ddd8e6"));
    }
}

void paint_berry_plant(Pix& p)
{
    struct Leaf {
        double x, y, r;
    };
    static constexpr std::array<Leaf, 5> LEAVES = { {
        { 7, 10, 6.5 },
        { 28, 9, 6.5 },
        { 18, 6, 6 },
        { 4, 19, 5 },
        { 31, 19, 5 },
    } };
    const Color vein = Color::hex("4f9a3a");
    Pix plant = canvas(36, 26);
    for (const Leaf& l : LEAVES) {
        plant.ellipse(l.x, l.y, l.r, 0.75 * l.r, vein);
        // One px smaller and shifted by half a px up and left, so the dark rim is 0.5 px wide on
        // the left and 1.5 px on the right.
        plant.ellipse(l.x - 0.5, l.y - 0.5, l.r - 1, 0.75 * l.r - 1, Color::hex("6cc04a"));
        plant.ellipse(l.x - 1.5, l.y - 1.5, 0.45 * l.r, 0.3 * l.r, Color::hex("94dc66"));
        plant.line(trunc_int(l.x), trunc_int(l.y + 0.5 * l.r), trunc_int(l.x), trunc_int(l.y - 0.4 * l.r), vein);
    }
    kit::flower(plant, 13, 15, Color::white(), 0, Color::hex("ffd84a"));
    kit::flower(plant, 25, 3, Color::white(), 0, Color::hex("ffd84a"));
    p.ellipse(127, 124, 16, 3, shadow(0.25f));
    // Placed by fixed numbers just above the end of the bottom straight, so it has to be moved by
    // hand if the path's end moves.
    p.outlined(*plant.img, 109, 92, Color::hex("2f5a2a"));
}

Image pot()
{
    const Color clay = Color::hex("e07b45"), lit = Color::hex("f4a26a"), dark = Color::hex("b45a30");
    Pix p = canvas(24, 24);
    for (int y = 3; y <= 20; ++y) {
        // u is the distance from the pot's middle, from near 0 to 0.94. Rows 3 and 20 thus start
        // at column 5 and the middle rows at column 2, while the right side stays at column 17.
        const double u = std::abs(y + 0.5 - 12) / 9;
        const int x0 = round_int(2 + 3 * u * u); // the pot bulges toward its middle
        p.rect(x0, y, 17 - x0, 1, y <= 6 ? lit : y >= 17 ? dark : clay);
    }
    // The pot lies on its side, so its rim is an upright bar at the right.
    p.rect(16, 1, 5, 22, clay);
    p.rect(16, 1, 5, 4, lit);
    p.rect(16, 19, 5, 3, dark);
    p.rect(16, 1, 1, 22, lit);
    // Outlined while there is nothing but clay, so the opening and the flower drawn next get no
    // outline of their own.
    Sprites::_outline(*p.img);
    p.ellipse(19, 12, 2.5, 7.5, Color::hex("5a2f20")); // the opening
    p.ellipse(19.5, 12.5, 1.6, 6, Color::hex("3a2018"));
    p.rect(6, 6, 6, 1, Color::hex("ffc08e"));
    p.px(5, 7, Color::hex("ffc08e"));
    const Color petal = Color::hex("fff6e8");
    kit::flower(p, 10, 11, petal, 0, Color::hex("ffd84a"));
    return std::move(*p.img);
}

}
