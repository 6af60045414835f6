#include "art/timer_art.h"
#include "picture_probe.h"
#include "themes/escargot/escargot.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace escargot;

const Color RED = Color::hex("e8433f");
const Color BERRY_RED = Color::hex("e8343f");

TimerState snail_state(double total, double remaining, bool running = false, double t = 6)
{
    return probe::at("escargot", total, remaining, running, t); // the butterfly is away between t = 4 and 10
}

// The run of 600 s with the snail at arc position s.
TimerState running_at_arc(double s, double t = 5)
{
    return snail_state(600, 600 * (1 - (s - 32) / (LEN - 49)), true, t);
}

TimerState finished_at(double finish_t, double t = 20)
{
    return probe::finished("escargot", 600, finish_t, t);
}

Image mirrored(Image im)
{
    im.flip_x();
    return im;
}

}

TEST(EscargotPath, WindsFromThePotToTheStrawberryLookingTheWayItGoes)
{
    EXPECT_NEAR(LEN, 396.66, 0.01);
    struct Case {
        double s;
        Vec2 at;
        int facing;
    };
    const double quarter = TURN / 2;
    const Case cases[] = {
        { 0, { 9, 39.5 }, 1 }, { snail_s(0), { 41, 39.5 }, 1 }, // just out of the pot
        { S_RIGHT, { 114, 39.5 }, 1 },
        { S_RIGHT + quarter - 0.01, { 134, 59.5 }, 1 }, // the right U-turn's rightmost point
        { S_RIGHT + quarter + 0.01, { 134, 59.5 }, -1 }, { S_MIDDLE, { 114, 79.5 }, -1 },
        { snail_s(0.45), { 93.38, 79.5 }, -1 }, // the thumbnail's moment
        { S_LEFT, { 30, 79.5 }, -1 }, { S_LEFT + quarter - 0.01, { 10, 99.5 }, -1 },
        { S_LEFT + quarter + 0.01, { 10, 99.5 }, 1 }, { S_BOTTOM, { 30, 119.5 }, 1 },
        { snail_s(1), { 95, 119.5 }, 1 }, // its head at the strawberry
    };
    for (const Case& c : cases) {
        const PathPoint q = path_point(c.s);
        EXPECT_NEAR(q.at.x, c.at.x, 0.01) << c.s;
        EXPECT_NEAR(q.at.y, c.at.y, 0.01) << c.s;
        EXPECT_EQ(q.facing, c.facing) << c.s;
    }
    // When the snail reaches each piece.
    EXPECT_NEAR((S_RIGHT - 32) / (LEN - 49), 0.21, 0.005);
    EXPECT_NEAR((S_MIDDLE - 32) / (LEN - 49), 0.39, 0.005);
    EXPECT_NEAR((S_LEFT - 32) / (LEN - 49), 0.63, 0.005);
    EXPECT_NEAR((S_BOTTOM - 32) / (LEN - 49), 0.81, 0.005);
}

// The field that paints the band agrees with the formula that moves the snail: the pixel under
// each centre-line point lies on the line, at about the same arc position.
TEST(EscargotPath, TheBandFollowsTheSnailsCentreLine)
{
    for (double s = 0; s < LEN; s += 0.5) {
        const Vec2 q = path_point(s).at;
        const PathInfo info = path_info(int(q.x), int(q.y));
        EXPECT_LT(info.d, 0.75) << s;
        EXPECT_NEAR(info.s, s, 0.8) << s;
    }
    // Above the line the vertical offset is negative, on every piece.
    EXPECT_LT(path_info(60, 36).down(), 0);
    EXPECT_GT(path_info(60, 43).down(), 0);
    EXPECT_LT(path_info(140, 60).down(), 0.5); // the right U-turn's side: about level
    EXPECT_GT(path_info(120, 78).down(), 0); // below the right U-turn's bottom line
    EXPECT_GT(path_info(72, 60).d, 9); // the grass between two straights
    const auto tufts = tuft_spots();
    EXPECT_EQ(tufts.size(), 17u);
    EXPECT_EQ(std::count(tufts.begin(), tufts.end(), std::array { 124, 60 }), 0);
}

