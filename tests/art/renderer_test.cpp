/*
 * Tests TimerArt in two ways: whole renders of a state, with two probe themes swapped into the
 * catalogue, and direct calls of its geometry and of _compose on flat buffers. A render reuses one
 * canvas and refills art.info, so a test reads both before the next render or copies what it must
 * keep. The probe counts its builds and draws, which shows when layers are reused.
 */
#include "test_themes.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

ProbeTheme& probe_of(TimerArt& art)
{
    // The cast is unchecked: it holds because the Renderer fixture's modules make ProbeTheme
    // objects, so call this only from that fixture's tests.
    return static_cast<ProbeTheme&>(*art.theme_object("probe"));
}

class Renderer : public ::testing::Test {
protected:
    // Swapped in before the test body runs and undone after it, so each TimerArt made in a body
    // lives wholly within the probe catalogue. "calm" differs from "probe" in having no confetti.
    ScopedThemeFolder folder { ThemeFolder {
        probe_module("probe.theme", "probe"), probe_module("calm.theme", "calm", 100, false) } };
};

bool all_pixels_are(const Image& im, const Color& c)
{
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (im.get_pixel(x, y) != c)
                return false;
    return true;
}

}

TEST_F(Renderer, BuildsOnlyWhenTheLayerKeyChanges)
{
    TimerArt art;
    TimerState st = plain_state();
    art.render(st);
    // Remaining time, clock and running state are not part of the layer key, so the second render
    // draws again on the layers of the first.
    st.remaining = 100;
    st.t = 4;
    st.running = true;
    art.render(st);
    ProbeTheme& probe = probe_of(art);
    EXPECT_EQ(probe.builds, 1);
    EXPECT_EQ(probe.draws, 2);
    // The theme's art pointer is set while the renderer calls it and null again afterwards.
    EXPECT_TRUE(probe.saw_art_in_build);
    EXPECT_EQ(probe.art, nullptr);

    st.show_ticks = !st.show_ticks;
    art.render(st);
    EXPECT_EQ(probe.builds, 2);

    // A new renderer builds at its first render, also for a key another renderer has.
    TimerArt other;
    other.render(st);
    EXPECT_EQ(probe_of(other).builds, 1);
    EXPECT_NE(&probe_of(other), &probe_of(art));
}

TEST_F(Renderer, ReturnsTheSameCanvasImageAndFillsInfoAnew)
{
    TimerArt art;
    const Image& first = art.render(plain_state());
    EXPECT_EQ(art.info.subtitle, "sonde");
    // A theme that is not in the catalogue writes no subtitle, so "sonde" would still stand here
    // if info were not reset for each render.
    const Image& second = art.render(plain_state("nothing-here"));
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(art.info.subtitle, "");
}

TEST_F(Renderer, UnknownThemeIsPlainAndGetsTheOverlayWhenFinished)
{
    TimerArt art;
    TimerState st = plain_state("nothing-here");
    EXPECT_TRUE(all_pixels_are(art.render(st), Color::hex("f6ecd9")));
    st.finished = true;
    st.finish_t = 2;
    st.t = 1.3;
    EXPECT_FALSE(all_pixels_are(art.render(st), Color::hex("f6ecd9")));
}

TEST_F(Renderer, CalmThemesFinishWithoutOverlay)
{
    TimerArt art;
    TimerState st = plain_state("calm");
    st.finished = true;
    st.finish_t = 2;
    // Both themes paint the same flat 123456, so a pixel of another colour can come only from the
    // overlay.
    EXPECT_TRUE(all_pixels_are(art.render(st), Color::hex("123456")));
    st.theme = "probe";
    EXPECT_FALSE(all_pixels_are(art.render(st), Color::hex("123456")));
}

