#include "art/test_themes.h"
#include "art/timer_art.h"
#include "themes/ours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using ours::Face;
using Rgba = std::array<uint8_t, 4>;

const Color ACCENT = Color::hex("e8433f");
const Rgba GLASS_MARK = Color::hex("5d8696").to_rgba8();
const Rgba HONEY_MARK = Color::hex("8f4708").to_rgba8();

Rgba rgba(const Color& c)
{
    return c.to_rgba8();
}

Rgba pixel(const Image& im, int x, int y)
{
    const uint8_t* p = im.pixel_unchecked(x, y);
    return { p[0], p[1], p[2], p[3] };
}

TimerState running(double total, double remaining)
{
    TimerState st;
    st.theme = "ours";
    st.accent = ACCENT;
    st.total = total;
    st.scale_sec = total;
    st.remaining = remaining;
    st.running = true;
    st.show_ticks = true;
    return st;
}

TimerState ready(double total, double remaining)
{
    TimerState st = running(total, remaining);
    st.running = false;
    return st;
}

TimerState finished_at(double finish_t, double t = 7.3)
{
    TimerState st = running(600, 0);
    st.running = false;
    st.finished = true;
    st.finish_t = finish_t;
    st.t = t;
    return st;
}

bool is_honey(const Rgba& px)
{
    return std::any_of(ours::HON.begin(), ours::HON.end(), [&](const Color& c) { return rgba(c) == px; });
}

// The honey is read down the jar's middle column, which nothing that moves crosses.
constexpr int MID = 50;

// The first honey row, checking that honey fills every row below it; -1 for an empty jar.
int surface_row(const Image& im)
{
    int top = -1;
    for (int y = ours::Y_TOP; y < ours::Y_BOT; ++y) {
        bool honey = is_honey(pixel(im, MID, y));
        if (top < 0 && honey)
            top = y;
        if (top >= 0 && !honey)
            return -2; // a gap under the surface
    }
    return top;
}

// The rightmost column of a mark on row y.
int mark_column(int y)
{
    return int(std::floor(ours::JX + ours::jar_half_width(y) - 1.5)) - 1;
}

TEST(OursCatalogue, ListsTheBearAsACalmTheme)
{
    const auto& list = TimerArt::theme_list();
    auto found = std::find_if(list.begin(), list.end(), [](const ThemeEntry& e) { return e.id == "ours"; });
    ASSERT_NE(found, list.end());
    EXPECT_EQ(*found, (ThemeEntry { "ours", "L'ours et le miel", 70, 0.55 }));
    EXPECT_TRUE(TimerArt::is_calm("ours"));
}

TEST(OursHoney, SinksFromTheShoulderToTheBottomAsTheTimeRunsOut)
{
    TimerArt art;
    int previous = ours::Y_TOP;
    for (double remaining = 600; remaining > 0; remaining -= 2.5) {
        int row = surface_row(art.render(running(600, remaining)));
        ASSERT_GE(row, previous) << remaining << " s left";
        ASSERT_LE(row, ours::Y_BOT - 1) << remaining << " s left";
        previous = row;
    }
    EXPECT_EQ(previous, ours::Y_BOT - 1);
}

TEST(OursHoney, StandsAtTheRowsOfItsFraction)
{
    struct Case {
        double remaining;
        int surface;
    };
    // Full jar, the thumbnail's 330 s of 600, the last single row, and none at all.
    for (Case c : { Case { 600, 77 }, Case { 330, 99 }, Case { 18.75, 124 }, Case { 1, 124 }, Case { 0, -1 } }) {
        TimerArt art;
        EXPECT_EQ(surface_row(art.render(running(600, c.remaining))), c.surface) << c.remaining << " s left";
    }
}

TEST(OursHoney, IsGoneOnceFinishedWhateverIsLeft)
{
    TimerArt art;
    TimerState st = finished_at(0.5);
    st.remaining = 600;
    EXPECT_EQ(surface_row(art.render(st)), -1);
}

