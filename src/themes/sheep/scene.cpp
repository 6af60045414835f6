/*
 * Paints the still parts of the scene: land and sky, the sandy path with its earth, the minute
 * marks, the fence, the grass disc with its side, and a cloud's shadow. Round parts share the
 * centre (72, 72), and their light comes from the upper left as on the wool. paint_landscape also
 * fills a mask of the sky; paint_path_and_ground blends its border with the pixels already there,
 * so the land must be painted first. The painters that take an Rng consume it in sequence, so
 * adding or dropping a draw changes all random details after it.
 */
#include "themes/sheep/scene.h"

#include "art/numeric.h"
#include "art/timer_art.h"
#include "themes/kit/leafy_scenery.h"
#include "themes/sheep/figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace sheep {

namespace {

    constexpr int S = TimerArt::S;

    double horizon(int x)
    {
        // Stays between 22.8 and 31.2, as the two waves add at most 4.2 either way.
        return 27 + 3 * std::sin(0.06 * x + 0.5) + 1.2 * std::sin(0.17 * x);
    }

    // A point at angle 2 pi u and the given distance from the meadow's centre, in whole pixels.
    std::pair<int, int> around_centre(double u, double distance)
    {
        double a = TAU * u;
        // Up to a distance of 72 neither coordinate is negative, so truncating rounds down. With
        // distance 50, u = 0 gives (122, 72) and u = 0.25 gives (72, 122), below the centre.
        return { trunc_int(72 + std::cos(a) * distance), trunc_int(72 + std::sin(a) * distance) };
    }

    // Writes only ones into the mask, so sky must come with S * S entries, row by row, already
    // zero. The far hills lie above the horizon and are marked as well.
    void sky_and_land(Image& im, std::vector<uint8_t>& sky)
    {
        static constexpr std::array<Color, 4> SKY
            = { Color::hex("8fd3ef"), Color::hex("a6dcf2"), Color::hex("bfe7f6"), Color::hex("d8f1f9") };
        static constexpr std::array<Color, 4> LAND
            = { Color::hex("a7d27f"), Color::hex("93c66c"), Color::hex("80b95c"), Color::hex("6eac4d") };
        for (int x = 0; x < S; ++x) {
            double h = horizon(x);
            double h2 = 22 + 4 * std::sin(0.045 * x + 2); // the far hills
            for (int y = 0; y < S; ++y) {
                double b = TimerArt::_bayer(x, y);
                Color c;
                if (y < h) {
                    // The Bayer value shifts the band's edge from pixel to pixel, which dithers
                    // neighbouring colours. Halfway to the horizon the sum is 1.7 plus or minus
                    // 0.45, so bands 1 and 2 mix; the clamp catches the sum below 0 at the top.
                    c = SKY[std::clamp(int(std::floor(3.4 * y / h + 0.9 * (b - 0.5))), 0, 3)];
                    // Where h2 lies below the horizon line no hill shows, since this branch ends
                    // at h.
                    if (y > h2)
                        c = y <= h2 + 1 ? Color::hex("c9e8b4") : Color::hex("b5dda0");
                    sky[y * S + x] = 1;
                } else {
                    c = LAND[std::clamp(int(std::floor(3 * (y - h) / (S - h) + 0.8 * (b - 0.5))), 0, 3)];
                    if (y < h + 1)
                        c = Color::hex("c2e39a");
                }
                im.set_pixel(x, y, c);
            }
        }
    }

    // The crown goes from dark to light, each lighter disc smaller and further to the upper left.
    void tree(Pix& p)
    {
        p.rect(12, 18, 3, 9, Color::hex("6e4a2e"));
        p.rect(12, 18, 1, 9, Color::hex("8f6440"));
        const Color crown = Color::hex("3f7f3c");
        p.disc(13, 12, 8.5, crown);
        p.disc(9, 16, 5.5, crown);
        p.disc(17.5, 15.5, 5.0, crown);
        p.disc(12, 11, 6.5, Color::hex("5c9e4a"));
        p.disc(10, 9, 3.0, Color::hex("7dbb5d"));
        p.px(16, 14, Color::hex("e8584a"));
        p.px(9, 17, Color::hex("e8584a"));
    }

