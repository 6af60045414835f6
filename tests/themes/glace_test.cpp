/*
 * Checks the "glace" theme, where three stacked scoops melt into a puddle as the time runs down
 * and a cat licks it up at the end. Some tests call the theme's functions for heights, marks and
 * images directly; the others build a TimerState with the helpers below, draw it with
 * probe::picture and look for exact colours at chosen pixels. Many expected numbers share one
 * scale: the ice cream is 73 rows tall, its top sinking from row 17 to row 90, so changing that
 * scale breaks several tests together.
 */
#include "art/timer_art.h"
#include "picture_probe.h"
#include "themes/glace/glace.h"

#include <array>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

const Color RED = Color::hex("e8433f");
const Color INK = Color::hex(TimerArt::INK);
// The cherry is found by this colour alone, so a second use of it elsewhere in the picture would
// widen the measured box.
const Color CHERRY_GLINT = Color::hex("ffb3bd");
const Color HEART = Color::hex("ef4b6c");

TimerState glace_at(double remaining, double total = 600)
{
    return probe::state("glace", total, remaining);
}

// The default t of 0.2 is a moment at which the tip drop shows; at 0.8 a ring has taken its place.
TimerState running(double remaining, double t = 0.2, double total = 600)
{
    return probe::running("glace", total, remaining, t);
}

TimerState finished(double finish_t, double t = 50)
{
    return probe::finished("glace", 600, finish_t, t);
}

// The box of a colour among the rows from y0 down, where the sun's orange ring cannot be.
probe::Box box_below(const Image& im, const Color& c, int y0)
{
    probe::Box b;
    for (int y = y0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (probe::is(im, x, y, c))
                b = { std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y) };
    return b;
}

// The puddle's left end: its first ink pixel on its middle row, left of the cone's point.
int puddle_left(const Image& im)
{
    // The scan runs rightwards, so a larger result means a narrower puddle.
    for (int x = 20; x < glace::CX; ++x)
        if (probe::is(im, x, glace::PUDDLE_Y, INK))
            return x;
    return -1;
}

TEST(GlaceScoops, MeltFromTheTopAsTheColumnIsDealtOutFromTheBottom)
{
    // Index 0 is the bottom scoop. The rows left are 73 * p rounded, and neighbours overlap by 9
    // rows, which is why 34 + 30 + 27 exceeds 73. At 0.8 there are 58 rows: the top scoop starts
    // 46 rows up and keeps 12. At 56 rows it keeps 10, but at 55 it drops straight to 0, because
    // the full scoop below already reaches 25 + 30 = 55.
    const std::pair<double, std::array<int, 3>> cases[] = {
        { 1, { 34, 30, 27 } },
        { 0.8, { 34, 30, 12 } },
        { 55.6 / 73, { 34, 30, 10 } },
        { 55.4 / 73, { 34, 30, 0 } },
        { 0.7, { 34, 26, 0 } },
        { 0.5, { 34, 12, 0 } },
        { 34.6 / 73, { 34, 10, 0 } },
        { 34.4 / 73, { 34, 0, 0 } },
        { 33.6 / 73, { 34, 0, 0 } },
        { 0.4, { 29, 0, 0 } },
        { 0.2, { 15, 0, 0 } },
        { 0.05, { 4, 0, 0 } },
        { 0.6 / 73, { 1, 0, 0 } },
        { 0.4 / 73, { 0, 0, 0 } },
        { 0, { 0, 0, 0 } },
    };
    for (const auto& [p, h] : cases)
        EXPECT_EQ(glace::heights(p), h) << p;
}

TEST(GlaceScoops, FullSizeImagesHaveTheirSizes)
{
    const std::pair<int, std::pair<int, int>> cases[] = { { 0, { 55, 38 } }, { 1, { 43, 34 } }, { 2, { 35, 31 } } };
    for (const auto& [i, size] : cases) {
        const Image im = glace::scoop_img(i, glace::SCOOPS[i].full, RED);
        EXPECT_EQ(std::pair(im.width(), im.height()), size) << i;
    }
}

TEST(GlaceBeach, BucketTakesTheColourFarthestInHueFromTheAccent)
{
    // Hue distance goes round the colour wheel. The first case is a near one: the red at about 1
    // degree lies 143.5 from the blue at 218 and 139.5 from the green 4cbf74 at 141.
    const std::pair<const char*, const char*> cases[] = {
        { "e8433f", "5b8fe8" },
        { "f28c28", "5b8fe8" },
        { "f5c542", "5b8fe8" },
        { "4caf50", "f27aa0" },
        { "2bb3a3", "f27aa0" },
        { "3d7be0", "f2a33a" },
        { "8e5bd6", "f2a33a" },
        { "ec6aa8", "4cbf74" },
    };
    for (const auto& [accent, far] : cases)
        EXPECT_EQ(glace::far_col(Color::hex(accent)), Color::hex(far)) << accent;
}

