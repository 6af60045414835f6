/*
 * Holds the day and night palettes and the table of layouts, with the check that loading uses to
 * replace an unknown `layout` setting.
 */
#pragma once

#include "art/color.h"

#include <algorithm>
#include <array>
#include <string_view>

// The seven colours of a screen palette.
struct PaletteColors {
    // Both palettes below fill these fields by position, so reordering them here would silently
    // swap colours.
    Color bg, panel, ink, btn, hover, press, sub;
};

inline constexpr PaletteColors PALETTE_DAY = {
    Color::hex("f6ecd9"),
    Color::hex("fffaf0"),
    Color::hex("3a3242"),
    Color::hex("fff3dc"),
    Color::hex("ffe6b8"),
    Color::hex("f5c97a"),
    Color::hex("6d6478"),
};
inline constexpr PaletteColors PALETTE_NIGHT = {
    Color::hex("1c1a2b"),
    Color::hex("28253d"),
    Color::hex("f3ecff"),
    Color::hex("36324f"),
    Color::hex("463f68"),
    Color::hex("6a5aa8"),
    Color::hex("b8aed0"),
};

struct LayoutRow {
    // The value the `layout` setting stores; renaming one makes files saved with it fall back to
    // "classique".
    std::string_view id;
    std::string_view label;
    std::string_view hint;
};

// The layouts, in the order of their buttons and of the L key.
inline constexpr std::array<LayoutRow, 3> LAYOUTS = { {
    { "classique", "Classique", "L'horloge et ses boutons" },
    { "libre", "Libre", "Choix des thèmes et styles à droite" },
    { "epure", "Épuré", "Seulement l'horloge (pour la classe)" },
} };

inline bool has_layout(std::string_view id)
{
    // The match is exact: "libre" is found, "Libre" is not.
    return std::any_of(LAYOUTS.begin(), LAYOUTS.end(), [id](const LayoutRow& r) { return r.id == id; });
}