TEST(EscargotSnail, CrawlsRestsAndWithdrawsInTheRightFrameAtItsPlace)
{
    struct Case {
        TimerState st;
        Image frame;
        int x, y; // top-left
        Rect part = { 0, 0, SW, SH }; // what nothing drawn later covers
    };
    const Image open_up = snail_img(RED, 0, 1, Face::Open);
    const Case cases[] = {
        { snail_state(600, 600, false, 1), open_up, 15, 5 }, // ready, facing right
        { snail_state(600, 330, false, 0.5), mirrored(open_up), 67, 45 }, // the thumbnail
        // Running at t 5: no stretch, eyes level; on the U-turns it keeps inside the picture.
        { running_at_arc(S_RIGHT + TURN / 2 - 2), snail_img(RED, 0, 0, Face::Open), 95,
            round_int(path_point(S_RIGHT + TURN / 2 - 2).at.y - 35) },
        { running_at_arc(S_RIGHT + TURN / 2 + 2), mirrored(snail_img(RED, 0, 0, Face::Open)), 95,
            round_int(path_point(S_RIGHT + TURN / 2 + 2).at.y - 35) },
        { running_at_arc(S_LEFT + TURN / 2 - 2), mirrored(snail_img(RED, 0, 0, Face::Open)), -3,
            round_int(path_point(S_LEFT + TURN / 2 - 2).at.y - 35) },
        { running_at_arc(S_LEFT + TURN / 2 + 2), snail_img(RED, 0, 0, Face::Open), -3,
            round_int(path_point(S_LEFT + TURN / 2 + 2).at.y - 35) },
        { running_at_arc(200, 5 + 1 / 6.0), mirrored(snail_img(RED, 1, 1, Face::Open)), 114 - 32 - 26, 45 },
        // The idle cycle: yawning, dozing, withdrawn, peeping out one eye, two, then higher.
        { snail_state(600, 600, false, 3.0), snail_img(RED, 0, 0, Face::Yawn), 15, 5 },
        { snail_state(600, 600, false, 4.3), snail_img(RED, 0, 0, Face::Sleepy), 15, 5 },
        { snail_state(600, 600, false, 6.0), snail_img(RED, 0, 0, Face::Hidden), 15, 5 },
        { snail_state(600, 600, false, 6.7), snail_img(RED, 0, 0, Face::Peek, 1 / 3.0), 15, 5 },
        { snail_state(600, 600, false, 7.0), snail_img(RED, 0, 0, Face::Peek, 2 / 3.0), 15, 5 },
        { snail_state(600, 600, false, 8.0), snail_img(RED, 0, 0, Face::Peek, 1), 15, 5 },
        // The finale at t 20 (eyes up): 3 px short of the end, munching, then hopping for joy.
        { finished_at(0), open_up, 66, 85 },
        { finished_at(1.0), snail_img(RED, 0, 1, Face::Munch), 69, 85, { 0, 0, 40, SH } }, // crumbs fly
        { finished_at(5), snail_img(RED, 0, 1, Face::Happy), 69, 84, { 0, 0, 40, SH } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.st.remaining) + " s left at t " + std::to_string(c.st.t) + ", finished for "
            + std::to_string(c.st.finished ? c.st.finish_t : -1));
        EXPECT_TRUE(probe::shows(probe::drawn(c.st), c.frame, c.x, c.y, c.part));
    }
}

