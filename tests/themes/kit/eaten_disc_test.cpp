/*
 * Checks kit::EatenDisc, a round food that disappears as the progress p falls from 1 to 0, and the
 * placing of the eater that follows its cut. Progress and probe::angle_fraction both count turns
 * counter-clockwise from noon, so food is left where the fraction is below p. The fixture gives
 * the base, the food and the side band plain colours of their own, so a pixel's colour tells which
 * layer it came from. The last test instead draws whole themes around the moment when the eater
 * turns.
 */
#include "art/timer_art.h"
#include "themes/kit/eaten_disc.h"
#include "themes/picture_probe.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double R = 50;
// Shared by the tests of the disc itself, which is centred on (72, 72) of a 144-pixel square. The
// lowest double as min_y leaves the anchor without an upper limit.
const kit::EatenDisc DISC({
    .R = R,
    .bite = 3.0,
    .edge_col = Color::hex("00ff00"),
    .mouth_r = 24.0,
    .push = 3.0,
    .behind_below = { 16, 19 },
    .min_x = 26,
    .max_x = 118,
    .min_y = std::numeric_limits<double>::lowest(),
    .max_y = 124,
});

const probe::Rgba BLACK = { 0, 0, 0, 255 };
const probe::Rgba WHITE = { 255, 255, 255, 255 };
const probe::Rgba RED = { 255, 0, 0, 255 };
const probe::Rgba GREEN = { 0, 255, 0, 255 };

// Black under the food, white food, a red band under the rim.
kit::EatenDisc::Layers fixture()
{
    kit::EatenDisc::Layers L;
    Image base(144, 144), full(144, 144);
    base.fill(Color(0, 0, 0));
    full.fill(Color(1, 1, 1));
    L.base = base.data();
    L.full = full.data();
    // The band takes rows rim + 1 to rim + 6; columns without food have no rim and get none.
    for (int x = 0; x < 144; ++x)
        if (auto rim = DISC.rim_row(x))
            L.side.fill_rect({ x, *rim + 1, 1, 6 }, Color(1, 0, 0));
    return L;
}

// Returns art's own picture, not a copy, so it has to be read before the next paint on the same
// art.
const Image& paint(TimerArt& art, kit::EatenDisc::Layers& L, double p)
{
    DISC.paint(art, L, p, [](Pix&, kit::EatenDisc::Cut) {});
    return *art.pix.img;
}

TEST(EatenDisc, RimRowIsTheLowestRowOfTheFoodInItsColumn)
{
    for (int x = 0; x < 144; ++x) {
        auto rim = DISC.rim_row(x);
        ASSERT_EQ(rim.has_value(), x >= 22 && x <= 121) << x;
        if (rim) {
            EXPECT_TRUE(DISC.covers(x, *rim)) << x;
            EXPECT_FALSE(DISC.covers(x, *rim + 1)) << x;
        }
    }
    EXPECT_EQ(DISC.rim_row(71), 121);
}

TEST(EatenDisc, KeepsTheFoodFromNoonCounterClockwiseToTheProgress)
{
    TimerArt art;
    auto L = fixture();
    for (double p : { 0.9, 0.6, 0.3, 0.05 }) {
        const Image& im = paint(art, L, p);
        for (int y = 0; y < 144; ++y)
            for (int x = 0; x < 144; ++x) {
                double r = probe::radius(x, y), f = probe::angle_fraction(x, y);
                if (r >= R - 1)
                    continue;
                double arc_to_cut = (p - f) * TAU * r, arc_to_noon = f * TAU * r;
                // The margin is in turns: 0.5 / r of a turn is 0.5 * TAU, about 3.1 pixels, along
                // the arc at any radius from 1 up. Pixels close to the cut satisfy neither branch
                // and go unchecked.
                if (f > p + 0.5 / std::max(r, 1.0)) {
                    ASSERT_EQ(probe::pixel(im, x, y), BLACK) << "eaten at p " << p << ": " << x << "," << y;
                } else if (arc_to_cut > 4.5 && arc_to_noon > 1.5) {
                    ASSERT_EQ(probe::pixel(im, x, y), WHITE) << "left at p " << p << ": " << x << "," << y;
                }
            }
        EXPECT_EQ(probe::pixel(im, 71, 30), GREEN) << "the fixed edge at noon shows the edge colour";
    }
}

TEST(EatenDisc, IsWholeAtReadyAndGoneAtTheEnd)
{
    TimerArt art;
    auto L = fixture();
    int food = 0;
    const Image& whole = paint(art, L, 1.0);
    for (int y = 0; y < 144; ++y)
        for (int x = 0; x < 144; ++x)
            if (DISC.covers(x, y)) {
                ASSERT_EQ(probe::pixel(whole, x, y), WHITE) << x << "," << y << ": no edge, no scallop";
                ++food;
            }
    // The area is about 3.14 * 50 * 50 = 7854, so this count shows that the loop did test a whole
    // disc.
    EXPECT_GT(food, 7800);

    const Image& gone = paint(art, L, 0.0);
    EXPECT_EQ(gone.data(), L.base);
}

