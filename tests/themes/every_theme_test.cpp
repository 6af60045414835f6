// What every registered theme owes the renderer and the screen, checked once for all of them:
// a theme that registers is checked here with no test code of its own.

#include "art/registered_themes.h"
#include "art/test_themes.h"
#include "art/timer_art.h"
#include "picture_probe.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// A registered theme as it is, counting its builds; `confetti` may override its entry's.
class CountingTheme final : public ArtTheme {
public:
    CountingTheme(std::unique_ptr<ArtTheme> real, std::optional<bool> confetti)
        : ArtTheme(with_confetti(real->entry, confetti))
        , m_real(std::move(real))
    {
    }

    std::unique_ptr<ThemeLayers> build(const TimerState& st) override
    {
        ++builds;
        m_real->art = art;
        auto layers = m_real->build(st);
        m_real->art = nullptr;
        return layers;
    }

    void draw(const TimerState& st, ThemeLayers& layers) override
    {
        m_real->art = art;
        m_real->draw(st, layers);
        m_real->art = nullptr;
    }

    int builds = 0;

private:
    static ThemeEntry with_confetti(ThemeEntry entry, std::optional<bool> confetti)
    {
        entry.confetti = confetti.value_or(entry.confetti);
        return entry;
    }

    std::unique_ptr<ArtTheme> m_real;
};

// The registered themes, each counting its builds, and a probe that smears one colour over the
// whole canvas, so that a pixel a theme forgets to paint shows.
ThemeFolder counting_folder(std::optional<bool> confetti = std::nullopt)
{
    ThemeFolder folder;
    for (const ThemeModule& m : ThemeRegistry::folder()) {
        auto make = m.make;
        folder.push_back(
            { m.file_name, [make, confetti] { return std::make_unique<CountingTheme>(make(), confetti); } });
    }
    folder.push_back(probe_module("zz-smear.theme", "zz-smear"));
    return folder;
}

TimerState ready(const std::string& id, double total)
{
    return probe::state(id, total, total);
}

using probe::describe;
using probe::paused;
using probe::running;

TimerState finished(const std::string& id, double total, double finish_t)
{
    return probe::finished(id, total, finish_t, 100 + finish_t);
}

// Every kind of state, at lengths from none (a routine step stored with no seconds) to the longest.
std::vector<TimerState> states_of(const std::string& id)
{
    std::vector<TimerState> states = {
        ready(id, 600),
        running(id, 600, 599.5, 0.7),
        running(id, 600, 450, 13.1),
        running(id, 600, 300, 31.4),
        running(id, 600, 60, 77.7),
        running(id, 600, 1.2, 150.2),
        paused(id, 600, 240, 7.3),
        paused(id, 600, 240, 1e7 + 0.3),
        finished(id, 600, 0.4),
        finished(id, 600, 2.9),
        finished(id, 600, 7.5),
        finished(id, 600, 60),
        ready(id, 30),
        running(id, 30, 11, 3.3),
        running(id, 5940, 3000, 9.9),
        finished(id, 5940, 4.2),
        ready(id, 0),
        running(id, 0, 0, 1.5),
        finished(id, 0, 1.5),
    };
    states.push_back(probe::without_marks(running(id, 1800, 1000, 5.5)));
    TimerState green = running(id, 600, 200, 2.2);
    green.accent = Color::hex("4caf50");
    states.push_back(green);
    return states;
}

// The fraction of pixels that two pictures of the same size share.
double shared_pixels(const Image& a, const Image& b)
{
    int same = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            same += probe::pixel(a, x, y) == probe::pixel(b, x, y);
    return double(same) / (a.width() * a.height());
}

class EveryTheme : public testing::TestWithParam<std::string> {
protected:
    CountingTheme& counted(TimerArt& art) { return static_cast<CountingTheme&>(*art.theme_object(GetParam())); }
};

