/*
 * Renders the classic dial at chosen moments and compares single pixels with exact 8-bit colours.
 * Small builders make paused, running and finished states in one accent with the clock at 0, and a
 * sampler lists the disc pixels that can be judged. The picture tests pass such a state to
 * TimerArt and read the result back through the probe helpers. The scale table calls
 * classic::dial_scale directly and draws nothing, and the subtitle test hands its states to a
 * shared probe check.
 */
#include "art/timer_art.h"
#include "picture_probe.h"
#include "themes/classic/scale.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const Color ACCENT = Color::hex("e85d75");
// Face and ink are held as 8-bit RGBA because they are compared directly with what probe::pixel
// returns; the accent stays a Color so that shades can be derived from it.
const auto FACE = Color::hex("fffdf9").to_rgba8();
const auto INK = Color::hex("2a2233").to_rgba8();

// The state in the dial's test accent; the tests keep the clock at 0, where the glint is off the face.
TimerState in_accent(TimerState st)
{
    st.accent = ACCENT;
    return st;
}

TimerState dial(double total, double remaining)
{
    return in_accent(probe::paused("classic", total, remaining, 0));
}

TimerState finished_at(double finish_t)
{
    return in_accent(probe::finished("classic", 60, finish_t, 0));
}

// The tones the accent disc is shaded with; an edge line of the wedge is none of them.
bool is_disc_tone(const probe::Rgba& px)
{
    // The match is exact after conversion to 8 bits, so a shade newly used on the disc has to be
    // added here, or the whole-disc checks fail on it.
    for (const Color& c : { ACCENT, ACCENT.darkened(0.38f), ACCENT.darkened(0.16f), ACCENT.darkened(0.1f),
             ACCENT.lightened(0.16f), ACCENT.lightened(0.32f) })
        if (c.to_rgba8() == px)
            return true;
    return false;
}

struct DiscPixel {
    int x, y;
    double frac; // angle fraction, counter-clockwise from noon
};

// Every pixel of the disc of radius 50 that the knob does not cover.
std::vector<DiscPixel> disc_pixels()
{
    std::vector<DiscPixel> out;
    for (int y = 0; y < 144; ++y)
        for (int x = 0; x < 144; ++x) {
            const bool under_knob = x >= 62 && x < 85 && y >= 62 && y < 85;
            // The radius is exclusive, so a pixel at exactly 50 is left out, as is the whole 23 by
            // 23 square of columns and rows 62 to 84.
            if (probe::radius(x, y) >= 50 || under_knob)
                continue;
            out.push_back({ x, y, probe::angle_fraction(x, y) });
        }
    return out;
}

struct ScaleCase {
    double sc;
    // Steps are in seconds; ticks counts the whole steps that fit, so 5940 s at 300 s a tick is
    // 19.8 and gives 19.
    int label_step, tick_step, ticks;
};

class DialScaleTable : public testing::TestWithParam<ScaleCase> { };

// The 3600 s row sits on both limits: 3600 / 300 = 12 numbers and 3600 / 60 = 60 ticks.
TEST_P(DialScaleTable, NumbersAtMostTwelveAndTicksAtMostSixty)
{
    const ScaleCase c = GetParam();
    const classic::DialScale s = classic::dial_scale(c.sc);
    EXPECT_EQ(s.label_step, c.label_step);
    EXPECT_EQ(s.tick_step, c.tick_step);
    EXPECT_EQ(s.ticks, c.ticks);
}

INSTANTIATE_TEST_SUITE_P(CommonDurations, DialScaleTable,
    testing::Values(ScaleCase { 30, 5, 1, 30 }, ScaleCase { 90, 10, 5, 18 }, ScaleCase { 180, 15, 5, 36 },
        ScaleCase { 600, 60, 10, 60 }, ScaleCase { 900, 120, 15, 60 }, ScaleCase { 1200, 120, 30, 40 },
        ScaleCase { 1800, 300, 30, 60 }, ScaleCase { 3600, 300, 60, 60 }, ScaleCase { 5400, 600, 300, 18 },
        ScaleCase { 5940, 600, 300, 19 },
        // beyond every step: ticks fall back to the label step
        ScaleCase { 30000, 1800, 1800, 16 }),
    [](const auto& info) { return std::to_string(int(info.param.sc)) + "s"; });

