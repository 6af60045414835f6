#include "art/timer_art.h"
#include "picture_probe.h"
#include "themes/train/boarding.h"
#include "themes/train/path.h"
#include "themes/train/rolling_stock.h"
#include "themes/train/train.h"

#include <gtest/gtest.h>

namespace {

using namespace train;

TimerState train_state(double total, double elapsed, bool running = true)
{
    return probe::run_at("train", total, elapsed, running);
}

TimerState finished_at(double total, double finish_t)
{
    return probe::finished("train", total, finish_t);
}

void expect_at(Vec2 got, Vec2 want, double tolerance, const char* what)
{
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.y, want.y, tolerance) << what;
}

}

TEST(TrainPath, RunsFromTheTunnelRoundTheTurnIntoTheStation)
{
    const RailPath path;
    EXPECT_EQ(path.size(), 408);
    EXPECT_EQ(path.sA(), 121);
    EXPECT_EQ(path.turn(), 235);
    EXPECT_EQ(path.sB(), 322);
    expect_at(path.pt(0), { -90, 64 }, 1e-9, "start, outside the picture");
    expect_at(path.pt(190), { 100, 64 }, 1e-9, "the upper straight keeps whole columns");
    expect_at(path.pt(path.s_loco(0)), { 31, 64 }, 1e-9, "the locomotive at the start");
    expect_at(path.pt(path.s_loco(1)), { 56.1, 131 }, 0.2, "at the end of the run");
    expect_at(path.pt(path.s_loco(1) + ROLL), { 44.1, 131 }, 0.2, "after the roll into the station");
    EXPECT_NEAR(path.s_loco(0.45), 211.45, 1e-9); // the thumbnail's moment, in the first half of the turn
    EXPECT_LT(path.s_loco(0.45), path.turn());
    expect_at(path.nrm(100), { 0, 1 }, 1e-9, "down on the upper straight");
    expect_at(path.nrm(380), { 0, -1 }, 1e-9, "up on the lower straight");
    expect_at(path.pt(-5), path.pt(0), 1e-9, "before the start");
    expect_at(path.pt(1000), path.pt(407), 1e-9, "beyond the end");
}

// Each climb starts when its wagon passes the quay, unless the one before is still in the air; a
// passenger whose turn comes before it has reached the quay climbs from where it has got to.
TEST(TrainBoarding, OnePassengerClimbsAtATimeFromWhereItStands)
{
    const RailPath path;
    for (double total : { 600.0, 30.0, 10.0, 8.4, 8.3, 5.0, 3.0, 1.0 }) {
        const BoardingPlan plan(total, path);
        for (int j = 0; j < PASSENGERS; ++j) {
            const double passes = (82 + 36 * j) * total / 201;
            EXPECT_GE(plan.climb_at(j), passes) << total << " s, #" << j;
            if (total >= 8.4) { // wagons far enough apart
                EXPECT_DOUBLE_EQ(plan.climb_at(j), passes) << total << " s, #" << j;
            }
            if (j > 0) {
                EXPECT_GE(plan.climb_at(j), plan.climb_at(j - 1) + CLIMB) << total << " s, #" << j;
                EXPECT_GT(plan.walked(j, plan.climb_at(j)), 0) << total << " s, #" << j << " in view";
            }
        }
        int boarded = 0;
        for (double tsec = 0; tsec <= total; tsec += total / 997) {
            int in_air = 0;
            for (int j = 0; j < PASSENGERS; ++j)
                in_air += tsec >= plan.climb_at(j) && tsec < plan.climb_at(j) + CLIMB;
            EXPECT_LE(in_air, 1) << total << " s at " << tsec;
            EXPECT_GE(plan.boarded(tsec), boarded) << total << " s at " << tsec;
            boarded = plan.boarded(tsec);
        }
    }
    // 600 s: the chick comes into view 0.9 s after the rabbit jumps and reaches the quay 2.2 s later.
    const BoardingPlan plan(600, path);
    EXPECT_NEAR(plan.climb_at(0), 244.78, 0.01);
    EXPECT_NEAR(plan.climb_at(1), 352.24, 0.01);
    EXPECT_NEAR(plan.climb_at(2), 459.70, 0.01);
    EXPECT_LT(plan.walked(1, plan.climb_at(0) + 0.89), 0);
    EXPECT_NEAR(plan.column(1, plan.climb_at(0) + 0.9), 107, 1e-9);
    EXPECT_NEAR(plan.column(1, plan.climb_at(0) + 3.1), XS, 1e-9);
    // 6 s: the chick's turn comes 0.6 s into its walk, a quarter of the way from the tree.
    const BoardingPlan quick(6, path);
    EXPECT_NEAR(quick.climb_at(1), quick.climb_at(0) + CLIMB, 1e-9);
    EXPECT_NEAR(quick.column(1, quick.climb_at(1)), 107 - 35 * 0.6 / 2.2, 1e-9);
}

