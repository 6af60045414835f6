#include "art/timer_art.h"
#include "picture_probe.h"
#include "themes/party/cake.h"
#include "themes/party/table.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace party;

TimerState party_state(double total, double elapsed, bool running = true)
{
    return probe::at("party", total, total - elapsed, running, 2.7);
}

TimerState finished_at(double total, double finish_t)
{
    return probe::finished("party", total, finish_t, 2.7);
}

const Color INK = Color::hex("2a2233");
const Color FLAME = Color::hex("ff9f1c");

}

TEST(PartyTheme, CountsTheSliceOfTheGuestAtTheCake)
{
    struct Case {
        double total, elapsed;
        bool running;
        int slice;
    };
    const Case cases[] = {
        { 60, 0, false, 0 }, // ready
        { 60, 59.9, true, 0 }, // a minute or less is one slice
        { 300, 59.9, true, 0 }, // five slices of a minute
        { 300, 60.1, true, 1 }, //
        { 600, 59.99, true, 0 }, // ten slices of a minute: the second begins at 60 s gone exactly
        { 600, 60, true, 1 }, //
        { 600, 540, true, 9 }, //
        { 1500, 125, true, 1 }, //
        { 1500, 1375, true, 11 }, //
        { 300, 239.9, true, 3 }, //
        { 300, 240.1, true, 4 }, //
        { 300, 299.9, true, 4 }, //
        { 1500, 124.9, true, 0 }, // 25 minutes: twelve slices of 125 s
        { 1500, 125.1, true, 1 }, //
        { 1500, 1374.9, true, 10 }, //
        { 1500, 1375.1, true, 11 }, //
        { 5940, 494.9, true, 0 }, // 99 minutes: twelve slices of 495 s
        { 5940, 495.1, true, 1 }, //
        { 300, -50, false, 0 }, // more left than the total
        { 300, 310, true, 4 }, // less than nothing left, not yet finished
        { 0, 0, true, 0 }, // no total at all is one slice
    };
    TimerArt art;
    for (const Case& c : cases) {
        art.render(party_state(c.total, c.elapsed, c.running));
        ASSERT_TRUE(art.info.slice.has_value());
        EXPECT_EQ(*art.info.slice, c.slice) << c.total << " s, " << c.elapsed << " s in";
    }
    for (auto [total, slices] : { std::pair { 60.0, 1 }, { 300.0, 5 }, { 1500.0, 12 }, { 5940.0, 12 } }) {
        art.render(finished_at(total, 1));
        EXPECT_EQ(art.info.slice, slices) << total;
    }
}

TEST(PartyTheme, EachSliceStartsWithItsGuestArriving)
{
    struct Case {
        double total, elapsed;
        const char* subtitle;
    };
    const Case cases[] = {
        { 60, 1.0, "Voici la souris ! Elle souffle sa bougie." },
        { 60, 30, "La souris mange tout le gâteau…" },
        { 300, 0.5, "Voici la souris ! Elle souffle sa bougie." },
        { 300, 119.9, "Le lapin mange la part 2 sur 5…" },
        { 300, 120.5, "Voici le mouton ! Il souffle sa bougie." },
        { 300, 121.5, "Voici le mouton ! Il souffle sa bougie." },
        { 300, 121.7, "Le mouton mange la part 3 sur 5…" },
        { 720, 430, "Le hérisson mange la part 8 sur 12…" },
        { 720, 480.5, "Voici la souris ! Elle souffle sa bougie." }, // the animals come round again
        { 720, 545, "Le lapin mange la part 10 sur 12…" },
    };
    TimerArt art;
    for (const Case& c : cases) {
        art.render(party_state(c.total, c.elapsed));
        EXPECT_EQ(art.info.subtitle, c.subtitle) << c.total << " s, " << c.elapsed << " s in";
    }

    // Ready and paused timers show the application's own line.
    art.render(party_state(300, 0, false));
    EXPECT_EQ(art.info.subtitle, "");
    art.render(party_state(300, 100, false));
    EXPECT_EQ(art.info.subtitle, "");

    art.render(finished_at(300, 3.99));
    EXPECT_EQ(art.info.subtitle, "Tout le gâteau est mangé ! Joyeux anniversaire !");
    art.render(finished_at(300, 4));
    EXPECT_EQ(art.info.subtitle, "Hourra ! Tout le monde fait la fête !");
}

TEST(PartyTheme, ANewTotalGivesNewSlices)
{
    TimerArt art;
    art.render(party_state(300, 70));
    EXPECT_EQ(art.info.slice, 1);
    art.render(party_state(60, 30));
    EXPECT_EQ(art.info.slice, 0);
    EXPECT_EQ(art.info.subtitle, "La souris mange tout le gâteau…");
}

