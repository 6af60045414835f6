/*
 * Tests the apple tree scene at two levels: the functions that place and move the apples and the
 * hedgehog are called directly, and whole timer states are rendered for their slice, subtitle and
 * pixels. A 600 s run has ten apples and a part of 60 s for each; a 60 s run has one. The first
 * apple falls at 540 s left and the last only once the run is finished. drop_state counts seconds
 * from the start of a fall while the rendered states give seconds left, so 538 s left of 600 is 2
 * s into the first fall.
 */
#include "art/timer_art.h"
#include "picture_probe.h"
#include "themes/pommes/pommes.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Equal to the default accent that probe::state sets, which apple_color leaves as it is, so this
// is the apples' colour unless a test changes the accent.
const Color RED = Color::hex("e8433f");
const Color INK = Color::hex(TimerArt::INK);

// Neither running nor finished, with the clock at 0 and the numbers on the apples shown.
TimerState pommes_at(double remaining, double total = 600)
{
    return probe::state("pommes", total, remaining);
}

TimerState running(double remaining, double total = 600, double t = 0)
{
    return probe::running("pommes", total, remaining, t);
}

// The clock runs along with finish_t from 100 s, so two finish times also differ in clock time by
// the same amount.
TimerState finished(double finish_t, double total = 600)
{
    return probe::finished("pommes", total, finish_t, 100 + finish_t);
}

// Pixels of the apple colour in and above the basket.
int in_basket(const Image& im)
{
    // The area is columns 100 to 139 and rows 84 to 109. Only exact matches count, so outlines and
    // shading are left out and the result is a measure to compare, not a number of apples.
    int n = 0;
    for (int y = 84; y < 110; ++y)
        for (int x = 100; x < 140; ++x)
            n += probe::is(im, x, y, RED);
    return n;
}

TEST(PommesApples, TurnRedOnlyForAGreenAccent)
{
    // Of these accents only 4caf50 is replaced, by the default red; the teal 2bb3a3 stays.
    const std::pair<const char*, const char*> cases[] = {
        { "e8433f", "e8433f" },
        { "f28c28", "f28c28" },
        { "f5c542", "f5c542" },
        { "4caf50", "e8433f" },
        { "2bb3a3", "2bb3a3" },
        { "3d7be0", "3d7be0" },
        { "8e5bd6", "8e5bd6" },
        { "ec6aa8", "ec6aa8" },
    };
    for (const auto& [accent, apple] : cases)
        EXPECT_EQ(pommes::apple_color(Color::hex(accent)), Color::hex(apple)) << accent;
}

TEST(PommesSlots, SpreadOverTheCrownTheLastMostCentral)
{
    using Places = std::vector<Vec2>;
    // The places depend on the number of apples as a whole: adding one moves the others, so the
    // lists for one, two and three share no place.
    EXPECT_EQ(pommes::slots(1), (Places { { 50, 47 } }));
    EXPECT_EQ(pommes::slots(2), (Places { { 20, 54 }, { 70, 51 } }));
    EXPECT_EQ(pommes::slots(3), (Places { { 63, 23 }, { 20, 55 }, { 69, 57 } }));
    const Places twelve = pommes::slots(12);
    ASSERT_EQ(twelve.size(), 12u);
    EXPECT_EQ(twelve.front(), (Vec2 { 60, 22 }));
    EXPECT_EQ(twelve.back(), (Vec2 { 60, 48 }));
}

TEST(PommesPile, FillsFourRowsFromTheBottom)
{
    // The rows hold four, three, three and two apples, 7 px apart. The order is the order of
    // filling, so a basket with i apples uses the first i places.
    const Vec2 expected[] = { { 109.5, 107 }, { 116.5, 107 }, { 123.5, 107 }, { 130.5, 107 }, { 113, 102 },
        { 120, 102 }, { 127, 102 }, { 113, 97 }, { 120, 97 }, { 127, 97 }, { 116.5, 93 }, { 123.5, 93 } };
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(pommes::pile(i), expected[i]) << i;
}