// The wet band shows from the pot up to 6 px behind the snail's centre, and never beyond.
TEST(EscargotTrail, FollowsTheSnailStraightOnTheStraightsAlongTheArcOnTheTurns)
{
    auto layers = probe::layers(snail_state(600, 600));
    const auto& L = layers_as<EscargotLayers>(*layers);
    const Image dry(144, 144, L.base);
    auto differs = [&](int x, int y) { return probe::pixel(L.wet, x, y) != probe::pixel(dry, x, y); };
    // The columns of a row, from x0 to x1, that show the wet band where it differs from the dry
    // one; without a picture, all those where it differs.
    auto wet_columns = [&](const Image* pic, int row, int x0 = 0, int x1 = 143) {
        std::vector<int> out;
        for (int x = x0; x <= x1; ++x)
            if (differs(x, row) && (!pic || probe::pixel(*pic, x, row) == probe::pixel(L.wet, x, row)))
                out.push_back(x);
        return out;
    };

    // Ready: the top straight from the pot to x = 34 (row 45 lies below the snail's shadow).
    const Image ready = probe::drawn(snail_state(600, 600));
    EXPECT_EQ(wet_columns(&ready, 45, 20), wet_columns(nullptr, 45, 20, 34)); // right of the pot's rim

    // The thumbnail: the middle straight from x = 99 to 113, and the whole right U-turn.
    const Image thumb = probe::drawn(snail_state(600, 330, false, 0.5));
    EXPECT_EQ(wet_columns(&thumb, 85, 30, 113), wet_columns(nullptr, 85, 99, 113));
    EXPECT_EQ(wet_columns(&thumb, 45, 20, 113), wet_columns(nullptr, 45, 20, 113));
    const TurnPixels& right = L.turns[0];
    const long shown = std::count_if(right.idx.begin(), right.idx.end(),
        [&](int i) { return probe::pixel(thumb, i % 144, i / 144) == probe::pixel(L.wet, i % 144, i / 144); });
    EXPECT_GT(shown, long(right.idx.size() * 9 / 10)); // marks and glints lie over a few

    // Halfway round a U-turn the front follows the arc: nothing wet at or past it.
    for (double front : { S_RIGHT + 45, S_LEFT + 45 }) {
        const Image pic = probe::drawn(running_at_arc(front + 6));
        const TurnPixels& turn = L.turns[front < S_MIDDLE ? 0 : 1];
        int behind = 0;
        for (size_t k = 0; k < turn.idx.size(); ++k) {
            const int x = turn.idx[k] % 144, y = turn.idx[k] / 144;
            const bool wet = probe::pixel(pic, x, y) == probe::pixel(L.wet, x, y);
            if (!differs(x, y))
                continue; // edge grass lies on both
            if (turn.s[k] >= front) {
                EXPECT_FALSE(wet) << x << "," << y;
            }
            behind += turn.s[k] < front && wet;
        }
        EXPECT_GT(behind, 40) << front; // the snail lies over the rest
    }
}

