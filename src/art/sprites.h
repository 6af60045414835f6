#pragma once

#include "art/color.h"
#include "art/image.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Sprite text: rows from top to bottom, one character a pixel; '.' and every character the
// palette lacks are transparent. Rows may differ in length (short rows are transparent on the right).
using SpriteRows = std::span<const std::string_view>;

struct PaletteEntry {
    char key;
    Color color;

    PaletteEntry(char k, const Color& c)
        : key(k)
        , color(c)
    {
    }
    PaletteEntry(char k, std::string_view hex)
        : key(k)
        , color(Color::hex(hex))
    {
    }
};

// Which way a sprite looks: sprite rows draw every figure facing right, and Left mirrors them.
enum class Facing : bool { Right, Left };

// Whether a sprite built from rows gets a one-pixel margin ringed by the ink outline.
enum class Outline : bool { Without, With };

// Character to colour; later entries for one character replace earlier ones.
class Palette {
public:
    Palette() = default;
    Palette(std::initializer_list<PaletteEntry> entries);

    void set(char key, const Color& c);
    // The colours of `over` replace those of this palette.
    Palette merged(const Palette& over) const;
    const Color* find(char key) const;

private:
    std::vector<PaletteEntry> m_entries;
};

// The text-row sprite kit: the shared sprite table, the button glyphs, Scale2x doubling and
// the one-pixel outline. Built table sprites are cached for the process and shared.
class Sprites {
public:
    static constexpr std::string_view OUTLINE = "2a2233";

    // A table sprite in one variant: "chew" darkens the mouth, "blink" and "sleep" shut the
    // eyes, anything else is the plain sprite. The same arguments give the same object; an id
    // the table lacks gives an empty image.
    static std::shared_ptr<const Image> get_img(
        std::string_view id, std::string_view variant = "idle", Facing facing = Facing::Right, int scale = 1);

    // A new image from rows: doubled once by Scale2x when scale >= 2, with a one-pixel margin
    // and outline unless Outline::Without.
    static Image build(SpriteRows rows, const Palette& pal, int scale = 1, Outline outline = Outline::With);

    // Adds a one-pixel outline in OUTLINE around the solid pixels, inside the image's bounds.
    static void _outline(Image& im);

    // A button glyph with its ink in col, enlarged scale times by nearest neighbour; empty for an
    // id the glyph table lacks.
    static Image icon(std::string_view id, const Color& col, int scale = 3);

    // The French name of a table animal with its article ("la souris"), else the id itself.
    static std::string animal_name(std::string_view id);

    // Rows doubled by the Scale2x rule, comparing characters.
    static std::vector<std::string> scale2x(SpriteRows rows);
};
