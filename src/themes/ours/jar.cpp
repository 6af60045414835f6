// The glass honey jar of the bear-and-honey theme: its profile, the glass with its lid, band,
// drip and bow, the honey inside, and the minute marks on both.

#include "art/sprites.h"
#include "art/timer_art.h"
#include "themes/ours/ours.h"

#include <cmath>

namespace ours {
namespace {

    constexpr int S = TimerArt::S;

    // Signed distance of a pixel's centre from the jar's axis, negative on the left. The half
    // widths are compared with this value.
    double dx_of(int x)
    {
        return x + 0.5 - JX;
    }

    // Mixes an opaque pixel of the layer toward `to`; leaves empty pixels alone.
    void mix_opaque(Image& im, int x, int y, const Color& to, float w)
    {
        // The bounds test has to come first, because pixel_unchecked does no check of its own.
        if (im.contains(x, y) && im.pixel_unchecked(x, y)[3] > 0)
            im.set_pixel(x, y, im.get_pixel(x, y).lerp(to, w));
    }

    Color rim_glass(int y, double dx, double d)
    {
        static constexpr std::array<Color, 5> ROWS = { Color::hex("f4fbfd"), Color::hex("f4fbfd"), Color::hex("e2f3f7"),
            Color::hex("c4e0e8"), Color::hex("8db5c2") };
        // The caller passes rows from RIM_Y to 66, and the table has five entries, so RIM_Y must
        // not be less than 62.
        Color c = ROWS[y - RIM_Y];
        if (d < 1)
            c = dx > 0 ? c.darkened(0.15f) : c.lightened(0.3f);
        if (y == 63 && dx > -20 && dx < -12)
            c = Color::white();
        return c;
    }

    Color bottom_glass(int y, double dx, double d)
    {
        Color c = y == Y_BOT ? Color::hex("d6edf2") : Color::hex("a9cdd7");
        if (y == 127 && dx > -20 && dx < -8)
            c = Color::hex("eaf7fa");
        if (d < 1)
            c = c.darkened(0.1f);
        return c;
    }

    // The clearing seen through the glass, lighter on the left, with bright streaks.
    Color body_glass(Color seen, int x, int y, double dx, double d)
    {
        // The scene keeps 40 percent of its colour under the tint, so it stays visible through the
        // glass.
        Color c = seen.lerp(Color::hex("eef9fc"), 0.6f);
        if (dx > 0)
            c = c.lerp(Color::hex("cfe6ee"), 0.25f);
        if (d < 1)
            c = dx > 0 ? Color::hex("94b9c5") : Color::hex("e4f4f8");
        else if (d < 2 && dx > 0)
            c = c.lerp(Color::hex("b7d4de"), 0.6f);
        // The streaks come last and replace the tones above, including the edge tones.
        if (((x == 20 || x == 21) && y >= 83 && y <= 116) || (x == 24 && y >= 87 && y <= 99))
            c = Color::white();
        if (x == 78 && y >= 85 && y <= 95)
            c = Color::hex("f6fcfe");
        return c;
    }

    void glass(Pix& p, const Image& scene)
    {
        for (int y = RIM_Y; y <= 128; ++y) {
            double h = jar_half_width(y);
            for (int x = 0; x < S; ++x) {
                // d is how far the pixel lies inside the profile. Values up to 0 are skipped,
                // which keeps the layer transparent outside the jar; values below 1 mark the edge
                // column.
                double dx = dx_of(x), d = h - std::abs(dx);
                if (d <= 0)
                    continue;
                if (y < 67)
                    p.px(x, y, rim_glass(y, dx, d));
                else if (y >= Y_BOT)
                    p.px(x, y, bottom_glass(y, dx, d));
                else
                    p.px(x, y, body_glass(scene.get_pixel(x, y), x, y, dx, d));
            }
        }
    }

    // Honey left on the inside of the shoulder.
    void honey_smears(Image& im)
    {
        static constexpr std::array<std::pair<int, int>, 5> SMEARS
            = { { { 31, 9 }, { 41, 16 }, { 53, 6 }, { 64, 12 }, { 74, 7 } } };
        for (auto [x, n] : SMEARS) {
            // n is the length in rows: the smear at x = 31 with n = 9 covers rows 71 to 79, and
            // its tip is at row 80. Mixing only with opaque pixels keeps it on the glass.
            for (int y = 71; y <= 70 + n; ++y) {
                mix_opaque(im, x, y, HON[3], 0.5f);
                mix_opaque(im, x + 1, y, HON[2], 0.5f);
            }
            mix_opaque(im, x, 71 + n, HON[2], 0.6f);
            mix_opaque(im, x + 1, 71 + n, HON[2], 0.6f);
        }
        double h = jar_half_width(71) - 1;
        for (int x = 0; x < S; ++x)
            if (std::abs(dx_of(x)) < h)
                mix_opaque(im, x, 71, HON[3], 0.45f);
    }