TEST(PartyTheme, ThumbnailShowsTheCandlesOfTheSlicesNotYetReached)
{
    // 600 s with 372 left: ten slices, the chick on slice 3, paused, whose candle is gone.
    TimerState st = party_state(600, 600 - 372, false);
    st.t = 0.5;
    TimerArt art;
    const Image& im = art.render(st);
    EXPECT_EQ(art.info.slice, 3);
    for (int j = 0; j < 10; ++j) {
        Vec2 c = PartyCake::_top(1 - (j + 0.5) / 10, 24.64);
        int x = int(c.x), y = int(c.y);
        bool flame = im.get_pixel(x, y - 10) == FLAME && im.get_pixel(x + 1, y - 10) == FLAME;
        EXPECT_EQ(flame, j >= 4) << "slice " << j;
    }
}

TEST(PartyCake, LayersHoldTheSlicesOfTheTotal)
{
    TimerState st = party_state(60, 0);
    auto one = PartyTable::build(st);
    EXPECT_EQ(one->n, 1);
    // One strawberry, in front of the centre, and no slice lines.
    const Vec2 berry = PartyCake::_top(0.5, 19.8);
    EXPECT_EQ(one->top.img.get_pixel(int(berry.x), int(berry.y)), Color::hex("e83a4a"));
    const Color line = one->frost.dark.darkened(0.1f);
    EXPECT_EQ(probe::count(one->top.img, line), 0);

    st.total = st.scale_sec = 750;
    auto twelve = PartyTable::build(st);
    EXPECT_EQ(twelve->n, 12);
    EXPECT_GT(probe::count(twelve->top.img, line), 12 * 20);

    // The side band: 88 columns whose rim points run from about 0.274 through 0.5 to 0.726.
    const auto& fx = one->side.fx;
    ASSERT_EQ(fx.size(), 88u);
    EXPECT_NEAR(fx.front(), 0.274, 0.001);
    EXPECT_NEAR(fx.back(), 0.726, 0.001);
    EXPECT_TRUE(std::is_sorted(fx.begin(), fx.end()));
}

TEST(PartyCake, PlateMarksFollowTheTickRule)
{
    // Mark i stands where the cut reaches with i steps left: mark 0 at 12 o'clock of the rim.
    auto pixel = [](const PartyLayers& L, Vec2 q, int dx, int dy) {
        size_t i = size_t((int(q.y) + dy) * 144 + int(q.x) + dx) * 4;
        return Color::from_rgba8(L.base[i], L.base[i + 1], L.base[i + 2], L.base[i + 3]);
    };
    auto mark = [](double f) { return Vec2 { 72 - 56 * std::sin(TAU * f), 103 - 24.8 * std::cos(TAU * f) }; };

    TimerState st = party_state(90, 0);
    auto L = PartyTable::build(st);
    EXPECT_EQ(pixel(*L, mark(0), 1, 1), INK); // 3 x 3 major mark at 0
    EXPECT_EQ(pixel(*L, mark(1.0 / 9), 0, 0), Color::hex("5a6b85")); // then 10 s apart, minor
    EXPECT_NE(pixel(*L, mark(1.0 / 9), 1, 1), INK);

    st.total = st.scale_sec = 2400; // above half an hour every mark is major
    L = PartyTable::build(st);
    EXPECT_EQ(pixel(*L, mark(300.0 / 2400), 1, 1), INK);

    st.show_ticks = false;
    L = PartyTable::build(st);
    EXPECT_NE(pixel(*L, mark(0), 1, 1), INK);
    EXPECT_NE(pixel(*L, mark(300.0 / 2400), 0, 0), Color::hex("5a6b85"));
}

TEST(PartyCake, PaintsWhatIsLeftOfTheCake)
{
    auto L = PartyTable::build(party_state(300, 0));
    auto painted = [](const Image& im, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += im.get_pixel(x, y).a > 0;
        return n;
    };

    // Nothing at all once it is gone.
    Pix gone;
    PartyCake::_cake(gone, *L, 0.0005, 5, 5, 1, false, 0);
    EXPECT_EQ(*gone.img, Image(144, 144));

    // Whole: the full top and side, edged at x 27 and x 116, with no cut lines.
    Pix whole;
    PartyCake::_cake(whole, *L, 1, 5, 0, 1, false, 0);
    for (int y = 82; y <= 100; ++y) {
        EXPECT_EQ(whole.img->get_pixel(27, y), INK);
        EXPECT_EQ(whole.img->get_pixel(116, y), INK);
    }
    EXPECT_NE(whole.img->get_pixel(72, 70), INK);
    EXPECT_GT(painted(*whole.img, 28, 105, 115, 122), 88 * 5);

    // A quarter left: no side column is left, but the cut face shows.
    Pix quarter;
    PartyCake::_cake(quarter, *L, 0.25, 5, 3, 1, true, 10);
    EXPECT_EQ(painted(*quarter.img, 0, 103, 143, 125), 0);
    EXPECT_GT(painted(*quarter.img, 30, 83, 71, 99), 30 * 15);
    EXPECT_EQ(painted(*quarter.img, 73, 60, 143, 143), 0);
}
