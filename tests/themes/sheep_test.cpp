/*
 * Checks the sheep theme by drawing it and reading pixels back, and by asking for its subtitles
 * and figures directly. The helpers build timer states for a ten-minute run unless told otherwise.
 * The scene tests pass them to TimerArt, while the figure tests call sheep::Figure without a
 * scene. Colours are matched exactly, so a change to a palette tone in the theme has to be
 * repeated here. Pictures that must be compared across renders are copied or come from separate
 * TimerArt objects.
 */
#include "art/timer_art.h"
#include "picture_probe.h"
#include "themes/sheep/figure.h"
#include "themes/sheep/scene.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

const Color ACCENT = Color::hex("e8433f");
const Color GREEN_ACCENT = Color::hex("4caf50");
// Matching is exact on all four channels, so a pixel blended between two tones counts as neither
// grass nor earth.
const std::array<probe::Rgba, 3> GRASS
    = { Color::hex("4c9a35").to_rgba8(), Color::hex("5fae3f").to_rgba8(), Color::hex("74c24a").to_rgba8() };
const std::array<probe::Rgba, 3> EARTH
    = { Color::hex("cdbf80").to_rgba8(), Color::hex("d9cd92").to_rgba8(), Color::hex("e3d9a6").to_rgba8() };

// Takes the time left first and the total second, the reverse of the probe call it wraps.
TimerState sheep_at(double remaining, double total = 600)
{
    return probe::paused("sheep", total, remaining, 0.5);
}

TimerState running(double remaining, double t = 2.0)
{
    return probe::running("sheep", 600, remaining, t);
}

// finish_t selects the stage of the finale, while t is the separate animation clock that moves
// things such as the clouds.
TimerState finished(double finish_t, double t = 50)
{
    return probe::finished("sheep", 600, finish_t, t);
}

template <size_t N> bool one_of(const std::array<probe::Rgba, N>& tones, const probe::Rgba& px)
{
    return std::find(tones.begin(), tones.end(), px) != tones.end();
}

// Paused, the sheep carries no grass: every grass tone is meadow and every earth tone bare ground.
TEST(SheepTheme, MeadowIsGrazedClockwiseFromNoon)
{
    TimerArt art;
    for (double p : { 1.0, 0.9, 0.75, 0.5, 0.3, 0.1, 0.0 }) {
        TimerState st = sheep_at(600 * p);
        st.t = 1.0;
        const Image& im = art.render(st);
        int grass_left = 0;
        for (int y = 0; y < 144; ++y)
            for (int x = 0; x < 144; ++x) {
                double r = probe::radius(x, y), f = probe::angle_fraction(x, y);
                if (r < 3 || r > 50)
                    continue;
                probe::Rgba px = probe::pixel(im, x, y);
                // Grass fills the fractions from 0 to p. A margin of 0.5 / r of a turn is the same
                // arc at any radius, 0.5 * TAU or about 3.1 pixels, so the ragged edge of the cut
                // is not judged.
                if (f > p + 0.5 / r) {
                    ASSERT_FALSE(one_of(GRASS, px)) << "grass on the grazed side at p " << p << ": " << x << "," << y;
                }
                // Both products are arc lengths in pixels: more than 4 from the cut and more than
                // 1.5 from noon. At p 0.5, r 20 and f 0.45 the first is 0.05 * TAU * 20, about
                // 6.3, so that pixel is judged. At p 0 none qualifies.
                if ((p - f) * TAU * r > 4 && f * TAU * r > 1.5) {
                    ASSERT_FALSE(one_of(EARTH, px)) << "earth on the meadow at p " << p << ": " << x << "," << y;
                    grass_left += one_of(GRASS, px);
                }
            }
        // Without this floor a picture with no grass or earth tones would pass the two checks
        // above. At p 0.5 it asks for 1500 grass pixels.
        EXPECT_GE(grass_left, int(3000 * p)) << p;
    }
}

TEST(SheepTheme, ProgressOutsideZeroToOneIsHeldAtItsEnds)
{
    TimerArt a, b;
    // 2000 s of 600 would be a progress of 3.33 and is drawn as 1; below, -3 s is drawn as 0.
    EXPECT_EQ(a.render(sheep_at(2000)).data(), b.render(sheep_at(600)).data());
    EXPECT_EQ(a.render(running(-3)).data(), b.render(running(0)).data());
}