TEST(RendererGeometry, PolarProgressAndTables)
{
    // Fraction 0 is 12 o'clock and the angle grows anticlockwise around (72, 72): a quarter at
    // radius 10 lands on 9 o'clock, (62, 72).
    EXPECT_EQ(TimerArt::_polar(0, 10), (Vec2 { 72, 62 }));
    Vec2 nine = TimerArt::_polar(0.25, 10);
    EXPECT_NEAR(nine.x, 62, 1e-9);
    EXPECT_NEAR(nine.y, 72, 1e-9);
    Vec2 six = TimerArt::_polar(0.5, 10);
    EXPECT_NEAR(six.x, 72, 1e-9);
    EXPECT_NEAR(six.y, 82, 1e-9);

    TimerState st = plain_state();
    // 900 of 600 seconds would be 1.5 and is held to 1; a total of 0 gives 0 instead of a
    // division.
    st.remaining = 900;
    EXPECT_EQ(TimerArt::_progress(st), 1);
    st.total = 0;
    st.remaining = 0;
    EXPECT_EQ(TimerArt::_progress(st), 0);
}

// The run gone, as a fraction and in seconds; a run of no seconds (a routine step stored with
// none) is at its end, as its progress says, with everything that lasts seconds in it long over.
TEST(RendererGeometry, ElapsedCountsTheRunGoneAndARunOfNoSecondsAsOver)
{
    struct Case {
        double total, remaining, elapsed, seconds;
    };
    const Case cases[] = {
        { 600, 600, 0, 0 },
        { 600, 400, 1 / 3.0, 200 },
        { 600, 0, 1, 600 },
        { 0, 0, 1, std::numeric_limits<double>::infinity() },
    };
    for (const Case& c : cases) {
        TimerState st = plain_state();
        st.total = c.total;
        st.remaining = c.remaining;
        EXPECT_DOUBLE_EQ(TimerArt::_elapsed(st), c.elapsed) << c.remaining << " of " << c.total;
        EXPECT_DOUBLE_EQ(TimerArt::_elapsed(st), 1 - TimerArt::_progress(st)) << c.remaining << " of " << c.total;
        EXPECT_EQ(TimerArt::_elapsed_sec(st), c.seconds) << c.remaining << " of " << c.total;
    }
}

class Compose : public ::testing::Test {
protected:
    static std::vector<uint8_t> flat(uint8_t r, uint8_t g, uint8_t b)
    {
        // RGBA, four bytes to a pixel and opaque, in the size _compose works with.
        std::vector<uint8_t> data(TimerArt::RAW_SIZE);
        for (size_t i = 0; i < data.size(); i += 4)
            data[i] = r, data[i + 1] = g, data[i + 2] = b, data[i + 3] = 255;
        return data;
    }

    Color at(int x, int y) const { return art.pix.img->get_pixel(x, y); }

    TimerArt art;
    std::vector<uint8_t> full = flat(200, 100, 50);
    std::vector<uint8_t> base = flat(10, 20, 30);
    Color full_c = Color::from_rgba8(200, 100, 50);
    Color base_c = Color::from_rgba8(10, 20, 30);
};

TEST_F(Compose, NothingLeftShowsBase)
{
    art._compose(full, base, 0, 50, 3, 0.7);
    EXPECT_EQ(art.pix.img->data(), base);
}

TEST_F(Compose, WholeDiscHasNoEdgeNorBite)
{
    // The bite of 3 and the magenta edge are passed on purpose: a full disc has no cut where they
    // could show.
    art._compose(full, base, 1, 50, 3, 0.7, Color::hex("ff00ff"));
    for (int y = 0; y < 144; ++y)
        for (int x = 0; x < 144; ++x) {
            // Distances run from the pixel's centre, hence the half: pixel 72 lies 0.5 from the
            // middle, and a distance of exactly 50 is already outside.
            double dx = x + 0.5 - 72, dy = y + 0.5 - 72;
            EXPECT_EQ(at(x, y), std::sqrt(dx * dx + dy * dy) < 50 ? full_c : base_c) << x << "," << y;
        }
}

