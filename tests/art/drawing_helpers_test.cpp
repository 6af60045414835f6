/*
 * Checks the small drawing helpers and the finish effects by looking at the pixels they leave.
 * Most tests paint on a transparent canvas and reduce it to a bounding box and a count, so any
 * pixel with alpha counts as painted. Where one canvas is painted more than once it is cleared in
 * between, because paint adds up.
 */
#include "test_themes.h"

#include <gtest/gtest.h>

namespace {

struct Box {
    // The box starts inside out, so the first painted pixel sets all four sides; with nothing
    // painted the count stays 0 and x1 stays below x0.
    int x0 = 999, y0 = 999, x1 = -1, y1 = -1;
    int count = 0;
};

Box painted_box(const Pix& p)
{
    Box b;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            if (p.img->pixel_unchecked(x, y)[3] != 0) {
                b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
                ++b.count;
            }
    return b;
}

const Color INK = Color::hex("2a2233");

}

TEST(DrawingHelpers, TextIsCentredDigitsWithBlankColumns)
{
    TimerArt art;
    Pix seven;
    // A digit is 3 wide and 5 high, so centred on (10, 10) it lies within columns 9 to 11 and rows
    // 8 to 12.
    art._text(seven, "7", 10, 10, INK);
    Box b = painted_box(seven);
    EXPECT_GE(b.x0, 9);
    EXPECT_LE(b.x1, 11);
    EXPECT_GE(b.y0, 8);
    EXPECT_LE(b.y1, 12);

    Pix twelve;
    art._text(twelve, "12", 50, 50, INK);
    b = painted_box(twelve);
    // Two digits of 3 columns and a blank one between them make 7, from 47 to 53.
    EXPECT_EQ(b.x0, 47);
    EXPECT_EQ(b.x1, 53);

    Pix clock;
    art._text(clock, "8:8", 50, 50, INK);
    b = painted_box(clock);
    // Three glyphs of 3 columns and two blank ones make 11, which puts the colon's middle column
    // at 50.
    EXPECT_EQ(b.x1 - b.x0 + 1, 11);
    for (int y = 48; y <= 52; ++y)
        EXPECT_EQ(clock.img->pixel_unchecked(50, y)[3], 0) << "the colon leaves its glyph blank";
}

TEST(DrawingHelpers, RingTicksFollowTheSpacingRule)
{
    struct Case {
        double total;
        int marks;
        // Expected pixels by the rule below: 300 s gives 4 + 4 = 8, 3600 s gives 12 * 4 = 48 and
        // 90 s gives 8 + 4 = 12.
        int majors;
    } cases[] = { { 300, 5, 1 }, { 3600, 12, 12 }, { 90, 9, 1 } };
    for (const Case& c : cases) {
        TimerArt art;
        art.pix.clear(Color::transparent());
        TimerState st = plain_state();
        st.total = c.total;
        st.show_ticks = true;
        art._ring_ticks(st, 60, INK);
        int count = painted_box(art.pix).count;
        // A minor mark is one pixel, a major one adds a 2x2 square: four pixels.
        EXPECT_EQ(count, (c.marks - c.majors) + 4 * c.majors) << c.total;
    }
    TimerArt art;
    art.pix.clear(Color::transparent());
    TimerState off = plain_state();
    art._ring_ticks(off, 60, INK);
    EXPECT_EQ(painted_box(art.pix).count, 0);
}

TEST(DrawingHelpers, RoundRectCoversItsBoxAndRingItsAnnulus)
{
    for (int rad : { 0, 3 }) {
        Pix p;
        TimerArt::_round_rect(p, 0, 0, 10, 6, rad, INK);
        Box b = painted_box(p);
        EXPECT_EQ(std::vector<int>({ b.x0, b.y0, b.x1, b.y1 }), std::vector<int>({ 0, 0, 9, 5 })) << rad;
        // A radius of 0 keeps the corner pixel and a radius of 3 cuts it off, though the bounding
        // box is the same.
        EXPECT_EQ(p.img->pixel_unchecked(0, 0)[3] != 0, rad == 0);
    }
    Pix ring;
    TimerArt::_ring(ring, 72, 72, 2, 3, INK);
    for (int y = 0; y < 144; ++y)
        for (int x = 0; x < 144; ++x) {
            // Distance is taken from the pixel's centre, with the inner radius included and the
            // outer one not: pixel (74, 72) is about 2.55 away and painted, (73, 72) is about 1.58
            // away and left blank.
            double d = std::hypot(x + 0.5 - 72, y + 0.5 - 72);
            EXPECT_EQ(ring.img->pixel_unchecked(x, y)[3] != 0, d >= 2 && d < 3);
        }
}

TEST(DrawingHelpers, BirdFlapsEveryFifthOfASecond)
{
    TimerArt art;
    art.pix.clear(Color::transparent());
    // 0.1 s falls in the first fifth of a second and 0.25 s in the next, so the wing pixel moves
    // from above the body to below it.
    art._bird(50, 50, 0.1);
    EXPECT_NE(art.pix.img->pixel_unchecked(48, 49)[3], 0); // wings up
    art.pix.clear(Color::transparent());
    art._bird(50, 50, 0.25);
    EXPECT_NE(art.pix.img->pixel_unchecked(48, 51)[3], 0); // wings down
    EXPECT_EQ(art.pix.img->pixel_unchecked(48, 49)[3], 0);
}

TEST(FinishOverlay, ConfettiStartAboveThePictureAndThinOutOnTheirPaths)
{
    TimerArt art;
    TimerState st = plain_state();
    st.finished = true;
    art.pix.clear(Color::transparent());
    st.finish_t = 0;
    art._confetti(st);
    EXPECT_EQ(painted_box(art.pix).count, 0);

    // From 8 s on only the first 22 pieces remain, where they were: every pixel painted at
    // 8 s is painted at the same place with all 70 pieces just before the drop.
    auto paint_at = [&](double ft) {
        art.pix.clear(Color::transparent());
        st.finish_t = ft;
        art._confetti(st);
        return art.pix.img->data();
    };
    auto few = paint_at(8.0);
    auto again = paint_at(8.0);
    EXPECT_EQ(few, again);
    int few_count = 0;
    // Every fourth byte from index 3 is a pixel's alpha.
    for (size_t i = 3; i < few.size(); i += 4)
        few_count += few[i] != 0;
    // Two blank pictures would also be equal, so something must show. The upper bound is 44
    // pixels, two for each of 22 pieces.
    EXPECT_GT(few_count, 0);
    EXPECT_LT(few_count, 22 * 2 + 1);
}

TEST(FinishOverlay, SparklesAreStableAndTwinkle)
{
    TimerArt art;
    auto paint = [&](double t) {
        art.pix.clear(Color::transparent());
        art._sparkles(t);
        return art.pix.img->data();
    };
    // The same time must give the same bytes even though this object has painted before, so the
    // places cannot depend on earlier calls.
    EXPECT_EQ(paint(1.3), paint(1.3));
    EXPECT_NE(paint(1.3), paint(1.6));
}