TEST(ClassicDial, FullRunShowsTheWholeDiscWithoutEdgeLines)
{
    TimerArt art;
    const Image& im = art.render(dial(60, 60));
    // ASSERT ends the test at the first wrong pixel, which keeps a badly drawn disc from reporting
    // thousands of them.
    for (const DiscPixel& p : disc_pixels())
        ASSERT_TRUE(is_disc_tone(probe::pixel(im, p.x, p.y))) << p.x << "," << p.y;
}

TEST(ClassicDial, FortyFiveSecondsOfSixtyCoverNoonCounterClockwiseToThree)
{
    TimerArt art;
    const Image& im = art.render(dial(60, 45));
    for (const DiscPixel& p : disc_pixels()) {
        // The cut lies at 45 / 60 = 0.75, counter-clockwise from noon. The gaps round 0, 0.73 to
        // 0.77 and 0.98 leave out the darkened edge lines, which are neither disc tone nor face.
        if (p.frac > 0.02 && p.frac < 0.73) {
            ASSERT_TRUE(is_disc_tone(probe::pixel(im, p.x, p.y))) << p.x << "," << p.y;
        }
        if (p.frac > 0.77 && p.frac < 0.98) {
            ASSERT_EQ(probe::pixel(im, p.x, p.y), FACE) << p.x << "," << p.y;
        }
    }
    // Both straight sides of the wedge carry a darkened edge.
    EXPECT_FALSE(is_disc_tone(probe::pixel(im, 71, 40)));
    EXPECT_FALSE(is_disc_tone(probe::pixel(im, 110, 72)));
}

TEST(ClassicDial, SixtyMinuteDialReadsTheTimeAgainstTheHour)
{
    TimerState five_minutes = dial(300, 300);
    // Against an hour, 300 s fill 300 / 3600 = 1/12 of a turn; without this the disc would be
    // full.
    five_minutes.scale_sec = 3600;
    TimerArt art;
    const Image five = art.render(five_minutes);

    // 1/24 is the middle of the 1/12 wedge, and a quarter turn is well past its end; radius 30
    // keeps both points off the knob.
    const Vec2 inside = TimerArt::_polar(1.0 / 24, 30), beyond = TimerArt::_polar(0.25, 30);
    EXPECT_TRUE(is_disc_tone(probe::pixel(five, int(inside.x), int(inside.y))));
    EXPECT_EQ(probe::pixel(five, int(beyond.x), int(beyond.y)), FACE);
    // The same picture as an hour-long run with five minutes left: scale 0 to 55 minutes.
    TimerArt other;
    // A fresh TimerArt draws the second picture, so nothing left over from the first render can
    // make the two agree.
    EXPECT_EQ(other.render(dial(3600, 300)), five);
}

TEST(ClassicDial, WithoutTickMarksOnlyTheMinorTicksGo)
{
    TimerArt art;
    TimerState st = dial(600, 600);
    // This picture is kept as an Image of its own because the same TimerArt renders again before
    // the two are compared.
    const Image with = art.render(st);
    st.show_ticks = false;
    const Image& without = art.render(st);

    int gone = 0;
    for (int y = 0; y < 144; ++y)
        for (int x = 0; x < 144; ++x)
            if (probe::pixel(with, x, y) != probe::pixel(without, x, y)) {
                // A differing pixel has to go from the minor tick colour to bare face, so a shift
                // in anything else fails. The count checked after the loop stops the test from
                // passing when the option changes nothing.
                ++gone;
                EXPECT_EQ(probe::pixel(with, x, y), Color::hex("9c95a6").to_rgba8());
                EXPECT_EQ(probe::pixel(without, x, y), FACE);
            }
    EXPECT_GT(gone, 0);
    // The major tick at noon is two pixels wide and stays.
    EXPECT_EQ(probe::pixel(without, 71, 18), INK);
    EXPECT_EQ(probe::pixel(without, 72, 18), INK);
}

