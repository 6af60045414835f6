// The images of the growing plant: a leaf in five sizes, the bud in four, and the flower at
// every opening with its face.

#include "art/pix.h"
#include "art/sprites.h"
#include "themes/fleur/fleur.h"

#include <cmath>

namespace fleur {
namespace {

    // One petal: an ellipse along dir about the centre, with a dark rim and a light spot towards
    // the upper left.
    struct Petal {
        // dir must have length 1, because petal projects onto it without normalising; flower_img
        // gives it sine and cosine pairs.
        Vec2 centre, dir;
        // Half-lengths, measured from the centre, so the petal is twice as long and twice as wide.
        double along, across;
        Color fill, light, dark;
    };

    void petal(Pix& p, const Petal& pt)
    {
        const Vec2 side = { -pt.dir.y, pt.dir.x };
        // The longer half-length covers the petal however it is turned; the limits below then cut
        // the box to the image.
        const double half = std::ceil(std::max(pt.along, pt.across)) + 1;
        const int x0 = std::max(0, int(std::floor(pt.centre.x - half))),
                  x1 = std::min(p.w - 1, int(std::ceil(pt.centre.x + half)));
        const int y0 = std::max(0, int(std::floor(pt.centre.y - half))),
                  y1 = std::min(p.h - 1, int(std::ceil(pt.centre.y + half)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Vec2 q = { x + 0.5 - pt.centre.x, y + 0.5 - pt.centre.y };
                const double a = q.x * pt.dir.x + q.y * pt.dir.y, s = q.x * side.x + q.y * side.y;
                // 0 at the centre and 1 on the edge, whatever the petal's proportions. Both
                // half-lengths must be above 0.
                const double e = a * a / (pt.along * pt.along) + s * s / (pt.across * pt.across);
                if (e > 1)
                    continue;
                // The rim begins at 0.66, about 81 percent of the way out. The light spot is
                // tested along a fixed down-right direction, not along dir, so every petal is lit
                // from the same side.
                if (e > 0.66)
                    p.px(x, y, pt.dark);
                else if (0.6 * q.x + 0.8 * q.y < -0.25 * pt.along && e < 0.4)
                    p.px(x, y, pt.light);
                else
                    p.px(x, y, pt.fill);
            }
    }

    struct HeartColours {
        Color base, mid, glint;
        bool seeded;
    };

    // A brown seeded heart where the petals are orange or yellow, a gold one elsewhere.
    HeartColours heart_cols(const Color& accent)
    {
        // The saturation is tested too, because the hue of a nearly grey accent says little about
        // how it looks.
        const float h = accent.hue();
        if (accent.saturation() > 0.35f && h > 0.04f && h < 0.2f)
            return { Color::hex("5a3418"), Color::hex("8a5a2b"), Color::hex("b07a40"), true };
        return { Color::hex("f0a020"), Color::hex("ffd23f"), Color::hex("fff0a0"), false };
    }

    // The positions are fixed for the 56 pixel image with its centre at 28, and flower_img calls
    // this only when the heart is large enough. A sleeping face gets a small mouth and returns
    // early; the other two share the smile.
    void face(Pix& p, FlowerFace face)
    {
        for (int x : { 25, 30 })
            switch (face) {
            case FlowerFace::Happy:
                p.rect(x, 26, 2, 3, INK);
                p.px(x, 26, Color::white());
                break;
            case FlowerFace::Blink:
                p.rect(x, 28, 2, 1, INK);
                break;
            case FlowerFace::Sleep:
                p.px(x - 1, 27, INK);
                p.rect(x, 28, 2, 1, INK);
                p.px(x + 2, 27, INK);
                break;
            }
        p.rect(22, 30, 2, 1, Color::hex("ff8fa8"));
        p.rect(32, 30, 2, 1, Color::hex("ff8fa8"));
        if (face == FlowerFace::Sleep) {
            p.rect(27, 31, 2, 1, INK);
            return;
        }
        p.px(25, 30, INK);
        p.rect(26, 31, 4, 1, INK);
        p.px(30, 30, INK);
        p.rect(27, 32, 2, 1, Color::hex("b3474a"));
    }

}

Image leaf_img(double size)
{
    static const double SIN = std::sin(28 * PI / 180), COS = std::cos(28 * PI / 180);
    const double length = 18 * size + 2, half_width = 5 * size + 0.8;
    Pix p(22, 18);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            // Measured from the leaf's base, near the lower left corner. The turn by 28 degrees
            // makes u run along the leaf and v across it, with positive v on the underside.
            const double qx = x + 0.5 - 1.5, qy = y + 0.5 - 15.5;
            const double u = qx * COS - qy * SIN, v = qx * SIN + qy * COS;
            if (u < 0 || u > length)
                continue;
            // Zero at both ends and widest in the middle: at size 1 the half-width is 5.8 at u =
            // 10. The range test must come first, since a negative sine would make pow return NaN.
            const double limit = half_width * std::pow(std::sin(PI * u / length), 0.75);
            if (std::abs(v) > limit)
                continue;
            Color c = Color::hex("6cc04a");
            if (v > 0.45 * limit)
                c = Color::hex("4a9c38");
            else if (v < -0.4 * limit)
                c = Color::hex("94dc66");
            // The pale middle vein stops short of both ends, so base and tip keep their own
            // colour.
            if (std::abs(v) < 0.6 && u > 1.5 && u < length - 2)
                c = Color::hex("b8ec88");
            p.px(x, y, c);
        }
    Sprites::_outline(*p.img);
    return std::move(*p.img);
}

Image bud_img(double size, const Color& accent)
{
    // The foot stays at row 25 and the bud grows upwards: size 0.45 gives a height of 11 and a top
    // at 14, size 1 gives 22 and 3. The share that shows the accent grows too, from about 0.45 to
    // 0.7.
    const double bh = 20 * size + 2, bw = 6.5 * size + 1.2, y0 = 25 - bh, show = 0.25 + 0.45 * size;
    Pix p(22, 27);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const double u = (y + 0.5 - y0) / bh, dx = x + 0.5 - 11;
            if (u < 0 || u > 1)
                continue;
            // u is 0 at the top. The inner power moves the widest point to about u = 0.42, a
            // little above the middle.
            const double limit = bw * std::pow(std::sin(PI * std::pow(u, 0.8)), 0.7);
            if (std::abs(dx) > limit)
                continue;
            Color c;
            // 1 - u counts from the foot, so the green covers the lower part: 0.3 of the height at
            // size 1, plus up to 0.18 for the zigzag.
            if (1 - u < (1 - show) + 0.18 * std::abs(std::sin(1.1 * dx))) // the sepals' zigzag edge
                c = dx < -0.35 * limit  ? Color::hex("8fd66a")
                    : dx > 0.45 * limit ? Color::hex("3f8f3a")
                                        : Color::hex("5fb544");
            else
                c = dx < -0.3 * limit ? accent.lightened(0.3f) : dx > 0.45 * limit ? accent.darkened(0.22f) : accent;
            p.px(x, y, c);
        }
    Sprites::_outline(*p.img);
    return std::move(*p.img);
}