    void farmhouse(Pix& p)
    {
        p.rect(117, 20, 18, 9, Color::hex("8a4a3e"));
        p.rect(118, 21, 16, 7, Color::hex("c9553f"));
        p.rect(118, 21, 16, 1, Color::hex("de7a5c"));
        for (int k = 0; k < 5; ++k) // a stepped roof
            p.rect(117 + k, 20 - k, 18 - 2 * k, 1, Color::hex("6a4a4a"));
        // The door, with two dark pixels on its diagonal, and below it the two windows.
        p.rect(124, 24, 4, 4, Color::hex("f3e3c3"));
        p.px(125, 25, Color::hex("8a4a3e"));
        p.px(126, 26, Color::hex("8a4a3e"));
        p.rect(120, 22, 2, 2, Color::hex("f3e3c3"));
        p.rect(130, 22, 2, 2, Color::hex("f3e3c3"));
    }

    void bush(Pix& p, double x, double y, double r, Rng& rng)
    {
        // Both ink discs come before any green, so the outline runs round the pair and no line
        // parts the two lobes.
        p.disc(x, y, r + 1, INK);
        p.disc(x + 0.7 * r, y + 3, 0.7 * r + 1, INK);
        p.disc(x, y, r, Color::hex("3f8f3a"));
        p.disc(x + 0.7 * r, y + 3, 0.7 * r, Color::hex("3f8f3a"));
        p.disc(x - 1.5, y - 1.5, r - 2.5, Color::hex("56aa45"));
        p.disc(x - 4, y - 5, 0.35 * r, Color::hex("7cc95a"));
        for (int i = 0; i < 6; ++i) {
            double a = TAU * rng.unit();
            // Without a square root the distance favours the middle, so the blossoms gather there.
            // A bush takes twelve draws from rng.
            double d = (r - 3) * rng.unit();
            int bx = trunc_int(x + std::cos(a) * d), by = trunc_int(y + std::sin(a) * d);
            p.px(bx, by, Color::white());
            p.px(bx + 1, by, Color::hex("ffd84a"));
        }
    }

}

// Clears marks and never sets one. Both images need at least sky.size() pixels of four bytes, in
// the mask's order. A pixel painted over in exactly its old colour remains sky.
void forget_changed_sky(std::vector<uint8_t>& sky, const Image& now, const Image& before)
{
    for (size_t i = 0; i < sky.size(); ++i)
        if (sky[i] && std::memcmp(&now.data()[4 * i], &before.data()[4 * i], 4) != 0)
            sky[i] = 0;
}

void paint_landscape(Pix& p, std::vector<uint8_t>& sky, Rng& rng)
{
    Image& im = *p.img;
    sky_and_land(im, sky);
    // Must be copied before the first tuft: whatever is painted earlier than this counts as
    // unchanged and would stay in the sky mask.
    const Image plain = im;

    for (int i = 0; i < 260; ++i) {
        int x = rng.integer(0, 143), y = rng.integer(30, 143);
        // Read from the current image, so a tuft on top of another darkens or lightens it further.
        Color c = im.get_pixel(x, y);
        p.px(x, y, c.darkened(0.16f));
        p.px(x + 2, y, c.darkened(0.16f));
        p.px(x + 1, y - 1, c.darkened(0.12f));
        p.px(x, y - 1, c.lightened(0.1f));
    }
    tree(p);
    farmhouse(p);
    bush(p, 9, 134, 13, rng);
    bush(p, 136, 136, 12, rng);

    static constexpr std::array<Color, 4> PETALS
        = { Color::hex("ffffff"), Color::hex("ffe066"), Color::hex("f7a1c4"), Color::hex("c6b6ff") };
    for (int i = 0; i < 40; ++i) {
        int x = rng.integer(2, 141), y = rng.integer(40, 141);
        // A rejected place isn't drawn again, so fewer than 40 flowers may appear: (10, 60) is
        // 63.2 from the centre and dropped, (5, 60) is 68.1 away and kept. The petal colour is
        // drawn only for those kept.
        if (std::hypot(x - 72.0, y - 72.0) < 65) // under the fence or the meadow
            continue;
        kit::flower(p, x, y, PETALS[rng.integer(0, 3)], 0.1f);
    }

    // Tufts, tree, house and flowers are no sky.
    forget_changed_sky(sky, im, plain);
}

