/*
 * Prepares everything that stays still between frames: the table scene, the decorated top, the
 * side band and the small sprites, along with the angle tables by which PartyCake crops the cake.
 * build sets the slice count and frosting tones first, because the layer painters read them from
 * the PartyLayers. One random generator with a fixed seed passes through the crumbs, the sprinkles
 * and the drips in that order, so an extra draw in one of them changes the look of everything
 * after it.
 */
#include "themes/party/table.h"

#include "art/timer_art.h"
#include "themes/party/cake.h"

#include <algorithm>
#include <cmath>

namespace party {

namespace {

    using Cake = PartyCake;

    constexpr Color INK = Color::hex(TimerArt::INK);

    // Tests the bounds first, so a neighbour outside the image counts as empty and is never read.
    bool solid(const Image& im, int x, int y)
    {
        return im.contains(x, y) && im.pixel_unchecked(x, y)[3] >= 128;
    }

}

void PartyTable::_bunting(Pix& p, const Color& accent)
{
    // The cord hangs in arcs 72 pixels wide: row 4 at each end and row 13 in the middle, at x =
    // 36. The flags use the same function and so hang from it exactly.
    auto cord = [](int x) { return 4 + 9 * std::sin(PI * posmod(x, 72) / 72); };
    for (int x = -2; x <= 146; ++x)
        p.px(x, trunc_int(cord(x)), Color::hex("8a7a6a"));
    const std::array<Color, 5> flags
        = { accent, Color::hex("ffd84a"), Color::hex("4fc3f7"), Color::hex("f6a6c6"), Color::hex("7ed957") };
    for (int i = 0; i < 14; ++i) {
        int x = 4 + 10 * i;
        int top = trunc_int(cord(x)) + 1;
        const Color& c = flags[i % 5];
        for (int r = 0; r <= 8; ++r) {
            int hw = round_int((8 - r) / 2.0);
            for (int dx = -hw - 1; dx <= hw + 1; ++dx) {
                bool edge = r == 8 || dx == -hw - 1 || dx == hw + 1;
                p.px(x + dx, top + r, edge ? INK : dx < 0 ? c.lightened(0.25f) : c);
            }
        }
        p.px(x, top + 9, INK);
    }
}

// Paints the whole top surface, then measures it row by row. The measuring has to come last, since
// the frosting dabs and the outline reach beyond the plain ellipse.
void PartyTable::_top_layer(PartyLayers& L, Rng& rng)
{
    const kit::ShadePalette& fr = L.frost;
    Pix p;
    Image& im = *p.img;
    for (int y = 59; y <= 105; ++y)
        for (int x = 0; x < 144; ++x) {
            double dx = x + 0.5 - Cake::CX, dy = y + 0.5 - Cake::CYT;
            // Squared distance from the centre in units of the ellipse, 1 at the rim. It picks the
            // tones too: dark along the front rim, light along the rear left.
            double e = (dx / Cake::R) * (dx / Cake::R) + (dy / (Cake::R * Cake::K)) * (dy / (Cake::R * Cake::K));
            if (e > 1)
                continue;
            const Color& c = e > 0.84 && dy > 0 ? fr.dark : e > 0.7 && dy < -2 && dx < 0 ? fr.light : fr.mid;
            im.set_pixel(x, y, c);
        }
    // The outline is decided on a copy. Tested on the image being painted, each new ink pixel
    // would count as solid and the ink would spread across the canvas.
    const Image before = im;
    for (int y = 1; y <= 142; ++y)
        for (int x = 1; x <= 142; ++x)
            if (!solid(before, x, y)
                && (solid(before, x - 1, y) || solid(before, x + 1, y) || solid(before, x, y - 1)
                    || solid(before, x, y + 1)))
                im.set_pixel(x, y, INK);

    const std::array<Color, 6> sprinkles = { Color::hex("ffd84a"), Color::hex("4fc3f7"), Color::hex("7ed957"),
        Color::hex("ffffff"), Color::hex("b58cff"), Color::hex("ff6b8a") };
    for (int i = 0; i < 60; ++i) {
        // The square root spreads the sprinkles evenly over the area; without it they would crowd
        // around the centre. The factor 0.78 keeps them within 34.3 pixels, inside the ring of
        // frosting at 41.
        double a = TAU * rng.unit(), r = 0.78 * std::sqrt(rng.unit());
        int x = trunc_int(Cake::CX + Cake::R * r * std::cos(a)),
            y = trunc_int(Cake::CYT + Cake::R * Cake::K * r * std::sin(a));
        im.set_pixel(x, y, sprinkles[i % 6]);
        if (i % 2 == 0)
            im.set_pixel(x + 1, y, sprinkles[i % 6]);
    }

    if (L.n > 1)
        for (int i = 0; i < L.n; ++i)
            for (int s = 6; s <= 40; ++s) {
                // Marks the borders between slices at the fractions i / n, the same places where
                // the cut stands when a slice is finished. A single slice has no border.
                Vec2 q = Cake::_top(double(i) / L.n, s);
                int x = trunc_int(q.x), y = trunc_int(q.y);
                if (solid(im, x, y) && !kit::EllipseKit::_is_ink(im.pixel_unchecked(x, y)))
                    im.set_pixel(x, y, fr.dark.darkened(0.1f));
            }

    for (int i = 0; i < 36; ++i) {
        Vec2 q = Cake::_top((i + 0.5) / 36, 41);
        p.disc(q.x, q.y, 2.2, fr.dark);
        p.disc(q.x - 0.4, q.y - 0.4, 1.6, fr.light);
    }

    for (int i = 0; i < L.n; ++i) {
        // Each slice gets a topping on its middle line, further out than its candle. With one
        // slice the candle stands in the centre, so the topping moves to the front, near (72, 92).
        Vec2 q = L.n == 1 ? Cake::_top(0.5, 19.8) : Cake::_top(1 - (i + 0.5) / L.n, 35.2);
        p.ellipse(q.x, q.y + 1, 4.4, 3.0, INK);
        p.ellipse(q.x, q.y + 1, 3.6, 2.2, Color::hex("fffaf0"));
        p.ellipse(q.x, q.y, 3.4, 3.0, INK);
        p.ellipse(q.x, q.y, 2.5, 2.1, Color::hex("e83a4a"));
        int x = trunc_int(q.x), y = trunc_int(q.y);
        p.px(x - 1, y - 1, Color::hex("ffb3bd"));
        p.px(x + 1, y, Color::hex("ffe08a"));
        p.rect(x - 1, y - 3, 3, 1, Color::hex("3d9a3d"));
    }

    for (int y = 57; y <= 107; ++y) {
        int x0 = -1, x1 = -1;
        for (int x = 0; x < 144; ++x)
            if (im.pixel_unchecked(x, y)[3] > 0) {
                if (x0 < 0)
                    x0 = x;
                x1 = x;
            }
        if (x0 < 0)
            continue;
        PartyLayers::TopRow row { y, x0, {} };
        // Measured at pixel centres, for every column from the first painted one to the last, so
        // that index i always means column x0 + i. Pixel (28, 82) has the offset (-43.5, 0.5) and
        // gets about 0.254.
        for (int x = x0; x <= x1; ++x)
            row.frac.push_back(float(Cake::_frac_of(x + 0.5 - Cake::CX, y + 0.5 - Cake::CYT)));
        L.top.rows.push_back(std::move(row));
    }
    L.top.img = std::move(im);
}

// Paints the band under the front rim and appends one fraction and one rim row per column, so it
// expects both vectors to be empty. The columns 28 to 115 must stay in order, as _cake shows them
// by counting from the left.
void PartyTable::_side_layer(PartyLayers& L, Rng& rng)
{
    const int first = L.side.x0, end = 116;
    std::vector<int> drip(end - first, 0);
    for (int x = first; x < end;) {
        int ln = rng.integer(1, 7), w = rng.integer(2, 4);
        // The outer columns of a drip are one pixel shorter, which rounds its end. The last drip
        // may run past the band, hence the test against end.
        for (int c = x; c < x + w; ++c)
            if (c < end)
                drip[c - first] = c == x || c == x + w - 1 ? ln - 1 : ln;
        x += w + rng.integer(1, 3);
    }

    const kit::ShadePalette& fr = L.frost;
    Image& im = L.side.img;
    im = Image(144, 144);
    for (int xx = first; xx < end; ++xx) {
        double u = std::clamp((xx + 0.5 - Cake::CX) / Cake::R, -1.0, 1.0);
        double depth = std::sqrt(1 - u * u);
        int ytop = int(std::floor(Cake::CYT + Cake::R * Cake::K * depth));
        // Uses the unsquashed depth, as _frac_of does, so band and top are cut at the same angle.
        // The values rise from about 0.274 at the left to 0.726 at the right.
        L.side.fx.push_back(posmod(std::atan2(-(xx + 0.5 - Cake::CX), -Cake::R * depth), TAU) / TAU);
        L.side.rim.push_back(ytop);
        int shade = u > 0.55 ? 2 : u > 0.3 ? 1 : 0;
        const Color& frosting = shade == 2 ? fr.dark : fr.mid;

        int y = ytop;
        for (size_t s = 0; s < Cake::LAYERS.size(); ++s)
            for (int row = 0; row < Cake::LAYERS[s].rows; ++row, ++y) {
                if (s == 0) {
                    im.set_pixel(xx, y, frosting);
                    continue;
                }
                const Cake::Stratum& st = Cake::LAYERS[s];
                // Light falls from the left: columns beyond u = 0.55 are dark, and between 0.3 and
                // 0.55 the threshold pattern mixes both tones into a soft step.
                bool light = shade == 0 || (shade == 1 && TimerArt::_bayer(xx, y) < 0.5);
                Color c = light ? st.light : st.dark;
                if (u < -0.7 && row == 0)
                    c = c.lightened(0.15f);
                im.set_pixel(xx, y, c);
            }
        int dl = drip[xx - first];
        if (dl > 0) {
            // Drips start right below the three frosting rows. A drip of 4 fills ytop + 3 to ytop
            // + 6 and gets a darker edge at ytop + 7.
            for (int yy = ytop + 3; yy <= ytop + 2 + dl; ++yy)
                im.set_pixel(xx, yy, frosting);
            im.set_pixel(xx, ytop + 3 + dl, fr.dark.darkened(0.1f));
        }
        const Color hole = shade == 0 ? Cake::HOLE : Color::hex("5e3822");
        if (xx % 5 == 0)
            im.set_pixel(xx, ytop + 5 + xx % 3, hole);
        if (xx % 7 == 0)
            im.set_pixel(xx, ytop + 13 + xx % 2, hole);
        im.set_pixel(xx, ytop + Cake::H, INK);
    }
}

Image PartyTable::_popper_img(const Color& c)
{
    Image im(16, 16);
    const Vec2 a { 0.5, 15.5 }, m { 11.5, 3.5 };
    const double len = (m - a).length();
    const Vec2 d = (m - a) * (1 / len), nrm { -d.y, d.x };
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            Vec2 q = Vec2 { x + 0.5, y + 0.5 } - a;
            // u runs along the cone's axis from its tip and v across it, so a half width that
            // grows with u gives the cone. The stripes change every 3 units of u, and the lower
            // right side is shaded.
            double u = q.x * d.x + q.y * d.y, v = q.x * nrm.x + q.y * nrm.y;
            if (u < 0 || u > len || std::abs(v) > 0.36 * u + 0.6)
                continue;
            Color band = trunc_int(u / 3) % 2 == 0 ? c : Color::white();
            im.set_pixel(x, y, v > 0.15 * u ? band.darkened(0.2f) : band);
        }
    Sprites::_outline(im);
    return im;
}

