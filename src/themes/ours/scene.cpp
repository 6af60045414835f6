// The forest clearing of the bear-and-honey theme: sky, two rows of trees, ground and grass,
// the hollow tree with its nest, the canopy, the stump, mushrooms and flowers.

#include "art/rng.h"
#include "art/sprites.h"
#include "art/timer_art.h"
#include "themes/kit/leafy_scenery.h"
#include "themes/ours/ours.h"

#include <cmath>

namespace ours {
namespace {

    constexpr int S = TimerArt::S;

    void sky(Pix& p)
    {
        static constexpr std::array<Color, 4> BANDS
            = { Color::hex("a6dbee"), Color::hex("bfe6ef"), Color::hex("d8f0ea"), Color::hex("eef4d8") };
        kit::dithered_sky(p, BANDS, 66);
    }

    // Settings for one row of trees. The lo and hi pairs bound random values: y_lo and y_hi are
    // added to y, r_lo and r_hi bound the crown radius, and trunk_lo and trunk_hi bound a trunk's
    // left column.
    struct TreeRow {
        int crowns;
        double spacing, x_off, x_jitter;
        double y, y_lo, y_hi;
        double r_lo, r_hi;
        double light_shrink, light_dy;
        Color crown, light;
        int band_top;
        int trunks, trunk_w, trunk_top, trunk_h, trunk_lo, trunk_hi;
        Color trunk;
    };

    // Crowns of light discs, then the band below them, then trunks over the band.
    void tree_row(Pix& p, Rng& rng, const TreeRow& row)
    {
        for (int i = 0; i < row.crowns; ++i) {
            double x = row.spacing * i + row.x_off + rng.uniform(-row.x_jitter, row.x_jitter);
            double y = row.y + rng.uniform(row.y_lo, row.y_hi);
            double r = rng.uniform(row.r_lo, row.r_hi);
            p.disc(x, y, r, row.crown);
            // The light disc is smaller and shifted up and left, which leaves a darker edge at the
            // lower right of the crown.
            p.disc(x - 2, y - row.light_dy, r - row.light_shrink, row.light);
        }
        // The height is worked out from band_top so that the band ends at row 109 wherever it
        // starts.
        p.rect(0, row.band_top, S, 110 - row.band_top, row.crown);
        for (int i = 0; i < row.trunks; ++i)
            p.rect(rng.integer(row.trunk_lo, row.trunk_hi), row.trunk_top, row.trunk_w, row.trunk_h, row.trunk);
    }

    void sun_shafts(Pix& p)
    {
        for (int y = 0; y <= 113; ++y)
            for (int x = 0; x < S; ++x) {
                // This value is constant along lines that move 0.55 columns right per row, so two
                // ranges of it make two slanted shafts. The wide one covers columns 47 to 57 at
                // row 0 and 102 to 112 at row 100.
                double u = x - 0.55 * y;
                bool in_shaft = (u > 46 && u < 58) || (u > 70 && u < 76);
                // The dither threshold lightens just part of the pixels, and each keeps its own
                // hue, so the trees behind still show through.
                if (in_shaft && TimerArt::_bayer(x, y) < 0.3)
                    p.px(x, y, p.img->get_pixel(x, y).lightened(0.18f));
            }
    }

    void ground(Pix& p)
    {
        static constexpr Color SOIL = Color::hex("7cc25a"), EDGE = Color::hex("5ea845"), LIT = Color::hex("a4dc7c"),
                               SHADE = Color::hex("6cb34e");
        for (int x = 0; x < S; ++x) {
            // Two sine waves make the ground's edge uneven, within three rows of GROUND. Column 0
            // gives 114.96, rounded to 115.
            int gy = round_int(GROUND + 2 * std::sin(0.07 * x + 0.5) + std::sin(0.29 * x));
            for (int y = gy; y < S; ++y) {
                Color c = SOIL;
                if (y == gy)
                    c = EDGE;
                else if (y == gy + 1)
                    c = LIT;
                else if (y > gy + 12 && TimerArt::_bayer(x, y) < 0.3)
                    c = SHADE;
                p.px(x, y, c);
            }
        }
    }