// Works by distance from the centre: earth below 54.5, sand up to 62, then a border up to 63.5;
// beyond that the land is untouched.
void paint_path_and_ground(Pix& p, Rng& rng)
{
    Image& im = *p.img;
    static constexpr std::array<Color, 3> EARTH = { Color::hex("cdbf80"), Color::hex("d9cd92"), Color::hex("e3d9a6") };
    const Color dark_sand = Color::hex("b39461");
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const auto [dx, dy] = TimerArt::_from_centre(x, y);
            double r = std::hypot(dx, dy);
            if (r >= 63.5)
                continue;
            double b = TimerArt::_bayer(x, y);
            if (r > 62) { // a dithered border into the land
                // Pixels with a higher Bayer value keep the land's colour, so sand and land
                // interlock.
                if (b < 0.5)
                    im.set_pixel(x, y, im.get_pixel(x, y).lerp(dark_sand, 0.5f));
            } else if (r >= 54.5) {
                // Plain sand up to 56; further out the highest Bayer values leave dark specks.
                im.set_pixel(x, y, b < 0.8 || r < 56 ? Color::hex("c4a873") : dark_sand);
            } else {
                // The direction to the light, from -1 to 1; the lower limit of 1 avoids a division
                // by zero at the centre.
                double light = -(0.62 * dx + 0.78 * dy) / std::max(r, 1.0);
                // The factor r / 54 makes the relief grow outward. With a Bayer value of 0.9 the
                // centre gives 1.56, the middle tone, while the upper left rim gives about 2.06,
                // the lightest.
                im.set_pixel(
                    x, y, EARTH[std::clamp(int(std::floor(1.2 + 0.5 * light * r / 54 + 0.9 * (b - 0.5))), 0, 2)]);
            }
        }

    for (int i = 0; i < 420; ++i) {
        // Drawn in a statement of its own: C++ leaves the order of evaluating arguments open, and
        // two draws in one call could swap between compilers.
        double u = rng.unit();
        // The square root spreads the points evenly over the area; a plain factor would crowd them
        // at the centre.
        auto [x, y] = around_centre(u, 53 * std::sqrt(rng.unit()));
        // The limits are cumulative: 55% stalks, 20% pebbles, 15% sprouts and 10% light stones.
        double kind = rng.unit();
        if (kind < 0.55) { // a dry stalk
            p.px(x, y, Color::hex("a9a660"));
            p.px(x + 1, y - 1, Color::hex("b9b56c"));
        } else if (kind < 0.75) { // a pebble
            p.px(x, y, Color::hex("b49662"));
            p.px(x + 1, y, Color::hex("a6865a"));
        } else if (kind < 0.9) { // a sprout
            p.px(x, y, Color::hex("8cbf55"));
            p.px(x, y - 1, Color::hex("a8d46a"));
        } else { // a light stone
            p.px(x, y, Color::hex("f3ead0"));
            p.px(x + 1, y + 1, Color::hex("a6865a"));
        }
    }
    for (int i = 0; i < 26; ++i) {
        double u = rng.unit();
        auto [x, y] = around_centre(u, rng.uniform(56, 59));
        p.px(x, y, Color::hex("e9dfc8"));
        p.px(x + 1, y, Color::hex("a6865a"));
    }
}

void paint_ticks(Pix& p, double total)
{
    // The radius of 57.8 lies on the sand. Major and minor marks both end at row y + 1, and a
    // major one rises one row higher.
    TimerArt::_minute_marks(total, [&](double f, bool major) {
        Vec2 q = TimerArt::_polar(f, 57.8);
        int x = int(std::floor(q.x)), y = int(std::floor(q.y));
        if (major) {
            p.rect(x - 1, y - 3, 3, 5, INK);
            p.rect(x, y - 2, 1, 3, Color::hex("fffaf0"));
        } else {
            p.rect(x - 1, y - 2, 3, 4, Color::hex("6b5638"));
            p.rect(x, y - 1, 1, 2, Color::hex("fffaf0"));
        }
    });
}

