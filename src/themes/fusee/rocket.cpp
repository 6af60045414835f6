// The rocket in its leaning poses, its flame, and the flag it plants on the Moon.

#include "art/sprites.h"
#include "themes/fusee/fusee.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace fusee {

namespace {

    constexpr double BODY_W = 6.2; // half-width of the body

    // Half-width of the body at u px along the axis from the centre: straight, then a round nose.
    double body_half_width(double u)
    {
        if (u >= -13.5 && u <= 5)
            return BODY_W;
        if (u > 5 && u <= 17) {
            const double k = (u - 5) / 12;
            return BODY_W * std::sqrt(std::max(0.0, 1 - k * k));
        }
        return 0;
    }

    // The colour of the rocket at (u along the axis, v across it), transparent outside.
    Color rocket_pixel(const Color& accent, double u, double v, double lit, double glass_light)
    {
        const double bw = body_half_width(u);
        if (std::abs(v) <= bw) {
            const double wd = std::hypot(u - 0.5, v);
            if (wd < 3.2)
                return Color::hex(glass_light < -1 ? "3a8fd6" : glass_light > 1.2 ? "e8f7ff" : "6fc6f5");
            if (wd < 4.4)
                return Color::hex("6a6488"); // the window's rim
            if (u > 6.5 || u < -8.5) // the nose cone and the lower band
                return lit > 0.35 ? accent.lightened(0.3f) : lit < -0.4 ? accent.darkened(0.25f) : accent;
            return Color::hex(lit > 0.3 ? "ffffff" : lit < -0.35 ? "c4bdd6" : "ece8f4");
        }
        if (u >= -13.5 && u < -5 && std::abs(v) <= BODY_W + 6 * clamp01((-5 - u) / 8)) {
            if (lit > 0.5)
                return accent.lightened(0.3f);
            return lit > -0.1 ? accent : accent.darkened(0.25f);
        }
        if (u >= -17 && u < -13.5 && std::abs(v) <= 2.6 + 0.6 * (-13.5 - u))
            return Color::hex(lit > 0 ? "8a85a0" : "5a5470");
        return Color::transparent();
    }

    // Clears, in row order, every painted pixel with at most one painted 4-neighbour: the
    // lone pixels and spurs that a leaning shape leaves along its edges.
    void trim_spurs(Image& im)
    {
        auto painted = [&im](int x, int y) { return im.pixel_unchecked(x, y)[3] > 0; };
        for (int y = 1; y < im.height() - 1; ++y)
            for (int x = 1; x < im.width() - 1; ++x) {
                if (!painted(x, y))
                    continue;
                const int n = painted(x - 1, y) + painted(x + 1, y) + painted(x, y - 1) + painted(x, y + 1);
                if (n <= 1)
                    im.set_pixel(x, y, Color::transparent());
            }
    }

    // A pole, and at its top a cloth with a diamond emblem in the accent.
    constexpr std::array<std::string_view, 12> FLAG_A = {
        "pcccccccc",
        "pccceeccc",
        "pcceeeecc",
        "pccceeccc",
        "pccccccc",
        "p",
        "p",
        "p",
        "p",
        "p",
        "p",
        "p",
    };

    // The cloth's free end flutters: the second frame lacks the top row's last pixel instead.
    constexpr std::array<std::string_view, 12> FLAG_B = [] {
        auto rows = FLAG_A;
        std::swap(rows[0], rows[4]);
        return rows;
    }();

}

Image rocket_img(const Color& accent, double deg)
{
    constexpr int N = 48;
    Image im(N, N);
    const Vec2 fwd = dir_of(deg);
    const double a = deg * PI / 180;
    const Vec2 side = { std::cos(a), std::sin(a) };
    const Vec2 window = Vec2 { N / 2.0, N / 2.0 } + fwd * 0.5;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const Vec2 d = { x + 0.5 - N / 2.0, y + 0.5 - N / 2.0 };
            const double u = dot(d, fwd), v = dot(d, side);
            const double lit = v / BODY_W * dot(side, LITE);
            const double glass_light = dot(Vec2 { x + 0.5, y + 0.5 } - window, LITE);
            im.set_pixel(x, y, rocket_pixel(accent, u, v, lit, glass_light));
        }
    trim_spurs(im);
    Sprites::_outline(im);
    return im;
}

void flame(Pix& p, Vec2 base, Vec2 dir, double t, double power)
{
    struct Puff {
        double k, r;
        Color c;
    };
    static constexpr std::array<Puff, 5> PUFFS = { {
        { 2.5, 4.3, Color::hex("ff6a1a") },
        { 6.5, 3.2, Color::hex("ff8c1a") },
        { 10, 1.8, Color::hex("ffb03a") },
        { 2.0, 2.8, Color::hex("ffd23f") },
        { 5.0, 1.7, Color::hex("ffd23f") },
    } };
    const double fl = (1 + 0.25 * std::sin(31 * t) + 0.15 * std::sin(17 * t + 1)) * power;
    const double m = std::max(power, 0.5);
    for (const Puff& f : PUFFS) {
        const Vec2 c = base - dir * (f.k * fl);
        p.disc(c.x, c.y, f.r * m, f.c);
    }
    const Vec2 core = base - dir * 1.2;
    p.disc(core.x, core.y, 1.4, Color::hex("fff6c8"));
}

SpriteRows flag_rows(int frame)
{
    return frame == 0 ? SpriteRows(FLAG_A) : SpriteRows(FLAG_B);
}

Palette flag_palette(const Color& accent)
{
    // On an orange or yellow accent the emblem would vanish into a yellow cloth.
    const float h = accent.hue();
    const bool warm = h > 0.08f && h < 0.2f && accent.saturation() > 0.4f;
    return { { 'p', "d8d4e8" }, { 'c', warm ? "ffffff" : "ffd84a" }, { 'e', accent } };
}

}
