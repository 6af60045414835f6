// The apples, big and small, and the hedgehog in its five poses.

#include "themes/pommes/pommes.h"

#include <string>

namespace pommes {

namespace {

    constexpr std::string_view APPLE[] = {
        ".....b.gg...",
        ".....bgGg...",
        "..aaabaaaa..",
        ".aLWaaaaaaa.",
        "aLWLaaaaaaaa",
        "aLLaaaaaaaaa",
        "aLaaaaaaaaad",
        "aaaaaaaaaadd",
        "aaaaaaaaaadd",
        ".aaaaaaaddd.",
        "..adddddddd.",
        "...aa..aa...",
    };

    constexpr std::string_view MINI[] = {
        "...bg..",
        ".aabaa.",
        "aWaaaaa",
        "aLaaaad",
        "aaaaadd",
        ".aaddd.",
        "..a.a..",
    };

    Palette apple_pal(const Color& c)
    {
        return { { 'a', c }, { 'L', c.lightened(0.3f) }, { 'W', c.lightened(0.75f) }, { 'd', c.darkened(0.25f) },
            { 'b', "6b4226" }, { 'g', "6fbf45" }, { 'G', "3d8a35" } };
    }

    // Facing right: spines over the back, the face with its snout and nose on the right, four
    // feet on the bottom row.
    constexpr std::array<std::string_view, 11> HOG = {
        ".....s.s.s.s.....",
        "...s.hshshsh.s...",
        "..shhHhHhHhHhs...",
        ".shhHhHhHhHhhhs..",
        "shhhHhHhHhHhhfff.",
        "shhhhhhhhhhhffeff",
        "shhhhhhhhhhhffffn",
        ".shhhhhhhhhhcfmf.",
        "..hhhhhhhhhhffff.",
        "..bffffffffff....",
        "..bb..bb...bb.bb.",
    };

    struct RowChange {
        int row;
        std::string_view text;
    };

    // What each pose changes in the rows; the blink shuts the eye through the palette.
    std::vector<RowChange> hog_changes(HogPose pose)
    {
        switch (pose) {
        case HogPose::Happy: // the eye a row up under a fuller brow, and a smile
            return { { 3, ".shhHhHhHhHhhfff." }, { 4, "shhhHhHhHhHhhfeff" }, { 5, "shhhhhhhhhhhfffff" },
                { 7, ".shhhhhhhhhhcmmf." } };
        case HogPose::Look: // the eye up and forward, the snout raised
            return { { 3, ".shhHhHhHhHhhhfff" }, { 4, "shhhHhHhHhHhhffef" }, { 5, "shhhhhhhhhhhffffn" },
                { 6, "shhhhhhhhhhhfffff" } };
        case HogPose::Walk:
            return { { 10, "...bb..bb.bb..bb." } };
        default:
            return {};
        }
    }

    const char* hog_key(HogPose pose)
    {
        static constexpr std::array<const char*, 5> KEYS
            = { "hog_idle", "hog_blink", "hog_happy", "hog_look", "hog_walk" };
        return KEYS[int(pose)];
    }

}

Color apple_color(const Color& accent)
{
    const double h = accent.hue();
    return accent.saturation() > 0.25 && h > 0.2 && h < 0.45 ? Color::hex("e8433f") : accent;
}

std::shared_ptr<const Image> apple_img(ArtTheme& theme, const Color& apple, int scale)
{
    return theme.sprite("pomme|" + apple.to_hex8(), APPLE, apple_pal(apple), scale);
}

std::shared_ptr<const Image> mini_img(ArtTheme& theme, const Color& apple)
{
    return theme.sprite("mini|" + apple.to_hex8(), MINI, apple_pal(apple));
}

std::shared_ptr<const Image> hog_img(ArtTheme& theme, HogPose pose, Facing facing)
{
    std::array<std::string_view, HOG.size()> rows = HOG;
    for (const RowChange& c : hog_changes(pose))
        rows[c.row] = c.text;
    Palette pal = { { 's', "5e3f2a" }, { 'h', "8a6142" }, { 'H', "b98c5e" }, { 'f', "f0d2a6" }, { 'e', "2a2233" },
        { 'n', "2a2233" }, { 'c', "f59aa8" }, { 'm', "a8573e" }, { 'b', "b4875c" } };
    if (pose == HogPose::Blink)
        pal.set('e', Color::hex("a8573e"));
    return theme.sprite(hog_key(pose), rows, pal, 2, Outline::With, facing);
}

}