TEST(TrainTheme, CountsThePassengersAboard)
{
    const probe::SliceCase cases[] = {
        { train_state(600, 0, false), 0, "" }, // ready
        { train_state(600, 0), 0, "Le train va chercher le lapin…" },
        { train_state(600, 244.7), 0, "Le train va chercher le lapin…" },
        { train_state(600, 244.8), 1, "Le lapin monte dans le train !" },
        { train_state(600, 246.3), 1, "Le train va chercher le poussin…" },
        { train_state(600, 352.3), 2, "Le poussin monte dans le train !" },
        { train_state(600, 352.3, false), 2, "Le poussin monte dans le train !" }, // paused in the air
        { train_state(600, 459.8), 3, "Le cochon monte dans le train !" },
        { train_state(600, 461.3), 3, "Tout le monde à bord ! Direction la gare…" },
        { train_state(201, 81.99), 0, "Le train va chercher le lapin…" },
        { train_state(201, 82), 1, "Le lapin monte dans le train !" }, // 119 of 201 s left: on the dot
        { train_state(30, 12.23), 0, "Le train va chercher le lapin…" },
        { train_state(30, 12.25), 1, "Le lapin monte dans le train !" },
        { train_state(30, 17.62), 2, "Le poussin monte dans le train !" },
        { train_state(30, 23), 3, "Le cochon monte dans le train !" },
        { train_state(6, 3.6), 1, "Le lapin monte dans le train !" }, // the chick's wagon has passed: it waits
        { train_state(6, 4.0), 2, "Le poussin monte dans le train !" },
        { train_state(0, 0), 3, "Tout le monde à bord ! Direction la gare…" }, // a stored step of no time: at its end
        { finished_at(600, 0), 3, "Le train entre en gare… Tchou tchou !" },
        { finished_at(600, 1.39), 3, "Le train entre en gare… Tchou tchou !" },
        { finished_at(600, 1.4), 3, "Terminus ! Tout le monde est bien arrivé !" },
    };
    probe::expect_slices(cases);
}

TEST(TrainTheme, MarksLieAheadOfTheNoseOneAStep)
{
    struct Case {
        double total;
        bool ticks;
        int marks;
        std::vector<int> major; // in steps
    };
    const Case cases[] = {
        { 30, true, 2, {} },
        { 90, true, 8, {} },
        { 1800, true, 29, { 5, 10, 15, 20, 25 } },
        { 3600, true, 11, {} },
        { 5940, true, 19, {} },
        { 600, false, 0, {} },
        { 0, true, 0, {} },
    };
    const RailPath path;
    for (const Case& c : cases) {
        TrainTheme theme;
        TimerState st = train_state(c.total, 0);
        st.show_ticks = c.ticks;
        auto layers = theme.build(st);
        const auto& marks = layers_as<TrainLayers>(*layers).ticks;
        ASSERT_EQ(int(marks.size()), c.marks) << c.total;
        std::vector<int> major;
        for (size_t i = 0; i < marks.size(); ++i) {
            const double step = TimerArt::_tick_step(c.total);
            EXPECT_NEAR(marks[i].s, path.s_loco((i + 1) * step / c.total) + 23, 1e-9) << c.total << " #" << i;
            if (marks[i].major)
                major.push_back(int(i) + 1);
        }
        EXPECT_EQ(major, c.major) << c.total;
    }
}

TEST(TrainTheme, OrangeAndYellowEnginesHaveSilverTrim)
{
    for (std::string_view accent : { "e8433f", "f28c28", "f5c542", "4caf50", "2bb3a3", "3d7be0", "8e5bd6", "ec6aa8" }) {
        const bool silver = accent == "f28c28" || accent == "f5c542";
        const Image body = loco_body(Color::hex(accent), Face::Idle);
        EXPECT_TRUE(probe::is(body, 22, 12, Color::hex(silver ? "f3f0fa" : "ffd84a"))) << accent; // the band
    }
}

// Bunting comes out one pennant every 1/8 s from 1.125 s after the end, six pixels of its colour each, and hearts
// of the same red rise over the wagons from 2 s on: count the red pixels.
TEST(TrainTheme, PennantsComeOutOneByOneAndHeartsFollow)
{
    const Color RED = Color::hex("ef4b6c");
    EXPECT_EQ(probe::count(probe::picture(finished_at(600, 1.12)), RED), 0);
    EXPECT_EQ(probe::count(probe::picture(finished_at(600, 1.13)), RED), 6); // the first pennant
    EXPECT_EQ(probe::count(probe::picture(finished_at(600, 1.74)), RED), 6); // four more, none red
    EXPECT_EQ(probe::count(probe::picture(finished_at(600, 1.76)), RED), 12); // the sixth is red again
    EXPECT_EQ(probe::count(probe::picture(finished_at(600, 1.99)), RED), 12);
    EXPECT_GT(probe::count(probe::picture(finished_at(600, 2.01)), RED), 12);
}