// The hedgehog never walks more than 34 px, so it always comes at 2.3 s, and the last apple,
// the most central, rolls against it at home.
TEST(PommesDrop, EveryApplesCourseIsOverWithinFourAndAHalfSeconds)
{
    for (int n = 1; n <= 12; ++n) {
        // Up to five apples are tested with a width of 26 and larger numbers with 14, as the width
        // takes part in where an apple comes to rest.
        const int aw = n <= 5 ? 26 : 14;
        const auto places = pommes::slots(n);
        for (const Vec2& slot : places) {
            const pommes::Drop d = pommes::drop_state(slot, 0, aw);
            EXPECT_EQ(d.t_arrive, 2.3) << n;
            EXPECT_LE(d.t_done, 4.5) << n;
            EXPECT_FALSE(d.done);
            // The end counts as done: at exactly t_done the course is over.
            EXPECT_TRUE(pommes::drop_state(slot, d.t_done, aw).done);
        }
        EXPECT_EQ(pommes::drop_state(places.back(), 0, aw).d, 0) << n;
    }
}

TEST(PommesDrop, FallsBouncesRollsAndIsLiftedOntoTheBack)
{
    const Vec2 slot = { 20, 54 };
    const int aw = 26;
    const pommes::Drop start = pommes::drop_state(slot, 0, aw);
    EXPECT_EQ(start.pos, slot);
    EXPECT_EQ(start.xs, 32);
    EXPECT_NEAR(start.d, 25, 1e-9);

    const pommes::Drop landed = pommes::drop_state(slot, 0.7, aw);
    EXPECT_EQ(landed.pos, (Vec2 { 20, pommes::GY }));
    // The apple is on the ground at 0.7 s and 5 px above it again at 0.95 s.
    EXPECT_NEAR(pommes::drop_state(slot, 0.95, aw).pos.y, pommes::GY - 5, 1e-9); // top of the bounce

    const pommes::Drop resting = pommes::drop_state(slot, 2.25, aw);
    EXPECT_EQ(resting.pos, (Vec2 { 32, pommes::GY }));
    // The apple rolls from x 20 to x 32, 12 px, which is four quarter turns on top of the 2 it
    // starts with. The sum is not wrapped back to a single turn.
    EXPECT_EQ(resting.rot, 2 + 4); // a quarter turn every 3 px rolled
    EXPECT_FALSE(resting.on_back);

    // The hedgehog arrives at 2.3 s, but the apple lies on the ground a little longer and is on
    // its back by 2.55 s.
    EXPECT_FALSE(pommes::drop_state(slot, 2.45, aw).on_back);
    EXPECT_TRUE(pommes::drop_state(slot, 2.55, aw).on_back);
    const pommes::Drop flying = pommes::drop_state(slot, start.t_home + 0.25, aw);
    EXPECT_FALSE(flying.on_back);
    // Once the hedgehog is home the apple leaves its back and flies to the basket. Half the way
    // after 0.25 s means a flight of half a second.
    EXPECT_NEAR(flying.into, 0.5, 1e-9);
}

