#include "art/timer_art.h"
#include "themes/kit/ellipse_kit.h"
#include "themes/picture_probe.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const Color INK = Color::hex("2a2233");
const kit::ShadePalette GREYS = { Color::hex("eeeeee"), Color::hex("888888"), Color::hex("222222") };

// One letter a pixel: '.' transparent, 'L' 'M' 'D' the three tones, 'o' the ink outline,
// 'i' the inner outline, 'x' anything else.
std::vector<std::string> letters(const Image& im, const Color& inner = Color::transparent())
{
    const auto l = GREYS.light.to_rgba8(), m = GREYS.mid.to_rgba8(), d = GREYS.dark.to_rgba8();
    const auto o = INK.to_rgba8(), in = inner.to_rgba8();
    std::vector<std::string> rows;
    for (int y = 0; y < im.height(); ++y) {
        std::string row;
        for (int x = 0; x < im.width(); ++x) {
            const probe::Rgba c = probe::pixel(im, x, y);
            row += c[3] == 0 ? '.' : c == l ? 'L' : c == m ? 'M' : c == d ? 'D' : c == o ? 'o' : c == in ? 'i' : 'x';
        }
        rows.push_back(row);
    }
    return rows;
}

kit::ShapeMask block(int w, int h, int x0, int y0, int x1, int y1)
{
    kit::ShapeMask m(size_t(w * h), 0);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            m[size_t(y * w + x)] = 1;
    return m;
}

int count(const kit::ShapeMask& m)
{
    int n = 0;
    for (uint8_t b : m)
        n += b;
    return n;
}

}

TEST(EllipseMask, LaterShapesOverrideEarlierOnes)
{
    const kit::EllipseShape disc { 8, 8, 5.5, 5.5 };
    const kit::EllipseShape hole { 8, 8, 3.8, 3.8, 0, -1 };
    // An eraser first has nothing to erase; a drawing shape after it fills the hole again.
    EXPECT_EQ(kit::EllipseKit::_mask(16, 16, std::vector { hole, disc }),
        kit::EllipseKit::_mask(16, 16, std::vector { disc }));
    const kit::ShapeMask ring = kit::EllipseKit::_mask(16, 16, std::vector { disc, hole });
    EXPECT_FALSE(kit::EllipseKit::_in(ring, 16, 16, 8, 8));
    EXPECT_TRUE(kit::EllipseKit::_in(ring, 16, 16, 8, 3));
    EXPECT_EQ(kit::EllipseKit::_mask(16, 16, std::vector { disc, hole, disc }),
        kit::EllipseKit::_mask(16, 16, std::vector { disc }));
    // Outside the grid nothing is inside, and a shape past the edge is cut there.
    EXPECT_FALSE(kit::EllipseKit::_in(ring, 16, 16, -1, 8));
    EXPECT_FALSE(kit::EllipseKit::_in(ring, 16, 16, 16, 8));
    EXPECT_EQ(count(kit::EllipseKit::_mask(16, 16, std::vector { kit::EllipseShape { 40, 40, 5, 5 } })), 0);
    EXPECT_GT(count(kit::EllipseKit::_mask(16, 16, std::vector { kit::EllipseShape { 0, 8, 4, 4 } })), 0);
}

TEST(EllipseMask, PositiveRotationTurnsClockwiseOnScreen)
{
    // A long thin shape turned by +45 degrees runs from the upper left to the lower right.
    const kit::ShapeMask m
        = kit::EllipseKit::_mask(21, 21, std::vector { kit::EllipseShape { 10.5, 10.5, 9, 1.2, 45 } });
    EXPECT_TRUE(kit::EllipseKit::_in(m, 21, 21, 4, 4));
    EXPECT_TRUE(kit::EllipseKit::_in(m, 21, 21, 16, 16));
    EXPECT_FALSE(kit::EllipseKit::_in(m, 21, 21, 16, 4));
    EXPECT_FALSE(kit::EllipseKit::_in(m, 21, 21, 4, 16));
    // A quarter turn stands a lying shape upright.
    const kit::ShapeMask upright
        = kit::EllipseKit::_mask(21, 21, std::vector { kit::EllipseShape { 10.5, 10.5, 9, 1.2, 90 } });
    EXPECT_TRUE(kit::EllipseKit::_in(upright, 21, 21, 10, 3));
    EXPECT_FALSE(kit::EllipseKit::_in(upright, 21, 21, 3, 10));
}