TEST(SheepTheme, FeetAreHeldInTheirBoxBesideTheCut)
{
    auto ready = sheep::MEADOW.eater(1.0);
    EXPECT_TRUE(ready.face_right);
    EXPECT_NEAR(ready.anchor.x, 47, 1e-9);
    EXPECT_NEAR(ready.anchor.y, 50, 1e-9);
    for (int i = 0; i <= 1000; ++i) {
        double p = i / 1000.0;
        auto e = sheep::MEADOW.eater(p);
        // While the feet are held at the side of their box, x is the limit itself, hence an exact
        // comparison where the free position above allows a tolerance.
        if (p >= 0.14 && p < 0.25) {
            EXPECT_EQ(e.anchor.x, 28) << p;
        }
        if (p >= 0.64 && p < 0.75) {
            EXPECT_EQ(e.anchor.x, 116) << p;
        }
        EXPECT_GT(e.anchor.y, 40) << p;
        EXPECT_LT(e.anchor.y, 118) << p;
    }
}

TEST(SheepTheme, SaysWhatTheSheepIsDoing)
{
    // The pairs sit on either side of each change. A limit belongs to the later line: 396 s, or
    // 0.66 of the run, already gives the second text, and 198 s, or 0.33, the third. The last
    // change falls between 75 s and 69 s.
    const probe::SubtitleCase cases[] = {
        { running(599), "Le mouton broute la prairie…" },
        { running(600 * 0.665), "Le mouton broute la prairie…" },
        { running(396.01), "Le mouton broute la prairie…" },
        { running(396), "Miam, de l'herbe bien verte !" }, // a third of the meadow grazed, to the second
        { running(600 * 0.655), "Miam, de l'herbe bien verte !" },
        { running(600 * 0.335), "Miam, de l'herbe bien verte !" },
        { running(198.01), "Miam, de l'herbe bien verte !" },
        { running(198), "La prairie est presque toute broutée…" },
        { running(600 * 0.325), "La prairie est presque toute broutée…" },
        { running(600 * 0.125), "La prairie est presque toute broutée…" },
        { running(600 * 0.115), "Encore un petit coin d'herbe !" },
        { finished(0), "Toute l'herbe est broutée ! Bravo !" },
        { finished(1.199), "Toute l'herbe est broutée ! Bravo !" },
        { finished(1.2), "Un petit agneau arrive…" },
        { finished(3.199), "Un petit agneau arrive…" },
        { finished(3.2), "Le soir tombe, les étoiles s'allument." },
        { finished(5.999), "Le soir tombe, les étoiles s'allument." },
        { finished(6.0), "Bonne nuit, les moutons ! C'est fini." },
        { finished(86400 * 3), "Bonne nuit, les moutons ! C'est fini." },
    };
    probe::expect_subtitles(cases);
}

TEST(SheepTheme, BleatsInABubbleOnlyWhileWaiting)
{
    const Color word = Color::hex("4a3a5a");
    TimerArt art;
    struct Case {
        TimerState st;
        bool bubble;
    };
    // One timer is untouched and the other stopped at 372 of 600 s, so the bubble must not depend
    // on a whole meadow.
    TimerState ready = sheep_at(600), thumb = sheep_at(372);
    ready.t = thumb.t = 4.5;
    TimerState quiet = ready;
    quiet.t = 3.5;
    for (const Case& c :
        { Case { ready, true }, Case { thumb, true }, Case { quiet, false }, Case { running(300, 4.5), false } })
        EXPECT_EQ(probe::count(art.render(c.st), word) > 0, c.bubble)
            << "remaining " << c.st.remaining << ", t " << c.st.t;
}

// The bow carries the accent, so a new accent must not find the old figures in the cache.
TEST(SheepTheme, NewAccentRecoloursTheBowAtTheNextRender)
{
    for (TimerState st : { sheep_at(600), finished(1.5), finished(4.0) }) {
        TimerArt kept;
        // Copied because render hands back a reference, and the same object draws again below.
        std::vector<uint8_t> red = kept.render(st).data();
        st.accent = GREEN_ACCENT;
        std::vector<uint8_t> green = kept.render(st).data();
        // An object that never saw the red accent gives the reference picture. Equality with it
        // rules out stale figures, and the difference from red rules out an accent that is
        // ignored.
        TimerArt fresh;
        EXPECT_EQ(green, fresh.render(st).data()) << st.finish_t;
        EXPECT_NE(green, red);
    }
    TimerArt art;
    TimerState st = sheep_at(600);
    EXPECT_GT(probe::count(art.render(st), ACCENT), 0);
    st.accent = GREEN_ACCENT;
    EXPECT_EQ(probe::count(art.render(st), ACCENT), 0);
}