std::unique_ptr<PartyLayers> PartyTable::build(const TimerState& st)
{
    auto L = std::make_unique<PartyLayers>();
    L->n = TimerArt::slices(st.total);
    L->frost = Cake::_frost(st.accent);
    Rng rng(8);
    Pix p;

    // Striped wall, table edge and dotted cloth.
    for (int y = 0; y < 44; ++y)
        for (int x = 0; x < 144; ++x) {
            Color c = Color::hex((x / 6) % 2 == 0 ? "fdf0dc" : "f9e6cb");
            p.px(x, y, y >= 41 ? c.darkened(0.04f) : c);
        }
    p.rect(0, 44, 144, 1, Color::hex("c9d8e6"));
    p.rect(0, 45, 144, 1, Color::white());
    p.rect(0, 46, 144, 98, Color::hex("f8fbfd"));
    for (int y = 46; y < 144; ++y)
        for (int x = 0; x < 144; ++x) {
            // Every band of nine rows shifts the pattern by half its width, so the dots are
            // staggered: columns 9 and 10 on rows 48 and 49, then columns 4 and 5 on rows 57 and
            // 58.
            int phase = (x + 5 * (y / 9)) % 10;
            if ((phase == 4 || phase == 5) && (y % 9 == 3 || y % 9 == 4))
                p.px(x, y, Color::hex("dbe9f4"));
        }
    _bunting(p, st.accent);

    // The plate, its rim dots and the crumbs on it.
    p.ellipse(74, 107, 60, 28, Cake::SHADE.with_alpha(0.16f));
    // The ellipses go from large to small, each leaving a ring of the one before it. The dots
    // below fall on the ring between the radii 52 and 58.
    p.ellipse(72, 104, 60, 28, INK);
    p.ellipse(72, 104, 59, 27, Color::hex("b9cbe0"));
    p.ellipse(72, 103, 58, 26, Color::hex("e6eef7"));
    p.ellipse(72, 103, 52, 22.5, Color::hex("cfdcea"));
    p.ellipse(72, 104, 51, 21.5, Color::hex("f7fafd"));
    const Color dot = st.accent.lerp(Color::white(), 0.35f);
    for (int i = 0; i < 28; ++i) {
        double a = TAU * i / 28;
        p.px(
            trunc_int(72 + 55.5 * std::cos(a)), trunc_int(103 + 24.3 * std::sin(a)), i % 2 == 0 ? dot : Color::white());
    }
    const std::array<Color, 4> crumbs
        = { Color::hex("9c6643"), Color::hex("7a4a2e"), L->frost.mid, Color::hex("e5485f") };
    for (int i = 0; i < 70; ++i) {
        double a = TAU * rng.unit(), r = 0.95 * std::sqrt(rng.unit());
        int x = trunc_int(72 + 46 * r * std::cos(a)), y = trunc_int(102 + 18 * r * std::sin(a));
        p.px(x, y, crumbs[i % 4]);
        if (i % 3 == 0)
            p.px(x + 1, y, crumbs[i % 4].darkened(0.15f));
    }

    // Minute marks on the plate rim, where the cake's cut stands when that time is left.
    if (st.show_ticks)
        TimerArt::_minute_marks(st.total, [&](double f, bool major) {
            // Follows the angle convention of PartyCake::_top, so a mark for fraction f lines up
            // with the cut when f is left.
            int x = trunc_int(72 - 56 * std::sin(TAU * f)), y = trunc_int(103 - 24.8 * std::cos(TAU * f));
            p.rect(x, y - 1, 1, 3, Color::hex("5a6b85"));
            if (major)
                p.rect(x - 1, y - 1, 3, 3, INK);
        });
    // Taken once the scene is complete; anything painted on p after this would not reach the base.
    L->base = p.img->data();

    _top_layer(*L, rng);
    _side_layer(*L, rng);
    const std::array<Color, 4> balloon_cols
        = { st.accent, Color::hex("ffd84a"), Color::hex("4fc3f7"), Color::hex("7ed957") };
    for (int i = 0; i < 4; ++i) {
        const Color& c = balloon_cols[i];
        // The body is centred at (8, 8.5), which matches the offsets of 8 and 9 that
        // PartyCake::_balloons uses to place the sprite, and covers the pixel (8, 10) it samples
        // for the knot.
        L->balloons[i] = kit::EllipseKit::_blob(
            16, 20, { { 8, 8.5, 6.5, 7.5 } }, { c.lerp(Color::white(), 0.55f), c, c.darkened(0.25f) });
    }
    L->popper[0] = _popper_img(st.accent);
    L->popper[1] = _popper_img(Color::hex("ffd84a"));
    // The cone is painted opening to the upper right, so the one for the right corner is mirrored.
    L->popper[1].flip_x();
    return L;
}

}