struct FlashCase {
    double finish_t;
    int opened; // flash pixels in every 4x4 block of plain face: twice the mask level
};

class FinishFlash : public testing::TestWithParam<FlashCase> { };

TEST_P(FinishFlash, OpensTheFaceThroughItsDitherMask)
{
    TimerArt art;
    const Image& im = art.render(finished_at(GetParam().finish_t));
    int opened = 0;
    // Sixteen pixels make up one 4x4 block, and whatever is not face counts as opened: 14 of them
    // at 0.5 s mean mask level 7.
    for (int y = 40; y < 44; ++y)
        for (int x = 40; x < 44; ++x)
            opened += probe::pixel(im, x, y) != FACE;
    EXPECT_EQ(opened, GetParam().opened);
}

INSTANTIATE_TEST_SUITE_P(Pulses, FinishFlash,
    testing::Values(
        FlashCase { 0.5, 14 }, FlashCase { 1.0, 0 }, FlashCase { 1.5, 12 }, FlashCase { 3.0, 0 }, FlashCase { 5.3, 8 }),
    [](const auto& info) {
        // The test name may hold no dot, so 5.3 becomes "5_3s"; rounding guards against a product
        // just under 53 being cut to 52.
        const int tenths = int(std::lround(info.param.finish_t * 10));
        return std::to_string(tenths / 10) + "_" + std::to_string(tenths % 10) + "s";
    });

struct NeedleCase {
    // Used as the test's name suffix, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    TimerState st;
    int tip_x, tip_y;
};

class Needle : public testing::TestWithParam<NeedleCase> { };

TEST_P(Needle, TipSitsWhereTheDialPoints)
{
    TimerArt art;
    const Image& im = art.render(GetParam().st);
    // A darkening of 0.25 is not among the disc tones listed above, so bare disc at this spot does
    // not pass for the needle.
    EXPECT_EQ(probe::pixel(im, GetParam().tip_x, GetParam().tip_y), ACCENT.darkened(0.25f).to_rgba8());
}

TimerState running(double total, double remaining)
{
    return in_accent(probe::running("classic", total, remaining, 0));
}

TimerState paused(double total, double remaining)
{
    return dial(total, remaining);
}

// With the centre near (72, 72), a tip at (72, 65) points to noon and one at (78, 72) to three
// o'clock, the cut for 45 of 60 s. The two cases at 59.93 s differ only in running or paused, so
// the tip's move from column 72 to 70 comes from the swing alone.
INSTANTIATE_TEST_SUITE_P(States, Needle,
    testing::Values(NeedleCase { "UpWhenFinished", finished_at(2), 72, 65 },
        NeedleCase { "AtTheCutWhenPaused", paused(60, 45), 78, 72 },
        NeedleCase { "StillLaterInARun", running(60, 45), 78, 72 },
        // 0.07 s after the start the swing adds about 0.029 of a turn
        NeedleCase { "SwingsJustAfterTheStart", running(60, 59.93), 70, 65 },
        NeedleCase { "NoSwingAfterAPause", paused(60, 59.93), 72, 65 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClassicDial, SubtitleFollowsTheRun)
{
    // The pair at 60.5 and 60 s pins the change of text to exactly one minute left, with 60 itself
    // already in the last stage.
    const probe::SubtitleCase cases[] = {
        { running(600, 300), "Le disque rétrécit doucement…" },
        { running(600, 60.5), "Le disque rétrécit doucement…" },
        { running(600, 60), "Plus qu'une petite minute !" },
        { finished_at(1), "C'est fini ! Bravo !" },
        { paused(600, 300), "" },
    };
    probe::expect_subtitles(cases);
}

}
