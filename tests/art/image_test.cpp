/*
 * Checks the image operations (copying, blending, resizing, turning, colour adjustment) and the
 * colour arithmetic on pictures small enough to work out by hand. Exact comparisons are used where
 * the result is a whole byte, and a tolerance of 1 where blending may round either way. Some
 * operations change the image in place and others return a new one, so the tests copy first where
 * they still need the original.
 */
#include "art/image.h"

#include <gtest/gtest.h>

namespace {

const Color RED = Color::hex("ff0000");
const Color BLUE = Color::hex("0000ff");

Image filled(int w, int h, const Color& c)
{
    Image im(w, h);
    im.fill(c);
    return im;
}

}

TEST(Image, BlitClipsOnBothSides)
{
    Image dst(4, 4);
    // Source column 0 lands at x -1 and source row 2 at y 4, both outside, so two columns and two
    // rows remain.
    dst.blit_rect(filled(3, 3, RED), { 0, 0, 3, 3 }, -1, 2);
    // Columns 0..1 of rows 2..3 receive the lower-right of the source.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(dst.get_pixel(x, y) == RED, x <= 1 && y >= 2) << x << "," << y;
}

TEST(Image, MaskedCopyAndBlendTouchOnlyMaskedPixels)
{
    Image mask(2, 1);
    // Only pixel 1 is set in the mask, so pixel 0 must keep its red in both cases.
    mask.set_pixel(1, 0, Color::white());
    Image src = filled(2, 1, Color(0, 0, 1, 0.5f));

    Image copied = filled(2, 1, RED);
    copied.blit_rect_mask(src, mask, { 0, 0, 2, 1 }, 0, 0);
    EXPECT_EQ(copied.get_pixel(0, 0), RED);
    EXPECT_EQ(copied.pixel_unchecked(1, 0)[3], 128); // copied unblended

    Image blended = filled(2, 1, RED);
    blended.blend_rect_mask(src, mask, { 0, 0, 2, 1 }, 0, 0);
    EXPECT_EQ(blended.get_pixel(0, 0), RED);
    const uint8_t* p = blended.pixel_unchecked(1, 0);
    EXPECT_EQ(p[3], 255);
    // Half-transparent blue over opaque red: alpha 128 leaves 127 of the red and adds 128 of blue,
    // and the result stays opaque.
    EXPECT_NEAR(p[0], 127, 1);
    EXPECT_NEAR(p[2], 128, 1);
}

TEST(Image, LanczosKeepsFlatColoursAndTransparentEdgesClean)
{
    Image flat = filled(144, 144, BLUE).resized(108, 108, Interpolation::Lanczos);
    // The corner has neighbours on two sides only, so it keeps its colour only if the filter's
    // weights still add up to one there.
    EXPECT_EQ(flat.get_pixel(0, 0), BLUE);
    EXPECT_EQ(flat.get_pixel(53, 80), BLUE);

    // A red square on transparency keeps pure red where it is opaque: no dark fringe.
    Image square(8, 8);
    square.fill_rect({ 2, 2, 4, 4 }, RED);
    Image half = square.resized(4, 4, Interpolation::Lanczos);
    // Pixel (1, 1) covers source pixels 2 to 3 each way, inside the square, but the filter also
    // reaches transparent ones, whose black must not count.
    const uint8_t* centre = half.pixel_unchecked(1, 1);
    EXPECT_GT(centre[3], 0);
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[1], 0);
}

TEST(Image, NearestResizeRepeatsPixels)
{
    Image im(2, 1);
    im.set_pixel(0, 0, RED);
    im.set_pixel(1, 0, BLUE);
    Image big = im.resized(4, 2, Interpolation::Nearest);
    // Doubled both ways, columns 0 and 1 are red and 2 and 3 blue, on both rows.
    EXPECT_EQ(big.get_pixel(1, 1), RED);
    EXPECT_EQ(big.get_pixel(2, 0), BLUE);
}

TEST(Image, FlipsAndQuarterTurns)
{
    // A picture that is not square shows whether a quarter turn swaps width and height, and one
    // marked corner shows which way it went.
    Image im(3, 2);
    im.set_pixel(0, 0, RED);
    Image flipped = im;
    flipped.flip_x();
    EXPECT_EQ(flipped.get_pixel(2, 0), RED);

    Image cw = im.rotated_quarter(Turn::Clockwise);
    EXPECT_EQ(cw.width(), 2);
    EXPECT_EQ(cw.height(), 3);
    EXPECT_EQ(cw.get_pixel(1, 0), RED); // top-left goes to top-right
    Image ccw = im.rotated_quarter(Turn::CounterClockwise);
    EXPECT_EQ(ccw.get_pixel(0, 2), RED); // top-left goes to bottom-left
}

TEST(Image, AdjustmentOfOneLeavesThePictureAndDarkensBelowOne)
{
    Image im = filled(1, 1, Color::hex("806040"));
    Image same = im;
    same.adjust_bcs(1, 1, 1);
    EXPECT_EQ(same, im);
    im.adjust_bcs(0.5f, 1, 1);
    // Half brightness halves each channel: 80 becomes 40, 60 becomes 30 and 40 becomes 20, all in
    // hexadecimal.
    EXPECT_EQ(im.get_pixel(0, 0), Color::hex("403020"));
}

TEST(Color, HexTextsAndArithmetic)
{
    // Six digits mean an opaque colour; eight carry the alpha last, and a leading # is optional.
    EXPECT_EQ(Color::hex("2a2233").to_hex8(), "2a2233ff");
    EXPECT_EQ(Color::hex("#ffffff80").to_hex8(), "ffffff80");
    EXPECT_EQ(Color(1, 0.5f, 0).darkened(0.5f), Color(0.5f, 0.25f, 0));
    // Lightening goes part of the way to white, 0.5 + (1 - 0.5) * 0.5 = 0.75, where darkening
    // scales towards black.
    EXPECT_EQ(Color(0, 0.5f, 1).lightened(0.5f), Color(0.5f, 0.75f, 1));
    EXPECT_EQ(Color(0, 0, 0, 0).lerp(Color(1, 1, 1, 1), 0.25f), Color(0.25f, 0.25f, 0.25f, 0.25f));
    Color green = Color::hex("4caf50");
    // Hue is a fraction of a full turn: this green lies at about 122 degrees, and 122 / 360 is
    // 0.34.
    EXPECT_NEAR(green.hue(), 0.34, 0.01);
    EXPECT_EQ(Color::from_hsv(green.hue(), green.saturation(), green.value()).to_hex8(), "4caf50ff");
}
