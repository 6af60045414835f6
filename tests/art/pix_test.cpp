/*
 * Checks the canvas's painting calls by comparing the exact set of pixels they touch, and the
 * blended bytes where paint is translucent. Shapes are placed so that clipping, boundaries and
 * overlaps each decide at least one pixel. A bare Pix is large enough for the shapes around 72;
 * the small sizes make the edges easy to reach.
 */
#include "art/pix.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {

using Points = std::set<std::pair<int, int>>;

// The pixels of a canvas that are not transparent.
Points painted(const Pix& p)
{
    // A set drops the order of painting and sorts by x first, which the ellipse test relies on to
    // find its leftmost pixel.
    Points out;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (p.img->pixel_unchecked(x, y)[3] != 0)
                out.insert({ x, y });
    return out;
}

const Color RED = Color::hex("ff0000");

}

TEST(Pix, PixelsOutsideOrTransparentChangeNothing)
{
    Pix p(4, 4);
    p.px(-1, 0, RED);
    p.px(4, 0, RED);
    p.px(0, 4, RED);
    p.px(1, 1, RED.with_alpha(0));
    EXPECT_TRUE(painted(p).empty());
}

TEST(Pix, TranslucentPixelsBlendSourceOver)
{
    Pix p(2, 1);
    p.img->set_pixel(0, 0, Color(0, 0, 0, 1));
    p.px(0, 0, Color(1, 1, 1, 0.5f));
    p.px(1, 0, Color(1, 1, 1, 0.5f));
    const uint8_t* over_black = p.img->pixel_unchecked(0, 0);
    const uint8_t* over_nothing = p.img->pixel_unchecked(1, 0);
    // Over opaque black the white is mixed in and the result stays opaque. Over nothing the colour
    // stays full white and only the alpha is 128, so colours are stored without being multiplied
    // by alpha.
    EXPECT_EQ(over_black[0], 128);
    EXPECT_EQ(over_black[3], 255);
    EXPECT_EQ(over_nothing[0], 255);
    EXPECT_EQ(over_nothing[3], 128);
}

TEST(Pix, RectClipsAndSkipsEmpty)
{
    Pix p(8, 8);
    // Columns and rows -2 to 1 are asked for and 0 to 1 remain; the next rectangle has no width
    // and paints nothing.
    p.rect(-2, -2, 4, 4, RED);
    p.rect(5, 5, 0, 3, RED);
    EXPECT_EQ(painted(p), (Points { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 } }));
}

TEST(Pix, TranslucentRectBlendsEachTimeButClearWritesOnce)
{
    Color half(0, 0, 1, 0.5f);
    Pix p(2, 2);
    p.rect(0, 0, 2, 2, half);
    p.rect(0, 0, 2, 2, half);
    // The second layer covers half of what the first left open: 0.5 + 0.5 * 0.5 = 0.75, or 191 of
    // 255.
    EXPECT_NEAR(p.img->pixel_unchecked(1, 1)[3], 191, 1);
    p.clear(half);
    EXPECT_EQ(p.img->pixel_unchecked(1, 1)[3], 128);
}

TEST(Pix, DiscsAndEllipsesTestPixelCentres)
{
    // A pixel is painted when its centre is no farther than the radius. Around (72, 72), a pixel
    // corner, four centres lie 0.71 away. Around (10.5, 10.5), a pixel centre, radius 0 still
    // paints that pixel, and radius 1 just reaches the four neighbours.
    struct Case {
        double cx, cy, r;
        Points expected;
    } cases[] = {
        { 72, 72, 1, { { 71, 71 }, { 72, 71 }, { 71, 72 }, { 72, 72 } } },
        { 10.5, 10.5, 0, { { 10, 10 } } },
        { 10.5, 10.5, 1, { { 10, 10 }, { 9, 10 }, { 11, 10 }, { 10, 9 }, { 10, 11 } } },
    };
    for (const Case& c : cases) {
        Pix p;
        p.disc(c.cx, c.cy, c.r, RED);
        EXPECT_EQ(painted(p), c.expected) << "disc at " << c.cx << " radius " << c.r;
    }

    Pix p;
    p.ellipse(72, 72, 10, 5, RED);
    Points pts = painted(p);
    EXPECT_EQ(pts.begin()->first, 62);
    int min_x = 999, max_x = -1, min_y = 999, max_y = -1;
    for (auto [x, y] : pts) {
        min_x = std::min(min_x, x), max_x = std::max(max_x, x);
        min_y = std::min(min_y, y), max_y = std::max(max_y, y);
    }
    // Pixel 62 has its centre 9.5 from 72 and is in, while 61 would be 10.5 away; in the same way
    // the rows run from 67 to 76.
    EXPECT_EQ(std::make_pair(min_x, max_x), std::make_pair(62, 81));
    EXPECT_EQ(std::make_pair(min_y, max_y), std::make_pair(67, 76));

    Pix none;
    // An ellipse with a zero radius paints nothing, unlike the disc of radius 0 above.
    none.ellipse(72, 72, 0, 5, RED);
    EXPECT_TRUE(painted(none).empty());
}

TEST(Pix, LinesFollowBresenhamAndThickStampsLieRightAndBelow)
{
    Pix thin(8, 8);
    thin.line(0, 0, 3, 1, RED);
    // The line rises a third of a pixel per column, 0, 0.33, 0.67, 1, which rounds to rows 0, 0,
    // 1, 1.
    EXPECT_EQ(painted(thin), (Points { { 0, 0 }, { 1, 0 }, { 2, 1 }, { 3, 1 } }));

    Pix dot(8, 8);
    dot.line(5, 5, 5, 5, RED, 2);
    EXPECT_EQ(painted(dot), (Points { { 5, 5 }, { 6, 5 }, { 5, 6 }, { 6, 6 } }));

    // Overlapping translucent stamps blend twice.
    Pix thick(8, 8);
    // The 2x2 stamps at x 0 and x 1 share column 1, so it is blended twice and column 0 once.
    thick.line(0, 0, 1, 0, Color(1, 0, 0, 0.5f), 2);
    EXPECT_GT(thick.img->pixel_unchecked(1, 0)[3], thick.img->pixel_unchecked(0, 0)[3]);
}

TEST(Pix, OutlinedPaintsFourNeighboursThenTheImage)
{
    Image dot(1, 1);
    dot.set_pixel(0, 0, RED);
    Pix p(20, 20);
    p.outlined(dot, 10, 10, Color::hex("2a2233"));
    // The outline is the picture's shape moved one pixel up, left, right and down; the diagonal
    // pixels stay blank.
    EXPECT_EQ(painted(p), (Points { { 10, 9 }, { 9, 10 }, { 11, 10 }, { 10, 11 }, { 10, 10 } }));
    EXPECT_EQ(p.img->get_pixel(10, 10), RED);
    EXPECT_EQ(p.img->get_pixel(10, 9), Color::hex("2a2233"));
}

TEST(Pix, WrappedImageShowsThePaintAtOnce)
{
    // The image is shared with the canvas rather than copied, so the test reads the paint through
    // its own pointer.
    auto image = std::make_shared<Image>(3, 3);
    Pix p(image);
    EXPECT_EQ(p.w, 3);
    p.px(1, 2, RED);
    EXPECT_EQ(image->get_pixel(1, 2), RED);
}
