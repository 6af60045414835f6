#include "art/timer_art.h"
#include "picture_probe.h"
#include "themes/bougies/bougies.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using probe::pixel;

TimerState at(double total, double remaining, bool running = true)
{
    return probe::at("bougies", total, remaining, running, 0);
}

TimerState finished_at(double total, double ft)
{
    return probe::finished("bougies", total, ft, 0);
}

// Rows of wax of the candle standing at slot s: from the slot row up to its upper outline,
// read down the candle's shaded column, which neither drip nor wick crosses.
int wax_rows(const Image& im, Vec2 s)
{
    const int x = int(s.x) + 1;
    int h = 0;
    while (h < 40 && !probe::is(im, x, int(s.y) - 1 - h, bougies::INK))
        ++h;
    return h;
}

// Pale pixels of smoke over the dark wall in a box round column x.
int smoke_pixels(const Image& im, int x)
{
    int n = 0;
    for (int y = 25; y < 63; ++y)
        for (int dx = -7; dx <= 7; ++dx) {
            const probe::Rgba p = pixel(im, x + dx, y);
            n += std::min({ p[0], p[1], p[2] }) > 150;
        }
    return n;
}

TEST(BougiesCandles, TakeTheAccentAndTwoColoursApartFromIt)
{
    struct Case {
        const char* accent;
        std::array<const char*, 3> colours;
    };
    const Case cases[] = {
        { "e8433f", { "e8433f", "4fc3f7", "7ed957" } },
        { "f28c28", { "f28c28", "4fc3f7", "b58cff" } },
        { "f5c542", { "f5c542", "4fc3f7", "b58cff" } },
        { "4caf50", { "4caf50", "f6a6c6", "b58cff" } },
        { "2bb3a3", { "2bb3a3", "f6a6c6", "ffd84a" } },
        { "3d7be0", { "3d7be0", "ff9f43", "7ed957" } },
        { "8e5bd6", { "8e5bd6", "7ed957", "ff9f43" } },
        { "ec6aa8", { "ec6aa8", "4fc3f7", "7ed957" } },
    };
    for (const Case& c : cases) {
        const auto colours = bougies::candle_colors(Color::hex(c.accent));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(colours[i].to_hex8(), std::string(c.colours[i]) + "ff") << c.accent << " " << i;
    }
}

TEST(BougiesCandles, StandInOneArcUpToSixThenInTwoRows)
{
    auto xs = [](int n) {
        std::vector<int> out;
        for (Vec2 s : bougies::_slots(n))
            out.push_back(int(s.x));
        return out;
    };
    EXPECT_EQ(bougies::_slots(1), (std::vector<Vec2> { { 72, 72 } }));
    EXPECT_EQ(bougies::_slots(3), (std::vector<Vec2> { { 59, 72 }, { 72, 72 }, { 85, 72 } }));
    EXPECT_EQ(bougies::_slots(6),
        (std::vector<Vec2> { { 44, 70 }, { 55, 71 }, { 66, 72 }, { 78, 72 }, { 89, 71 }, { 100, 70 } }));
    EXPECT_EQ(xs(7), (std::vector<int> { 43, 53, 62, 72, 82, 91, 101 }));
    EXPECT_EQ(xs(12), (std::vector<int> { 41, 47, 52, 58, 64, 69, 75, 81, 86, 92, 98, 103 }));
    const auto twelve = bougies::_slots(12);
    for (int j = 0; j < 12; ++j)
        EXPECT_EQ(twelve[j].y, j % 2 ? 74 : 69) << j;
}

TEST(BougiesCandles, CurrentOneMeltsFromWholeToSevenRowsThenIsAStub)
{
    struct Case {
        double remaining;
        std::array<int, 3> rows;
    };
    // Three parts of 60 s.
    const Case cases[] = {
        { 180, { 28, 28, 28 } }, { 150, { 18, 28, 28 } }, // half of the first part gone
        { 120.01, { 7, 28, 28 } }, { 120, { 6, 28, 28 } }, { 30, { 6, 6, 18 } },
        { 0, { 6, 6, 7 } }, // the last instant, still running
    };
    const auto slots = bougies::_slots(3);
    for (const Case& c : cases) {
        const Image im = probe::picture(at(180, c.remaining));
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(wax_rows(im, slots[j]), c.rows[j]) << c.remaining << " s left, candle " << j;
    }
    const Image done = probe::picture(finished_at(180, 0.4)); // before the party covers them
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(wax_rows(done, slots[j]), 6) << j;
}

TEST(BougiesCandles, FrontRowCoversTheBackRow)
{
    // Twelve candles: candle 1 (column 47) stands in front of candle 0 (column 41), and they
    // overlap on columns 43 and 44, where the front candle's outline and wax show.
    const Image im = probe::picture(at(720, 720, false));
    for (int y = 46; y <= 68; ++y) {
        EXPECT_TRUE(probe::is(im, 43, y, bougies::INK)) << y;
        EXPECT_FALSE(probe::is(im, 44, y, bougies::INK)) << y;
    }
}

