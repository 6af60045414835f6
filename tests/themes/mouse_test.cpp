/*
 * Checks the mouse theme by rendering timer states and reading pixels back, plus the mouse figure
 * on its own. Small builders fix the total and the clock, so that a test varies just the time it
 * is about. Most checks count exact colours in a region or sector, which ties them to the palette
 * written here. Sectors use angle fractions that start at noon and grow counterclockwise, so the
 * cheese left at progress p fills 0 to p and the eaten part runs clockwise from noon to the cut.
 */
#include "art/timer_art.h"
#include "picture_probe.h"
#include "themes/mouse/figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

const Color ACCENT = Color::hex("e8433f");
const std::array<probe::Rgba, 3> PASTE
    = { Color::hex("eaa935").to_rgba8(), Color::hex("f7c443").to_rgba8(), Color::hex("ffd95c").to_rgba8() };

TimerState mouse_at(double remaining, double total = 600)
{
    return probe::paused("mouse", total, remaining, 12); // the fly sits on its perch in the corner
}

TimerState running(double remaining, double t = 12)
{
    return probe::running("mouse", 600, remaining, t);
}

TimerState finished(double finish_t)
{
    // The clock moves along with the finish time, so two finished states differ in both.
    return probe::finished("mouse", 600, finish_t, 100 + finish_t);
}

// Pixels of the cheese's paste in the sector of angle fractions f0 to f1, away from the centre.
int paste_between(const Image& im, double f0, double f1)
{
    int n = 0;
    for (int y = 0; y < 144; ++y)
        for (int x = 0; x < 144; ++x) {
            // The limits on the radius leave out the middle, where all sectors meet, and the outer
            // edge of the wheel.
            double r = probe::radius(x, y), f = probe::angle_fraction(x, y);
            if (r > 4 && r < 47 && f >= f0 && f < f1
                && std::find(PASTE.begin(), PASTE.end(), probe::pixel(im, x, y)) != PASTE.end())
                ++n;
        }
    return n;
}

TEST(MouseTheme, CheeseIsEatenClockwiseFromNoon)
{
    TimerArt art;
    const Image& whole = art.render(mouse_at(600));
    for (int k = 0; k < 8; ++k)
        EXPECT_GT(paste_between(whole, k / 8.0, (k + 1) / 8.0), 200) << "eighth " << k << " of the whole wheel";

    // Counted before the loop, as the start of a chain: each later count must be smaller than the
    // one before it.
    int before = paste_between(whole, 0, 1);
    for (double p : { 0.9, 0.75, 0.5, 0.3, 0.1 }) {
        const Image& im = art.render(running(600 * p));
        // The margin of 0.01 skips pixels on the cut itself, whose centres may fall on either side
        // of it.
        EXPECT_EQ(paste_between(im, p + 0.01, 1), 0) << "nothing left clockwise of the cut at " << p;
        // A floor in proportion to what is left, for example 1200 pixels at one half. It is set
        // well below the area of the sector, as holes, other colours and the mouse take their
        // share.
        EXPECT_GT(paste_between(im, 0, p), 2400 * p) << "the cheese from noon to the cut is there at " << p;
        int now = paste_between(im, 0, 1);
        EXPECT_LT(now, before) << p;
        before = now;
    }
    EXPECT_EQ(paste_between(art.render(running(0)), 0, 1), 0);
    EXPECT_EQ(paste_between(art.render(finished(0.3)), 0, 1), 0);
}

TEST(MouseTheme, ProgressOutsideZeroToOneIsHeldAtItsEnds)
{
    // One TimerArt for each picture, so that neither render works on the object whose image is
    // being compared.
    TimerArt a, b;
    // 900 of 600 s would be a progress of 1.5 and must look like 1; below, -40 s must look like 0.
    EXPECT_EQ(a.render(mouse_at(900)).data(), b.render(mouse_at(600)).data());
    EXPECT_EQ(a.render(running(-40)).data(), b.render(running(0)).data());
}