TEST_F(Compose, HalfDiscFillsTheLeftWithDarkEdgesAlongTheVerticalRadius)
{
    art._compose(full, base, 0.5, 0, 0, 0.7);
    EXPECT_EQ(art.pix.img->data(), base); // R 0: nothing inside

    art._compose(full, base, 0.5, 50, 0, 0.7);
    // The full colour times the edge factor 0.7: 200, 100, 50 become 140, 70, 35.
    Color edge = Color::from_rgba8(140, 70, 35);
    EXPECT_EQ(at(40, 72), full_c); // 9 o'clock
    EXPECT_EQ(at(104, 72), base_c); // 3 o'clock
    EXPECT_EQ(at(71, 40), edge); // just left of the radius to 12 o'clock
    EXPECT_EQ(at(71, 104), edge); // just left of the radius to 6 o'clock
    EXPECT_EQ(at(72, 40), base_c);
    EXPECT_EQ(at(20, 72), base_c); // r >= 50
}

TEST_F(Compose, FixedEdgeColourAndBiteSetTheCutBack)
{
    art._compose(full, base, 0.25, 50, 0, 0.7, Color::hex("00ff00"));
    EXPECT_EQ(at(71, 50), Color::hex("00ff00"));
    // A copy, because the next _compose writes over the same canvas.
    std::vector<uint8_t> straight = art.pix.img->data();
    art._compose(full, base, 0.25, 50, 3, 0.7, Color::hex("00ff00"));
    int straight_full = 0, bitten_full = 0;
    for (size_t i = 0; i < straight.size(); i += 4) {
        // Red alone tells the full colour apart: it is 200 there, 10 in the base and 0 in the
        // green edge.
        straight_full += straight[i] == 200;
        bitten_full += art.pix.img->data()[i] == 200;
    }
    EXPECT_LT(bitten_full, straight_full);
}

TEST_F(Renderer, BlitCentresWithHalvesAwayFromZeroAndSpriteCachesByKey)
{
    TimerArt art;
    ArtTheme& theme = *art.theme_object("probe");
    // Outside a render the pointer is null, and blit_c paints through it, so the test lends it and
    // takes it back.
    theme.art = &art;
    art.pix.clear(Color::transparent());
    Image five(5, 5), six(6, 6);
    five.fill(Color::hex("ff0000"));
    six.fill(Color::hex("0000ff"));
    // 10 - 2.5 is 7.5 and rounds to 8; the even image starts at 40 - 3 = 37. The 3 in the last
    // call lowers the first painted row from 8 to 11.
    theme.blit_c(five, { 10, 10 });
    theme.blit_c(six, { 40, 10 });
    theme.blit_c(five, { 70, 10 }, 3);
    theme.art = nullptr;
    EXPECT_EQ(art.pix.img->get_pixel(8, 8), Color::hex("ff0000"));
    EXPECT_EQ(art.pix.img->get_pixel(7, 7).a, 0);
    EXPECT_EQ(art.pix.img->get_pixel(37, 7), Color::hex("0000ff"));
    EXPECT_EQ(art.pix.img->get_pixel(36, 7).a, 0);
    EXPECT_EQ(art.pix.img->get_pixel(68, 11), Color::hex("ff0000"));
    EXPECT_EQ(art.pix.img->get_pixel(68, 10).a, 0);

    static constexpr std::string_view rows[] = { "ab" };
    auto first = theme.sprite("pair", rows, Palette { { 'a', "ff0000" }, { 'b', "00ff00" } });
    // The palette is not part of the key: the same key with other colours returns the first
    // sprite, so a caller must change the key along with the colours. Facing does count.
    auto again = theme.sprite("pair", rows, Palette { { 'a', "0000ff" }, { 'b', "0000ff" } });
    auto flipped
        = theme.sprite("pair", rows, Palette { { 'a', "ff0000" }, { 'b', "00ff00" } }, 1, Outline::With, Facing::Left);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, flipped);
    EXPECT_EQ(flipped->get_pixel(2, 1), Color::hex("ff0000")); // "ab" mirrored inside its outline
}