TEST(BougiesParts, SliceCountsTheCandlesGoneExactlyAtEachPartsEnd)
{
    struct Case {
        double total, remaining;
        int slice;
    };
    const Case cases[] = {
        { 600, 600, 0 }, { 600, 540.001, 0 }, { 600, 540, 1 }, // exactly one part of 60 s gone
        { 600, 60, 9 }, { 600, 0, 9 }, // the last candle still burns until the end
        { 60, 1, 0 }, // one candle: no part sound during the run
        { 90, 45, 1 }, // two parts of 45 s
        { 1500, 1375, 1 }, // twelve parts of 125 s
        { 5940, 5445, 1 }, // twelve parts of 495 s
        { 5940, 5445.5, 0 }, { 0, 0, 0 }, // a routine step of no seconds
    };
    TimerArt art;
    for (const Case& c : cases) {
        art.render(at(c.total, c.remaining));
        EXPECT_EQ(art.info.slice, c.slice) << c.remaining << " of " << c.total;
    }
    art.render(finished_at(600, 0.5));
    EXPECT_EQ(art.info.slice, 10);
}

TEST(BougiesParts, SubtitlesFollowTheCandlesStillLit)
{
    struct Case {
        TimerState st;
        std::string subtitle;
    };
    const Case cases[] = {
        { at(600, 600), "Encore 10 bougies allumées…" },
        { at(600, 538), "Pfff… une bougie s'éteint !" }, // 2 s after the first went out
        { at(600, 537.5), "Encore 9 bougies allumées…" },
        { at(600, 118), "Pfff… une bougie s'éteint !" }, // the second to last goes out
        { at(600, 117.5), "Encore 2 bougies allumées…" },
        { at(600, 58), "Pfff… une bougie s'éteint !" },
        { at(600, 57.5), "Plus qu'une bougie allumée !" },
        { at(60, 30), "Plus qu'une bougie allumée !" },
        { finished_at(600, 1.2), "Toutes les bougies sont éteintes !" },
        { finished_at(600, 1.21), "Joyeux anniversaire !" },
    };
    TimerArt art;
    for (const Case& c : cases) {
        art.render(c.st);
        EXPECT_EQ(art.info.subtitle, c.subtitle) << c.st.remaining << " of " << c.st.total;
    }
}

TEST(BougiesParts, SmokeRisesForThreeSecondsOverTheCandleJustOut)
{
    // Three candles at columns 59, 72 and 85.
    EXPECT_GT(smoke_pixels(probe::picture(at(180, 119.5)), 59), 10);
    EXPECT_EQ(smoke_pixels(probe::picture(at(180, 117)), 59), 0);
    // Paused, it stands still.
    TimerState paused = at(180, 119, false);
    const Image still = probe::picture(paused);
    paused.t = 2;
    EXPECT_EQ(probe::picture(paused).region({ 45, 20, 30, 45 }), still.region({ 45, 20, 30, 45 }));
    // Once finished, over the last candle alone.
    const Image done = probe::picture(finished_at(180, 1));
    EXPECT_GT(smoke_pixels(done, 85), 10);
    EXPECT_EQ(smoke_pixels(done, 59), 0);
}

TEST(BougiesParts, TagCountsTheCandlesLitOnlyWithTheMarksAndBeforeTheEnd)
{
    struct Case {
        TimerState st;
        int x0, x1; // the tag's box: one digit or two
    };
    for (Case c : { Case { at(600, 600), 66, 78 }, Case { at(600, 330), 68, 76 } }) {
        TimerState off = c.st;
        off.show_ticks = false;
        probe::expect_differences_only(probe::picture(c.st), probe::picture(off),
            [&](int x, int y) { return x >= c.x0 && x <= c.x1 && y >= 120 && y <= 128; });
    }
    TimerState done = finished_at(600, 4), off = done;
    off.show_ticks = false;
    EXPECT_EQ(probe::picture(done), probe::picture(off));
}

TEST(BougiesFinale, BannerDropsInAndRestsOnRowFourteen)
{
    // The banner's body top, two rows lightened from the accent, on rows y + 1 and y + 2.
    const Color top = Color::hex("e8433f").lightened(0.3f);
    auto lit_in_row = [&](const Image& im, int y) {
        int n = 0;
        for (int x = 13; x < 131; ++x)
            n += probe::is(im, x, y, top);
        return n;
    };
    EXPECT_EQ(lit_in_row(probe::picture(finished_at(600, 0.8)), 15), 0);
    const Image rest = probe::picture(finished_at(600, 2)); // t = 0: no sway
    EXPECT_GT(lit_in_row(rest, 15), 90);
    EXPECT_GT(lit_in_row(rest, 16), 90);
    EXPECT_LT(lit_in_row(rest, 14), 20);
}

}