TEST(MouseTheme, SaysWhatTheMouseIsDoing)
{
    // The pairs close in on each change. The texts switch at 0.66 and 0.33 of 600 s, which are 396
    // and 198 s, and the exact value already has the later text; the last switch lies between
    // 0.125 and 0.115, or 75 and 69 s. After the end, 0.6, 2.4 and 3.4 s each start a new text.
    const probe::SubtitleCase cases[] = {
        { running(599), "La souris grignote le fromage…" },
        { running(600 * 0.665), "La souris grignote le fromage…" },
        { running(396.01), "La souris grignote le fromage…" },
        { running(396), "Miam ! Encore un bout de fromage…" }, // a third of the cheese eaten, to the second
        { running(600 * 0.655), "Miam ! Encore un bout de fromage…" },
        { running(600 * 0.335), "Miam ! Encore un bout de fromage…" },
        { running(198.01), "Miam ! Encore un bout de fromage…" },
        { running(198), "Le fromage devient tout petit…" },
        { running(600 * 0.325), "Le fromage devient tout petit…" },
        { running(600 * 0.125), "Le fromage devient tout petit…" },
        { running(600 * 0.115), "Plus qu'une petite part !" },
        { running(0.5), "Plus qu'une petite part !" },
        { finished(0), "Miam ! Tout le fromage est mangé !" },
        { finished(0.599), "Miam ! Tout le fromage est mangé !" },
        { finished(0.6), "Le ventre est tout rond !" },
        { finished(2.399), "Le ventre est tout rond !" },
        { finished(2.4), "Ouaaah… la souris bâille." },
        { finished(3.399), "Ouaaah… la souris bâille." },
        { finished(3.4), "Bonne nuit, petite souris ! C'est fini." },
        { finished(86400 * 3), "Bonne nuit, petite souris ! C'est fini." },
    };
    probe::expect_subtitles(cases);
}

TEST(MouseTheme, HeartsWhilePattingAndSleepMarksWhileAsleep)
{
    TimerArt art;
    const Color heart = Color::hex("ef4b6c"), mark = Color::hex("5a5370");
    struct Case {
        double ft;
        bool hearts, marks;
    };
    // The times on 0.6, 2.4 and 3.4 check that a phase owns its first instant: hearts are there at
    // 0.6 and gone by 2.4, and the sleep marks are there at 3.4 but not yet at 2.4.
    for (Case c : { Case { 0.3, false, false }, Case { 0.6, true, false }, Case { 2.0, true, false },
             Case { 2.4, false, false }, Case { 3.4, false, true }, Case { 40, false, true } }) {
        const Image& im = art.render(finished(c.ft));
        EXPECT_EQ(probe::count(im, heart) > 0, c.hearts) << c.ft;
        EXPECT_EQ(probe::count(im, mark) > 0, c.marks) << c.ft;
    }
}

TEST(MouseTheme, StillWaitsAfterAVeryLongPause)
{
    const Color fur = Color::hex("aba3bd");
    TimerArt art;
    TimerState st = mouse_at(300);
    st.t = 0.3;
    int normal = probe::count(art.render(st), fur);
    // About 115 days on the clock. Movements driven by it may stand at another point of their
    // cycle, so the fur is allowed to differ by a fifth, but the mouse must still be there.
    st.t = 1e7 + 0.3;
    int later = probe::count(art.render(st), fur);
    EXPECT_GT(normal, 200);
    EXPECT_NEAR(later, normal, normal / 5);
}

// The holes through the cut face lie on the way to where the cut meets the rim, not to that
// point rounded to whole pixels: at 240 of 600 s left the outer one stands a column further left.
// (The mouse covers the inner one.)
TEST(MouseTheme, HolesOfTheCutFaceLieOnTheWayToTheCutItself)
{
    const Image im = probe::picture(running(240));
    const Vec2 cut = TimerArt::_polar(0.4, 50 - 0.6);
    // The hole stands at 0.62 of the way from the centre (72, 72) to the cut. Here cut.x is about
    // 42.96, which gives 53.997 and is cut down to 53; with cut.x rounded to 43 it would be 54.02
    // and land on 54.
    const int x = int(72 + 0.62 * (cut.x - 72)), y = int(72 + 0.62 * (cut.y - 72));
    EXPECT_EQ(x, 53);
    EXPECT_TRUE(probe::is(im, x, y + 3, Color::hex("b8701c")));
    EXPECT_TRUE(probe::is(im, x + 1, y + 4, Color::hex("f2b640")));
}

TEST(MouseTheme, AccentRecoloursOnlyThePlateBandAndTheNightcap)
{
    auto band = [](int x, int y) {
        // The plate's centre is three rows below the cheese's, at (72, 75), and the distance is
        // taken from the middle of the pixel.
        double r = std::hypot(x + 0.5 - 72, y + 0.5 - 75);
        return r >= 54.5 && r < 57.5;
    };
    TimerArt red, green;
    TimerState st = mouse_at(600);
    TimerState other = st;
    other.accent = Color::hex("4caf50");
    probe::expect_differences_only(red.render(st), green.render(other), band);

    // Eight seconds after the end the mouse is asleep, so the nightcap's box is allowed to differ
    // too; in the waiting picture above, only the band may.
    st = finished(8);
    other = st;
    other.accent = Color::hex("4caf50");
    auto cap = [](int x, int y) { return x >= 53 && x <= 101 && y >= 50 && y <= 73; };
    probe::expect_differences_only(
        red.render(st), green.render(other), [&](int x, int y) { return band(x, y) || cap(x, y); });
}

