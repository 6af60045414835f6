#include "art/timer_art.h"
#include "picture_probe.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using probe::is;
using probe::picture;

const Color ACCENT = Color::hex("e8433f");
const Color PTERO = Color::hex("ef8f5e");
const Color HEART = Color::hex("ef4b6c");

constexpr double TOTAL = 600;

TimerState left(double frac, bool running = false, double t = 1.0)
{
    return probe::without_marks(probe::at("dino", TOTAL, frac * TOTAL, running, t));
}

TimerState finished_at(double finish_t, double t = 20.0)
{
    return probe::without_marks(probe::finished("dino", TOTAL, finish_t, t));
}

// Between radius 8 and 15 only the crown shows while the dinosaur waits: the leaves
// still there differ from the ghost of the eaten crown, the eaten part shows the ghost itself.
TEST(DinoCrown, IsEatenClockwiseFromNoonAsTheTimeRunsOut)
{
    const Image ghost = picture(finished_at(0.2)); // the dinosaur's head is still high up
    for (double frac : { 1.0, 0.9, 0.75, 0.6, 0.5, 0.45, 0.3, 0.15, 0.0 }) {
        SCOPED_TRACE("fraction left " + std::to_string(frac));
        const Image im = picture(left(frac)); // ready: no leaves falling across the crown
        // The bite sets the cut back by up to 3 px of arc, and the edge line is 1.1 px wide.
        const int judged = probe::expect_eaten_from_noon(im, ghost, frac,
            [&](double r, double f) { return r >= 8 && r < 15 && std::abs(f - frac) >= 5 / (TAU * r); });
        EXPECT_GT(judged, 400);
    }
}

TEST(DinoCrown, ShowsItsCutsAsDarkenedLeavesOnlyOnceBitten)
{
    const Image whole = picture(left(1));
    const Image half = picture(left(0.5));
    // (71, 52) lies on the cut along 12 o'clock.
    probe::Rgba leaf = probe::pixel(whole, 71, 52), edge = probe::pixel(half, 71, 52);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(edge[c], uint8_t(leaf[c] * 0.6)) << c;
    EXPECT_EQ(edge[3], 255);
    EXPECT_EQ(probe::pixel(picture(left(0.9995)), 71, 52), leaf) << "whole: no cut yet";
}

// Where the dinosaur stands: how many main-colour pixels of its legs and belly, below the
// crown, lie on each side of the trunk.
std::pair<int, int> body_sides(const Image& im, const Color& dc)
{
    int l = 0, r = 0;
    for (int y = 120; y < 144; ++y)
        for (int x = 0; x < 144; ++x)
            if (is(im, x, y, dc))
                ++(x < 72 ? l : r);
    return { l, r };
}

TEST(DinoPlacement, StandsRightOfTheTreeWhileMoreThanHalfIsLeft)
{
    for (double frac : { 1.0, 0.75, 0.5 + 1e-4 }) {
        auto [l, r] = body_sides(picture(left(frac, true)), ACCENT);
        EXPECT_EQ(l, 0) << frac;
        EXPECT_GT(r, 60) << frac;
    }
    for (double frac : { 0.5, 0.25, 0.01 }) {
        auto [l, r] = body_sides(picture(left(frac, true)), ACCENT);
        EXPECT_GT(l, 60) << frac;
        EXPECT_EQ(r, 0) << frac;
    }
}

TEST(DinoPlacement, ShiftsAGreenDinosaurOffTheLeavesButNeverTheLeaves)
{
    const Color green = Color::hex("4caf50");
    TimerState st = left(0.8, true);
    const Image red = picture(st);
    st.accent = green;
    const Image im = picture(st);
    EXPECT_GT(body_sides(im, green.lerp(Color::hex("c6e24a"), 0.5f)).second, 60);
    EXPECT_EQ(probe::count(im, green), 0);
    for (int y = 52; y < 92; ++y)
        for (int x = 52; x < 92; ++x)
            ASSERT_EQ(probe::pixel(im, x, y), probe::pixel(red, x, y)) << x << "," << y;
}

TEST(DinoFinale, ThePterodactylFliesInAndPerchesOnTheBareTreeAtFourPointEight)
{
    for (double ft : { 0.0, 1.8, 2.6 })
        EXPECT_EQ(probe::count(picture(finished_at(ft)), PTERO), 0) << ft;
    const probe::Box far = probe::box_of(picture(finished_at(3.6)), PTERO);
    const probe::Box nearer = probe::box_of(picture(finished_at(4.2)), PTERO);
    const probe::Box perched = probe::box_of(picture(finished_at(4.8)), PTERO);
    ASSERT_FALSE(far.empty());
    EXPECT_GT(far.x0, nearer.x0) << "comes in from the right";
    EXPECT_NE(nearer, perched);
    // Perched with its top-left at (55, 16): inside its 32 x 24 image there.
    EXPECT_GE(perched.x0, 55);
    EXPECT_LT(perched.x1, 55 + 32);
    EXPECT_GE(perched.y0, 16);
    EXPECT_LT(perched.y1, 16 + 24);
    EXPECT_EQ(probe::box_of(picture(finished_at(7.9)), PTERO), perched) << "still, wings folded";
    EXPECT_NE(probe::box_of(picture(finished_at(8.2)), PTERO), perched) << "its first flap";
}

TEST(DinoFinale, HeartsRiseOnlyOnceThePterodactylIsPerched)
{
    for (double ft = 0; ft < 4.8; ft += 0.2)
        EXPECT_EQ(probe::count(picture(finished_at(ft)), HEART), 0) << ft;
    EXPECT_GT(probe::count(picture(finished_at(5.0)), HEART), 0);
}

// Left of column 20 and below row 110 lies only the dinosaur's tail, out of the neck's reach.
std::vector<probe::Rgba> hind_part(const Image& im)
{
    std::vector<probe::Rgba> px;
    for (int y = 110; y < 144; ++y)
        for (int x = 0; x < 20; ++x)
            px.push_back(probe::pixel(im, x, y));
    return px;
}

TEST(DinoFinale, TheDinosaurLiesDownAtOnceAtOnePointEight)
{
    const auto lying = hind_part(picture(finished_at(1.8)));
    EXPECT_NE(hind_part(picture(finished_at(1.79))), lying);
    EXPECT_EQ(hind_part(picture(finished_at(2.5))), lying) << "and stays down";
    EXPECT_EQ(hind_part(picture(finished_at(30))), lying);
}

TEST(DinoTheme, SaysWhatIsHappeningAtEachStage)
{
    const probe::SubtitleCase cases[] = {
        { left(1, true), "Le dino croque les feuilles…" },
        { left(0.67, true), "Le dino croque les feuilles…" },
        { left(0.65, true), "Miam ! Encore des feuilles…" },
        { left(0.34, true), "Miam ! Encore des feuilles…" },
        { left(0.32, true), "Plus que quelques feuilles…" },
        { left(0, true), "Plus que quelques feuilles…" },
        { finished_at(0), "Miam ! Il a tout mangé !" },
        { finished_at(1.79), "Miam ! Il a tout mangé !" },
        { finished_at(1.8), "Le dino se couche, le ventre plein." },
        { finished_at(4.79), "Le dino se couche, le ventre plein." },
        { finished_at(4.8), "Un ptérodactyle vient dire bonjour !" },
        { finished_at(60), "Un ptérodactyle vient dire bonjour !" },
    };
    probe::expect_subtitles(cases);
}

TEST(DinoTheme, DrawsTickMarksOnlyWhenAsked)
{
    probe::expect_marks_only_on_ring(finished_at(0.2), 50);
}

}
