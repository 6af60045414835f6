#include "timer/cfg.h"

#include <algorithm>

namespace {
bool starts_char(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}
}

size_t char_count(std::string_view utf8)
{
    return size_t(std::count_if(utf8.begin(), utf8.end(), starts_char));
}

void keep_chars(std::string& utf8, size_t chars)
{
    size_t seen = 0;
    for (size_t i = 0; i < utf8.size(); ++i)
        if (starts_char(utf8[i]) && seen++ == chars) {
            utf8.resize(i);
            return;
        }
}

const std::array<CfgKey, 15> CFG_KEYS = { {
    { "theme", &Cfg::theme },
    { "color", &Cfg::color },
    { "duration", &Cfg::duration },
    { "digits", &Cfg::digits },
    { "ticks", &Cfg::ticks },
    { "dial60", &Cfg::dial60 },
    { "tick_sound", &Cfg::tick_sound },
    { "end_sound", &Cfg::end_sound },
    { "night", &Cfg::night },
    { "style", &Cfg::style },
    { "layout", &Cfg::layout },
    { "warn_last", &Cfg::warn_last },
    { "half_signal", &Cfg::half_signal },
    { "routine_on", &Cfg::routine_on },
    { "routine", &Cfg::routine },
} };

const std::array<RoutineStep, 3> DEFAULT_ROUTINE = { {
    { "Ranger", 300, "mouse" },
    { "Se laver les mains", 120, "bonhomme" },
    { "Histoire", 600, "soleil" },
} };

bool* Cfg::flag(std::string_view key)
{
    auto it = std::find_if(CFG_KEYS.begin(), CFG_KEYS.end(), [key](const CfgKey& k) { return k.name == key; });
    if (it == CFG_KEYS.end())
        return nullptr;
    auto* member = std::get_if<bool Cfg::*>(&it->field);
    return member ? &(this->**member) : nullptr;
}