INSTANTIATE_TEST_SUITE_P(Registered, EveryTheme, testing::ValuesIn(registered_ids()),
    [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}

// One renderer that has drawn other pictures before paints exactly what a fresh one paints: the
// picture depends on the state alone and covers the whole canvas.
TEST_P(EveryTheme, PaintsTheSameWholePictureForTheSameStateOnAnyRenderer)
{
    ScopedThemeFolder folder(counting_folder());
    TimerArt busy;
    for (const TimerState& st : states_of(GetParam())) {
        busy.render(plain_state("zz-smear"));
        const Image after_smear = busy.render(st);
        EXPECT_EQ(busy.render(st), after_smear) << "twice on one renderer, " << describe(st);
        TimerArt fresh;
        EXPECT_EQ(fresh.render(st), after_smear) << describe(st);
    }
}

TEST_P(EveryTheme, BuildsOnlyWhenAFieldOfTheLayerKeyChanges)
{
    ScopedThemeFolder folder(counting_folder());
    TimerArt art;
    TimerState st = ready(GetParam(), 600);
    art.render(st);
    CountingTheme& theme = counted(art);
    st.running = true;
    for (double t : { 0.1, 2.5, 40.0, 333.3 }) {
        st.t = t;
        st.remaining -= 97;
        art.render(st);
    }
    st.running = false;
    art.render(st);
    st.finished = true;
    st.finish_t = 5;
    art.render(st);
    EXPECT_EQ(theme.builds, 1) << "the clock and the time left alone";

    int builds = 1;
    auto expect_rebuild = [&](const char* field) {
        art.render(st);
        EXPECT_EQ(theme.builds, ++builds) << field;
        TimerArt fresh;
        EXPECT_EQ(fresh.render(st), art.render(st)) << "layers rebuilt for " << field;
    };
    st.accent = Color::hex("3d7be0");
    expect_rebuild("accent");
    st.show_ticks = false;
    expect_rebuild("show_ticks");
    st.total = 900;
    expect_rebuild("total");
    st.scale_sec = 900;
    expect_rebuild("scale_sec");
}

// The slice of a counting theme names a part of the run: it stays in 0..12 and only grows as the
// time left falls, to the end picture.
TEST_P(EveryTheme, SliceStaysInRangeAndNeverGoesDownDuringARun)
{
    for (double total : { 30.0, 150.0, 600.0, 5940.0 }) {
        TimerArt art;
        std::optional<int> last;
        for (int k = 0; k <= 400; ++k) {
            TimerState st = running(GetParam(), total, total * (1 - k / 400.0), 0.05 * k);
            art.render(st);
            if (!art.info.slice)
                continue;
            EXPECT_GE(*art.info.slice, 0);
            EXPECT_LE(*art.info.slice, 12);
            EXPECT_GE(*art.info.slice, last.value_or(0)) << describe(st);
            last = art.info.slice;
        }
        art.render(finished(GetParam(), total, 0.5));
        EXPECT_GE(art.info.slice.value_or(12), last.value_or(0)) << "the end of a run of " << total << " s";
    }
}

// Where a theme tells when its slice next changes, the slice changes exactly there and nowhere
// before; where it tells of no further change, the slice stays to the end. A 5-s train leaves
// passengers on the quay, so its last change comes before the end.
TEST_P(EveryTheme, TheSliceChangesWhereTheLastPictureSaidItWould)
{
    constexpr double HAIR = 1e-6;
    for (double total : { 5.0, 30.0, 61.0, 150.0, 600.0, 5940.0 }) {
        TimerArt art;
        auto slice_at = [&](double left) {
            art.render(running(GetParam(), total, left, 0.5));
            return art.info.slice;
        };
        double left = total;
        const std::optional<int> first = slice_at(left);
        if (!first) {
            EXPECT_FALSE(art.info.next_slice_at.has_value()) << total;
            continue;
        }
        for (int changes = 0; changes <= 12; ++changes) {
            const int slice = *art.info.slice;
            const std::optional<double> next = art.info.next_slice_at;
            if (!next) {
                EXPECT_EQ(slice_at(HAIR), slice) << "no change told " << left << " s before the end of " << total;
                break;
            }
            ASSERT_LT(*next, left) << total;
            ASSERT_GT(*next, 0.0) << total;
            EXPECT_EQ(slice_at((left + *next) / 2), slice) << total << " s, " << left << " s left";
            EXPECT_EQ(slice_at(*next + HAIR), slice) << "a hair before " << *next << " s left of " << total;
            left = *next - HAIR;
            ASSERT_GT(slice_at(left).value_or(slice), slice) << "a hair after " << *next << " s left of " << total;
        }
    }
}

// A routine step stored with no seconds runs as a run at its end: it says and counts what a
// minute's run with nothing left does and shows its picture. The dial stands for a minute in
// both, so that only the total tells them apart.
TEST_P(EveryTheme, ARunOfNoSecondsIsARunAtItsEnd)
{
    for (double t : { 0.4, 2.3, 7.9 }) {
        auto at_end = [&](double total) {
            TimerState st = probe::without_marks(running(GetParam(), total, 0, t));
            st.scale_sec = 60;
            return st;
        };
        TimerArt none, minute;
        EXPECT_EQ(none.render(at_end(0)), minute.render(at_end(60))) << "t " << t;
        EXPECT_EQ(none.info.subtitle, minute.info.subtitle) << "t " << t;
        EXPECT_EQ(none.info.slice, minute.info.slice) << "t " << t;
    }
}

TEST_P(EveryTheme, SaysASentenceWhileRunningAndOnceFinished)
{
    TimerArt art;
    for (double left : { 599.5, 450.0, 300.0, 150.0, 30.0, 0.5 }) {
        art.render(running(GetParam(), 600, left, 600 - left));
        EXPECT_FALSE(art.info.subtitle.empty()) << left << " s left";
    }
    for (double ft : { 0.0, 1.0, 3.5, 8.0, 30.0 }) {
        art.render(finished(GetParam(), 600, ft));
        EXPECT_FALSE(art.info.subtitle.empty()) << ft << " s after the end";
    }
}

// The renderer lays sparkles and confetti over the end picture of a theme with confetti, and
// nothing over a calm one's.
TEST_P(EveryTheme, EndPictureCarriesConfettiExactlyWhenTheThemeHasThem)
{
    const ThemeEntry* entry = TimerArt::theme_entry(GetParam());
    ASSERT_NE(entry, nullptr);
    const bool confetti = entry->confetti;
    Image with_entry, calm;
    {
        ScopedThemeFolder folder(counting_folder());
        with_entry = TimerArt().render(finished(GetParam(), 600, 1.7));
    }
    {
        ScopedThemeFolder folder(counting_folder(false));
        calm = TimerArt().render(finished(GetParam(), 600, 1.7));
    }
    EXPECT_EQ(with_entry != calm, confetti);
}

// The animation clock counts on for as long as the app stays open. However far it has gone, past
// where a count of frames or a position would leave the int range, every theme still draws its
// own picture, running and finished: most of it as at an everyday clock, none of it blank.
TEST_P(EveryTheme, DrawsItsPictureHoweverFarTheClockHasRun)
{
    const std::string& id = GetParam();
    TimerArt far_art, everyday_art;
    // From where eight and six frames a second overflow an int, past its limits, to the largest.
    const double far_clocks[] = { 268435456.0, 357913942.0, 3.6e8, 7.2e8, 1e9, 2147483647.0, 2147483648.0, 1e12,
        std::numeric_limits<double>::max() };
    for (double clock : far_clocks) {
        struct Case {
            TimerState far, everyday;
        };
        const Case cases[] = {
            { running(id, 600, 300, clock), running(id, 600, 300, 2.3) },
            { running(id, 30, 4, clock), running(id, 30, 4, 2.3) },
            { paused(id, 600, 240, clock), paused(id, 600, 240, 2.3) },
            { probe::finished(id, 600, 0.5, clock), probe::finished(id, 600, 0.5, 2.3) },
            { probe::finished(id, 600, clock, 2.3), probe::finished(id, 600, 60, 2.3) },
            { probe::finished(id, 600, clock, clock), probe::finished(id, 600, 60, 2.3) },
        };
        for (const Case& c : cases)
            EXPECT_GT(shared_pixels(far_art.render(c.far), everyday_art.render(c.everyday)), 0.5) << describe(c.far);
    }
}