TEST(EllipsePaint, FlatRimsLieAlongTheDiagonalSides)
{
    Image im(8, 8);
    kit::EllipseKit::_paint(im, block(8, 8, 2, 2, 5, 5), GREYS, { .lw = 1, .dw = 1, .flat = true });
    // Dark where a step down-right leaves the square, light where a step up-left does, an
    // outline on the four sides and none on the diagonal corners.
    const std::vector<std::string> expected = {
        "........", //
        "..oooo..", //
        ".oLLLDo.", //
        ".oLMMDo.", //
        ".oLMMDo.", //
        ".oDDDDo.", //
        "..oooo..", //
        "........", //
    };
    EXPECT_EQ(letters(im), expected);
}

TEST(EllipsePaint, SeamsAreDitheredByTheImagesOwnThreshold)
{
    // With rims of width 0 the tones show only on the seam, where the threshold is below 0.5.
    Image im(8, 8);
    kit::EllipseKit::_paint(im, block(8, 8, 0, 0, 7, 7), GREYS, { .lw = 0, .dw = 0 });
    const auto rows = letters(im);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            bool seam = TimerArt::_bayer(x, y) < 0.5;
            char expected = (x == 7 || y == 7) && seam ? 'D' : (x == 0 || y == 0) && seam ? 'L' : 'M';
            EXPECT_EQ(rows[y][x], expected) << "at " << x << "," << y;
        }
    // A shape cut by the image border has no outline there.
    EXPECT_EQ(rows[0].find('o'), std::string::npos);

    // Under `flat` no pixel passes the seam test.
    Image flat(8, 8);
    kit::EllipseKit::_paint(flat, block(8, 8, 0, 0, 7, 7), GREYS, { .lw = 0, .dw = 0, .flat = true });
    for (const std::string& row : letters(flat))
        EXPECT_EQ(row, "MMMMMMMM");
}

TEST(EllipsePaint, ThinShapesComeOutDarkAndRingsAreOutlinedInside)
{
    Image line(5, 9);
    kit::EllipseKit::_paint(line, block(5, 9, 2, 1, 2, 7), GREYS);
    for (int y = 1; y <= 7; ++y)
        EXPECT_EQ(letters(line)[y][2], 'D');

    const std::vector<kit::EllipseShape> ring = { { 8, 8, 5.5, 5.5 }, { 8, 8, 3.8, 3.8, 0, -1 } };
    const Image im = kit::EllipseKit::_layered(16, 16, 0, 0, { { ring, GREYS } });
    const auto rows = letters(im);
    EXPECT_EQ(rows[8][8], '.'); // the middle of the hole stays clear
    EXPECT_EQ(rows[8][5], '.');
    EXPECT_EQ(rows[8][4], 'o'); // its edge is outlined
    EXPECT_EQ(rows[8][2], 'o'); // and so is the outer edge
    EXPECT_EQ(rows[8][1], '.');
}