TEST(MouseTheme, TickMarksFollowTheMinuteRule)
{
    const probe::Rgba minor = Color::hex("8d95a8").to_rgba8(), major = Color::hex("6c7488").to_rgba8();
    struct Case {
        double total;
        int marks;
        bool all_major;
    };
    for (Case c : { Case { 300, 5, false }, Case { 150, 3, false }, Case { 90, 9, false }, Case { 3600, 12, true } }) {
        TimerArt art;
        const Image& im = art.render(mouse_at(c.total, c.total));
        // One counter per mark and colour, so a mark painted in both colours or in the wrong one
        // can be told from a missing one.
        std::vector<int> minors(c.marks), majors(c.marks);
        double step = c.total <= 120 ? 10 : c.total <= 1800 ? 60 : 300;
        for (int y = 0; y < 144; ++y)
            for (int x = 0; x < 144; ++x) {
                probe::Rgba px = probe::pixel(im, x, y);
                if (px != minor && px != major)
                    continue;
                double f = probe::angle_fraction(x, y);
                // A mark at noon spreads to both sides, and its right half has fractions just
                // under 1. Without the shift, 0.995 of 300 s would round to mark 5, which does not
                // exist.
                if (f > 0.98)
                    f -= 1; // just right of noon
                // The nearest mark: with 300 s and a step of 60, a fraction of 0.41 gives 2.05 and
                // so mark 2.
                int i = int(std::lround(f * c.total / step));
                ASSERT_TRUE(i >= 0 && i < c.marks) << "a mark at " << x << "," << y;
                // Rounding finds a mark for any pixel, so this is what catches a stray one lying
                // between two marks.
                ASSERT_NEAR(f, i * step / c.total, 0.02) << x << "," << y;
                (px == major ? majors : minors)[i]++;
            }
        for (int i = 0; i < c.marks; ++i) {
            bool is_major = c.all_major || i == 0;
            EXPECT_GT(is_major ? majors[i] : minors[i], 0) << "total " << c.total << ", mark " << i;
            EXPECT_EQ(is_major ? minors[i] : majors[i], 0) << "total " << c.total << ", mark " << i;
        }
    }

    TimerArt art;
    TimerState off = mouse_at(600);
    off.show_ticks = false;
    const Image& im = art.render(off);
    EXPECT_EQ(probe::count(im, Color::hex("8d95a8")) + probe::count(im, Color::hex("6c7488")), 0);
}

TEST(MouseFigure, PaintsEachLookOnceAndMirrorsItForTheLeft)
{
    mouse::Figure figure;
    mouse::Look look;
    look.mouth = mouse::Mouth::Nibble;
    look.puff = true;
    auto right = figure.get(look);
    // Comparing the handles, not the pixels, shows that the same look is served from what was
    // already painted.
    EXPECT_EQ(figure.get(look), right);
    EXPECT_EQ(right->width(), 46);
    EXPECT_EQ(right->height(), 44);

    look.flip = true;
    auto left = figure.get(look);
    EXPECT_NE(left, right);
    EXPECT_EQ(figure.get(look), left);
    // Flipped on a copy, so the figure shared through the handle stays as it is.
    Image mirrored = *right;
    mirrored.flip_x();
    EXPECT_EQ(*left, mirrored);
}

TEST(MouseFigure, SleepsUnderABlanketThatRisesWithItsBreath)
{
    Image out = mouse::Figure::sleeping(ACCENT, 0.0), in = mouse::Figure::sleeping(ACCENT, 0.7);
    EXPECT_EQ(out.width(), 75);
    EXPECT_EQ(out.height(), 54);
    // The hem is the topmost row of the blanket: one row higher when breathing in.
    const probe::Rgba hem = Color::hex("fffaf0").to_rgba8();
    auto hem_row = [&](const Image& im) {
        for (int y = 0; y < im.height(); ++y)
            if (probe::pixel(im, 20, y) == hem)
                return y;
        // No hem in this column gives -1, which fails the checks below.
        return -1;
    };
    EXPECT_EQ(hem_row(out), 28);
    EXPECT_EQ(hem_row(in), 27);
}

}
