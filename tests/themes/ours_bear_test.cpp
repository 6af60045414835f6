/*
 * Checks the bear theme on three levels: the subtitles, the pose worked out from a timer state,
 * and the bees in the rendered picture. Most tests call bear_pose and paw_path directly, so they
 * read faces, offsets and flags without painting anything. The pose follows the clock t while the
 * timer runs or waits, and the finish time once it has ended. Tests of the first kind therefore
 * set st.t by hand, after the state is built.
 */
#include "art/timer_art.h"
#include "ours_states.h"
#include "picture_probe.h"
#include "themes/ours/ours.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace ours_states;
using ours::Face;
using probe::pixel;
using probe::Rgba;

TEST(OursSubtitles, FollowTheHoneyAndTheFinale)
{
    // The exact limits belong to the later text: 66 and 33 of 100 s have already switched, as have
    // 1.3, 3.0 and 4.3 s after the end. A timer that is not running has no text.
    const probe::SubtitleCase cases[] = {
        { running(100, 90), "L'ours goûte le bon miel…" },
        { running(100, 66), "Miam ! Il lèche sa patte…" },
        { running(100, 50), "Miam ! Il lèche sa patte…" },
        { running(100, 33), "Il reste un fond de miel…" },
        { running(100, 1), "Il reste un fond de miel…" },
        { finished_at(0), "Oh ! Le pot est vide !" },
        { finished_at(1.29), "Oh ! Le pot est vide !" },
        { finished_at(1.3), "Miam ! Quel gros ventre !" },
        { finished_at(2.99), "Miam ! Quel gros ventre !" },
        { finished_at(3.0), "L'ours bâille…" },
        { finished_at(4.29), "L'ours bâille…" },
        { finished_at(4.3), "Chut… L'ours fait la sieste." },
        { finished_at(600), "Chut… L'ours fait la sieste." },
        { ready(100, 100), "" },
        { ready(100, 40), "" },
    };
    probe::expect_subtitles(cases);
}

TEST(OursBear, ScoopsDipsAndLicksAtItsPhases)
{
    for (int k = 0; k < 100; ++k) {
        // Samples sit in the middle of each hundredth, so none falls on a limit such as 0.17,
        // where rounding could decide: 0.165 is not dipping yet and 0.175 is.
        double u = 0.005 + 0.01 * k;
        TimerState st = running(600, 300);
        // One scoop lasts 2.6 s. Starting three whole scoops in shows that just the fraction u
        // reaches the pose.
        st.t = 2.6 * (3 + u);
        ours::BearPose pose = ours::bear_pose(st, 0.5);
        ASSERT_TRUE(pose.scoop.has_value());
        EXPECT_NEAR(*pose.scoop, u, 1e-9);
        EXPECT_EQ(pose.dipping, u > 0.17 && u < 0.4) << u;
        EXPECT_EQ(pose.paw_honey, u > 0.24 && u < 0.94) << u;
        EXPECT_EQ(pose.tongue.has_value(), pose.face == Face::lick) << u;
        EXPECT_EQ(pose.face == Face::look, u > 0.07 && u < 0.46) << u;
        EXPECT_EQ(pose.face == Face::lick, u > 0.58 && u < 0.96) << u;
    }
}

TEST(OursBear, PawRisesOverTheJarDipsAndComesBackToTheMouth)
{
    struct Key {
        double u;
        Vec2 at;
    };
    // The paw dips twice, at 0.2 and 0.34, and rises a little in between. It is at the mouth both
    // at 0 and just before 1, so the next scoop starts without a jump.
    for (Key k : { Key { 0, ours::P_MOUTH }, Key { 0.1, ours::P_ABOVE }, Key { 0.2, ours::P_DIP },
             Key { 0.27, { 68, 65 } }, Key { 0.34, ours::P_DIP }, Key { 0.45, { 79, 52 } }, Key { 0.57, ours::P_MOUTH },
             Key { 0.8, ours::P_MOUTH }, Key { 0.999, ours::P_MOUTH } }) {
        Vec2 at = ours::paw_path(k.u);
        EXPECT_NEAR(at.x, k.at.x, 1e-9) << k.u;
        EXPECT_NEAR(at.y, k.at.y, 1e-9) << k.u;
    }
    // No jumps along the way.
    for (double u = 0; u < 1; u += 0.001)
        ASSERT_LT((ours::paw_path(u + 0.001) - ours::paw_path(u)).length(), 1.0) << u;
}

