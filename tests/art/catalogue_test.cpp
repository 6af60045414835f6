/*
 * Checks how the theme catalogue is scanned, sorted, grouped and cached, and the calm and slice
 * rules beside it. Each catalogue test puts a ScopedThemeFolder with made-up modules in place
 * before it asks TimerArt anything, since the static queries read from that folder. Expected lists
 * are compared as plain ids and titles, so that order counts as well as content.
 */
#include "test_themes.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> ids(const std::vector<ThemeEntry>& rows)
{
    std::vector<std::string> out;
    for (const ThemeEntry& e : rows)
        out.push_back(e.id);
    return out;
}

std::vector<std::string> titles(const std::vector<ThemeGroup>& groups)
{
    std::vector<std::string> out;
    for (const ThemeGroup& g : groups)
        out.push_back(g.title);
    return out;
}

}

TEST(Catalogue, SortsByOrderThenIdAndGroupsUnlistedThemesBeforeTheLastGroup)
{
    // The modules are given out of order on purpose. The sort gives 5, 120, 120, 196, 900, and the
    // tie at 120 is settled by id, alpha before sablier.
    ScopedThemeFolder folder { ThemeFolder {
        probe_module("classic.theme", "classic", 900, false),
        probe_module("zebra.theme", "zebra", 5),
        probe_module("bain.theme", "bain", 196),
        probe_module("sablier.theme", "sablier", 120),
        probe_module("alpha.theme", "alpha", 120),
    } };
    EXPECT_EQ(
        ids(TimerArt::theme_list()), (std::vector<std::string> { "zebra", "alpha", "sablier", "bain", "classic" }));
    auto groups = TimerArt::theme_groups();
    EXPECT_EQ(titles(groups), (std::vector<std::string> { "Ça s'écoule", "Encore plus", "Classique" }));
    // Sorting holds inside a group, but the groups have their own order: zebra has the lowest
    // order of all and still comes in the second group.
    EXPECT_EQ(ids(groups[0].rows), (std::vector<std::string> { "sablier", "bain" }));
    EXPECT_EQ(ids(groups[1].rows), (std::vector<std::string> { "zebra", "alpha" }));
}

TEST(Catalogue, OnlyClassicMakesOneGroupAndOnlyUnlistedThemesMakeEncorePlus)
{
    {
        // A group without themes is left out rather than returned empty.
        ScopedThemeFolder folder { ThemeFolder { probe_module("classic.theme", "classic", 900, false) } };
        auto groups = TimerArt::theme_groups();
        ASSERT_EQ(titles(groups), std::vector<std::string> { "Classique" });
        EXPECT_EQ(groups[0].rows.size(), 1u);
        EXPECT_EQ(groups[0].rows[0].label, "Sonde classic");
    }
    {
        ScopedThemeFolder folder { ThemeFolder { probe_module("a.theme", "a"), probe_module("b.theme", "b") } };
        auto groups = TimerArt::theme_groups();
        ASSERT_EQ(titles(groups), std::vector<std::string> { "Encore plus" });
        EXPECT_EQ(ids(groups[0].rows), (std::vector<std::string> { "a", "b" }));
    }
}

TEST(Catalogue, ScansInNameOrderWithSuffixRulesAndTheLaterModuleWins)
{
    ::testing::internal::CaptureStderr();
    // By name a_first comes before b_second, so the second "dup" replaces the first and its order
    // 30 stays. The other four entries add no theme: a wrong suffix, no maker, a maker that
    // returns null, and an empty id.
    ScopedThemeFolder folder { ThemeFolder {
        probe_module("b_second.theme.remap", "dup", 30),
        probe_module("a_first.theme", "dup", 10),
        probe_module("notes.txt", "text"),
        { "broken.theme", nullptr },
        { "empty.theme.remap", [] { return std::unique_ptr<ArtTheme>(); } },
        probe_module("nameless.theme", ""),
    } };
    const auto& rows = TimerArt::theme_list();
    std::string warnings = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(ids(rows), std::vector<std::string> { "dup" });
    EXPECT_EQ(rows[0].order, 30);
    // The warnings follow name order too, and the name is shown without its .remap suffix. The
    // wrong suffix and the empty id are passed over silently.
    EXPECT_EQ(warnings, "thème ignoré : broken.theme\nthème ignoré : empty.theme\n");
    EXPECT_TRUE(TimerArt::has_theme("dup"));
    EXPECT_FALSE(TimerArt::has_theme("text"));
    EXPECT_FALSE(TimerArt::has_theme(""));
}

TEST(Catalogue, AnEmptyScanIsNotKept)
{
    int makes = 0;
    bool available = false;
    // The maker captures both locals by reference, so they are declared before the folder and
    // outlive it. An empty id stands for a theme that cannot be loaded yet.
    ScopedThemeFolder folder { ThemeFolder { { "late.theme", [&]() -> std::unique_ptr<ArtTheme> {
                                                  ++makes;
                                                  return std::make_unique<ProbeTheme>(available ? "late" : "");
                                              } } } };
    EXPECT_TRUE(TimerArt::theme_list().empty());
    EXPECT_FALSE(TimerArt::has_theme("late"));
    available = true;
    // This can only succeed by scanning again, as the two queries above found nothing.
    EXPECT_TRUE(TimerArt::has_theme("late"));
    int after_load = makes;
    TimerArt::theme_list();
    EXPECT_EQ(makes, after_load); // loaded once it holds a theme
}

TEST(Catalogue, MissingFolderGivesNothingAndCalmFallsBackToCandle)
{
    ScopedThemeFolder folder { std::nullopt };
    EXPECT_TRUE(TimerArt::theme_list().empty());
    EXPECT_TRUE(TimerArt::theme_groups().empty());
    // Without modules the answer comes from a built-in rule, which is the reverse of what the
    // modules say for these two ids in the next test.
    EXPECT_TRUE(TimerArt::is_calm("candle"));
    EXPECT_FALSE(TimerArt::is_calm("classic"));
    TimerArt art;
    EXPECT_EQ(art.theme_object("classic"), nullptr);
}

TEST(Catalogue, CalmFollowsTheModulesConfetti)
{
    // The last argument is the module's confetti flag: a theme with confetti is not calm.
    ScopedThemeFolder folder { ThemeFolder { probe_module("classic.theme", "classic", 900, false),
        probe_module("rabbit.theme", "rabbit", 30, true), probe_module("candle.theme", "candle", 60, true) } };
    EXPECT_TRUE(TimerArt::is_calm("classic"));
    EXPECT_FALSE(TimerArt::is_calm("rabbit"));
    EXPECT_FALSE(TimerArt::is_calm("candle")); // its module says otherwise
    EXPECT_FALSE(TimerArt::is_calm("nobody"));
}

TEST(Catalogue, SlicesCountStartedMinutes)
{
    // Started minutes are rounded up, within 1 to 12: 61 s gives 2, but 60.05 s is close enough to
    // a minute to stay 1. 750 s would give 13 and is held at 12, while 0 still gives 1.
    const std::pair<double, int> cases[] = { { 30, 1 }, { 60, 1 }, { 60.05, 1 }, { 61, 2 }, { 300, 5 }, { 720, 12 },
        { 750, 12 }, { 5940, 12 }, { 0, 1 } };
    for (auto [total, n] : cases)
        EXPECT_EQ(TimerArt::slices(total), n) << total;
}