TEST(EatenDisc, SideBandShowsUnderTheRimThatIsLeft)
{
    struct Case {
        double p;
        int first, last; // columns with the band; last < first: none
    };
    // The sine of 0.6 turn is about -0.588, so the cut meets the rim at 72 + 29.4 = 101.4 and the
    // last column with food is 101.
    const double x_at_06 = std::ceil(72 - std::sin(TAU * 0.6) * R) - 1;
    for (Case c : { Case { 1.0, 22, 121 }, Case { 0.75, 22, 121 }, Case { 0.6, 22, int(x_at_06) }, Case { 0.5, 22, 71 },
             Case { 0.26, 22, 22 }, Case { 0.25, 0, -1 }, Case { 0.0, 0, -1 } }) {
        TimerArt art;
        auto L = fixture();
        const Image& im = paint(art, L, c.p);
        for (int x = 0; x < 144; ++x) {
            auto rim = DISC.rim_row(x);
            bool band = rim && probe::pixel(im, x, *rim + 3) == RED;
            EXPECT_EQ(band, x >= c.first && x <= c.last) << "p " << c.p << " column " << x;
        }
    }
}

TEST(EatenDisc, CutFaceIsPaintedOnlyWhileACutShows)
{
    TimerArt art;
    auto L = fixture();
    // Values below 0 and above 1 are included: outside the open range from 0 to WHOLE the painter
    // must not be called.
    for (double p : { -0.2, 0.0, 0.3, 0.9994, kit::EatenDisc::WHOLE, 1.0, 1.5 }) {
        int calls = 0;
        kit::EatenDisc::Cut seen {};
        DISC.paint(art, L, p, [&](Pix&, kit::EatenDisc::Cut c) {
            ++calls;
            seen = c;
        });
        EXPECT_EQ(calls, p > 0 && p < kit::EatenDisc::WHOLE ? 1 : 0) << p;
        if (calls) {
            EXPECT_EQ(seen.x1, DISC.cut(p).x1);
            EXPECT_EQ(seen.y1, DISC.cut(p).y1);
        }
    }
    // The cut ends 49 pixels from the centre, one less than R: 72 + 49 = 121 at the bottom, 72 -
    // 49 = 23 at the left.
    EXPECT_EQ(DISC.cut(0.5).x1, 72);
    EXPECT_EQ(DISC.cut(0.5).y1, 121);
    EXPECT_EQ(DISC.cut(0.25).x1, 23);
    EXPECT_EQ(DISC.cut(0.25).y1, 72);
}

TEST(EatenDisc, EaterStandsOnTheEatenSideFacingTheFood)
{
    // The mouth is 24 above the centre (mouth_r) and 3 to the left (push), giving (69, 48); the
    // anchor lies 16 behind and 19 below it, at (53, 67).
    auto ready = DISC.eater(1.0);
    EXPECT_TRUE(ready.face_right);
    EXPECT_NEAR(ready.mouth.x, 69, 1e-9);
    EXPECT_NEAR(ready.mouth.y, 48, 1e-9);
    EXPECT_NEAR(ready.anchor.x, 53, 1e-9);
    EXPECT_NEAR(ready.anchor.y, 67, 1e-9);

    for (double p : { 0.9, 0.8, 0.6, 0.4, 0.3, 0.1 }) {
        auto e = DISC.eater(p);
        EXPECT_EQ(e.face_right, p < 0.25 || p > 0.75) << p;
        EXPECT_EQ(e.dir, e.face_right ? 1 : -1);
        EXPECT_GT(probe::angle_fraction(int(e.mouth.x), int(e.mouth.y)), p)
            << "the mouth is on the eaten side at " << p;
    }
    // Turning round at 9 and at 3 o'clock moves the anchor 32 px sideways.
    EXPECT_NEAR(DISC.eater(0.2501).anchor.x - DISC.eater(0.2499).anchor.x, 32, 0.1);
    EXPECT_NEAR(DISC.eater(0.7499).anchor.x - DISC.eater(0.7501).anchor.x, 32, 0.1);
}

TEST(EatenDisc, AnchorStaysInItsBox)
{
    for (int i = 0; i <= 1000; ++i) {
        auto e = DISC.eater(i / 1000.0);
        EXPECT_GE(e.anchor.x, 26);
        EXPECT_LE(e.anchor.x, 118);
        EXPECT_LE(e.anchor.y, 124);
    }
}

}

// The themes whose eater follows the cut turn round at exactly a quarter of the time left: at
// 150 of 600 s the eater still faces left as just before, not right as just after.
TEST(EatenDisc, EatersStillFaceLeftAtExactlyAQuarterLeft)
{
    auto differing = [](const Image& a, const Image& b) {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += probe::pixel(a, x, y) != probe::pixel(b, x, y);
        return n;
    };
    for (const char* id : { "mouse", "sheep", "chenille" }) {
        auto at = [&](double left) {
            TimerState st = probe::state(id, 600, left);
            st.running = true;
            st.t = 1;
            return probe::picture(st);
        };
        // The three moments are 0.02 seconds apart and share t, so the cut hardly moves between
        // them and the turn stands out. Comparing the two counts needs no fixed pixel limit.
        const Image before = at(150.02), quarter = at(150), after = at(149.98);
        EXPECT_LT(differing(quarter, before), differing(quarter, after)) << id;
    }
}
