/*
 * Checks the registered themes against a table written out by hand. The first test looks each
 * expected row up by id, so it catches a missing theme or a changed row but accepts extra ones.
 * The second compares the whole list of ids in order, then the titles and contents of the groups,
 * so an extra, repeated or misplaced theme fails there. Adding a theme therefore means editing
 * both the table and the expected groups.
 */
#include "art/timer_art.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Calm is held beside the row because it is asked for by id through is_calm. In the table below it
// is the opposite of the row's last flag throughout: mouse has false and true, rabbit true and
// false.
struct CatalogueCase {
    ThemeEntry row;
    bool calm;
};

// Every theme of this folder with its catalogue row, in catalogue order.
const CatalogueCase THEMES[] = {
    { { "mouse", "Souris & fromage", 10, 0.62, false }, true },
    { { "sheep", "Mouton & prairie", 20, 0.62, false }, true },
    { { "rabbit", "Lapin & carotte", 30, 0.62, true }, false },
    { { "party", "Un animal par minute", 40, 0.62, true }, false },
    { { "child", "L'enfant qui grandit", 50, 0.45, true }, false },
    { { "candle", "Bougie", 60, 0.6, false }, true },
    { { "ours", "L'ours et le miel", 70, 0.55, false }, true },
    { { "dino", "Le dino gourmand", 75, 0.62, false }, true },
    { { "fusee", "Fusée vers la Lune", 110, 0.55, false }, true },
    { { "sablier", "Sablier", 120, 0.6, true }, false },
    { { "chenille", "Chenille & feuille", 130, 0.55, false }, true },
    { { "fleur", "La fleur qui pousse", 140, 0.12, true }, false },
    { { "train", "Le petit train", 150, 0.55, false }, true },
    { { "glace", "La glace qui fond", 160, 0.6, false }, true },
    { { "escargot", "La course de l'escargot", 165, 0.55, true }, false },
    { { "soleil", "Le soleil se couche", 170, 0.62, false }, true },
    { { "bonhomme", "Le bonhomme de neige", 180, 0.62, true }, false },
    { { "ballons", "Les ballons", 190, 0.55, false }, true },
    { { "pommes", "Les pommes tombent", 192, 0.55, true }, false },
    { { "bougies", "Les bougies d'anniversaire", 194, 0.55, true }, false },
    { { "bain", "Le bain du petit canard", 196, 0.6, false }, true },
    { { "classic", "Classique", 900, 0.62, false }, true },
};

}

TEST(RegisteredThemes, HaveTheirCatalogueRowsAndCalm)
{
    const auto& list = TimerArt::theme_list();
    for (const CatalogueCase& c : THEMES) {
        auto found = std::find_if(list.begin(), list.end(), [&](const ThemeEntry& e) { return e.id == c.row.id; });
        // Must be an ASSERT: it leaves the test here, before the end iterator would be
        // dereferenced below.
        ASSERT_NE(found, list.end()) << c.row.id;
        EXPECT_EQ(*found, c.row);
        EXPECT_EQ(TimerArt::is_calm(c.row.id), c.calm) << c.row.id;
    }
}

// The twenty-two themes in catalogue order, the default theme first, each in its group and none
// left over for "Encore plus".
TEST(RegisteredThemes, ComeInCatalogueOrderAndFillEveryGroup)
{
    std::vector<std::string> listed, expected;
    for (const ThemeEntry& e : TimerArt::theme_list())
        listed.push_back(e.id);
    for (const CatalogueCase& c : THEMES)
        expected.push_back(c.row.id);
    EXPECT_EQ(listed, expected);

    using Ids = std::vector<std::string>;
    // Order counts at both levels, and inside a group it need not follow the catalogue numbers:
    // chenille (130) comes before ours (70).
    const std::vector<std::pair<std::string, Ids>> groups = {
        { "Ça se grignote", { "mouse", "sheep", "rabbit", "chenille", "ours", "dino", "party" } },
        { "Ça grandit", { "child", "fleur" } },
        { "Ça fond", { "candle", "glace", "bonhomme" } },
        { "Ça avance", { "fusee", "train", "escargot", "soleil" } },
        { "Un par minute", { "ballons", "pommes", "bougies" } },
        { "Ça s'écoule", { "sablier", "bain" } },
        { "Classique", { "classic" } },
    };
    std::vector<std::pair<std::string, Ids>> found;
    for (const ThemeGroup& g : TimerArt::theme_groups()) {
        Ids ids;
        for (const ThemeEntry& e : g.rows)
            ids.push_back(e.id);
        found.emplace_back(g.title, ids);
    }
    // An additional group, even an empty one, would make the lists differ in length and fail.
    EXPECT_EQ(found, groups);
}
