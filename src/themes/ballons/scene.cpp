/*
 * Paints the still parts of the scene and works out colours and places for the balloons.
 * paint_meadow builds the background from back to front, so nearer layers cover farther ones.
 * balloon_colours gives the palette, from which the caller makes a large and a tiny image per
 * colour. balloon_slot is plain arithmetic on index and count, so a balloon's resting place can be
 * recomputed at any moment.
 */
#include "themes/ballons/scene.h"

#include "art/pix.h"
#include "art/rng.h"
#include "art/timer_art.h"
#include "themes/kit/leafy_scenery.h"

#include <array>
#include <cmath>
#include <memory>

namespace ballons {

namespace {

    constexpr double BUNCH_X = 72; // the centre column of the balloon rows

    constexpr std::array<Color, 8> RAINBOW = { Color::hex("e8433f"), Color::hex("f28c28"), Color::hex("f5c542"),
        Color::hex("4caf50"), Color::hex("2bb3a3"), Color::hex("3d7be0"), Color::hex("8e5bd6"), Color::hex("ec6aa8") };

    double bayer(int x, int y)
    {
        return TimerArt::_bayer(x, y);
    }

    void sun(Pix& p)
    {
        const Color halo(1.0f, 0.98f, 0.85f, 0.35f);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                double d = std::hypot(x + 0.5 - 14, y + 0.5 - 13);
                // The halo is full up to 12.5 pixels from the centre, then a checkerboard up to 15
                // to soften its edge.
                if (d < 15 && (d < 12.5 || (x + y) % 2 == 0))
                    p.px(x, y, halo);
            }
        p.disc(14, 13, 8.5, Color::hex("f5b52e"));
        p.disc(13.5, 12.5, 7.6, Color::hex("ffd84a"));
        p.disc(11.5, 10.5, 3, Color::hex("fff3a8"));
    }

    // A hill per column from its top row down: the top rows in their own colours, the body below,
    // dithered darker in the depth.
    struct Hill {
        std::array<Color, 2> top; // the top row, then the row under it (alpha 0: the body)
        Color body, deep;
        int deep_from; // rows below top + deep_from may be deep
        double deep_below; // where the dither threshold lies below this; 0: nowhere
    };

    // Calls top_of once per column for the row where the hill begins and fills from there to the
    // bottom of the picture.
    template <typename Top> void hill(Pix& p, const Hill& h, Top&& top_of)
    {
        for (int x = 0; x < p.w; ++x) {
            const int top = top_of(x);
            // A top above the picture starts at row 0, and y - top is never negative, so the index
            // into h.top stays valid.
            for (int y = std::max(top, 0); y < p.h; ++y) {
                Color c = h.body;
                if (y - top < 2 && h.top[y - top].a > 0)
                    c = h.top[y - top];
                else if (y > top + h.deep_from && bayer(x, y) < h.deep_below)
                    c = h.deep;
                p.px(x, y, c);
            }
        }
    }

    void small_tree(Pix& p, double x, int y, double r)
    {
        p.rect(trunc_int(x) - 1, y, 2, 5, Color::hex("8a7a5a"));
        // A darker disc one pixel larger lies under the crown and shows as its rim.
        p.disc(x, y - 0.6 * r, r + 1, Color::hex("6aa86a"));
        p.disc(x, y - 0.6 * r, r, Color::hex("8cc77e"));
        p.disc(x - 0.35 * r, y - r, 0.45 * r, Color::hex("a9dc98"));
    }

    void grass_and_flowers(Pix& p)
    {
        constexpr std::array<Color, 4> PETALS
            = { Color::hex("ffffff"), Color::hex("ffd84a"), Color::hex("f6a6c6"), Color::hex("b7a6ff") };
        // With a fixed seed the meadow comes out the same each time it is painted.
        Rng rng(11);
        for (int i = 0; i < 160; ++i) {
            int x = rng.integer(0, 143), y = rng.integer(119, 143);
            p.px(x, y, Color::hex("4f9e32"));
            if (rng.unit() < 0.5)
                p.px(x, y - 1, Color::hex("8fdc6a"));
        }
        for (int i = 0; i < 14; ++i) {
            int x = rng.integer(4, 140), y = rng.integer(121, 141);
            // The skip comes after both draws, so changing this range leaves the other flowers
            // where they are. It spans the 44 columns of the cat from 40 on, plus the tail, whose
            // tip reaches about column 88.
            if (x > 38 && x < 90) // the cat sits there
                continue;
            kit::flower(p, x, y, PETALS[i % 4], 0, Color::hex("ffb02e"));
        }
    }

}

std::vector<uint8_t> paint_meadow()
{
    Pix p;
    const std::array<Color, 5> sky = { Color::hex("6ec0ee"), Color::hex("86cdf1"), Color::hex("a0d8f4"),
        Color::hex("bce4f7"), Color::hex("d6effa") };
    kit::dithered_sky(p, sky, 100);
    sun(p);
    // As the second row of the far hill, this transparent colour makes hill fall back to the body
    // colour.
    const Color body = Color::transparent();
    hill(p, { { Color::hex("cdeec0"), body }, Color::hex("b3e0a2"), Color::hex("a5d895"), 4, 0.2 },
        [](int x) { return round_int(88 + 5 * std::sin(0.045 * x + 0.5) + 1.5 * std::sin(0.13 * x)); });
    for (auto [x, y, r] : { std::tuple { 18.0, 92, 6.0 }, { 27.0, 94, 4.5 }, { 126.0, 93, 6.5 }, { 116.0, 96, 4.0 } })
        small_tree(p, x, y, r);
    hill(p, { { Color::hex("5fae46"), Color::hex("a6e07c") }, Color::hex("86cf5c"), Color::hex("78c252"), 6, 0.18 },
        [](int x) { return round_int(101 + 4 * std::sin(0.06 * x + 2) + std::sin(0.17 * x)); });
    hill(p, { { Color::hex("4f9e32"), Color::hex("8fdc6a") }, Color::hex("6cc04a"), Color::hex("6cc04a"), 0, 0 },
        [](int x) { return round_int(116 + 1.5 * std::sin(0.08 * x + 1)); });
    grass_and_flowers(p);
    // A translucent shadow on the grass under the cat.
    p.ellipse(61, 124, 17, 2.6, Color(0.1f, 0.25f, 0.05f, 0.22f));
    return p.img->data();
}