TEST(EllipsePaint, OptionsChangeTheOutlineAndTheFill)
{
    const std::vector<kit::EllipseShape> first = { { 6, 8, 4, 4 } };
    const std::vector<kit::EllipseShape> second = { { 11, 8, 4, 4 } };
    const Color soft = Color::hex("8f5d38");

    // Over the first layer's fill and outline the second outline takes `inner`, over
    // transparency `line`.
    const auto rows = letters(
        kit::EllipseKit::_layered(18, 16, 0, 0, { { first, GREYS }, { second, GREYS, { .inner = soft } } }), soft);
    EXPECT_EQ(rows[8][6], 'i'); // left of the second shape, over the first one's fill
    EXPECT_EQ(rows[8][15], 'o'); // right of it, over nothing
    EXPECT_EQ(rows[3][11], 'o'); // above it, over nothing
    EXPECT_EQ(rows[8][1], 'o'); // the first layer's own outline is left alone
    EXPECT_EQ(rows[8][9], 'M'); // the second layer's fill overwrites the first

    // An outline colour of alpha 0 leaves no outline at all.
    const Image bare = kit::EllipseKit::_layered(18, 16, 0, 0, { { first, GREYS, { .line = Color::transparent() } } });
    for (const std::string& row : letters(bare))
        EXPECT_EQ(row.find('o'), std::string::npos);
    EXPECT_EQ(bare.get_pixel(1, 8).a, 0);

    // `clip` fills only what is painted already, measures its rims on its own mask and draws
    // no outline: over the first layer, it covers that layer's outline too.
    Image clipped = kit::EllipseKit::_layered(18, 16, 0, 0, { { first, GREYS } });
    const Image before = clipped;
    const kit::ShadePalette reds = { Color::hex("ff8080"), Color::hex("ff0000"), Color::hex("800000") };
    kit::EllipseKit::_paint(clipped, kit::EllipseKit::_mask(18, 16, std::vector { kit::EllipseShape { 4, 8, 4, 4 } }),
        reds, { .clip = true });
    EXPECT_EQ(clipped.get_pixel(1, 8), Color::hex("ff8080")); // the first outline, left of it
    EXPECT_EQ(clipped.get_pixel(0, 8).a, 0); // nothing where nothing was
    EXPECT_EQ(clipped.get_pixel(9, 8), before.get_pixel(9, 8));

    // A clipped layer over a transparent image, and a layer whose shapes miss the grid,
    // change nothing.
    Image empty(18, 16);
    kit::EllipseKit::_paint(empty, kit::EllipseKit::_mask(18, 16, first), reds, { .clip = true });
    EXPECT_EQ(empty, Image(18, 16));
    Image missed = before;
    kit::EllipseKit::_paint(
        missed, kit::EllipseKit::_mask(18, 16, std::vector { kit::EllipseShape { -20, -20, 3, 3 } }), reds);
    EXPECT_EQ(missed, before);
}

TEST(EllipseKitMirror, MakesOneMirroredCopyPerImage)
{
    kit::EllipseKit kit;
    Image im(3, 1);
    im.set_pixel(0, 0, Color::hex("ff0000"));
    im.set_pixel(1, 0, Color::hex("00ff00"));
    const Image& flipped = kit._flip_of(im);
    EXPECT_EQ(&kit._flip_of(im), &flipped);
    EXPECT_EQ(flipped.get_pixel(2, 0), Color::hex("ff0000"));
    EXPECT_EQ(flipped.get_pixel(1, 0), Color::hex("00ff00")); // the middle column stays
    EXPECT_EQ(flipped.get_pixel(0, 0).a, 0);
}

TEST(EllipseKitMirror, PartsAndPixelsMirrorAboutTheOriginColumn)
{
    // A part 5 wide with its origin at column 1, a marker 2 pixels right of it.
    Image im(5, 3);
    im.set_pixel(1, 1, Color::hex("ff0000"));
    im.set_pixel(3, 1, Color::hex("0000ff"));
    const kit::SpritePart part { std::make_shared<const Image>(im), 1, 1 };
    const Vec2 anchor { 20.5, 10.4 }; // rounds to (21, 10)
    kit::EllipseKit kit;

    Pix plain(40, 20), mirrored(40, 20);
    kit._part_blit(plain, part, anchor, { 0, 0 }, false);
    kit._part_blit(mirrored, part, anchor, { 0, 0 }, true);
    EXPECT_EQ(plain.img->get_pixel(21, 10), Color::hex("ff0000"));
    EXPECT_EQ(mirrored.img->get_pixel(21, 10), Color::hex("ff0000"));
    EXPECT_EQ(plain.img->get_pixel(23, 10), Color::hex("0000ff"));
    EXPECT_EQ(mirrored.img->get_pixel(19, 10), Color::hex("0000ff"));

    // An offset is mirrored too.
    Pix moved(40, 20);
    kit._part_blit(moved, part, anchor, { 5, 2 }, true);
    EXPECT_EQ(moved.img->get_pixel(16, 12), Color::hex("ff0000"));

    // A local pixel at offset 0 lands on the anchor, or just left of it when mirrored.
    Pix dots(40, 20);
    kit::EllipseKit::_lpx(dots, anchor, false, 0, 0, INK);
    kit::EllipseKit::_lpx(dots, anchor, true, 0, 2, INK);
    EXPECT_EQ(dots.img->get_pixel(21, 10), INK);
    EXPECT_EQ(dots.img->get_pixel(20, 12), INK);
}