    void lid(Pix& p)
    {
        p.ellipse(JX, 62, 25.5, 4.6, Color::hex("dff1f5"));
        p.ellipse(JX, 61.6, 25, 4, Color::hex("f6fcfd"));
        // The darker ellipses leave about 3 px of pale rim at the sides, so the middle reads as an
        // opening.
        p.ellipse(JX, 62, 22, 2.9, Color::hex("6f93a2"));
        p.ellipse(JX, 61.4, 21, 2, Color::hex("4d7081"));
        p.rect(34, 58, 12, 1, Color::white());
        p.rect(58, 65, 8, 1, Color::white());
    }

    // A band of the accent round the neck, over its outline columns.
    void accent_band(Pix& p, const Color& accent)
    {
        const Color dark = accent.darkened(0.3f);
        const std::array<Color, 4> rows = { accent.lightened(0.3f), accent, accent, dark };
        for (int y = 67; y <= 70; ++y) {
            double h = jar_half_width(y);
            // The first and last columns whose centres lie within h of the axis. The strip leaves
            // out x1, which then gets the dark tone on its own.
            int x0 = int(std::ceil(JX - h - 0.5)), x1 = int(std::floor(JX + h - 0.5));
            p.rect(x0, y, x1 - x0, 1, rows[y - 67]);
            p.px(x1, y, dark);
        }
        const Color stitch = dark.lerp(accent, 0.5f);
        for (int x = 28; x <= 72; x += 4) {
            p.px(x, 68, accent);
            p.px(x + 1, 69, stitch);
        }
    }

    // Honey running down the outside of the neck into a drop.
    void outer_drip(Pix& p)
    {
        p.rect(29, 66, 2, 12, HON[2]);
        p.rect(29, 66, 1, 11, HON[3]);
        p.px(29, 67, HON[4]);
        // The drip brings its own ink because jar_layer draws it after the general outline.
        p.rect(28, 66, 1, 12, INK);
        p.rect(31, 66, 1, 12, INK);
        p.rect(28, 78, 4, 3, HON[2]);
        p.px(28, 78, HON[4]);
        p.px(31, 80, HON[0]);
        p.rect(28, 81, 4, 1, INK);
        static constexpr std::array<std::pair<int, int>, 4> DROP_SIDES
            = { { { 27, 79 }, { 27, 80 }, { 32, 79 }, { 32, 80 } } };
        for (auto [x, y] : DROP_SIDES)
            p.px(x, y, INK);
    }

