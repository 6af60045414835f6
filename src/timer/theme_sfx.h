#pragma once

#include <optional>
#include <string_view>

enum class FxEvent { Slice, End };

// The theme's own sound for an event (a sound name of Sfx), or none.
std::optional<std::string_view> theme_sound(std::string_view theme, FxEvent event);
