/*
 * Turns the command line into one GalleryRequest, or ends the program with a message. Args first
 * collects the raw text by key, then read_request chooses between help, one state and a contact
 * sheet, and only the chosen path converts and checks values. Defaults come from a default-made
 * Cfg where the app has a setting, and the help text reads the same source.
 */
#include "request.h"

#include "timer/cfg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <sstream>

namespace {

// Spelled without the leading dashes, as Args stores them. A key added here also has to be read in
// one_state, because its mere presence switches from the sheet to a single state.
const char* const KEYS[]
    = { "theme", "accent", "total", "remaining", "scale-sec", "t", "running", "finished", "finish-t", "ticks", "out" };

// Never returns, so the parsers below can call it in place of returning a value.
[[noreturn]] void usage_error(const std::string& message)
{
    std::fprintf(stderr, "mirabouche-gallery: %s\n", message.c_str());
    std::exit(2);
}

double parse_real(const std::string& key, const std::string& text)
{
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // strtod leaves end at the first character it could not use, so "12s" is refused at the "s".
    // Empty text needs its own test because end then points at the terminator, as after a good
    // number. The finite test refuses "nan", "inf" and overflow such as "1e999".
    if (text.empty() || *end != '\0' || !std::isfinite(v))
        usage_error("--" + key + " wants a number, not '" + text + "'");
    return v;
}

// Seconds within lo..hi, lo itself in or out as `low` says; `range` says it in words.
enum class Low { Included, Excluded };
double parse_seconds(
    const std::string& key, const std::string& text, double lo, Low low, double hi, const std::string& range)
{
    const double v = parse_real(key, text);
    if (v < lo || (low == Low::Excluded && v == lo) || v > hi)
        usage_error("--" + key + " wants seconds " + range + ", not '" + text + "'");
    return v;
}

// A clock: the themes' animations take it as growing from 0, as the app's does.
double parse_clock(const std::string& key, const std::string& text)
{
    // The infinite upper bound never refuses anything, as parse_real has already turned away
    // values that are not finite.
    return parse_seconds(key, text, 0, Low::Included, std::numeric_limits<double>::infinity(), "from 0 on");
}

bool parse_bool(const std::string& key, const std::string& text)
{
    if (text == "1" || text == "true")
        return true;
    if (text == "0" || text == "false")
        return false;
    usage_error("--" + key + " wants 0 or 1, not '" + text + "'");
}

Color parse_accent(const std::string& text)
{
    // Drops one "#" only: "#4caf50" passes, while "##4caf50" still has seven characters and is
    // refused, as is the short form "fff".
    std::string hex = text.starts_with('#') ? text.substr(1) : text;
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        usage_error("--accent wants six hex digits, not '" + text + "'");
    return Color::hex(hex);
}

// What the app shows at its first start, where a state leaves it out.
const Cfg APP;

Color app_accent()
{
    return COLORS[size_t(APP.color)];
}

std::string theme_ids()
{
    // The space after each comma is what lets wrapped() break the list between ids.
    std::string ids;
    for (const ThemeEntry& e : TimerArt::theme_list())
        ids += (ids.empty() ? "" : ", ") + e.id;
    return ids;
}

// The words in lines of at most `width` characters, each line after `indent`.
std::string wrapped(const std::string& words, const std::string& indent, size_t width)
{
    std::istringstream in(words);
    std::string text, line, word;
    while (in >> word) {
        // The width counts the indent and the joining space: with an indent of 4 and a width of
        // 20, a line holds 16 characters of words. A single longer word is not split but gets a
        // line to itself, since an empty line always accepts the next word.
        if (!line.empty() && indent.size() + line.size() + 1 + word.size() > width) {
            text += indent + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return line.empty() ? text : text + indent + line + "\n";
}

// Hands the id back so that the check can stand inside an assignment.
std::string known_theme(const std::string& id)
{
    if (!TimerArt::has_theme(id))
        usage_error("unknown theme '" + id + "' (one of " + theme_ids() + ")");
    return id;
}

// Holds the values as unparsed text. When a key is repeated, the last value wins.
class Args {
public:
    Args(int argc, char** argv)
    {
        for (int i = 1; i < argc; ++i) {
            const std::string key = argv[i];
            // Stops at once, so whatever follows is not looked at; a bad argument standing earlier
            // has already ended the program.
            if (key == "--help" || key == "-h") {
                help = true;
                return;
            }
            // The prefix test must come first: substr(2) would throw on an argument of one
            // character.
            if (!key.starts_with("--") || std::find(std::begin(KEYS), std::end(KEYS), key.substr(2)) == std::end(KEYS))
                usage_error("unknown argument '" + key + "' (see --help)");
            // The next argument is taken as the value whatever it looks like, so "--remaining -5"
            // reaches the range check and "--out --help" names a file.
            if (i + 1 >= argc)
                usage_error(key + " wants a value");
            m_values[key.substr(2)] = argv[++i];
        }
    }

    // Tells a key left out (nullopt) from one given an empty value, which goes on to the checks.
    std::optional<std::string> operator[](const std::string& key) const
    {
        auto found = m_values.find(key);
        return found == m_values.end() ? std::nullopt : std::optional(found->second);
    }

    // Any key besides the theme and the file asks for one state.
    bool of_one_state() const { return m_values.size() > m_values.count("theme") + m_values.count("out"); }

    bool help = false;

private:
    // Keys are unique here, so count() gives 0 or 1 and of_one_state can compare sizes.
    std::map<std::string, std::string> m_values;
};

// One state as the app would render it; what the app never passes is refused.
TimerState one_state(const Args& args)
{
    TimerState st;
    st.theme = known_theme(args["theme"].value_or(APP.theme));
    st.accent = args["accent"] ? parse_accent(*args["accent"]) : app_accent();
    const std::string most = std::to_string(MAX_TOTAL);
    // Kept as text as well, because the message about --remaining quotes it.
    const std::string total = args["total"].value_or("600");
    // Must be set before the two values below, which use it as bound or default. With --total left
    // out, "--remaining 700" is refused against 600.
    st.total = parse_seconds("total", total, 0, Low::Included, MAX_TOTAL, "from 0 to " + most);
    // A run of no time is a routine step stored with no seconds: it has nothing left.
    st.remaining = args["remaining"]
        ? parse_seconds("remaining", *args["remaining"], 0, Low::Included, st.total, "from 0 to the total, " + total)
        : st.total;
    // Left out, the dial stands for the run, as the app has it (a run of no time included).
    st.scale_sec = args["scale-sec"]
        ? parse_seconds("scale-sec", *args["scale-sec"], 0, Low::Excluded, MAX_TOTAL, "above 0 up to " + most)
        : st.total;
    // The defaults are given as text, so they pass through the same parsers as typed values.
    st.t = parse_clock("t", args["t"].value_or("0"));
    st.running = parse_bool("running", args["running"].value_or("0"));
    st.finished = parse_bool("finished", args["finished"].value_or("0"));
    st.finish_t = parse_clock("finish-t", args["finish-t"].value_or("0"));
    st.show_ticks = args["ticks"] ? parse_bool("ticks", *args["ticks"]) : APP.ticks;
    return st;
}

std::string out_file(const Args& args, const std::string& fallback)
{
    const std::string out = args["out"].value_or(fallback);
    // Reached only by an explicitly empty --out, since each fallback is a real name.
    if (out.empty())
        usage_error("--out wants a file name");
    return out;
}

}

GalleryRequest read_request(int argc, char** argv)
{
    const Args args(argc, argv);
    GalleryRequest request;
    // Returns with no themes and no file name; main tests help first and then writes no picture.
    if (args.help) {
        request.help = true;
        return request;
    }
    // Must come before the test for a lone theme, because --theme may accompany a state: with "--t
    // 1" added it selects that state's theme instead of a sheet.
    if (args.of_one_state()) {
        request.state = one_state(args);
        request.out = out_file(args, "picture.png");
        return request;
    }
    if (auto one = args["theme"]) {
        // The id is checked before it becomes part of the default file name.
        request.themes.push_back(known_theme(*one));
        request.out = out_file(args, "gallery-" + *one + ".png");
        return request;
    }
    for (const ThemeEntry& e : TimerArt::theme_list())
        request.themes.push_back(e.id);
    // Without a theme the sheet would have no rows.
    if (request.themes.empty())
        usage_error("the catalogue holds no theme");
    request.out = out_file(args, "gallery.png");
    return request;
}

std::string help_text()
{
    const int most = MAX_TOTAL;
    std::ostringstream help;
    // The limits, the theme list and the app's defaults are filled in from the code. The rest is
    // fixed wording, such as the 600 of one_state, the default file names, and the sheet's accents
    // and seven states, and has to be changed together with them.
    help << "usage: mirabouche-gallery [--theme ID] [--out FILE]\n"
            "       mirabouche-gallery [--theme ID] --remaining S [other keys of a state] [--out FILE]\n"
            "\n"
            "Without a key of a state, writes a contact sheet, 3x enlarged: every theme (or the one of\n"
            "--theme), two rows a theme (accents e8433f and 4caf50), at seven states of a 600-s run:\n"
            "ready, 75 %, 50 % and 10 % left, paused, 0.5 s and 3 s after the end.\n"
            "With any key of a state, writes that one state at 144x144, then prints \"subtitle: ...\"\n"
            "and, where the theme counts parts, \"slice: N\". Either way it prints the file's path first.\n"
            "\n"
         << "  --theme ID       the theme (default: every theme on the sheet; for one state the app's own,\n"
         << "                   " << APP.theme << "), one of:\n"
         << wrapped(theme_ids(), "                   ", 96)
         << "  --out FILE       the PNG to write (default: gallery.png, gallery-ID.png for the sheet of\n"
            "                   one theme, picture.png for one state)\n"
         << "  --total S        seconds the run lasts, 0 to " << most << ", the longest a routine step\n"
         << "                   can hold (default 600); 0 is a step of no seconds, a run at its end\n"
         << "  --remaining S    seconds left, 0 to the total (default: the total)\n"
         << "  --scale-sec S    seconds a whole turn of the dial stands for, above 0 up to " << most << "\n"
         << "                   (default: the total, as the app has it; 3600 is the classic dial's\n"
            "                   60-minute option)\n"
         << "  --t S            the animation clock, seconds from 0 on (default 0)\n"
         << "  --running 0|1    the countdown runs (default 0)\n"
         << "  --finished 0|1   the countdown has reached 0 (default 0)\n"
         << "  --finish-t S     seconds since the end, from 0 on (default 0)\n"
         << "  --ticks 0|1      the minute marks (default " << int(APP.ticks) << ")\n"
         << "  --accent RRGGBB  the accent colour, six hex digits, # allowed (default "
         << app_accent().to_hex8().substr(0, 6) << ")\n"
         << "  --help, -h       this text\n"
            "\n"
            "Exit status: 0 written; 1 the picture could not be written whole (then none is left);\n"
            "2 arguments refused.\n";
    return help.str();
}
