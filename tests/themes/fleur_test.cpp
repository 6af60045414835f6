#include "art/timer_art.h"
#include "picture_probe.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using probe::is;
using probe::picture;

const Color ACCENT = Color::hex("e8433f");

// Paused with `left` of 600 s to go, at a clock where the plant stands nearly straight.
TimerState paused(double left, double total = 600)
{
    return probe::paused("fleur", total, left, 0.5);
}

TimerState finished_at(double finish_t, double t = 20)
{
    return probe::finished("fleur", 600, finish_t, t);
}

struct Marks {
    std::vector<int> major, minor;
};

// The stake's marks read beside it: every mark reaches column 52, only the major ones, two rows
// tall, column 53. Nothing else differs there between the pictures with and without marks.
Marks stake_marks(double total)
{
    const probe::TickMarkPixels marked(paused(total, total));
    Marks m;
    for (int y = 20; y < 100; ++y) {
        if (marked.at(53, y) && !marked.at(53, y - 1))
            m.major.push_back(y);
        else if (marked.at(52, y) && !marked.at(53, y))
            m.minor.push_back(y);
    }
    return m;
}

TEST(FleurStake, MarksTheElapsedTimeFromTheSoilUpToTheGrownStem)
{
    struct Case {
        double total;
        std::vector<int> major, minor;
    };
    const Case cases[] = {
        { 30, { 97 }, { 29, 52, 74 } },
        { 120, { 97 }, { 29, 63 } },
        { 600, { 29, 63, 97 }, { 36, 43, 49, 56, 70, 77, 83, 90 } },
        { 3600, { 29, 46, 63, 80, 97 }, { 35, 40, 52, 57, 69, 74, 86, 91 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("total " + std::to_string(c.total));
        Marks m = stake_marks(c.total);
        EXPECT_EQ(m.major, c.major);
        EXPECT_EQ(m.minor, c.minor);
    }
    // 99 minutes: twenty marks, every third major, the last one short of the full height.
    Marks m = stake_marks(5940);
    EXPECT_EQ(m.major.size() + m.minor.size(), 20u);
    EXPECT_EQ(m.major.size(), 7u);
    EXPECT_EQ(m.major.back(), 97);
    EXPECT_EQ(std::min(m.major.front(), m.minor.front()), 32);
}

TEST(FleurStake, IsLeftOutWithoutTheMarksAndForAnEmptyRun)
{
    TimerState off = paused(600);
    off.show_ticks = false;
    const Image im = picture(off);
    const Color wood = Color::hex("e8c38a");
    EXPECT_EQ(probe::count(im, wood), 0);
    EXPECT_GT(probe::count(picture(paused(600)), wood), 100);
    // A routine step of 0 s: the stake stands with no marks.
    Marks none = stake_marks(0);
    EXPECT_TRUE(none.major.empty() && none.minor.empty());
}

// The seed wobbles one pixel with the clock (sin 3t at its peaks) once its nub shows.
TEST(FleurSeed, ShowsItsNubAndRocksOnlyInTheSecondHalfOfItsSleep)
{
    const Color nub = Color::hex("8fd66a"), glint = Color::hex("f2c98a");
    struct Case {
        double left;
        bool running, sprouting;
    };
    for (Case c : { Case { 600, false, false }, Case { 585, true, false }, Case { 584, true, true },
             Case { 580, false, true }, Case { 571, false, true } }) {
        SCOPED_TRACE(std::to_string(c.left) + " s left");
        TimerState st = paused(c.left);
        st.running = c.running;
        st.t = PI / 6;
        const Image right = picture(st);
        st.t = PI / 2;
        const Image left = picture(st);
        probe::Box a = probe::box_of(right, glint), b = probe::box_of(left, glint);
        EXPECT_EQ(a.x0 - b.x0, c.sprouting ? 2 : 0);
        EXPECT_EQ(is(right, 73, 89, nub), c.sprouting);
    }
}

// Each bud and each opening step has its own number of accent pixels; a step starts exactly at
// its boundary (240 s left of 600 is 0.6 grown).
TEST(FleurPlant, BudsAndOpeningStepsStartOnTheirBoundaries)
{
    auto petals = [](double left) { return probe::count(picture(paused(left)), ACCENT); };
    EXPECT_EQ(petals(241), 0); // still the sprout tip
    std::set<int> seen;
    for (double left : { 240.0, 210.0, 180.0, 150.0, 120.0, 100.0, 80.0, 60.0, 40.0, 20.0 }) {
        SCOPED_TRACE(std::to_string(left) + " s left");
        const int at = petals(left);
        EXPECT_EQ(petals(left - 4), at);
        EXPECT_NE(petals(left + 1), at);
        seen.insert(at);
    }
    EXPECT_EQ(seen.size(), 10u);
}

TEST(FleurPlant, HasABrownSeededHeartForOrangeAndYellowPetalsAndAGoldOneElse)
{
    const Color brown = Color::hex("5a3418"), gold = Color::hex("f0a020");
    for (const char* hex : { "e8433f", "f28c28", "f5c542", "4caf50", "2bb3a3", "3d7be0", "8e5bd6", "ec6aa8" }) {
        SCOPED_TRACE(hex);
        TimerState st = paused(1);
        st.accent = Color::hex(hex);
        const Image im = picture(st);
        const bool warm = std::string(hex) == "f28c28" || std::string(hex) == "f5c542";
        EXPECT_EQ(probe::count(im, brown) > 0, warm);
        EXPECT_EQ(probe::count(im, gold) > 0, !warm);
    }
}

// The can stands on the lawn right of the pot unless the timer runs; then it pours from above.
TEST(FleurCan, PoursOnlyWhileTheTimerRuns)
{
    const Color body = Color::hex("4fa3e0");
    auto rows = [&](const Image& im) { return probe::box_of(im, body); };
    TimerState st = paused(300);
    probe::Box standing = rows(picture(st));
    EXPECT_GE(standing.x0, 91);
    EXPECT_GE(standing.y0, 88);
    st.running = true;
    probe::Box pouring = rows(picture(st));
    EXPECT_LT(pouring.y1, 88);
    EXPECT_GT(probe::count(picture(st), Color::hex("4fb3f0")), 0); // the drops
}

// Where the bee's dark head and stripes are, as the middle of their box.
Vec2 bee_at(const Image& im)
{
    probe::Box b = probe::box_of(im, Color::hex("3a2f45"));
    return { (b.x0 + b.x1 + 1) / 2.0, (b.y0 + b.y1 + 1) / 2.0 };
}

TEST(FleurBee, PerchesOnThePotWhenIdleAndBesideTheOpenFlowerAtTheEnd)
{
    Vec2 idle = bee_at(picture(paused(600)));
    EXPECT_NEAR(idle.x, 91, 3);
    EXPECT_NEAR(idle.y, 91, 3);
    // The perch lies 22 pixels right of the flower's heart, three rows below the stem's top (29).
    for (double ft : { 2.6, 4.0 }) {
        Vec2 sat = bee_at(picture(finished_at(ft)));
        EXPECT_NEAR(sat.x, 72 + 22, 4) << ft;
        EXPECT_NEAR(sat.y, 32, 4) << ft;
    }
    Vec2 flying = bee_at(picture(finished_at(1.8)));
    EXPECT_GT(std::hypot(flying.x - 94, flying.y - 32), 8);
}

TEST(FleurSubtitles, FollowTheGrowthAndTheFinale)
{
    auto running = [](double left) {
        TimerState st = paused(left);
        st.running = true;
        return st;
    };
    const probe::SubtitleCase cases[] = {
        { running(600), "La graine dort dans la terre…" },
        { running(571), "La graine dort dans la terre…" },
        { running(570), "Une petite pousse sort !" },
        { running(481), "Une petite pousse sort !" },
        { running(480), "La plante grandit…" },
        { running(241), "La plante grandit…" },
        { running(240), "Un bouton apparaît !" },
        { running(121), "Un bouton apparaît !" },
        { running(120), "La fleur s'ouvre…" },
        { finished_at(0.99), "La fleur s'ouvre en grand !" },
        { finished_at(1.0), "Voilà l'abeille qui arrive…" },
        { finished_at(2.59), "Voilà l'abeille qui arrive…" },
        { finished_at(2.6), "La fleur est éclose ! Bravo !" },
    };
    probe::expect_subtitles(cases);
}

}