    // Scatters tufts two pixels high. Rows start at 118 because the ground's edge can lie as low
    // as 117, so the upper pixel never stands above the soil.
    void grass(Pix& p, Rng& rng)
    {
        static constexpr Color DARK = Color::hex("5ea845"), LIGHT = Color::hex("96d672");
        for (int i = 0; i < 170; ++i) {
            int x = rng.integer(0, 143);
            int y = rng.integer(118, 143);
            p.px(x, y, DARK);
            p.px(x, y - 1, rng.unit() < 0.5 ? DARK : LIGHT);
        }
    }

    void grey_trunk(Pix& p)
    {
        p.rect(3, 0, 9, 116, Color::hex("9c8a74"));
        p.rect(3, 0, 2, 116, Color::hex("b4a48c"));
        p.rect(10, 0, 2, 116, Color::hex("85745f"));
    }

    void hollow_tree(Pix& p)
    {
        static constexpr Color EDGE = Color::hex("b07848"), EDGE_2 = Color::hex("9c6640"), SHADE = Color::hex("74462a"),
                               BARK = Color::hex("8a5634"), GROOVE = Color::hex("6a3e22");
        for (int y = 0; y <= 117; ++y) {
            int xl = 124;
            // Below row 96 the left edge curves outwards into a root: row 106 moves it 2 columns,
            // to 122, and row 116 moves it 11, to 113.
            if (y > 96)
                xl -= int(std::floor(11 * std::pow((y - 96) / 20.0, 2)));
            for (int x = xl; x < S; ++x) {
                // Shading on the left is measured from the moving edge, so it follows the root;
                // the dark side on the right goes by the fixed column.
                int u = x - xl;
                Color c = BARK;
                if (u < 2)
                    c = EDGE;
                else if (u < 4 && TimerArt::_bayer(x, y) < 0.5)
                    c = EDGE_2;
                else if (x > 138 && TimerArt::_bayer(x, y) < 0.45)
                    c = SHADE;
                p.px(x, y, c);
            }
            // Integer division groups the rows in sevens and skips every third group, so the
            // grooves are broken: rows 0 to 6 are plain, 7 to 20 are marked, and so on.
            if ((y / 7) % 3 != 0)
                for (int gx : { 129, 135 })
                    p.px(gx + round_int(0.8 * std::sin(0.21 * y + gx)), y, GROOVE);
            p.px(xl - 1, y, INK);
        }
        // The hollow is built from nested ellipses, largest first, each darker one covering the
        // middle of the one before; the nest's honey then goes on the lower lip.
        p.ellipse(134, 33, 7.5, 9.5, INK);
        p.ellipse(134, 33, 6.5, 8.5, Color::hex("c08850"));
        p.ellipse(134.5, 32, 5.2, 7, Color::hex("5a3520"));
        p.ellipse(135, 31, 4.2, 5.8, Color::hex("2e1a14"));
        p.rect(130, 37, 9, 2, HON[2]);
        p.rect(131, 37, 4, 1, HON[4]);
        p.rect(137, 38, 2, 1, HON[1]);
        // Two honey drips of n rows, each closed by an ink row at 39 + n. The longer one ends at
        // row 45, and draw_drips in ours.cpp releases its falling drop right below, so the two
        // places have to agree.
        for (auto [x, n] : { std::pair { 131, 4 }, std::pair { 136, 6 } }) {
            p.rect(x, 39, 2, n, HON[2]);
            p.px(x, 39, HON[3]);
            p.px(x + 1, 38 + n, HON[0]);
            p.rect(x, 39 + n, 2, 1, INK);
        }
    }

    struct Blob {
        double x, y, r;
    };

    bool opaque(const Image& im, int x, int y)
    {
        // The bounds test has to come first, as pixel_unchecked does none. Positions outside the
        // image count as empty, which lets callers probe past the edge.
        return im.contains(x, y) && im.pixel_unchecked(x, y)[3] > 0;
    }