TEST(PommesHedgehog, FetchesTheAppleThenLooksUpOrDances)
{
    const Vec2 slot = { 20, 54 };
    auto at = [&](double s) {
        const pommes::Drop d = pommes::drop_state(slot, s, 26);
        return pommes::hog_state(&d, 0, pommes::Between::Running);
    };
    struct Case {
        double s;
        pommes::HogMode mode;
        double x;
        Facing facing;
    };
    using pommes::HogMode;
    // Home is x 86 and the apple is met at 61, 25 px away. At 30 px a second the walk takes 0.83
    // s, so it starts at 1.47 s to arrive at 2.3 s, and at 2.0 s the hedgehog is at 70. At 3.0 s
    // it is 6 px into the way back, and at 3.7 s it is home.
    const Case cases[] = {
        { 1.0, HogMode::Look, 86, Facing::Left },
        { 2.0, HogMode::Walk, 86 - (2.0 - (2.3 - 25.0 / 30)) * 30, Facing::Left },
        { 2.5, HogMode::Happy, 61, Facing::Left },
        { 3.0, HogMode::Walk, 67, Facing::Right },
        { 3.7, HogMode::Happy, 86, Facing::Right },
    };
    for (const Case& c : cases) {
        const pommes::Hog h = at(c.s);
        EXPECT_EQ(h.mode, c.mode) << c.s;
        EXPECT_NEAR(h.pos.x, c.x, 1e-9) << c.s;
        EXPECT_EQ(h.facing, c.facing) << c.s;
    }
    // With the course over, the second argument and the Between value decide: a look up at 1,
    // idling at 4, and dancing whenever Dancing is passed.
    const pommes::Drop over = pommes::drop_state(slot, 5, 26);
    EXPECT_EQ(pommes::hog_state(&over, 1, pommes::Between::Running).mode, HogMode::Look);
    EXPECT_EQ(pommes::hog_state(&over, 4, pommes::Between::Running).mode, HogMode::Idle);
    EXPECT_EQ(pommes::hog_state(&over, 1, pommes::Between::Dancing).mode, HogMode::Dance);
    // A null drop stands for no fall at all; the stopped hedgehog then turns from left to right
    // between 1 and 3.
    EXPECT_EQ(pommes::hog_state(nullptr, 1, pommes::Between::Stopped).facing, Facing::Left);
    EXPECT_EQ(pommes::hog_state(nullptr, 3, pommes::Between::Stopped).facing, Facing::Right);
}

// An apple falls exactly when its part begins: a tenth of 600 s gone is 540 s left.
TEST(PommesSlice, CountsTheFallenApplesFromTheSecondsGone)
{
    // At 540.001 s left, 59.999 s are gone and nothing has fallen. At zero seconds left the slice
    // stays at 9, since the last apple waits for the finished flag, which makes it 10.
    const std::pair<TimerState, int> cases[] = {
        { running(600), 0 },
        { running(540.001), 0 },
        { running(540), 1 },
        { running(60), 9 },
        { running(0), 9 },
        { finished(0), 10 },
        { running(0, 60), 0 },
        { finished(0, 60), 1 },
    };
    TimerArt art;
    // One renderer takes all the cases, so going from 600 s to 60 s must also change the number of
    // apples.
    for (const auto& [st, slice] : cases) {
        art.render(st);
        EXPECT_EQ(art.info.slice, slice) << st.remaining << " of " << st.total;
    }
}

TEST(PommesSubtitles, TellTheApplesLeftAndTheFall)
{
    // 538 s left is 2 s into a fall and tells of it; 537.4 s left is 2.6 s in and counts again.
    // With one apple left its own line wins, even at 59 s left, only 1 s after a fall began.
    const std::pair<TimerState, std::string> cases[] = {
        { running(600), "Encore 10 pommes dans l'arbre…" },
        { running(538), "Une pomme tombe ! Encore 9." },
        { running(537.4), "Encore 9 pommes dans l'arbre…" },
        { running(59), "Plus qu'une pomme dans l'arbre !" },
        { running(60, 60), "Plus qu'une pomme dans l'arbre !" },
        { running(1, 60), "Plus qu'une pomme dans l'arbre !" },
        { finished(3.74), "Toutes les pommes sont dans le panier !" },
        { finished(3.76), "Miam, une tarte aux pommes !" },
    };
    TimerArt art;
    for (const auto& [st, subtitle] : cases) {
        art.render(st);
        EXPECT_EQ(art.info.subtitle, subtitle) << st.remaining << " of " << st.total << ", " << st.finish_t;
    }
}

// The fall is told for the first 2.5 s of every part after the first, counted in the seconds
// gone: 2.5 s after 60, 120, ... 480 s, so 537.5 down to 117.5 s left.
TEST(PommesSubtitles, TellTheFallForTwoAndAHalfSecondsOfEveryPart)
{
    TimerArt art;
    // Part 0 begins without a fall and part 9 leaves a single apple with its own line, so both are
    // left out.
    for (int part = 1; part < 9; ++part) {
        const double start = 600 - 60 * part;
        const std::string left = std::to_string(10 - part);
        art.render(running(start - 2.4));
        EXPECT_EQ(art.info.subtitle, "Une pomme tombe ! Encore " + left + ".") << start - 2.4 << " s left";
        // The end is exclusive: for part 1 the fall is told at 537.6 s left and no longer at
        // 537.5.
        art.render(running(start - 2.5));
        EXPECT_EQ(art.info.subtitle, "Encore " + left + " pommes dans l'arbre…") << start - 2.5 << " s left";
    }
}