TEST(OursHoney, HasASurfaceLineAndAMeniscusBelowTheShoulder)
{
    const Rgba light = rgba(ours::HON[4]), mid = rgba(ours::HON[3]);
    TimerArt art;
    const Image& im = art.render(running(600, 330)); // surface on row 99, spanning [16, 84)
    for (int x = 17; x <= 82; ++x)
        ASSERT_EQ(pixel(im, x, 99), light) << x;
    for (int x = 19; x <= 52; ++x)
        ASSERT_EQ(pixel(im, x, 100), mid) << x;
    EXPECT_EQ(pixel(im, 16, 98), rgba(ours::HON[2]));
    EXPECT_EQ(pixel(im, 83, 98), rgba(ours::HON[1]));

    // The last row of honey: its meniscus on row 123 and no second line on the glass bottom.
    const Image& last = art.render(running(600, 18.75));
    EXPECT_EQ(pixel(last, 17, 123), rgba(ours::HON[2]));
    EXPECT_EQ(pixel(last, 82, 123), rgba(ours::HON[1]));
    for (int x = 20; x <= 40; ++x)
        ASSERT_FALSE(is_honey(pixel(last, x, ours::Y_BOT))) << x;

    // A full jar has no meniscus above its surface, on the shoulder.
    const Image& full = art.render(running(600, 600));
    EXPECT_FALSE(is_honey(pixel(full, 18, 76)));
    EXPECT_FALSE(is_honey(pixel(full, 81, 76)));
}

TEST(OursHoney, BubblesRiseOnlyWhileTheHoneyIsDeepEnough)
{
    // At t 0 the first bubble sits at (38, 123) whenever the surface is on row 116 or above.
    TimerArt art;
    TimerState deep = running(600, 600 * 9 / 48.0); // surface row 116
    TimerState shallow = running(600, 600 * 8 / 48.0); // surface row 117
    EXPECT_EQ(surface_row(art.render(deep)), 116);
    EXPECT_EQ(pixel(art.render(deep), 38, 123), rgba(ours::HON[4]));
    EXPECT_EQ(surface_row(art.render(shallow)), 117);
    const Image& im = art.render(shallow);
    for (int y = 118; y < ours::Y_BOT; ++y)
        for (int x = 14; x < 88; ++x)
            ASSERT_NE(pixel(im, x, y), rgba(ours::HON[4])) << x << "," << y;
}

TEST(OursJar, GlassFollowsItsProfile)
{
    struct Span {
        int y, first, last;
    };
    for (Span s : { Span { 62, 25, 74 }, Span { 66, 25, 74 }, Span { 67, 28, 71 }, Span { 70, 28, 71 },
             Span { 71, 26, 73 }, Span { 75, 19, 80 }, Span { 78, 16, 83 }, Span { 124, 16, 83 }, Span { 125, 17, 82 },
             Span { 126, 17, 82 }, Span { 127, 18, 81 }, Span { 128, 20, 79 } }) {
        double h = ours::jar_half_width(s.y);
        std::vector<int> glass;
        for (int x = 0; x < 144; ++x)
            if (std::abs(x + 0.5 - ours::JX) < h)
                glass.push_back(x);
        ASSERT_FALSE(glass.empty()) << s.y;
        EXPECT_EQ(glass.front(), s.first) << "row " << s.y;
        EXPECT_EQ(glass.back(), s.last) << "row " << s.y;
    }
    EXPECT_EQ(ours::jar_half_width(61), 0);
    EXPECT_EQ(ours::jar_half_width(129), 0);

    std::array<int, 144> sx0, sx1;
    ours::surface_spans(sx0, sx1);
    EXPECT_EQ(std::pair(sx0[77], sx1[77]), std::pair(18, 82));
    for (int y : { 78, 79, 121, 124 })
        EXPECT_EQ(std::pair(sx0[y], sx1[y]), std::pair(17, 83)) << y;
    for (int y : { 80, 100, 120 })
        EXPECT_EQ(std::pair(sx0[y], sx1[y]), std::pair(16, 84)) << y;
    EXPECT_EQ(sx1[76], 0);
}