    // The leafy canopy, blended over the scene; returns where the six vines hang from it.
    std::array<Vec2, 6> canopy(Pix& scene)
    {
        static constexpr std::array<Blob, 14> BLOBS = { { { -6, 6, 17 }, { 12, 0, 14 }, { 30, -4, 13 }, { 6, 18, 9 },
            { 46, -6, 11 }, { 60, -9, 11 }, { 76, -8, 11 }, { 92, -5, 11 }, { 108, -3, 13 }, { 128, 0, 15 },
            { 150, 8, 19 }, { 140, 22, 8 }, { 20, 10, 8 }, { 118, 10, 8 } } };
        static constexpr Color DARK = Color::hex("3b8236"), MID = Color::hex("4f9c3f"), LIGHT = Color::hex("6db84e"),
                               SPECK = Color::hex("8fd06a");
        // The leaves get a layer of their own so that the outline and the opacity tests see
        // nothing but leaves.
        Pix leaves;
        // Each shade is painted for all blobs before the next begins. Done blob by blob, the dark
        // disc of one would cover the highlights of its neighbour.
        for (const Blob& b : BLOBS)
            leaves.disc(b.x, b.y, b.r, DARK);
        for (const Blob& b : BLOBS)
            leaves.disc(b.x - 1, b.y - 2, b.r - 2, MID);
        for (const Blob& b : BLOBS)
            leaves.disc(b.x - 3, b.y - 4, 0.55 * b.r, LIGHT);
        // A separate generator keeps the number of specks from changing what the caller's
        // generator gives to the flowers.
        Rng rng(3);
        for (int i = 0; i < 140; ++i) {
            int x = rng.integer(0, 143);
            int y = rng.integer(0, 36);
            // Asking for leaf two rows further down as well keeps specks away from the lower
            // fringe.
            if (opaque(*leaves.img, x, y) && opaque(*leaves.img, x, y + 2))
                leaves.px(x, y, rng.unit() < 0.5 ? SPECK : DARK);
        }
        Sprites::_outline(*leaves.img);
        scene.blit(*leaves.img, 0, 0);

        std::array<Vec2, 6> anchors;
        static constexpr std::array<int, 6> COLUMNS = { 24, 40, 58, 84, 102, 116 };
        for (size_t i = 0; i < COLUMNS.size(); ++i) {
            int x = COLUMNS[i], y = 0;
            // Walks down the column to the last row of unbroken leaf, stopping at row 40 at the
            // latest. The anchor is one row higher so that the vine starts inside the leaves; a
            // column with no leaf at row 1 gives -1.
            while (y < 40 && opaque(*leaves.img, x, y + 1))
                ++y;
            anchors[i] = { double(x), double(y - 1) };
        }
        return anchors;
    }

    void stump(Pix& p)
    {
        static constexpr kit::Bark WOOD = { .light = Color::hex("b47c4c"),
            .wood = Color::hex("94603a"),
            .shade = Color::hex("74462a"),
            .light_to = 0.1,
            .dither_from = 0.65,
            .shade_from = 0.8 };
        for (int y = 100; y <= 126; ++y) {
            // The stump widens below row 116. At row 126 f is 6, so the edges go from 92 and 131
            // to 86 and 137.
            double f = y > 116 ? 6 * std::pow((y - 116) / 10.0, 2) : 0;
            // The callback picks the pixels of the bark lines: four fixed columns, with a gap
            // every fifth row that is shifted from one column to another.
            kit::bark_row(p, y, round_int(92 - f), round_int(131 + f), WOOD, 0.2f, [y](int x) {
                bool bark_line = x == 99 || x == 108 || x == 118 || x == 125;
                return bark_line && (x + y) % 5 != 0;
            });
        }
        p.rect(87, 127, 50, 1, INK);
        // The cut top goes on after the bark so that it covers the upper rows. Its rings are
        // filled ellipses in alternating shades, painted from the largest inwards.
        p.ellipse(111.5, 100, 20.5, 4.6, INK);
        p.ellipse(111.5, 100, 19.5, 3.6, Color::hex("e6b97c"));
        p.ellipse(111.5, 100, 13, 2.2, Color::hex("cf9a5e"));
        p.ellipse(111.5, 100, 11.5, 1.4, Color::hex("e6b97c"));
        p.ellipse(111.5, 100, 5, 0.9, Color::hex("cf9a5e"));
    }