std::vector<Color> balloon_colours(const Color& accent)
{
    // The accent comes first, which makes it colour 0 and keeps the list from being empty; callers
    // take an index modulo its size.
    std::vector<Color> list { accent };
    const float h = accent.hue(), s = accent.saturation();
    for (const Color& c : RAINBOW)
        if (std::abs(c.hue() - h) > 0.04f || std::abs(c.saturation() - s) > 0.1f)
            list.push_back(c);
    return list;
}

// The resting centre of balloon j of n: one row up to three, else two rows sagging at their ends.
Vec2 balloon_slot(int j, int n)
{
    // For n = 3 the centres are (51, 43), (72, 40) and (93, 43).
    if (n <= 3)
        return { BUNCH_X - 21.0 * n / 2 + 21 * (j + 0.5), 40 + 3 * std::abs(j + 0.5 - n / 2.0) };
    // An odd balloon goes to the upper row: n = 7 gives 4 above and 3 below, and j = 4 is the
    // first of the lower row.
    const int top = (n + 1) / 2;
    const int row = j < top ? 0 : 1;
    const int i = row == 0 ? j : j - top;
    const int cnt = row == 0 ? top : n - top;
    // Up to five balloons stand 19 pixels apart; six would need 114, so they are squeezed into
    // 112.
    const double span = std::min(112.0, 19.0 * cnt);
    double x = BUNCH_X - span / 2 + (i + 0.5) * span / cnt;
    // Moves a shorter lower row off centre: for n = 7 it stands at 58, 77 and 96 instead of 53, 72
    // and 91.
    if (row == 1 && cnt < top)
        x += 5;
    return { x, 25 + 23.0 * row + 2.5 * std::abs(i + 0.5 - cnt / 2.0) };
}

bool is_light(const Color& c)
{
    return c.luminance() > 0.55f;
}

Image balloon_image(const Color& c)
{
    auto im = std::make_shared<Image>(22, 28);
    const std::array<Color, 5> tones
        = { c.darkened(0.42f), c.darkened(0.22f), c, c.lightened(0.2f), c.lightened(0.42f) };
    const double ll = std::sqrt(0.55 * 0.55 + 0.6 * 0.6 + 0.58 * 0.58);
    // A direction of length 1 toward the light, up, left and out of the picture, so the product
    // with the surface direction below depends on angle alone.
    const double lx = -0.55 / ll, ly = -0.6 / ll, lz = 0.58 / ll;
    for (int y = 0; y < im->height(); ++y)
        for (int x = 0; x < im->width(); ++x) {
            // An egg narrowing toward the knot.
            double dy = (y + 0.5 - 11) / 11;
            // The narrowing applies below the middle only, and reaches 16 percent at the lowest
            // point.
            double taper = 1 - 0.16 * std::pow(std::max(dy, 0.0), 2);
            double dx = (x + 0.5 - 11) / (9.6 * taper);
            double r2 = dx * dx + dy * dy;
            // Besides cutting out the shape, this keeps the square root below from getting a
            // negative number.
            if (r2 > 1)
                continue;
            // Treats the balloon as a ball and measures how squarely its surface faces the light.
            // The middle gives about 0.58, just above the 0.55 limit, so the dither mixes two
            // tones there.
            double v = dx * lx + dy * ly + std::sqrt(1 - r2) * lz + (bayer(x, y) - 0.5) * 0.18;
            int tone = v > 0.86 ? 4 : v > 0.55 ? 3 : v > 0.12 ? 2 : v > -0.25 ? 1 : 0;
            if (r2 > 0.72 && dx > 0.25 && dy > 0.1 && tone <= 1)
                tone = 2; // light bounced back on the lower right rim
            im->set_pixel(x, y, tones[tone]);
        }
    Pix p(im);
    p.ellipse(7, 6.5, 1.6, 2.6, Color::white().with_alpha(0.92f));
    p.px(9, 4, Color::white().with_alpha(0.75f));
    p.px(6, 11, Color::white().with_alpha(0.6f));
    const Color knot = c.darkened(0.35f);
    // The body ends at row 21, so the knot joins on directly below it.
    p.rect(10, 22, 2, 1, knot);
    p.rect(9, 23, 4, 1, knot);
    p.px(10, 23, c);
    // Outlining comes last so that the ink goes round the knot as well as the body.
    Sprites::_outline(*im);
    return std::move(*im);
}

Image tiny_balloon_image(const Color& c)
{
    auto im = std::make_shared<Image>(7, 8);
    Pix p(im);
    p.ellipse(3.5, 3.5, 3, 3.4, c.darkened(0.2f));
    // Smaller and slightly up and left of the dark ellipse, which stays visible as shade along the
    // lower right.
    p.ellipse(3, 3, 2.4, 2.8, c);
    p.px(2, 2, c.lightened(0.5f));
    p.px(3, 7, c.darkened(0.35f));
    Sprites::_outline(*im);
    return std::move(*im);
}

}
