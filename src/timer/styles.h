#pragma once

#include <array>
#include <string_view>

struct StyleRow {
    std::string_view id;
    std::string_view label;
    bool integer; // the view scales this style by whole numbers only
};

// The catalogue of render styles, in menu order. The programs that draw them belong to the window.
class Styles {
public:
    static constexpr std::array<StyleRow, 12> LIST = { {
        { "pixel", "Pixel art", true },
        { "lisse", "Dessin lisse", false },
        { "pate", "Pâte à modeler", false },
        { "peinture", "Peinture", false },
        { "crayons", "Crayons de couleur", false },
        { "craie", "Tableau à craie", false },
        { "perles", "Perles à repasser", true },
        { "brode", "Point de croix", true },
        { "tricot", "Tricot", true },
        { "briques", "Briques", true },
        { "console", "Console de poche", true },
        { "tele", "Vieille télé", false },
    } };

    static bool has(std::string_view id);
    // True for an id the list lacks, which the view then shows as plain pixels.
    static bool is_integer(std::string_view id);
};
