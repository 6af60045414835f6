/*
 * Cleans and measures step names as UTF-8, and holds the table that ties settings keys to fields
 * of Cfg. char_count and keep_chars only look for bytes that start a character, while
 * space_controls decodes each character and asks name_char what it becomes. Cfg::flag searches
 * CFG_KEYS, the same table that loading and saving walk.
 */
#include "timer/cfg.h"

#include <algorithm>
#include <utility>

namespace {
// UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a character. "é" is C3
// A9, so only C3 counts.
bool starts_char(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The character that starts at utf8[i] and its length in bytes; a byte that starts no whole
// character stands for itself.
std::pair<char32_t, size_t> char_at(std::string_view utf8, size_t i)
{
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length == 1 || i + length > utf8.size())
        return { lead, 1 };
    // The mask keeps the lead byte's payload bits. E2 80 A8 has length 3, so E2 & 0F gives 2, and
    // the two loop steps make 0x80, then 0x2028.
    char32_t c = lead & (0x7Fu >> length);
    for (size_t k = 1; k < length; ++k)
        c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
    return { c, length };
}
}

size_t char_count(std::string_view utf8)
{
    return size_t(std::count_if(utf8.begin(), utf8.end(), starts_char));
}

void keep_chars(std::string& utf8, size_t chars)
{
    size_t seen = 0;
    // The cut falls where one character too many starts: keeping 2 of "aéb" stops at byte 3, after
    // both bytes of "é". A shorter text is left as it is.
    for (size_t i = 0; i < utf8.size(); ++i)
        if (starts_char(utf8[i]) && seen++ == chars) {
            utf8.resize(i);
            return;
        }
}

char32_t name_char(char32_t c)
{
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool separator = c == 0x2028 || c == 0x2029;
    return control || separator ? U' ' : c;
}

void space_controls(std::string& utf8)
{
    // A replaced separator shrinks from three bytes to one, so the result never outgrows the
    // reserved size.
    std::string spaced;
    spaced.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto [c, length] = char_at(utf8, i);
        if (const char32_t made = name_char(c); made != c)
            spaced += static_cast<char>(made); // a space, one byte
        else
            spaced.append(utf8, i, length);
        i += length;
    }
    utf8 = std::move(spaced);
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
    // Null for a known key of another type too, such as "color". The pointer leads into this Cfg
    // and lives no longer than it.
    auto* member = std::get_if<bool Cfg::*>(&it->field);
    return member ? &(this->**member) : nullptr;
}
