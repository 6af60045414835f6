// The beach's figures: the gull that flies past, and the cat that sleeps on the sand until the
// ice cream has melted, then wakes, walks to the puddle and licks it.

#include "themes/glace/glace.h"
#include "themes/kit/figure_kit.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace glace {

namespace {

    constexpr std::string_view GULL_UP[] = {
        "GG.....GG..",
        ".gg...gg...",
        "..gwwwg.ww.",
        ".wwwwwwwwwy",
        "...wwww....",
    };

    constexpr std::string_view GULL_DOWN[] = {
        "...........",
        "........ww.",
        ".wwwwwwwwwy",
        "..ggwwwgg..",
        ".GG.....GG.",
    };

    // Crouching low, head down on the right, tail up on the left, tongue out on the bottom row.
    constexpr std::string_view CAT_LICK[] = {
        "O.......................",
        "OO......................",
        ".O......................",
        ".OO.....................",
        "..O....oooooo.....O...O.",
        "..OooooOoOoOoooo.OnO.OnO",
        "...ooooooooooooooooooooo",
        "...oooooooooooooooeoooeo",
        "...ooooooooooooooocccnco",
        "...ooooooooooooooocccccc",
        "....cc.cc......cc..cppc.",
        "....cc.cc......cc...pp..",
    };

    const Palette& gull_pal()
    {
        static const Palette pal = { { 'w', "ffffff" }, { 'g', "c9cfe0" }, { 'G', "6b6280" }, { 'y', "ffb03a" } };
        return pal;
    }

    const Palette& cat_pal()
    {
        static const Palette pal = { { 'o', "f29b38" }, { 'O', "c96a1c" }, { 'c', "fbe3c4" }, { 'n', "f07a9a" },
            { 'e', "6a2a20" }, { 'p', "ff8fa3" } };
        return pal;
    }

    // The exclamation mark of the waking cat, its top at row ey.
    void exclamation(Pix& p, int ey)
    {
        p.rect(104, ey - 1, 5, 13, INK);
        p.rect(105, ey, 3, 7, Color::white());
        p.rect(105, ey + 8, 3, 3, Color::white());
    }

}

std::shared_ptr<const Image> gull(ArtTheme& theme, Wings wings)
{
    return wings == Wings::Up ? theme.sprite("gull_up", GULL_UP, gull_pal())
                              : theme.sprite("gull_down", GULL_DOWN, gull_pal());
}

CatImages cat_images(ArtTheme& theme)
{
    // The same cat with its tongue drawn back in: cream where the bottom row shows pink.
    std::array<std::string, std::size(CAT_LICK)> rows;
    std::array<std::string_view, std::size(CAT_LICK)> views;
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i] = CAT_LICK[i];
        views[i] = rows[i];
    }
    std::replace(rows.back().begin(), rows.back().end(), 'p', 'c');
    return { theme.sprite("cat_lick", CAT_LICK, cat_pal(), 2, Outline::With, Facing::Left),
        theme.sprite("cat_lick_in", views, cat_pal(), 2, Outline::With, Facing::Left) };
}

void GlaceTheme::_cat_finish(const GlaceLayers& L, double ft, double t)
{
    constexpr Vec2 HOME = { 114, 121 };
    if (ft < 0.3) {
        art->_sleeper("cat", HOME, Facing::Left, t, TimerArt::Snore::Quiet);
    } else if (ft < 0.8) {
        art->_spr("cat", "idle", Facing::Left, HOME);
        exclamation(art->pix, 98 - trunc_int(std::floor(std::min(20 * (ft - 0.3), 3.0))));
    } else if (ft < 2.2) {
        const double x = 114 + (100 - 114) * (ft - 0.8) / 1.4;
        art->_spr("cat", "idle", Facing::Left, { x, HOME.y }, cycle_frame(8 * ft, 2) == 1 ? -1 : 0);
    } else {
        if (cycle_frame(4 * t, 2) == 0)
            art->pix.blit(*L.cat.lick, 82, 109);
        else
            art->pix.blit(*L.cat.lick_in, 82, 108);
        for (int i = 0; i < 3; ++i) {
            const double hp = posmod(0.6 * (ft - 2.2) + i / 3.0, 1);
            if (hp < 0.7)
                kit::heart(art->pix, 94 + trunc_int(4 * std::sin(6 * hp + i)) + 7 * i, 106 - int(std::floor(22 * hp)));
        }
    }
}

}