// Each point of the ring belongs to one half, split at y = 72, so two calls make the whole fence
// and what stands inside can be painted between them.
void paint_fence(Pix& p, FenceHalf half)
{
    constexpr double FR = 61.0;
    const bool front = half == FenceHalf::Front;
    const Color lit = Color::hex("dca468"), shade = Color::hex("7d5230");
    auto in_half = [&](Vec2 q) { return (q.y >= 72) == front; };
    std::array<Vec2, 900> ring;
    // The circle is about 383 pixels long, so 900 steps leave no gaps in the rails.
    for (int i = 0; i < 900; ++i)
        ring[i] = TimerArt::_polar(i / 900.0, FR);

    // The upper rail goes second: its lowest ink row falls on the top ink row of the lower one, so
    // they share a line.
    for (int height : { 3, 6 })
        for (Vec2 q : ring) {
            if (!in_half(q))
                continue;
            int x = int(std::floor(q.x)), y = int(std::floor(q.y)) - height;
            p.px(x, y - 1, INK);
            p.px(x, y, lit);
            p.px(x, y + 1, Color::hex("b98349"));
            p.px(x, y + 2, INK);
        }
    // The lower rail lies in the upper one's shade.
    const auto lit8 = lit.to_rgba8();
    for (Vec2 q : ring) {
        int x = int(std::floor(q.x)), y = int(std::floor(q.y)) - 3;
        if (in_half(q) && p.img->contains(x, y) && p.img->get_pixel(x, y).to_rgba8() == lit8)
            p.px(x, y, shade);
    }

    std::array<Vec2, 20> posts;
    // The half step keeps posts off the exact top and bottom of the circle.
    for (int i = 0; i < 20; ++i)
        posts[i] = TimerArt::_polar((i + 0.5) / 20, FR);
    std::stable_sort(posts.begin(), posts.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; }); // nearer posts last
    for (Vec2 q : posts) {
        if (!in_half(q))
            continue;
        int x = round_int(q.x) - 1, y = round_int(q.y);
        // The post reaches two rows above the upper rail's ink and covers the rails behind it.
        p.rect(x - 1, y - 9, 5, 11, INK);
        p.rect(x, y - 8, 3, 9, Color::hex("a8743f"));
        p.rect(x, y - 8, 1, 9, Color::hex("d29a5c"));
        p.rect(x + 2, y - 8, 1, 9, shade);
        p.rect(x, y - 8, 3, 1, Color::hex("e7b779"));
        p.px(x + 1, y + 2, Color(0, 0, 0, 0.2f));
        p.px(x + 2, y + 2, Color(0, 0, 0, 0.2f));
    }
}