    void mushroom(Pix& p, int x, int y)
    {
        p.rect(x - 2, y - 3, 5, 5, INK);
        p.rect(x - 1, y - 3, 3, 4, Color::hex("f6ead6"));
        // The cap follows the stem and hides its upper part; the ink row further down then gives
        // the cap a flat underside.
        p.ellipse(x + 0.5, y - 4, 6, 4, INK);
        p.ellipse(x + 0.5, y - 4.5, 5, 3, Color::hex("e8433f"));
        p.rect(x - 4, y - 3, 10, 1, INK);
        p.px(x - 2, y - 6, Color::white());
        p.px(x + 2, y - 5, Color::white());
        p.px(x + 3, y - 7, Color::white());
        p.px(x - 3, y - 5, Color::hex("ff8a7a"));
    }

    void flowers(Pix& p, Rng& rng)
    {
        static constexpr std::array<std::pair<int, int>, 8> AT = { { { 6, 138 }, { 20, 134 }, { 92, 138 }, { 104, 132 },
            { 124, 140 }, { 88, 128 }, { 140, 124 }, { 16, 120 } } };
        for (auto [x, y] : AT) {
            kit::flower(p, x, y, kit::MEADOW_PETALS[rng.integer(0, 3)]);
            p.px(x, y + 2, Color::hex("4f9a36"));
        }
    }

}

// Paints from the far distance to the foreground, each step covering parts of the earlier ones,
// and returns the picture with the points where draw_vines hangs its vines.
Clearing paint_clearing()
{
    Pix p;
    // The fixed seed gives the same clearing on every build. Both tree rows, the grass and the
    // flowers draw from this one generator in turn, so an extra draw or a changed count in one of
    // them alters all that follow.
    Rng rng(17);
    sky(p);
    tree_row(p, rng,
        { .crowns = 16,
            .spacing = 10,
            .x_off = -4,
            .x_jitter = 2,
            .y = 58,
            .y_lo = -5,
            .y_hi = 4,
            .r_lo = 7,
            .r_hi = 10,
            .light_shrink = 3,
            .light_dy = 2,
            .crown = Color::hex("b6d8b0"),
            .light = Color::hex("c6e2bb"),
            .band_top = 60,
            .trunks = 9,
            .trunk_w = 2,
            .trunk_top = 64,
            .trunk_h = 40,
            .trunk_lo = 4,
            .trunk_hi = 140,
            .trunk = Color::hex("a9c4a0") });
    // The nearer row: larger crowns, lower down and in deeper greens than the first, which it
    // partly covers.
    tree_row(p, rng,
        { .crowns = 13,
            .spacing = 12,
            .x_off = 0,
            .x_jitter = 3,
            .y = 76,
            .y_lo = -4,
            .y_hi = 4,
            .r_lo = 8,
            .r_hi = 11,
            .light_shrink = 4,
            .light_dy = 3,
            .crown = Color::hex("94c487"),
            .light = Color::hex("a9d29a"),
            .band_top = 80,
            .trunks = 7,
            .trunk_w = 3,
            .trunk_top = 84,
            .trunk_h = 24,
            .trunk_lo = 6,
            .trunk_hi = 138,
            .trunk = Color::hex("86a879") });
    // The shafts lighten what is already painted, so they come after the trees, and before the
    // ground so that the soil stays unlit.
    sun_shafts(p);
    ground(p);
    grass(p, rng);
    grey_trunk(p);
    hollow_tree(p);
    // Comes after both trunks so that the leaves cover their tops.
    std::array<Vec2, 6> anchors = canopy(p);
    // Mostly transparent, so the grass shows through. The first ellipse lies under the jar, which
    // OursTheme::build blends in later, and the second under the stump, which has to be painted
    // after it.
    const Color shadow(0.1f, 0.25f, 0.05f, 0.22f);
    p.ellipse(52, 128, 37, 4.5, shadow);
    p.ellipse(113, 126, 24, 3.5, shadow);
    stump(p);
    mushroom(p, 8, 128);
    mushroom(p, 136, 136);
    flowers(p, rng);
    // The image is moved out rather than copied, so p must not be used any more.
    return { std::move(*p.img), anchors };
}

}