// Each mark stands where the top of the ice cream is when that many seconds are left.
TEST(GlaceRuler, MarksEveryStepWithTheFirstAndLastMajor)
{
    struct Case {
        double total;
        std::vector<std::pair<int, bool>> first, last; // (row, major) of the first and last marks
        size_t count;
        std::vector<int> major_rows;
    };
    // A mark for s seconds stands on row 90 - 73 * s / total, rounded. 1800 seconds get a mark a
    // minute with every fifth one major, 1801 only the 300-second ones. For 5940 the last multiple
    // of 300 is 5700, hence row 20 and not 17.
    const Case cases[] = {
        { 30, { { 90, true }, { 66, false } }, { { 41, false }, { 17, true } }, 4, { 90, 17 } },
        { 1800, { { 90, true }, { 88, false } }, { { 19, false }, { 17, true } }, 31, { 90, 78, 66, 54, 41, 29, 17 } },
        { 1801, { { 90, true }, { 78, true } }, { { 29, true }, { 17, true } }, 7, { 90, 78, 66, 54, 41, 29, 17 } },
        { 5940, { { 90, true }, { 86, true } }, { { 24, true }, { 20, true } }, 20, {} },
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, bool>> marks;
        glace::ruler_marks(c.total, [&](int row, bool major) { marks.emplace_back(row, major); });
        // Must stop the test on a mismatch, since the iterators below reach two marks in from both
        // ends.
        ASSERT_EQ(marks.size(), c.count) << c.total;
        EXPECT_EQ(std::vector(marks.begin(), marks.begin() + 2), c.first) << c.total;
        EXPECT_EQ(std::vector(marks.end() - 2, marks.end()), c.last) << c.total;
        std::vector<int> majors;
        for (const auto& [row, major] : marks)
            if (major)
                majors.push_back(row);
        // An empty major_rows stands for a run whose marks are all major.
        if (!c.major_rows.empty())
            EXPECT_EQ(majors, c.major_rows) << c.total;
        else
            EXPECT_EQ(majors.size(), marks.size()) << c.total;
    }
    int none = 0;
    glace::ruler_marks(0, [&](int, bool) { ++none; });
    EXPECT_EQ(none, 0);
}

TEST(GlaceRuler, PointerStandsOnTheRowOfTheIceCreamsTopAndGoesWithTheTicks)
{
    // For 360 of 600 seconds, 73 * 0.6 = 43.8 rounds to 44 rows, and 90 - 44 gives 46.
    const std::pair<double, int> cases[] = { { 600, 17 }, { 360, 46 }, { 0, 90 } };
    for (const auto& [remaining, row] : cases) {
        const Image im = probe::picture(glace_at(remaining));
        EXPECT_TRUE(probe::is(im, 31, row, RED)) << remaining;
        EXPECT_TRUE(probe::is(im, 32, row, INK)) << remaining;
        EXPECT_TRUE(probe::is(im, 28, row - 2, RED)) << remaining;
    }
    TimerState off = glace_at(360);
    off.show_ticks = false;
    const Image im = probe::picture(off);
    EXPECT_EQ(probe::count(im, Color::hex("fff8e4")), 0); // the ruler's light edge
    EXPECT_FALSE(probe::is(im, 31, 46, RED));
}

TEST(GlaceCherry, SitsOnTheHighestScoopThenLiesInThePuddle)
{
    // The glint starts 5 rows above the ice cream's top: 17 - 5 = 12 and 46 - 5 = 41. With 0.2
    // seconds left the height already rounds to 0 rows, so the cherry lies in the puddle before
    // the finish.
    const std::pair<TimerState, probe::Box> cases[] = {
        { running(600), { 60, 12, 61, 13 } }, // on the mint scoop, rows 17 to 43
        { glace_at(360), { 60, 41, 61, 42 } }, // on the half-melted vanilla scoop
        { glace_at(0.2), { 72, 128, 73, 129 } }, // the ice cream is gone
        { finished(5), { 72, 128, 73, 129 } },
    };
    for (const auto& [st, glint] : cases)
        EXPECT_EQ(probe::box_of(probe::picture(st), CHERRY_GLINT), glint) << st.remaining;
}

// A drop forms under the cone's point while running once a twenty-fifth has melted: vanilla until
// half has melted, then the accent.
TEST(GlaceTipDrop, FormsWhileRunningInTheColourThatRunsDown)
{
    struct Case {
        TimerState st;
        bool drop;
        Color middle;
    };
    TimerState paused = running(300);
    paused.running = false;
    // The ratios straddle each limit: 3 and 5 percent melted, then 49 and 51. Rows without a drop
    // leave the colour empty, as it is compared only when a drop is expected.
    const Case cases[] = {
        { running(600), false, {} },
        { running(0.97 * 600), false, {} },
        { running(0.95 * 600), true, glace::VANILLA },
        { running(0.51 * 600), true, glace::VANILLA },
        { running(0.49 * 600), true, RED },
        { running(300, 0.8), false, {} }, // a ring spreads on the puddle instead
        { paused, false, {} },
    };
    for (const Case& c : cases) {
        const Image im = probe::picture(c.st);
        EXPECT_EQ(probe::is(im, 61, 132, INK), c.drop) << c.st.remaining << " t " << c.st.t;
        if (c.drop) {
            EXPECT_TRUE(probe::is(im, glace::CX, glace::PUDDLE_Y, c.middle)) << c.st.remaining;
        }
    }
}

