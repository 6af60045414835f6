#pragma once

// The program's sprite table and button glyphs, as text rows: data only, read by Sprites.

#include "art/sprites.h"

#include <string_view>

struct SpriteDef {
    std::string_view id;
    std::string_view name; // French, with its article; empty for what is no animal
    SpriteRows rows;
    Palette pal;
    Palette chew; // replaces entries of pal in the variant "chew"
    Palette blink; // replaces entries of pal in the variants "blink" and "sleep"
    bool outline = true;
};

// Null for an id the table lacks.
const SpriteDef* find_sprite_def(std::string_view id);
const SpriteRows* find_icon_rows(std::string_view id);
