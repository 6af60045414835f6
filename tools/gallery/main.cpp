// mirabouche-gallery: renders the themes off screen so that anybody can look at the pictures.
//
//   mirabouche-gallery [--theme ID] [--out sheet.png]
//       a contact sheet of every theme (or of one) at seven states (columns) and two accents
//       (rows), 3x enlarged
//   mirabouche-gallery --theme ID --remaining S [--total S --scale-sec S --t S --running 0|1
//                      --finished 0|1 --finish-t S --ticks 0|1 --accent rrggbb] --out pic.png
//       one state at 144x144; prints the path, then "subtitle: ..." and, when the theme
//       counts parts, "slice: N"

#include "art/timer_art.h"
#include "png_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int ZOOM = 3;
constexpr int GAP = 6;

struct Column {
    const char* name;
    double left; // fraction of the time left
    bool running;
    bool finished;
    double finish_t;
};

constexpr Column COLUMNS[] = {
    { "ready", 1.0, false, false, 0 },
    { "75%", 0.75, true, false, 0 },
    { "50%", 0.5, true, false, 0 },
    { "10%", 0.1, true, false, 0 },
    { "paused", 0.5, false, false, 0 },
    { "end 0.5s", 0, false, true, 0.5 },
    { "end 3s", 0, false, true, 3.0 },
};

const char* const ACCENTS[] = { "e8433f", "4caf50" };

[[noreturn]] void usage_error(const std::string& message)
{
    std::fprintf(stderr, "mirabouche-gallery: %s\n", message.c_str());
    std::exit(2);
}

double parse_real(const std::string& key, const std::string& text)
{
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(v))
        usage_error("--" + key + " wants a number, not '" + text + "'");
    return v;
}

// A clock: the themes' animations take it as growing from 0, as the app's does.
double parse_clock(const std::string& key, const std::string& text)
{
    const double v = parse_real(key, text);
    if (v < 0)
        usage_error("--" + key + " wants seconds from 0 on, not '" + text + "'");
    return v;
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
    std::string hex = text[0] == '#' ? text.substr(1) : text;
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        usage_error("--accent wants six hex digits, not '" + text + "'");
    return Color::hex(hex);
}

TimerState state_for(const std::string& theme, const Color& accent, const Column& column)
{
    TimerState st;
    st.theme = theme;
    st.accent = accent;
    st.total = 600;
    st.scale_sec = 600;
    st.remaining = 600 * column.left;
    st.t = 2.3;
    st.running = column.running;
    st.finished = column.finished;
    st.finish_t = column.finish_t;
    st.show_ticks = true;
    return st;
}

Image contact_sheet(const std::vector<std::string>& themes)
{
    // One row per theme and accent, one column per state.
    const int cell = TimerArt::S * ZOOM;
    const int columns = int(std::size(COLUMNS));
    const int rows = int(themes.size() * std::size(ACCENTS));
    Image sheet(columns * (cell + GAP) + GAP, rows * (cell + GAP) + GAP);
    sheet.fill(Color::hex("3a3242"));
    TimerArt art;
    int row = 0;
    for (const std::string& theme : themes)
        for (const char* accent : ACCENTS) {
            for (int column = 0; column < columns; ++column) {
                Image big = art.render(state_for(theme, Color::hex(accent), COLUMNS[column]))
                                .resized(cell, cell, Interpolation::Nearest);
                sheet.blit_rect(big, { 0, 0, cell, cell }, GAP + column * (cell + GAP), GAP + row * (cell + GAP));
            }
            ++row;
        }
    return sheet;
}

}

int main(int argc, char** argv)
{
    static const std::vector<std::string> keys = { "theme", "accent", "total", "remaining", "scale-sec", "t", "running",
        "finished", "finish-t", "ticks", "out" };
    std::map<std::string, std::string> args;
    for (int i = 1; i < argc; ++i) {
        std::string key = argv[i];
        if (key == "--help" || key == "-h") {
            std::puts("usage: mirabouche-gallery [--theme ID] [--out sheet.png]\n"
                      "       mirabouche-gallery --theme ID --remaining S [--total S] [--scale-sec S] [--t S]\n"
                      "                          [--running 0|1] [--finished 0|1] [--finish-t S] [--ticks 0|1]\n"
                      "                          [--accent rrggbb] --out picture.png");
            return 0;
        }
        if (key.rfind("--", 0) != 0 || std::find(keys.begin(), keys.end(), key.substr(2)) == keys.end())
            usage_error("unknown argument '" + key + "' (see --help)");
        if (i + 1 >= argc)
            usage_error(key + " wants a value");
        args[key.substr(2)] = argv[++i];
    }
    auto arg = [&](const std::string& key) -> std::optional<std::string> {
        auto found = args.find(key);
        return found == args.end() ? std::nullopt : std::optional(found->second);
    };

    bool single = args.size() > size_t(arg("theme").has_value()) + size_t(arg("out").has_value());
    std::string out = arg("out").value_or(single ? "picture.png" : "gallery.png");

    Image image;
    std::optional<RenderInfo> info; // of a single state
    if (single) {
        TimerState st;
        st.theme = arg("theme").value_or("classic");
        st.accent = parse_accent(arg("accent").value_or(ACCENTS[0]));
        st.total = parse_real("total", arg("total").value_or("600"));
        st.remaining = parse_real("remaining", arg("remaining").value_or(std::to_string(st.total)));
        st.scale_sec = parse_real("scale-sec", arg("scale-sec").value_or(std::to_string(st.total)));
        st.t = parse_clock("t", arg("t").value_or("0"));
        st.running = parse_bool("running", arg("running").value_or("0"));
        st.finished = parse_bool("finished", arg("finished").value_or("0"));
        st.finish_t = parse_clock("finish-t", arg("finish-t").value_or("0"));
        st.show_ticks = parse_bool("ticks", arg("ticks").value_or("1"));
        TimerArt art;
        image = art.render(st);
        info = art.info;
    } else {
        std::vector<std::string> themes;
        if (auto one = arg("theme"))
            themes.push_back(*one);
        else
            for (const ThemeEntry& e : TimerArt::theme_list())
                themes.push_back(e.id);
        if (themes.empty())
            usage_error("the catalogue holds no theme");
        image = contact_sheet(themes);
    }
    if (!write_png(image, out)) {
        std::fprintf(stderr, "mirabouche-gallery: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    // What the theme said of one state, for scripts that check its sentences and parts.
    if (info) {
        std::printf("subtitle: %s\n", info->subtitle.c_str());
        if (info->slice)
            std::printf("slice: %d\n", *info->slice);
    }
    return 0;
}