// Covers the disc within 54 of the centre with opaque grass; the loop's bounds from 17 to 127 just
// enclose it.
void paint_meadow(Pix& p, Rng& rng)
{
    Image& im = *p.img;
    static constexpr std::array<Color, 3> GRASS = { Color::hex("4c9a35"), Color::hex("5fae3f"), Color::hex("74c24a") };
    for (int y = 17; y <= 127; ++y)
        for (int x = 17; x <= 127; ++x) {
            const auto [dx, dy] = TimerArt::_from_centre(x, y);
            double r = std::hypot(dx, dy);
            if (r >= 54)
                continue;
            double light = -(0.62 * dx + 0.78 * dy) / 54;
            double b = TimerArt::_bayer(x, y);
            // Here light grows from the centre outward, as it is divided by 54 and not by r. With
            // a Bayer value of 0.5 the centre gives 1.6, the middle green; the upper left rim
            // gives about 3, clamped to 2; the lower right gives about 0.2, the darkest.
            Color c = GRASS[std::clamp(int(std::floor(1.6 + 1.4 * light + (b - 0.5))), 0, 2)];
            // A bright arc that thickens with the light: at 0.55 Bayer values below 0.16 take it,
            // at 0.7 those below 0.4.
            if (light > 0.55 && r > 40 && r < 50 && b < 1.6 * (light - 0.45))
                c = Color::hex("8fd65c");
            // Decided last, so that the rim overrides the tones above: dark on the far side,
            // lighter on the near one.
            if (r >= 53)
                c = dy < 0 ? Color::hex("2f6b25") : Color::hex("4c9a35");
            else if (r >= 51.5 && dy < 0)
                c = Color::hex("3f8a2e");
            im.set_pixel(x, y, c);
        }

    for (int i = 0; i < 240; ++i) {
        double u = rng.unit();
        auto [x, y] = around_centre(u, 50 * std::sqrt(rng.unit()));
        // Three dark pixels form a V, and the lighter ones above become its tips.
        for (auto [dx, dy] : { std::pair { 0, 0 }, { -1, -1 }, { 1, -1 } })
            p.px(x + dx, y + dy, Color::hex("3b822b"));
        p.px(x - 2, y - 2, Color::hex("a6e070"));
        p.px(x + 2, y - 2, Color::hex("a6e070"));
        p.px(x, y - 2, Color::hex("8fd65c"));
    }
    // White stands twice, so it comes up in two of five draws.
    static constexpr std::array<Color, 5> PETALS = { Color::hex("ffffff"), Color::hex("ffe066"), Color::hex("f7a1c4"),
        Color::hex("c6b6ff"), Color::hex("ffffff") };
    for (int i = 0; i < 34; ++i) {
        double u = rng.unit();
        auto [x, y] = around_centre(u, 49 * std::sqrt(rng.unit()));
        const Color& petal = PETALS[rng.integer(0, 4)];
        if (rng.unit() < 0.3) { // a bud
            p.rect(x, y, 2, 2, petal);
            p.px(x + 1, y + 1, petal.darkened(0.2f));
            p.px(x, y + 2, Color::hex("3b822b"));
        } else {
            kit::flower(p, x, y, petal, 0.12f);
            p.px(x + 1, y + 1, Color::hex("3b822b"));
        }
    }
}

// The thickness of the grass disc, hung below its rim: three rows of side, then three of shadow.
// Columns for which rim_row gives nothing stay as they were created.
Image meadow_side()
{
    Image side(S, S);
    for (int x = 0; x < S; ++x) {
        auto rim = MEADOW.rim_row(x);
        if (!rim)
            continue;
        for (int k = 1; k <= 3; ++k) {
            // The column number alone makes the blades: column 6 gets 4c9a35, 3f8a2e and 2a6421
            // downward, column 7 gets 5aa83a and then 357a27 twice.
            Color c = x % 2 == 0 ? Color::hex("3f8a2e") : Color::hex("357a27");
            if (k == 1)
                c = x % 3 == 0 ? Color::hex("4c9a35") : Color::hex("5aa83a");
            else if (k == 3 && x % 3 == 0)
                c = Color::hex("2a6421");
            side.set_pixel(x, *rim + k, c);
        }
        for (int k = 4; k <= 6; ++k)
            if (k == 4 || TimerArt::_bayer(x, *rim + k) < 0.4)
                side.set_pixel(x, *rim + k, GRASS_SHADOW.with_alpha(0.28f));
    }
    return side;
}

Image cloud_shadow()
{
    struct Blob {
        double x, y, r;
    };
    static constexpr std::array<Blob, 4> BLOBS = { { { 16, 13, 9 }, { 28, 10, 10 }, { 37, 14, 7 }, { 24, 16, 9 } } };
    Image im(48, 24);
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            double inside = -1;
            // The largest value over the blobs joins them into one shape: 1 at a blob's centre, 0
            // on its edge. The factor 1.25 flattens them, so a radius of 10 reaches 8 pixels up
            // and down.
            for (const Blob& b : BLOBS)
                inside = std::max(inside, 1 - std::hypot(x + 0.5 - b.x, 1.25 * (y + 0.5 - b.y)) / b.r);
            // Each covered pixel is set once with the same alpha, so overlapping blobs don't
            // darken; the outer 12% of a blob's radius is dithered to soften the edge.
            if (inside > 0.12 || (inside > 0 && TimerArt::_bayer(x, y) < 0.5))
                im.set_pixel(x, y, Color(0.08f, 0.14f, 0.25f, 0.17f));
        }
    return im;
}

}
