#include "art/timer_art.h"
#include "picture_probe.h"
#include "themes/bonhomme/bonhomme.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using probe::is;
using probe::picture;

const Color MERCURY_LIGHT = Color::hex("ff8a7a");
const Color GHOST = Color::hex("7890c6");

TimerState left(double total, double remaining, bool running = false, double t = 0)
{
    return probe::at("bonhomme", total, remaining, running, t);
}

TimerState finished_at(double finish_t, double t = 4)
{
    return probe::finished("bonhomme", 600, finish_t, t);
}

// The stage of thaw whose top sky colour (winter grey toward clear blue) fills the sky right of the
// sun and the cloud; -1 when none does.
int stage_of(const Image& im)
{
    const Color winter = Color::hex("a7bad6"), clear = Color::hex("58ace8");
    for (int stage = 0; stage < bonhomme::NK; ++stage) {
        const Color top = winter.lerp(clear, stage / 3.0f);
        int n = 0;
        for (int y = 0; y <= 10; ++y)
            for (int x = 70; x <= 120; ++x)
                n += is(im, x, y, top);
        if (n > 500)
            return stage;
    }
    return -1;
}

// The top row of the mercury, read in the tube's light left column.
int mercury_top(const Image& im)
{
    for (int y = 40; y < 114; ++y)
        if (is(im, 130, y, MERCURY_LIGHT))
            return y;
    return -1;
}

struct Marks {
    std::vector<int> long_rows, short_rows;
    bool operator==(const Marks&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Marks& m)
    {
        os << "long";
        for (int y : m.long_rows)
            os << ' ' << y;
        os << ", short";
        for (int y : m.short_rows)
            os << ' ' << y;
        return os;
    }
};

// Marks are ink left of the tube: a long one reaches column 125, a short one only 126.
Marks marks_of(const Image& im)
{
    const Color ink = bonhomme::INK;
    Marks m;
    for (int y = 40; y <= 110; ++y) { // below lies the bulb
        if (is(im, 125, y, ink))
            m.long_rows.push_back(y);
        else if (is(im, 126, y, ink))
            m.short_rows.push_back(y);
    }
    return m;
}

std::vector<int> every(int from, int to, int step)
{
    std::vector<int> rows;
    for (int y = from; y <= to; y += step)
        rows.push_back(y);
    return rows;
}

}

TEST(BonhommeField, ThawsAtTheFirstThirdAndFifthSixthOfTheRun)
{
    struct Case {
        double remaining;
        int stage;
    };
    for (Case c : { Case { 600, 0 }, Case { 501, 0 }, Case { 500, 1 }, Case { 301, 1 }, Case { 300, 2 },
             Case { 101, 2 }, Case { 100, 3 }, Case { 0.5, 3 } })
        EXPECT_EQ(stage_of(picture(left(600, c.remaining, true, 2))), c.stage) << c.remaining << " s left";
    // The same at other totals: a sixth of 90 s is 15 s.
    EXPECT_EQ(stage_of(picture(left(90, 75))), 1);
    EXPECT_EQ(stage_of(picture(left(90, 75.5))), 0);
}

TEST(BonhommeThermometer, RisesFromTheBulbToTheTopMark)
{
    EXPECT_EQ(mercury_top(picture(left(600, 600))), 110) << "ready: only the bulb's rows";
    EXPECT_EQ(mercury_top(picture(left(600, 372, false, 0.5))), 86) << "the thumbnail";
    EXPECT_EQ(mercury_top(picture(left(5940, 1))), 48);
    EXPECT_EQ(mercury_top(picture(finished_at(0))), 48);
}

TEST(BonhommeThermometer, MarksOneStepApartLongOnWholeFiveMinutes)
{
    struct Case {
        double total;
        Marks marks;
    };
    for (const Case& c : {
             Case { 30, { { 108 }, { 48, 68, 88 } } },
             Case { 120, { { 108 }, { 48, 78 } } },
             Case { 600, { { 48, 78, 108 }, { 54, 60, 66, 72, 84, 90, 96, 102 } } },
         }) {
        EXPECT_EQ(marks_of(picture(left(c.total, c.total))), c.marks) << c.total << " s";
    }
    // Five-minute steps: every mark long, twenty of them, the last short of the top.
    const Marks coarse = marks_of(picture(left(5940, 5940)));
    EXPECT_EQ(coarse.long_rows.size(), 20u);
    EXPECT_EQ(coarse.long_rows.front(), 50);
    EXPECT_EQ(coarse.long_rows.back(), 108);
    EXPECT_TRUE(coarse.short_rows.empty());
    const Marks fine = marks_of(picture(left(1800, 1800)));
    EXPECT_EQ(fine.long_rows, every(48, 108, 10));
    EXPECT_EQ(fine.long_rows.size() + fine.short_rows.size(), 31u);

    TimerState off = left(600, 600);
    off.show_ticks = false;
    EXPECT_EQ(marks_of(picture(off)), Marks {});
    // A run of no time at all has no marks, and its picture is still whole.
    EXPECT_EQ(marks_of(picture(left(0, 0))), Marks {});
}

TEST(BonhommeSnowman, CoversHisGhostOnlyWhileWhole)
{
    EXPECT_EQ(probe::count(picture(left(600, 600)), GHOST), 0);
    EXPECT_GT(probe::count(picture(left(600, 372, false, 0.5)), GHOST), 50);
    EXPECT_EQ(probe::count(picture(finished_at(1)), GHOST), 0) << "the end scene has no ghost";
}

TEST(BonhommeSnowman, DropsHisArmsToTheGroundOnceAFifthIsLeft)
{
    // The left arm lies from (30, 129) to the right once it has fallen.
    auto sticks_on_ground = [](double remaining) {
        const Image im = picture(left(600, remaining));
        int n = 0;
        for (int y = 124; y <= 134; ++y)
            for (int x = 26; x <= 46; ++x)
                n += is(im, x, y, bonhomme::STICK);
        return n;
    };
    EXPECT_EQ(sticks_on_ground(120), 0);
    EXPECT_GT(sticks_on_ground(119), 10);
}

TEST(BonhommeEnd, IsTheSameSceneHoweverLongAgoTheEndCame)
{
    EXPECT_EQ(probe::drawn(finished_at(0)), probe::drawn(finished_at(42)));
    EXPECT_NE(probe::drawn(finished_at(0, 4)), probe::drawn(finished_at(0, 4.3))) << "the chick and the water move";
}

TEST(BonhommeSubtitles, FollowTheTimeLeftAndTheChickAtTheEnd)
{
    auto running = [](double remaining) { return left(600, remaining, true, 1); };
    const std::vector<probe::SubtitleCase> cases = {
        { running(600), "Bonjour, bonhomme de neige !" },
        { running(451), "Bonjour, bonhomme de neige !" },
        { running(450), "Le soleil chauffe… il fond !" },
        { running(271), "Le soleil chauffe… il fond !" },
        { running(270), "Il fond, il fond, il fond…" },
        { running(91), "Il fond, il fond, il fond…" },
        { running(90), "Il ne reste presque plus rien !" },
        { finished_at(0), "Plouf ! Le poussin joue dans l'eau !" },
    };
    probe::expect_subtitles(cases);
}