Image flower_img(double openness, const Color& accent, FlowerFace face_kind)
{
    const Vec2 c = { 28, 28 };
    // Past 1 the values keep growing: an openness of 1.2 gives a length of 23.8. The front petals
    // reach 3 + 23.8 = 26.8 from the centre, close to the 28 that the image has.
    const double len = lerp(7, 21, openness), ry = lerp(3.4, 6.2, openness);
    Pix p(56, 56);
    const Color back = accent.darkened(0.18f);
    for (int i = 0; i < 8; ++i) {
        // Half a step of turn, 22.5 degrees, so the back petals show in the gaps of the front ring
        // drawn over them.
        const double a = (i + 0.5) * TAU / 8;
        const Vec2 dir = { std::sin(a), -std::cos(a) };
        petal(p,
            { c + dir * (3 + 0.45 * len), dir, 0.45 * len, 0.9 * ry, back, back.lightened(0.15f),
                accent.darkened(0.4f) });
    }
    for (int i = 0; i < 8; ++i) {
        const double a = i * TAU / 8;
        const Vec2 dir = { std::sin(a), -std::cos(a) };
        petal(p,
            { c + dir * (3 + 0.5 * len), dir, 0.5 * len, ry, accent, accent.lightened(0.35f), accent.darkened(0.25f) });
    }
    // Done before the heart, which brings its own ring of ink.
    Sprites::_outline(*p.img);

    // The heart grows by 4.5 up to full opening and then at a rate of 4: the first step gives
    // 4.75, openness 1 gives 8.5 and 1.2 gives 9.3.
    const double cr = lerp(4, 8.5, std::min(openness, 1.0)) + 4 * std::max(openness - 1, 0.0);
    const HeartColours heart = heart_cols(accent);
    p.disc(c.x, c.y, cr + 1, INK);
    p.disc(c.x, c.y, cr, heart.base);
    p.disc(27.4, 27.4, cr - 1, heart.mid);
    p.disc(28 - 0.35 * cr, 28 - 0.4 * cr, 0.32 * cr, heart.glint);
    if (heart.seeded)
        for (int y = int(28 - cr) + 1; y <= int(28 + cr) - 1; ++y)
            for (int x = int(28 - cr) + 1; x <= int(28 + cr) - 1; ++x) {
                const double d = std::hypot(x + 0.5 - c.x, y + 0.5 - c.y);
                // Seeds keep to a ring between the glint and the edge. The remainder picks every
                // fifth pixel of a row, and the pattern shifts from row to row, so the seeds lie
                // on slants.
                if (d >= 0.45 * cr && d <= cr - 1.5 && (x + 2 * y) % 5 == 0)
                    p.px(x, y, Color::hex("6b4226"));
            }
    // A radius of 6 is reached at an openness of about 0.44, so the first two of the six steps get
    // two dots and the face appears from the third.
    if (cr >= 6) {
        face(p, face_kind);
    } else {
        p.px(27, 27, heart.base);
        p.px(29, 29, heart.base);
    }
    return std::move(*p.img);
}

}