    Image bow(const Color& accent)
    {
        const Color ad = accent.darkened(0.35f), al = accent.lightened(0.3f);
        Pix p(19, 15);
        p.line(8, 8, 5, 13, ad, 2);
        p.line(10, 8, 13, 13, ad, 2);
        p.line(8, 8, 5, 12, accent);
        p.line(10, 8, 12, 12, accent);
        p.ellipse(4.8, 6.5, 4, 3.4, ad);
        p.ellipse(14.2, 6.5, 4, 3.4, ad);
        p.ellipse(4.5, 6, 3.3, 2.6, accent);
        p.ellipse(13.9, 6, 3.3, 2.6, accent);
        p.rect(3, 4, 3, 1, al);
        p.rect(12, 4, 3, 1, al);
        p.px(5, 7, ad);
        p.px(14, 7, ad);
        // The knot goes over the inner ends of the loops and ribbons, which hides where they meet.
        p.rect(8, 4, 3, 5, ad);
        p.rect(8, 5, 2, 2, accent);
        p.px(8, 5, al);
        Sprites::_outline(*p.img);
        return std::move(*p.img);
    }

}

// Half the jar's width at the centre of row y, and the shape that the glass, honey, marks and
// spans share. Outside the jar it is 0. The shoulder follows a quarter sine from 22.5 to 34.5: row
// 75 is halfway, so it gets 22.5 + 12 * 0.707, about 31. The base follows a quarter ellipse from
// 34.5 down toward 27.5, and both curves meet the straight wall without a step.
double jar_half_width(int y)
{
    double yy = y + 0.5;
    if (yy < RIM_Y || yy >= 129)
        return 0;
    if (yy < 67)
        return 25.5;
    if (yy < 71)
        return 22.5;
    if (yy < 80)
        return 22.5 + 12 * std::sin((yy - 71) / 9 * PI / 2);
    if (yy < 121)
        return 34.5;
    double k = (yy - 121) / 8;
    return 27.5 + 7 * std::sqrt(std::max(0.0, 1 - k * k));
}

// The order matters: the smears need glass to mix with, and the outline is made once the lid is
// on. The band, drip and bow follow it so that they can cover the ink. The scene's colours are
// mixed into the glass here, so the scene has to be painted where the jar stands before this call.
Image jar_layer(const Image& scene, const Color& accent)
{
    Pix p;
    glass(p, scene);
    honey_smears(*p.img);
    lid(p);
    Sprites::_outline(*p.img);
    accent_band(p, accent);
    outer_drip(p);
    p.blit(bow(accent), 32, 62);
    return std::move(*p.img);
}

Image honey_layer()
{
    Pix p;
    for (int y = Y_TOP; y < Y_BOT; ++y) {
        // One pixel narrower than the glass on each side, so the honey stays inside the wall.
        double h = jar_half_width(y) - 1;
        for (int x = 0; x < S; ++x) {
            double dx = dx_of(x), d = h - std::abs(dx);
            if (d <= 0)
                continue;
            // Lighter at the left, darker at the right and along the bottom.
            double v = 2.35 - 1.25 * dx / h + 0.8 * (TimerArt::_bayer(x, y) - 0.5);
            if (y >= 122)
                v -= 0.9;
            if (d < 1)
                v -= 1.2;
            // At threshold 0.5 the value falls from about 3.6 at the left through 2.35 in the
            // middle to 1.1 at the right, giving tones 3, 2 and 1. Tone 4 is kept for the streaks
            // and bubbles.
            p.px(x, y, HON[std::clamp(int(std::floor(v)), 0, 3)]);
        }
    }
    // These streaks use the same columns as those in body_glass and nearly the same rows, so the
    // reflections line up on honey and glass.
    p.rect(20, 81, 2, 36, HON[4]);
    p.rect(24, 87, 1, 13, HON[4]);
    p.rect(78, 85, 1, 11, HON[3]);
    static constexpr std::array<std::pair<int, int>, 6> BUBBLES
        = { { { 40, 96 }, { 58, 108 }, { 47, 116 }, { 64, 90 }, { 34, 110 }, { 55, 84 } } };
    for (auto [x, y] : BUBBLES) {
        p.px(x, y, HON[4]);
        p.px(x + 1, y + 1, HON[3]);
    }
    return std::move(*p.img);
}

void jar_ticks(Image& scene, Image& honey, double total)
{
    static constexpr Color GLASS_MARK = Color::hex("5d8696"), GLASS_GLINT = Color::hex("8fb3c0"),
                           HONEY_MARK = Color::hex("8f4708");
    TimerArt::_minute_marks(total, [&](double f, bool major) {
        if (f == 0)
            return; // the empty jar needs no mark
        // The row the surface stands at when that much time is left.
        int y = round_int(Y_BOT - 48 * f);
        // Starts just inside the right wall, and the mark runs left from there. Both images get
        // the same pixels, so the mark keeps its place whether glass or honey is showing.
        int xr = int(std::floor(JX + jar_half_width(y) - 1.5)) - 1;
        for (int k = 0; k < (major ? 6 : 3); ++k) {
            scene.set_pixel(xr - k, y, GLASS_MARK);
            honey.set_pixel(xr - k, y, HONEY_MARK);
        }
        if (major)
            scene.set_pixel(xr - 6, y, GLASS_GLINT);
    });
}

// Gives for each honey row the columns from sx0 up to but not including sx1. Rows outside Y_TOP to
// Y_BOT - 1 keep 0 in both, which is an empty span, so a loop over them does nothing.
void surface_spans(std::array<int, 144>& sx0, std::array<int, 144>& sx1)
{
    sx0.fill(0);
    sx1.fill(0);
    for (int y = Y_TOP; y < Y_BOT; ++y) {
        double h = jar_half_width(y) - 1;
        sx0[y] = int(std::ceil(JX - h - 0.5));
        sx1[y] = int(std::floor(JX + h - 0.5)) + 1;
    }
}

}