TEST(GlacePuddle, RingsOfEachFlavourAppearOnceItHasStartedToMelt)
{
    const Color vanilla_shade = Color::hex("f0d494"), accent = RED;
    auto has = [](int q, const Color& c) { return probe::count(glace::puddle_img(q, RED), c) > 0; };
    EXPECT_TRUE(has(1, glace::MINT));
    EXPECT_FALSE(has(9, glace::VANILLA) || has(9, vanilla_shade));
    EXPECT_TRUE(has(10, glace::VANILLA));
    EXPECT_FALSE(has(21, accent));
    EXPECT_TRUE(has(22, accent));
}

TEST(GlacePuddle, ShrinksWhileTheCatLicksThenStays)
{
    // Practically everything has melted here, yet the run is not finished, so this is the puddle
    // before any licking.
    const int whole = puddle_left(probe::picture(running(0.001)));
    EXPECT_EQ(puddle_left(probe::picture(finished(2.2))), whole);
    const int licked = puddle_left(probe::picture(finished(10)));
    EXPECT_GT(licked, whole + 2);
    EXPECT_EQ(puddle_left(probe::picture(finished(30))), licked);
}

TEST(GlaceFinale, TheCatWakesWalksOverAndLicks)
{
    // An exclamation mark, its top row ey jumping up 3 rows in 0.15 s.
    auto exclaims_at = [](const Image& im, int ey) {
        return probe::is(im, 104, ey - 1, INK) && probe::is(im, 105, ey, Color::white())
            && probe::is(im, 105, ey + 8, Color::white());
    };
    EXPECT_FALSE(exclaims_at(probe::picture(finished(0.29)), 98));
    EXPECT_TRUE(exclaims_at(probe::picture(finished(0.3)), 98));
    // 0.06 seconds into the jump, 3 * 0.06 / 0.15 = 1.2 rows are done, and 98 becomes 97.
    EXPECT_TRUE(exclaims_at(probe::picture(finished(0.36)), 97));
    EXPECT_TRUE(exclaims_at(probe::picture(finished(0.7)), 95));
    EXPECT_FALSE(exclaims_at(probe::picture(finished(0.8)), 95));

    const Color fur = Color::hex("f29b38");
    // Both pictures use t 50, so only finish_t moves the cat: 1.2 seconds bring it 12 pixels to
    // the left, give or take one.
    const probe::Box early = box_below(probe::picture(finished(0.9, 50)), fur, 100);
    const probe::Box late = box_below(probe::picture(finished(2.1, 50)), fur, 100);
    EXPECT_NEAR(early.x0 - late.x0, 12, 1);

    EXPECT_EQ(probe::count(probe::picture(finished(2.1)), HEART), 0);
    // The last check keeps finish_t at 3 and advances only t, so the bob it sees follows t, not
    // the time since the finish.
    const Image licking = probe::picture(finished(3, 50));
    EXPECT_GT(probe::count(licking, HEART), 0);
    const probe::Box down = box_below(licking, fur, 100);
    EXPECT_LT(down.x0, 90); // crouched at the puddle's edge
    // The head bobs every quarter second.
    EXPECT_EQ(box_below(probe::picture(finished(3, 50.25)), fur, 100).y0, down.y0 - 1);
}

TEST(GlaceSubtitles, FollowTheScoopsAndTheCat)
{
    // The melting lines change at 55.5 / 73 and 34.5 / 73, where a scoop's height drops to 0, so
    // sentence and picture switch together. The cat's lines change at 0.8 and 2.2 seconds exactly.
    probe::expect_subtitles(std::vector<probe::SubtitleCase> {
        { running(600), "La boule à la menthe fond au soleil…" },
        { running(55.6 / 73 * 600), "La boule à la menthe fond au soleil…" },
        { running(55.4 / 73 * 600), "La boule à la vanille fond…" },
        { running(34.6 / 73 * 600), "La boule à la vanille fond…" },
        { running(34.4 / 73 * 600), "La dernière boule fond… ça coule !" },
        { running(0), "La dernière boule fond… ça coule !" },
        { finished(0), "Oh ! Le chat se réveille…" },
        { finished(0.79), "Oh ! Le chat se réveille…" },
        { finished(0.8), "Le chat arrive à petits pas…" },
        { finished(2.19), "Le chat arrive à petits pas…" },
        { finished(2.2), "Miam ! Le chat lèche la glace fondue." },
    });
}

// The scoop and puddle images are kept per height, and made again for a new accent.
TEST(GlaceCaches, FollowTheAccent)
{
    TimerArt art;
    TimerState st = glace_at(200);
    art.render(st);
    st.accent = Color::hex("3d7be0");
    // 200 of 600 seconds leave 24 rows of the accent-coloured scoop in both renders, so images
    // looked up by height alone would come back red here.
    EXPECT_EQ(art.render(st), probe::picture(st));
}

}