// At night nothing moves near the tree and the house but the clouds, which must pass behind them.
TEST(SheepTheme, CloudsPassBehindTheTreeAndTheHouse)
{
    struct Case {
        double t; // the first cloud is over it
        Rect box; // the tree's crown, or the house
    };
    for (Case c : { Case { 23.6, { 6, 8, 14, 13 } }, Case { 126.4, { 117, 16, 18, 13 } } }) {
        TimerArt art;
        std::vector<uint8_t> passing = art.render(finished(8, c.t)).data();
        // Same finish_t, so only the clock differs between the two pictures.
        const Image& clear = art.render(finished(8, 60)); // both clouds far away
        Image over(144, 144, passing);
        for (int y = c.box.y; y < c.box.y + c.box.h; ++y)
            for (int x = c.box.x; x < c.box.x + c.box.w; ++x)
                ASSERT_EQ(probe::pixel(over, x, y), probe::pixel(clear, x, y)) << x << "," << y;
    }
}

TEST(SheepTheme, StakesOnlyWithTickMarks)
{
    const Color stake = Color::hex("6b5638");
    TimerArt art;
    TimerState st = sheep_at(600, 300);
    st.t = 3.5;
    EXPECT_GT(probe::count(art.render(st), stake), 0);
    // Rendered again by the same object, so switching the option must take effect on a scene that
    // has already been drawn.
    st.show_ticks = false;
    EXPECT_EQ(probe::count(art.render(st), stake), 0);
}

TEST(SheepFigure, PaintsEachLookOncePerBuild)
{
    sheep::Figure figure;
    figure.reset(ACCENT);
    sheep::Look look;
    look.pose = sheep::Pose::Graze;
    look.mouth = sheep::Mouth::Bite;
    auto first = figure.get(look);
    // Compares the pointers returned, not the pixels: asking again for the same look must not
    // paint it again.
    EXPECT_EQ(figure.get(look), first);
    EXPECT_EQ(first->width(), 56);
    EXPECT_EQ(first->height(), 48);

    look.flip = true;
    EXPECT_NE(figure.get(look), first);
    look.flip = false;
    // After a reset the same look must come back as another image with other pixels, which the
    // last two checks test separately.
    figure.reset(GREEN_ACCENT);
    auto after = figure.get(look);
    EXPECT_NE(after, first);
    EXPECT_NE(*after, *first);
}

TEST(SheepFigure, EyesThatLookAroundDifferOnlyInThePupil)
{
    sheep::Look look;
    Image open = sheep::Figure::paint(look, ACCENT);
    for (sheep::Eye eye : { sheep::Eye::Left, sheep::Eye::Up }) {
        look.eye = eye;
        Image other = sheep::Figure::paint(look, ACCENT);
        // Counts the changed pixels, since two identical pictures would never reach the position
        // checks inside the loop.
        int differ = 0;
        for (int y = 0; y < open.height(); ++y)
            for (int x = 0; x < open.width(); ++x)
                if (probe::pixel(open, x, y) != probe::pixel(other, x, y)) {
                    ++differ;
                    EXPECT_NEAR(x, 42, 2) << y;
                    EXPECT_NEAR(y, 18, 2) << x;
                }
        EXPECT_GT(differ, 0);
    }
}

TEST(SheepFigure, LambIsSmallerWithLongerLegsAndAnInkyEye)
{
    sheep::Look look;
    look.lamb = true;
    Image lamb = sheep::Figure::paint(look, ACCENT);
    EXPECT_EQ(lamb.width(), 38);
    EXPECT_EQ(lamb.height(), 33);
    // The feet point is at 28.72, so the lowest hoof pixel must be in row 29 or below.
    EXPECT_EQ(sheep::Figure::feet(true).y, 42 * 0.66 + 1);
    // The hooves reach below the feet point.
    const probe::Rgba hoof = Color::hex("2c2632").to_rgba8();
    // Rows are scanned downwards, so the last match is the lowest. It stays 0 if no hoof colour is
    // found, and the check then fails.
    int lowest = 0;
    for (int y = 0; y < lamb.height(); ++y)
        for (int x = 0; x < lamb.width(); ++x)
            if (probe::pixel(lamb, x, y) == hoof)
                lowest = y;
    EXPECT_GE(lowest, sheep::Figure::feet(true).y);
    EXPECT_GT(probe::count(lamb, ACCENT), 0); // the bow
    // The catch light of the pupil's top-left pixel is the sheep's alone.
    const probe::Rgba ink = Color::hex("2a2233").to_rgba8(), white = Color::white().to_rgba8();
    // The sheep's pixel (42, 18), put through the same scale of 0.66 and offset of 1, gives 28.72
    // and 12.88, which lies in this pixel.
    EXPECT_EQ(probe::pixel(lamb, 28, 12), ink);
    look.lamb = false;
    EXPECT_EQ(probe::pixel(sheep::Figure::paint(look, ACCENT), 42, 18), white);
}

}
