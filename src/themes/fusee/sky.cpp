// The still night sky of the rocket theme, painted once per layer build.

#include "art/noise.h"
#include "art/rng.h"
#include "themes/fusee/fusee.h"
#include "themes/kit/leafy_scenery.h"

#include <array>
#include <cmath>

namespace fusee {

namespace {

    double bayer(int x, int y)
    {
        return TimerArt::_bayer(x, y);
    }

    // The offset of pixel (x, y)'s centre from c.
    Vec2 rel(int x, int y, Vec2 c)
    {
        return { x + 0.5 - c.x, y + 0.5 - c.y };
    }

    // A dithered halo between r0 and r1 from c, fading out, mixed toward col.
    void halo(Image& im, Vec2 c, double r0, double r1, double strength, const Color& col, float w)
    {
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) {
                const double d = rel(x, y, c).length();
                // The share of mixed pixels falls linearly outward. For the Moon (r0 28, r1 36,
                // strength 0.8), a pixel 32 px out compares 0.8 * 0.5 = 0.4 with its dither
                // threshold.
                if (d > r0 && d < r1 && strength * (1 - (d - r0) / (r1 - r0)) > bayer(x, y))
                    kit::mix_pixel(im, x, y, col, w);
            }
    }

    // A round body of radius r about c: a one-pixel ink rim, and inside it the colour that
    // shade(x, y, rel) gives, rel being the offset of the pixel's centre from c.
    template <typename Shade> void inked_body(Image& im, Vec2 c, double r, Shade&& shade)
    {
        // The box is clipped to the 144 px picture because a body may reach past it: the Earth,
        // centred at y = 170 with r = 58, gets rows 111 to 143 only.
        const int y0 = std::max(0, int(std::floor(c.y - r - 1))), y1 = std::min(143, int(std::ceil(c.y + r + 1)));
        const int x0 = std::max(0, int(std::floor(c.x - r - 1))), x1 = std::min(143, int(std::ceil(c.x + r + 1)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Vec2 d = rel(x, y, c);
                const double len = d.length();
                // The rim lies outside r, so shade is called only for offsets shorter than r.
                if (len < r + 1)
                    im.set_pixel(x, y, len >= r ? INK : shade(x, y, d));
            }
    }

    struct Crater {
        Vec2 at;
        double r;
    };

    constexpr std::array<Crater, 8> CRATERS = { {
        { { -9, -3 }, 5 },
        { { 8, 7 }, 6 },
        { { -5, 13 }, 3.5 },
        { { 13, -8 }, 3 },
        { { -16, 7 }, 2.5 },
        { { 2, -14 }, 2 },
        { { 15, 15 }, 2.5 },
        { { -1, 3 }, 2 },
    } };

    Color moon_surface(Vec2 r)
    {
        Color c = Color::hex("f1ecdc");
        for (const Crater& k : CRATERS) {
            const Vec2 q = r - k.at;
            const double d = q.length();
            if (d < k.r) {
                // q points from the crater's centre. The wall on the light's side is dark and the
                // opposite wall bright, which makes the crater read as a hollow and not a bump.
                c = d > k.r - 1.2 ? Color::hex(dot(q, LITE) > 0 ? "b9af98" : "fffaf0") : Color::hex("d9d1bc");
            } else if (d < k.r + 0.9 && dot(q * (1 / k.r), LITE) < -0.3) {
                // A thin lip just outside the crater catches the light on the side away from it.
                c = Color::hex("fffaf0");
            }
        }
        return c;
    }

    // The Earth's pad: a short rail of struts along the ground at the launch tilt.
    void launch_pad(Image& im)
    {
        // The middle of the pad is the point of the ground below the rocket at its start, about
        // (24, 112). The rail runs at right angles to the launch direction, so its top row drops
        // from y = 110 at the left end to 112 at the right.
        const Vec2 lp = EARTH + dir_of(LAUNCH_A) * ER;
        const double a = LAUNCH_A * PI / 180;
        const Vec2 along = { std::cos(a), std::sin(a) };
        for (int k = -11; k <= 11; ++k) {
            const Vec2 q = lp + along * k;
            const int x = trunc_int(q.x), y = trunc_int(q.y) - 1;
            const bool end = std::abs(k) == 11;
            im.set_pixel(x, y, end ? INK : Color::hex("b7b0c8"));
            im.set_pixel(x, y + 1, end ? INK : Color::hex("8a85a0"));
            im.set_pixel(x, y + 2, INK);
        }
    }

    // One pass of the ring over the planet's box: the back half (v < 0) or the front half.
    void ring(Image& im, bool front)
    {
        // Turns the offset by 16 degrees into the ring's own axes: u runs along its long axis,
        // rising to the right, and v across it.
        const double c = std::cos(16 * PI / 180), s = std::sin(16 * PI / 180);
        for (int y = int(RINGED.y) - 16; y <= int(RINGED.y) + 16; ++y)
            for (int x = int(RINGED.x) - 16; x <= int(RINGED.x) + 16; ++x) {
                const Vec2 d = rel(x, y, RINGED);
                const double u = d.x * c - d.y * s, v = d.x * s + d.y * c;
                // A pixel belongs to exactly one half, so the two passes never paint the same one.
                if ((v >= 0) != front)
                    continue;
                // The distance in planet radii, with v stretched 3.6 times to flatten the ring.
                // The outer limit 2.17 is 15.2 px along u but only 4.2 px along v. That reach also
                // rejects column 144 of the box, whose centres are 16.5 px away, before set_pixel
                // is called.
                const double e = std::sqrt(u * u + 3.6 * v * (3.6 * v)) / 7;
                if (e < 1.33 || e >= 2.17)
                    continue;
                // Two tones of ring between thin ink edges, 1.33 to 1.45 on the inside and 2.05 to
                // 2.17 on the outside.
                if (e >= 1.45 && e < 2.05)
                    im.set_pixel(x, y, Color::hex(e < 1.75 ? "cdbff2" : "a596d8"));
                else
                    im.set_pixel(x, y, INK);
            }
    }

}

// Sets every pixel of the 144 x 144 picture, so it has to run before the bodies are painted.
void paint_sky(Image& im, Rng& rng)
{
    static constexpr std::array<Color, 5> BANDS = { Color::hex("110e2b"), Color::hex("19173f"), Color::hex("241f57"),
        Color::hex("332868"), Color::hex("40306f") };
    const Color milky = Color::hex("5a4a9a");
    for (int y = 0; y < 144; ++y) {
        const double v = y / 143.0 * 4;
        // The cap keeps i + 1 inside BANDS on the last row, where v = 4 gives i = 3 and f = 1. At
        // y = 50, v is 1.40, so band 2 shows where the threshold is below 0.40 and band 1
        // elsewhere.
        const int i = std::min(int(std::floor(v)), 3);
        const double f = v - i;
        for (int x = 0; x < 144; ++x) {
            im.set_pixel(x, y, BANDS[f > bayer(x, y) ? i + 1 : i]);
            // The Milky Way runs along x - 0.9 y = 40, in clumps.
            const double d = std::abs(x - 0.9 * y - 40) / 26;
            const double n = 0.5 + 0.5 * std::sin(0.21 * x + 0.13 * y) * std::sin(0.07 * x - 0.17 * y);
            // The 0.12 keeps faint parts empty. On the band's centre line with n = 1, thresholds
            // below 0.43 are mixed.
            if ((1 - d) * 0.55 * n > bayer(x, y) + 0.12)
                kit::mix_pixel(im, x, y, milky, 0.35f);
        }
    }
    static constexpr std::array<Color, 3> STARS = { Color::hex("6f68b0"), Color::hex("9a94d0"), Color::hex("d8d4f4") };
    for (int i = 0; i < 90; ++i) {
        // Each star draws four numbers in a fixed order. Changing the count or the order moves the
        // twinklers too, since they continue the same sequence.
        const int x = rng.integer(0, 143), y = rng.integer(0, 143);
        const double r1 = rng.unit(), r2 = rng.unit();
        // The product of two draws favours small values: 0.5 * 0.5 gives 1.05 and index 1, while a
        // product of 0.95 gives 3.15, which the cap brings back to 2.
        im.set_pixel(x, y, STARS[std::min(int(std::floor(r1 * r2 * 3 + 0.3)), 2)]); // most are dim
    }
}

std::vector<Twinkler> twinkler_places(const FlightPath& path, Rng& rng)
{
    std::vector<Twinkler> out;
    auto clear_of = [](Vec2 a, Vec2 b, double r) { return (a - b).length() >= r; };
    // Random places are tried and rejected until 14 fit. The limit of 600 tries ends the search
    // when room is short, so the result can hold fewer.
    for (int tries = 0; tries < 600 && out.size() < 14; ++tries) {
        const int x = rng.integer(3, 140), y = rng.integer(3, 140);
        const Vec2 q = { double(x), double(y) };
        // The radii leave a margin round each body: 7 px beyond the Moon's and the Earth's, and
        // nearly 3 px beyond the ring's reach of 15.2 px.
        bool ok = clear_of(q, MOON, 34) && clear_of(q, EARTH, 65) && clear_of(q, RINGED, 18);
        // Every sixth point is enough, as the gaps between them are small against the 13 px
        // clearance.
        for (int i = 0; ok && i < FlightPath::NPTS; i += 6)
            ok = clear_of(q, path.points()[i], 13);
        for (const Twinkler& t : out)
            ok = ok && clear_of(q, { double(t.x), double(t.y) }, 14);
        // The phase is drawn only for an accepted place, so a rejected try uses up two random
        // numbers and an accepted one three.
        if (ok)
            out.push_back({ x, y, rng.uniform(0, TAU) });
    }
    return out;
}

void paint_moon(Image& im)
{
    halo(im, MOON, MR + 1, MR + 9, 0.8, Color::hex("7a70c0"), 0.35f);
    inked_body(im, MOON, MR, [](int x, int y, Vec2 r) {
        Color c = moon_surface(r);
        // The terminator, dithered, on the side away from the light.
        const double sh = dot(r * (1 / MR), LITE * -1), z = 0.22 * bayer(x, y);
        if (sh > 0.78 - z)
            c = c.darkened(0.26f);
        else if (sh > 0.38 - z)
            c = c.darkened(0.12f);
        // A bright crescent on the lit edge, set last so that it covers craters and shading there.
        if (r.length() > MR - 1.5 && dot(r, LITE) > 8.1)
            c = Color::hex("fffdf6");
        return c;
    });
}

void paint_earth(Image& im)
{
    halo(im, EARTH, ER + 1, ER + 9, 0.9, Color::hex("4f8fe0"), 0.30f);
    static constexpr std::array<Color, 3> LAND = { Color::hex("8fdc6a"), Color::hex("5cb85c"), Color::hex("3d8a3d") };
    static constexpr std::array<Color, 3> SAND = { Color::hex("f2d98a"), Color::hex("d9b86a"), Color::hex("b0904e") };
    static constexpr std::array<Color, 3> SEA = { Color::hex("6fb5f0"), Color::hex("3a7bd5"), Color::hex("2a5aa8") };
    const Noise ground(7, 0.06, 3);
    const Noise clouds(31, 0.09, 2);
    inked_body(im, EARTH, ER, [&](int x, int y, Vec2 r) {
        const double sh = dot(r * (1 / ER), LITE * -1), z = 0.2 * bayer(x, y);
        // The tone, 0 lit, 1 middle and 2 shaded, indexes all three palettes, so land, sand and
        // sea change shade along the same dithered line.
        const int tone = sh < -0.25 - z ? 0 : sh > 0.45 - z ? 2 : 1;
        const double g = ground.at(x, y);
        // The noise acts as height: up to 0.08 is sea, up to 0.38 land, and above that sand.
        Color c = g > 0.08 ? (g > 0.38 ? SAND[tone] : LAND[tone]) : SEA[tone];
        // Sampled at 2.2 y, the clouds stretch into horizontal streaks.
        if (clouds.at(x, 2.2 * y) > 0.36)
            c = Color::hex(tone == 2 ? "cfd9e4" : "ffffff");
        // Applied after the clouds, so the edge tints them as well; the shaded side gets none.
        if (r.length() > ER - 2 && tone < 2)
            c = c.lerp(Color::hex("bfe6ff"), 0.6f); // the bright edge of the air
        return c;
    });
    // Painted last because it lies over the Earth's rim and ground, which would otherwise cover
    // it.
    launch_pad(im);
}

void paint_ringed(Image& im)
{
    // The order gives the depth: the body hides the back half, and the front half then crosses the
    // body.
    ring(im, false);
    inked_body(im, RINGED, 7, [](int x, int y, Vec2 d) {
        const double sh = dot(d * (1.0 / 7), LITE * -1), z = 0.25 * bayer(x, y);
        return Color::hex(sh > 0.5 - z ? "d9823a" : sh < -0.35 - z ? "ffd99a" : "f5b56a");
    });
    ring(im, true);
}

}
