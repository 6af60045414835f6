/*
 * Finds the sound name for a theme and an event in a fixed table; a theme without a row and an
 * empty cell both give none, and TimerLogic then falls back to its own sounds.
 */
#include "timer/theme_sfx.h"

#include <array>

namespace {
struct ThemeSfx {
    std::string_view theme;
    std::string_view slice; // empty: none
    std::string_view end;
};

constexpr std::array<ThemeSfx, 12> THEME_SFX = { {
    { "mouse", "", "squeak" },
    { "sheep", "", "bleat" },
    { "candle", "", "puff" },
    { "ours", "", "grunt" },
    { "dino", "", "grunt" },
    { "fusee", "", "whoosh" },
    { "train", "whistle", "whistle" },
    { "glace", "", "meow" },
    { "ballons", "pop", "meow" },
    { "pommes", "plop", "" },
    { "bougies", "puff", "puff" },
    { "bain", "", "gurgle" },
} };
}

std::optional<std::string_view> theme_sound(std::string_view theme, FxEvent event)
{
    for (const ThemeSfx& row : THEME_SFX)
        if (row.theme == theme) {
            std::string_view sound = event == FxEvent::Slice ? row.slice : row.end;
            if (sound.empty())
                return std::nullopt;
            // The view points at a string literal, so it stays valid for the whole run.
            return sound;
        }
    return std::nullopt;
}
