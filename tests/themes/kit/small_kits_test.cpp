/*
 * Checks the small drawing helpers that themes share: dither masks and the copies made through
 * them, tick rules, the figure cache and wood grain. The dither tests work out the expected pixels
 * from the table TimerArt::BAYER and compare them one by one. The cache and step tests count
 * callback calls, since those show what was repainted or visited. Each test builds its own
 * pictures and cache, so they can run in any order.
 */
#include "art/timer_art.h"
#include "themes/kit/dither_masks.h"
#include "themes/kit/figure_kit.h"
#include "themes/kit/tick_marks.h"
#include "themes/kit/wood_grain.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(DitherMasks, MaskLOpensLPixelsOfEverySixteen)
{
    const auto& masks = kit::dither_masks();
    for (int level = 0; level < 16; ++level) {
        int open = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                // The offsets 40 and 80 are multiples of 4, so the pixel falls on the same cell of
                // the 4 by 4 table as (x, y), and the check also shows that the pattern repeats
                // away from the corner.
                const bool opaque = masks[level].get_pixel(x + 40, y + 80).a > 0;
                EXPECT_EQ(opaque, TimerArt::BAYER[x + 4 * y] < level) << level << " " << x << "," << y;
                open += opaque;
            }
        EXPECT_EQ(open, level);
    }
    // The same address both times means the masks are not handed out as a fresh set on each call.
    EXPECT_EQ(&kit::dither_masks(), &kit::dither_masks());
}

// At each level the part shows the whole copy (or blend) of the picture on the pixels that level
// opens and the canvas elsewhere; outside the part the canvas stays.
TEST(DitherCopy, LaysInThePixelsItsLevelOpensOfThePart)
{
    using Lay = void (*)(Image&, const Image&, int, Rect, int, int);
    using Whole = void (Image::*)(const Image&, Rect, int, int);
    struct Case {
        Lay lay;
        Whole whole;
    };
    Image canvas(144, 144), picture(144, 144);
    canvas.fill(Color::hex("e8433f"));
    // Half transparent on purpose: over an opaque canvas a copy and a blend then give different
    // pixels, so mixing up the two functions would show.
    picture.fill(Color::hex("3d7be0").with_alpha(0.5f));
    const Rect part = { 9, 5, 20, 13 };
    for (Case c : { Case { kit::dither_copy, &Image::blit_rect }, Case { kit::dither_blend, &Image::blend_rect } }) {
        Image all = canvas;
        (all.*c.whole)(picture, part, part.x, part.y);
        for (int level : { 0, 5, 15, 16 }) {
            Image laid = canvas;
            c.lay(laid, picture, level, part, part.x, part.y);
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 40; ++x) {
                    const bool in_part = x >= part.x && x < part.x + part.w && y >= part.y && y < part.y + part.h;
                    // The table is indexed by canvas position, not by distance from the part's
                    // corner; the part starts at (9, 5), off the 4-pixel grid, so the two would
                    // differ. Level 16 opens every pixel of the part.
                    const bool open = in_part && (level == 16 || TimerArt::BAYER[(x & 3) + 4 * (y & 3)] < level);
                    ASSERT_EQ(laid.get_pixel(x, y), (open ? all : canvas).get_pixel(x, y))
                        << level << " " << x << "," << y;
                }
        }
    }
}

TEST(TickMarks, MajorEveryNineHundredSecondsWithFiveMinuteMarksElseEveryThreeHundred)
{
    struct Case {
        double seconds, step;
        bool major;
    };
    // 899.6 must count as 900, so a mark slightly off its whole second keeps its rank.
    for (const Case& c :
        { Case { 300, 60, true }, Case { 240, 60, false }, Case { 600, 300, false }, Case { 900, 300, true },
            Case { 1800, 300, true }, Case { 899.6, 300, true }, Case { 110, 10, false }, Case { 0, 60, true } })
        EXPECT_EQ(kit::is_major_mark(c.seconds, c.step), c.major) << c.seconds << " / " << c.step;
}

TEST(FigureCache, KeepsEachFigureOnceAndStartsAfreshPastItsLimit)
{
    kit::FigureCacheOf<std::string> cache(2);
    int painted = 0;
    auto get = [&](const std::string& key) {
        return cache.get(key, [&] {
            ++painted;
            return "figure " + key;
        });
    };
    const auto a = get("a");
    EXPECT_EQ(get("a"), a);
    get("b");
    get("c");
    EXPECT_EQ(cache.size(), 3u);
    // The second request for "a" painted nothing. Two figures were held when "c" came, which is
    // not more than the limit, so three now stay.
    EXPECT_EQ(painted, 3);
    get("d"); // more than two held: all go before d comes in
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_NE(get("a"), a);
    EXPECT_EQ(*get("a"), "figure a");
    // Five paintings: a, b, c, d, and "a" once more after the clearing; the last request found it
    // held again.
    EXPECT_EQ(painted, 5);
}

TEST(TickMarks, EveryWholeStepOfARunFromItsStart)
{
    struct Case {
        double total;
        size_t steps;
        double step, last;
    };
    // The start counts as a step, so 1800 s in steps of 60 gives 30 + 1 = 31. A run that is no
    // whole number of steps ends early: 150 s stops at 120. A run of 0 calls nothing.
    for (const Case& c : { Case { 30, 4, 10, 30 }, Case { 90, 10, 10, 90 }, Case { 150, 3, 60, 120 },
             Case { 1800, 31, 60, 1800 }, Case { 5940, 20, 300, 5700 }, Case { 0, 0, 0, 0 } }) {
        std::vector<double> seen;
        kit::each_step(c.total, [&](double seconds, double step) {
            EXPECT_EQ(step, c.step) << c.total;
            seen.push_back(seconds);
        });
        ASSERT_EQ(seen.size(), c.steps) << c.total;
        if (!seen.empty()) {
            EXPECT_EQ(seen.front(), 0);
            EXPECT_EQ(seen.back(), c.last) << c.total;
        }
    }
}

TEST(WoodGrain, StreaksOfItsToneLieOnlyOnItsRows)
{
    Pix p(144, 144);
    Rng rng(8);
    const Color tone = Color::hex("b06c3a");
    kit::wood_grain(p, rng, { .streaks = 16, .top = 111, .bottom = 120, .shortest = 8, .longest = 24, .col = tone });
    int painted = 0;
    for (int y = 0; y < 144; ++y)
        for (int x = 0; x < 144; ++x)
            if (p.img->get_pixel(x, y).a > 0) {
                ++painted;
                EXPECT_EQ(p.img->get_pixel(x, y), tone) << x << "," << y;
                EXPECT_TRUE(y >= 111 && y <= 120) << x << "," << y;
            }
    EXPECT_GT(painted, 8);
}
