#pragma once

#include "art/color.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The routine holds at most this many steps, and a step's name this many characters.
inline constexpr size_t MAX_STEPS = 8;
inline constexpr size_t MAX_LABEL_CHARS = 24;

// A step's name counts its characters as the code points of its UTF-8 text, in the editor as in
// the file, so that an emoji is one character.
size_t char_count(std::string_view utf8);
// Cuts a UTF-8 text to its first `chars` characters, never half of one.
void keep_chars(std::string& utf8, size_t chars);
// What a character of a step's name becomes: a control character (a line break, a tab...) or a
// line or paragraph separator a space, so that a name pasted from a document stays one line on its
// chip and in the banner; any other character itself.
char32_t name_char(char32_t c);
// A UTF-8 name with each of its characters as name_char makes it.
void space_controls(std::string& utf8);

// One step of the routine; the routine editor edits these records in place.
struct RoutineStep {
    std::string label;
    int sec = 300;
    std::string theme; // empty: the theme of the `theme` setting

    bool operator==(const RoutineStep&) const = default;
};

// The settings record: every choice the user makes, saved whole after each change.
struct Cfg {
    std::string theme = "mouse";
    int color = 0;
    int duration = 300;
    bool digits = true;
    bool ticks = true;
    bool dial60 = false;
    bool tick_sound = false;
    bool end_sound = true;
    bool night = false;
    std::string style = "pixel";
    std::string layout = "classique";
    bool warn_last = true;
    bool half_signal = false;
    bool routine_on = false;
    std::vector<RoutineStep> routine;

    // The boolean setting of that key name, or null.
    bool* flag(std::string_view key);

    bool operator==(const Cfg&) const = default;
};

// The keys of the file, in the order they are written: one table drives loading, saving and
// the option checks.
using CfgField = std::variant<std::string Cfg::*, int Cfg::*, bool Cfg::*, std::vector<RoutineStep> Cfg::*>;
struct CfgKey {
    std::string_view name;
    CfgField field;
};
extern const std::array<CfgKey, 15> CFG_KEYS;

// What an empty or missing routine becomes.
extern const std::array<RoutineStep, 3> DEFAULT_ROUTINE;

// The accent colours; the `color` setting indexes them.
inline constexpr std::array<Color, 8> COLORS = {
    Color::hex("e8433f"),
    Color::hex("f28c28"),
    Color::hex("f5c542"),
    Color::hex("4caf50"),
    Color::hex("2bb3a3"),
    Color::hex("3d7be0"),
    Color::hex("8e5bd6"),
    Color::hex("ec6aa8"),
};

inline constexpr int MAX_SEC = 99 * 60;
inline constexpr int MIN_SEC = 30;