TEST(OursBear, WaitsAndLooksAboutWhileTheTimerStands)
{
    TimerState st = ready(600, 330);
    st.t = 0.5; // as the thumbnail
    ours::BearPose thumb = ours::bear_pose(st, 0.55);
    EXPECT_EQ(thumb.face, Face::look);
    EXPECT_EQ(thumb.paw, ours::P_REST);
    EXPECT_EQ(thumb.hoff, Vec2 {});
    EXPECT_FALSE(thumb.paw_honey);
    EXPECT_FALSE(thumb.scoop.has_value());

    struct Case {
        double t;
        Face face;
    };
    // Waiting poses depend on t alone here, as the remaining time stays the same.
    for (Case c : { Case { 1.45, Face::blink }, Case { 2.0, Face::idle }, Case { 3.0, Face::lookR },
             Case { 4.1, Face::blink }, Case { 4.5, Face::idle }, Case { 5.2, Face::look } }) {
        st.t = c.t;
        EXPECT_EQ(ours::bear_pose(st, 0.55).face, c.face) << c.t;
    }
    st.t = 0.7;
    // The resting paw sinks by one pixel between t = 0.5 and 0.7.
    EXPECT_EQ(ours::bear_pose(st, 0.55).paw, (ours::P_REST + Vec2 { 0, 1 }));
}

TEST(OursBear, ScrapesPatsYawnsAndSlidesDownToSleep)
{
    struct Case {
        double ft;
        Face face;
        bool fat, dipping, patting, marks;
        Vec2 off;
    };
    // The belly is still flat at exactly 1.3 s and round just after. Sleep starts at 4.3 s with
    // the bear in place; at 4.7 it is on its way down, and by 5.1 it lies at SLEEP_OFF, where the
    // sleep marks are seen.
    for (Case c : { Case { 0.5, Face::oh, false, true, false, false, {} },
             Case { 1.3, Face::happy, false, false, false, false, {} },
             Case { 1.31, Face::happy, true, false, false, false, {} },
             Case { 1.43, Face::happy, true, false, true, false, {} },
             Case { 3.0, Face::yawn, true, false, false, false, {} },
             Case { 4.3, Face::sleep, true, false, false, false, {} },
             Case { 4.7, Face::sleep, true, false, false, false, { -6, 5 } },
             Case { 5.1, Face::sleep, true, false, false, true, ours::SLEEP_OFF },
             Case { 60, Face::sleep, true, false, false, true, ours::SLEEP_OFF } }) {
        ours::BearPose pose = ours::bear_pose(finished_at(c.ft), 0);
        EXPECT_EQ(pose.face, c.face) << c.ft;
        EXPECT_EQ(pose.fat, c.fat) << c.ft;
        EXPECT_EQ(pose.dipping, c.dipping) << c.ft;
        EXPECT_EQ(pose.patting, c.patting) << c.ft;
        EXPECT_EQ(pose.sleep_marks, c.marks) << c.ft;
        EXPECT_NEAR(pose.off.x, c.off.x, 1e-9) << c.ft;
        EXPECT_NEAR(pose.off.y, c.off.y, 1e-9) << c.ft;
        // Honey and scooping belong to the running timer, so no finished pose may carry them, not
        // even the dip into the empty jar at 0.5 s.
        EXPECT_FALSE(pose.paw_honey) << c.ft;
        EXPECT_FALSE(pose.scoop.has_value()) << c.ft;
    }
}

// Pixels of the bees' yellow over the jar, away from the bear.
int bee_yellow_over_the_jar(const Image& im)
{
    // An exact match, so a pixel blended with another colour is not counted.
    const Rgba yellow = Color::hex("ffd84a").to_rgba8();
    int n = 0;
    for (int y = 25; y <= 62; ++y)
        for (int x = 14; x <= 78; ++x)
            n += pixel(im, x, y) == yellow;
    return n;
}

TEST(OursBees, LeaveTheJarToCircleTheSleepingBear)
{
    TimerArt art;
    // The clock stays at 2.0 in both pictures, so the finish time alone, on either side of 4.6 s,
    // makes the bees leave.
    EXPECT_GT(bee_yellow_over_the_jar(art.render(finished_at(4.59, 2.0))), 0);
    EXPECT_EQ(bee_yellow_over_the_jar(art.render(finished_at(4.61, 2.0))), 0);
}

}