struct TickCase {
    double total;
    std::vector<int> rows;
    std::set<int> major;
};

class OursTicks : public testing::TestWithParam<TickCase> { };

// The rows whose last mark column carries the glass mark colour.
std::vector<int> glass_mark_rows(const Image& im)
{
    std::vector<int> rows;
    for (int y = ours::Y_BOT - 1; y >= ours::Y_TOP; --y)
        if (pixel(im, mark_column(y), y) == GLASS_MARK)
            rows.push_back(y);
    return rows;
}

TEST_P(OursTicks, MarkTheRowsWhereTheSurfaceStandsAtEachStep)
{
    const TickCase& c = GetParam();
    TimerArt art;
    const Image& im = art.render(ready(c.total, 0)); // an empty jar shows the glass marks
    EXPECT_EQ(glass_mark_rows(im), c.rows);
    for (int y : c.rows) {
        int xr = mark_column(y);
        bool major = c.major.count(y) > 0;
        EXPECT_EQ(pixel(im, xr - 2, y), GLASS_MARK) << y;
        EXPECT_EQ(pixel(im, xr - 5, y) == GLASS_MARK, major) << y;
        EXPECT_EQ(pixel(im, xr - 6, y) == rgba(Color::hex("8fb3c0")), major) << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Totals, OursTicks,
    testing::Values(TickCase { 600, { 120, 115, 111, 106, 101, 96, 91, 87, 82 }, { 101 } },
        TickCase { 90, { 120, 114, 109, 104, 98, 93, 88, 82 }, {} },
        TickCase { 3600, { 121, 117, 113, 109, 105, 101, 97, 93, 89, 85, 81 },
            { 121, 117, 113, 109, 105, 101, 97, 93, 89, 85, 81 } },
        TickCase { 1801, { 117, 109, 101, 93, 85, 77 }, { 117, 109, 101, 93, 85, 77 } },
        TickCase { 120, { 101 }, {} }));

TEST(OursTicks, ShowInTheHoneyToo)
{
    TimerArt art;
    const Image& im = art.render(ready(600, 600));
    for (int y : { 120, 115, 111, 106, 101, 96, 91, 87, 82 })
        EXPECT_EQ(pixel(im, mark_column(y), y), HONEY_MARK) << y;
}

TEST(OursTicks, LeaveGlassAndHoneyPlainWhenOff)
{
    TimerArt art;
    for (double remaining : { 0.0, 600.0 }) {
        TimerState st = ready(600, remaining);
        st.show_ticks = false;
        const Image& im = art.render(st);
        for (int y = 0; y < 144; ++y)
            for (int x = 0; x < 144; ++x) {
                ASSERT_NE(pixel(im, x, y), GLASS_MARK) << x << "," << y;
                ASSERT_NE(pixel(im, x, y), HONEY_MARK) << x << "," << y;
            }
    }
}

TEST(OursScene, TakesTheAccentForTheNeckBandAndTheScarf)
{
    TimerArt art;
    for (Color accent : { Color::hex("e8433f"), Color::hex("4caf50") }) {
        TimerState st = ready(600, 600);
        st.accent = accent;
        const Image& im = art.render(st);
        EXPECT_EQ(pixel(im, 60, 68), rgba(accent));
        EXPECT_EQ(pixel(im, 60, 67), rgba(accent.lightened(0.3f)));
        EXPECT_EQ(pixel(im, 117, 85), rgba(accent));
    }
}

TEST(OursScene, HangsTheVinesJustUnderTheCanopy)
{
    const std::array<Vec2, 6> expected = { { { 24, 16 }, { 40, 3 }, { 58, 1 }, { 84, 2 }, { 102, 8 }, { 116, 17 } } };
    EXPECT_EQ(ours::paint_clearing().vine_anchors, expected);
}

struct SubtitleCase {
    TimerState st;
    std::string subtitle;
};

TEST(OursSubtitles, FollowTheHoneyAndTheFinale)
{
    std::vector<SubtitleCase> cases = {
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
    TimerArt art;
    for (const SubtitleCase& c : cases) {
        art.render(c.st);
        EXPECT_EQ(art.info.subtitle, c.subtitle)
            << c.st.remaining << " s left, finished " << c.st.finished << " " << c.st.finish_t;
        EXPECT_FALSE(art.info.slice.has_value());
    }
}

TEST(OursBear, ScoopsDipsAndLicksAtItsPhases)
{
    for (int k = 0; k < 100; ++k) {
        double u = 0.005 + 0.01 * k;
        TimerState st = running(600, 300);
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
    for (Case c : { Case { 1.45, Face::blink }, Case { 2.0, Face::idle }, Case { 3.0, Face::lookR },
             Case { 4.1, Face::blink }, Case { 4.5, Face::idle }, Case { 5.2, Face::look } }) {
        st.t = c.t;
        EXPECT_EQ(ours::bear_pose(st, 0.55).face, c.face) << c.t;
    }
    st.t = 0.7;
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
        EXPECT_FALSE(pose.paw_honey) << c.ft;
        EXPECT_FALSE(pose.scoop.has_value()) << c.ft;
    }
}

// Pixels of the bees' yellow over the jar, away from the bear.
int bee_yellow_over_the_jar(const Image& im)
{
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
    EXPECT_GT(bee_yellow_over_the_jar(art.render(finished_at(4.59, 2.0))), 0);
    EXPECT_EQ(bee_yellow_over_the_jar(art.render(finished_at(4.61, 2.0))), 0);
}

TEST(OursRender, GivesTheSameBytesForTheSameState)
{
    const std::vector<TimerState> states = { running(600, 410), ready(600, 330), finished_at(0.7), finished_at(5.6) };
    TimerArt busy;
    for (const TimerState& st : states) {
        busy.render(running(1200, 77));
        Image first = busy.render(st);
        TimerArt fresh;
        EXPECT_EQ(fresh.render(st), first) << st.remaining << " " << st.finish_t;
    }
}

// The real theme, counting how often the renderer builds it.
class CountingOurs : public ArtTheme {
public:
    explicit CountingOurs(std::unique_ptr<ArtTheme> real)
        : inner(std::move(real))
    {
        id = inner->id;
        confetti = inner->confetti;
    }
    std::unique_ptr<ThemeLayers> build(const TimerState& st) override
    {
        ++builds;
        inner->art = art;
        auto layers = inner->build(st);
        inner->art = nullptr;
        return layers;
    }
    void draw(const TimerState& st, ThemeLayers& layers) override
    {
        inner->art = art;
        inner->draw(st, layers);
        inner->art = nullptr;
    }
    std::unique_ptr<ArtTheme> inner;
    int builds = 0;
};

TEST(OursRender, RebuildsOnlyForAccentTicksOrDuration)
{
    const ThemeFolder& registered = ThemeRegistry::folder();
    auto module = std::find_if(
        registered.begin(), registered.end(), [](const ThemeModule& m) { return m.file_name == "ours.theme"; });
    ASSERT_NE(module, registered.end());
    auto make = module->make;
    ScopedThemeFolder folder(
        ThemeFolder { { "ours.theme", [make] { return std::make_unique<CountingOurs>(make()); } } });

    TimerArt art;
    TimerState st = running(600, 600);
    art.render(st);
    auto& theme = *static_cast<CountingOurs*>(art._ext_theme("ours"));
    for (double t : { 0.1, 2.5, 40.0 }) {
        st.t = t;
        st.remaining -= 7;
        art.render(st);
    }
    st.running = false;
    st.finished = true;
    st.finish_t = 5;
    art.render(st);
    EXPECT_EQ(theme.builds, 1);

    st.accent = Color::hex("4caf50");
    art.render(st);
    st.show_ticks = false;
    art.render(st);
    st.total = st.scale_sec = 900;
    art.render(st);
    EXPECT_EQ(theme.builds, 4);
}

}