// Each shadow has a green of its own: the crown's (0.12, 0.3, 0.1) at alpha 0.28 over the
// meadow's 7cc84f, the basket's (0.1, 0.25, 0.08) at alpha 0.3 over its 69b844.
TEST(PommesMeadow, TheCrownAndTheBasketCastShadowsOfTheirOwnGreens)
{
    const Image base(144, 144, pommes::background());
    // In red, 0x7c is 124, and 124 * 0.72 + 0.12 * 255 * 0.28 = 97.85, which rounds to 98, 0x62.
    EXPECT_EQ(probe::pixel(base, 13, 121), probe::Rgba({ 0x62, 0xa6, 0x40, 0xff }));
    EXPECT_EQ(probe::pixel(base, 121, 129), probe::Rgba({ 0x51, 0x94, 0x36, 0xff }));
}

TEST(PommesBasket, HoldsTheApplesFetchedSoFar)
{
    TimerState thumb = pommes_at(330);
    thumb.t = 0.5;
    EXPECT_EQ(in_basket(probe::picture(pommes_at(600))), 0);
    EXPECT_EQ(in_basket(probe::picture(running(538))), 0); // the first is still on its way
    // 535 s left is 5 s after the first fall began, past the 4.5 s within which every course ends.
    const int one = in_basket(probe::picture(running(535)));
    // 330 s left is 270 s gone, or 4.5 parts, so four apples have fallen and the latest did so 30
    // s ago.
    const int four = in_basket(probe::picture(thumb)); // the fourth apple is long in
    const int nine = in_basket(probe::picture(finished(1))); // the last is not in yet
    EXPECT_GT(one, 0);
    EXPECT_GT(four, one);
    EXPECT_GT(nine, four);
    EXPECT_GT(in_basket(probe::picture(finished(2.5))), nine);
}

// The tick option only numbers the hanging apples, ink on a light apple and white on a dark one.
TEST(PommesNumbers, AreAllTheTickOptionAdds)
{
    TimerState off = pommes_at(600);
    off.show_ticks = false;
    const auto places = pommes::slots(10);
    // Each number may touch only a box 7 px wide and 5 px high that starts on the row of the
    // apple's place. The check also fails if the option changes nothing.
    probe::expect_differences_only(probe::picture(pommes_at(600)), probe::picture(off), [&](int x, int y) {
        return std::any_of(
            places.begin(), places.end(), [&](Vec2 c) { return std::abs(x - c.x) <= 3 && y >= c.y && y <= c.y + 4; });
    });

    // A 60 s run has a single apple, at (50, 47), and that pixel belongs to its number.
    TimerState yellow = pommes_at(60, 60);
    yellow.accent = Color::hex("f5c542");
    EXPECT_TRUE(probe::is(probe::picture(yellow), 50, 47, INK));
    const probe::Rgba on_red = probe::pixel(probe::picture(pommes_at(60, 60)), 50, 47);
    EXPECT_GT(std::min({ on_red[0], on_red[1], on_red[2] }), 230);
}

TEST(PommesFinale, TheHedgehogDancesThenThePieSteams)
{
    // Both colours are counted over the whole picture, sparkles and confetti included, so neither
    // may turn up there before its time.
    const Color heart = Color::hex("ef4b6c"), lattice = Color::hex("f7d27e");
    EXPECT_EQ(probe::count(probe::picture(finished(1)), heart), 0);
    EXPECT_GT(probe::count(probe::picture(finished(3)), heart), 0);
    // The pie appears at about 4 s, a moment after the subtitle has turned to the tart at about
    // 3.75 s.
    EXPECT_EQ(probe::count(probe::picture(finished(3.9)), lattice), 0); // the sparkle ring
    EXPECT_GT(probe::count(probe::picture(finished(4.1)), lattice), 0);
}

}