TEST(EscargotMarks, OneFlagAMinuteStepFromTheStartTheLastDroppedNearTheStrawberry)
{
    struct Case {
        double total;
        size_t marks;
        std::vector<size_t> majors;
    };
    const Case cases[] = {
        { 0, 0, {} },
        { 30, 2, {} },
        { 300, 4, {} }, // the mark at 300 s would fall on the end
        { 600, 9, { 4 } },
        { 900, 14, { 4, 9 } },
        { 960, 15, { 4, 9, 14 } },
        { 1800, 29, { 4, 9, 14, 19, 24 } },
        { 3600, 11, {} },
        { 5940, 19, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        auto layers = probe::layers(snail_state(c.total, c.total));
        const auto& flags = layers_as<EscargotLayers>(*layers).flags;
        ASSERT_EQ(flags.size(), c.marks);
        std::vector<size_t> majors;
        for (size_t i = 0; i < flags.size(); ++i) {
            const double f = c.total > 0 ? (i + 1) * TimerArt::_tick_step(c.total) / c.total : 0;
            EXPECT_NEAR(flags[i].arc, snail_s(f) + 17, 1e-9) << i;
            if (flags[i].major)
                majors.push_back(i);
        }
        EXPECT_EQ(majors, c.majors);
    }
    TimerState plain = snail_state(600, 600);
    plain.show_ticks = false;
    EXPECT_TRUE(layers_as<EscargotLayers>(*probe::layers(plain)).flags.empty());
}

// Flags while there are at most 14 marks; beyond that the minor marks are pebbles. A mark turns
// pale once the elapsed fraction passes it.
TEST(EscargotMarks, FlagsOrPebblesPaleOnceThePassed)
{
    const Color pale = Color::hex("f4f0ff"), yellow = Color::hex("ffd84a"), major = Color::hex("ff7a59");
    enum class Look { Flag, Pebble };
    auto look_at = [](const Image& pic, const Flag& f) {
        const Vec2 q = path_point(f.arc).at;
        const int x = trunc_int(q.x), y = trunc_int(q.y);
        const int h = f.major ? 11 : 9;
        if (probe::is(pic, x, y - 7 - h + 1, Color::hex("fbf3e4")))
            return std::pair { Look::Flag, probe::pixel(pic, x + 2, y - 7 - h + 1) };
        return std::pair { Look::Pebble, probe::pixel(pic, x, y - 8) };
    };
    for (double total : { 600.0, 900.0, 960.0, 1800.0, 3600.0, 5940.0 }) {
        SCOPED_TRACE(total);
        auto layers = probe::layers(snail_state(total, total));
        const auto& flags = layers_as<EscargotLayers>(*layers).flags;
        for (double e : { 0.0, 0.5, 1.0 }) {
            Pix p;
            paint_marks(p, flags, snail_s(e), false, 0.1);
            for (size_t i = 0; i < flags.size(); ++i) {
                const double s = flags[i].arc;
                if ((s > S_RIGHT - 10 && s < S_MIDDLE + 10) || (s > S_LEFT - 10 && s < S_BOTTOM + 10))
                    continue; // on the U-turns marks may overlap
                const double f = (i + 1) * TimerArt::_tick_step(total) / total;
                const auto [look, fill] = look_at(*p.img, flags[i]);
                EXPECT_EQ(look, flags.size() > 14 && !flags[i].major ? Look::Pebble : Look::Flag) << i;
                const Color expected = f < e ? pale : flags[i].major ? major : yellow;
                EXPECT_EQ(fill, expected.to_rgba8()) << i << " at " << e;
            }
        }
    }
}

TEST(EscargotFinale, MunchesTheStrawberryInFourBitesThenTheTrophyRises)
{
    // The stage shows right of the snail's head and of the crumbs.
    const Rect clear = { 4, 0, 26, 32 };
    struct Stage {
        double ft;
        int stage;
    };
    for (Stage c : { Stage { 0.5, 0 }, { 1.0, 1 }, { 3.4, 4 } }) {
        const Image pic = probe::drawn(finished_at(c.ft));
        for (int k = 0; k < BERRY_STAGES; ++k)
            EXPECT_EQ(probe::shows(pic, berry_img(k), 113, 96, clear), k == c.stage) << c.ft << " stage " << k;
    }
    const Image& cup = trophy();
    // At 3.45 s the trophy's top nine rows have come out of the ground, what is left of the
    // strawberry still there (its top, clear of the sparks).
    const Rect top = { 4, 0, 26, 10 };
    const Image rising = probe::drawn(finished_at(3.45));
    EXPECT_TRUE(probe::shows(rising, cup, 113, 118, { 0, 0, 28, 9 }));
    EXPECT_TRUE(probe::shows(rising, berry_img(4), 113, 96, top));
    // At 5 s the trophy stands whole (t 21: no gleam), and the strawberry has gone.
    const Image won = probe::drawn(finished_at(5, 21));
    EXPECT_TRUE(probe::shows(won, cup, 113, 97));
    EXPECT_FALSE(probe::shows(won, berry_img(4), 113, 96, top));
    EXPECT_EQ(probe::count(won, BERRY_RED), 0) << "no crumbs either";
    // Hearts rise over the snail from 1 s on.
    const Color heart = Color::hex("ef4b6c");
    EXPECT_EQ(probe::count(probe::drawn(finished_at(0.9)), heart), 0);
    EXPECT_GT(probe::count(probe::drawn(finished_at(1.1)), heart), 0);
}

TEST(EscargotFinale, SparksBurstFromTheCup)
{
    // Half a second into the burst the yellow sparks stand 11 px out from (127, 108) on all four
    // sides, each a 2x2 square.
    const Color spark = Color::hex("fff3a0");
    const Image pic = probe::drawn(finished_at(3.9));
    for (auto [x, y] : { std::pair { 127, 97 }, { 138, 108 }, { 127, 119 }, { 116, 108 } })
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                EXPECT_TRUE(probe::is(pic, x + dx, y + dy, spark)) << x + dx << "," << y + dy;
}

TEST(EscargotSubtitles, LeaveThePotGlideArriveAndEat)
{
    const probe::SubtitleCase cases[] = {
        { snail_state(600, 600, true), "L'escargot part du pot…" },
        { snail_state(600, 565, true), "L'escargot part du pot…" },
        { snail_state(600, 564, true), "L'escargot glisse vers la fraise…" }, // e = 0.06
        { snail_state(600, 90, true), "L'escargot glisse vers la fraise…" }, // p = 0.15
        { snail_state(600, 89, true), "Presque arrivé à la fraise !" },
        { finished_at(0), "Il arrive à la fraise !" },
        { finished_at(0.69), "Il arrive à la fraise !" },
        { finished_at(0.7), "Miam miam, la fraise !" },
        { finished_at(3.39), "Miam miam, la fraise !" },
        { finished_at(3.4), "Bravo, petit escargot !" },
        { finished_at(60), "Bravo, petit escargot !" },
        { snail_state(600, 600), "" },
        { snail_state(600, 300), "" },
    };
    probe::expect_subtitles(cases);
}

TEST(EscargotFigures, TheSnailIsGreenUnderAWarmShellAndBeigeOtherwise)
{
    const Color green = Color::hex("c9e2a0"), beige = Color::hex("f7c98c");
    struct Case {
        Color accent;
        Color base;
    };
    for (Case c : { Case { Color::from_hsv(0.1f, 0.8f, 0.9f), green }, { Color::hex("f28c28"), green },
             { Color::hex("f5c542"), green }, { Color::from_hsv(0.0f, 0.8f, 0.9f), beige },
             { Color::from_hsv(0.1f, 0.3f, 0.9f), beige }, { Color::hex("4caf50"), beige },
             { Color::hex("3d7be0"), beige } })
        EXPECT_EQ(body_cols(c.accent).base, c.base) << c.accent.to_hex8();
}

TEST(EscargotFigures, TheWithdrawnSnailPeepsOutOneEyeThenTwoThenHigher)
{
    auto white_rows = [](const Image& im) {
        const probe::Box b = probe::box_of(im, Color::white());
        return std::pair { probe::count(im, Color::white()), b.y0 };
    };
    const auto [hidden, _] = white_rows(snail_img(RED, 0, 0, Face::Hidden));
    const auto [one, top1] = white_rows(snail_img(RED, 0, 0, Face::Peek, 1 / 3.0));
    const auto [two, top2] = white_rows(snail_img(RED, 0, 0, Face::Peek, 2 / 3.0));
    const auto [high, top3] = white_rows(snail_img(RED, 0, 0, Face::Peek, 1));
    EXPECT_EQ(hidden, 0);
    EXPECT_GT(one, 10);
    EXPECT_GT(two, one + 10);
    EXPECT_LT(top3, top2);

    const SnailSet set = snail_set(RED);
    EXPECT_EQ(set.r.size(), 41u);
    ASSERT_EQ(set.l.size(), 41u);
    for (const auto& [key, frame] : set.r)
        EXPECT_EQ(set.l.at(key), mirrored(frame)) << key;
    for (const char* key :
        { "0|-1|open", "3|1|blink", "0|0|munch", "0|1|chew", "0|-1|yawn", "0|0|happy", "0|0|sleepy", "hide0", "hide3" })
        EXPECT_EQ(set.r.count(key), 1u) << key;
}

TEST(EscargotFigures, TheStrawberryLosesItsHighlightAndFiveBites)
{
    const Color flesh = Color::hex("ffd6d0"), highlight = Color::hex("ffd0d0");
    int last = INT_MAX;
    for (int k = 0; k < BERRY_STAGES; ++k) {
        const Image im = berry_img(k);
        EXPECT_EQ(probe::count(im, highlight) > 0, k <= 2) << k;
        EXPECT_EQ(probe::count(im, flesh) > 0, k >= 1) << k;
        int solid = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                solid += im.get_pixel(x, y).a > 0;
        EXPECT_LT(solid, last) << k;
        last = solid;
    }
}
