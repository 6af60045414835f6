#include "timer/settings_file.h"

#include "art/timer_art.h"
#include "storage/atomic_file.h"
#include "storage/file_io.h"
#include "storage/kept_copy.h"
#include "storage/settings_place.h"
#include "timer/looks.h"
#include "timer/styles.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <toml++/toml.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view SECTION = "reglages";

// A whole number from an integer or a real of the file (reals truncate toward zero), kept within
// lo..hi; nothing for any other type, so the caller keeps its default.
std::optional<int> read_int(const toml::node* node, int lo = INT_MIN, int hi = INT_MAX)
{
    if (!node)
        return std::nullopt;
    if (auto v = node->value_exact<int64_t>())
        return int(std::clamp<int64_t>(*v, lo, hi));
    if (auto v = node->value_exact<double>(); v && !std::isnan(*v))
        return int(std::clamp<double>(std::trunc(*v), lo, hi));
    return std::nullopt;
}

template <typename T> void read_exact(const toml::node* node, T& into)
{
    if (auto v = node ? node->value_exact<T>() : std::nullopt)
        into = *v;
}

// Steps that are not records carry nothing worth keeping and are left out; a hand-made file
// gets no more steps, nor longer names, than the routine editor makes.
std::vector<RoutineStep> read_routine(const toml::array& list)
{
    std::vector<RoutineStep> steps;
    for (const toml::node& item : list) {
        const toml::table* record = item.as_table();
        if (!record)
            continue;
        RoutineStep step;
        read_exact((*record)["label"].node(), step.label);
        space_controls(step.label);
        keep_chars(step.label, MAX_LABEL_CHARS);
        step.sec = read_int((*record)["sec"].node()).value_or(step.sec);
        read_exact((*record)["theme"].node(), step.theme);
        steps.push_back(std::move(step));
        if (steps.size() == MAX_STEPS)
            break;
    }
    return steps;
}

void read_section(const toml::table& section, Cfg& cfg)
{
    for (const CfgKey& key : CFG_KEYS) {
        const toml::node* node = section.get(key.name);
        if (!node)
            continue;
        std::visit(
            [&](auto member) {
                using Field = std::remove_cvref_t<decltype(cfg.*member)>;
                if constexpr (std::is_same_v<Field, int>)
                    cfg.*member = read_int(node).value_or(cfg.*member);
                else if constexpr (std::is_same_v<Field, std::vector<RoutineStep>>) {
                    if (const toml::array* list = node->as_array())
                        cfg.*member = read_routine(*list);
                } else
                    read_exact(node, cfg.*member);
            },
            key.field);
    }
}

void apply_fallbacks(Cfg& cfg)
{
    cfg.color = std::clamp(cfg.color, 0, int(COLORS.size()) - 1);
    cfg.duration = std::clamp(cfg.duration, MIN_SEC, MAX_SEC);
    if (!TimerArt::has_theme(cfg.theme))
        cfg.theme = "mouse";
    if (cfg.routine.empty())
        cfg.routine.assign(DEFAULT_ROUTINE.begin(), DEFAULT_ROUTINE.end());
    if (!Styles::has(cfg.style))
        cfg.style = "pixel";
    if (!has_layout(cfg.layout))
        cfg.layout = "classique";
}

// One value in TOML notation, texts as escaped basic strings on one line.
template <typename T> void write_value(std::ostream& out, const T& v)
{
    out << toml::toml_formatter { toml::value<T>(v), toml::format_flags::allow_unicode_strings };
}

void write_routine(std::ostream& out, const std::vector<RoutineStep>& steps)
{
    out << "[";
    for (const RoutineStep& step : steps) {
        out << "\n  { label = ";
        write_value(out, step.label);
        out << ", sec = " << step.sec << ", theme = ";
        write_value(out, step.theme);
        out << " },";
    }
    out << (steps.empty() ? "]" : "\n]");
}

// A settings file that the person could not read or edit in place is theirs to keep as it is:
// made read-only or unreadable for its owner (the owner's bits, since root reads and writes
// anything), or not readable or writable by us.
bool is_left_alone(const fs::path& settings, const struct stat& st)
{
    return (st.st_mode & (S_IRUSR | S_IWUSR)) != (S_IRUSR | S_IWUSR) || ::access(settings.c_str(), R_OK | W_OK) != 0;
}

// Kept beside the file before a save replaces it: a file that could not be read or parsed, and
// one that the save would change, made or edited by a person, whose words the settings drop.
constexpr std::string_view UNREADABLE_COPY = ".illisible";
constexpr std::string_view ORIGINAL_COPY = ".original";

// What the app wrote, also as a save in place cut short before its last step leaves it: followed
// by the blank lines that stood for the old text's end.
bool is_own_text(std::string_view bytes, std::string_view own)
{
    return bytes.starts_with(own) && bytes.find_first_not_of('\n', own.size()) == std::string_view::npos;
}

} // namespace

SettingsFile::SettingsFile(fs::path path)
    : _path(std::move(path))
{
}

fs::path SettingsFile::default_path()
{
    const fs::path data = user_data_folder();
    return data.empty() ? data : data / "mirabouche" / "mirabouche.cfg";
}

Cfg SettingsFile::parse(std::string_view text)
{
    Cfg cfg;
    read_text(text, cfg);
    return cfg;
}

bool SettingsFile::read_text(std::string_view text, Cfg& cfg)
{
    bool parsed = true;
    try {
        toml::table file = toml::parse(text);
        if (const toml::table* section = file[SECTION].as_table())
            read_section(*section, cfg);
    } catch (const toml::parse_error&) {
        // Not TOML: every key keeps its default.
        parsed = false;
    }
    apply_fallbacks(cfg);
    return parsed;
}

Cfg SettingsFile::load()
{
    _keep_as = {};
    const fs::path file = _path.empty() ? _path : final_target(_path);
    if (!file.empty())
        remove_leftovers(file);
    std::string bytes;
    const Read read = file.empty() ? Read::NoFile : read_regular_file(file, bytes);
    Cfg cfg;
    const bool parsed = read_text(bytes, cfg);
    if (read == Read::Unreadable || !parsed)
        _keep_as = UNREADABLE_COPY;
    else if (read == Read::Bytes && !is_own_text(bytes, format(cfg)))
        _keep_as = ORIGINAL_COPY;
    return cfg;
}

std::string SettingsFile::format(const Cfg& cfg)
{
    std::ostringstream out;
    out << "[" << SECTION << "]\n";
    for (const CfgKey& key : CFG_KEYS) {
        out << key.name << " = ";
        std::visit(
            [&](auto member) {
                using Field = std::remove_cvref_t<decltype(cfg.*member)>;
                if constexpr (std::is_same_v<Field, std::vector<RoutineStep>>)
                    write_routine(out, cfg.*member);
                else if constexpr (std::is_same_v<Field, int>)
                    out << cfg.*member;
                else
                    write_value(out, cfg.*member);
            },
            key.field);
        out << "\n";
    }
    return std::move(out).str();
}

bool SettingsFile::save(const Cfg& cfg)
{
    if (_path.empty())
        return false;
    if (_path.has_parent_path()) {
        std::error_code ec;
        fs::create_directories(_path.parent_path(), ec);
        if (!fs::is_directory(_path.parent_path(), ec))
            return false;
    }
    // A link stays a link: the file it leads to takes the change.
    const fs::path file = final_target(_path);
    if (file.empty())
        return false;
    struct stat old { };
    const bool exists = ::stat(file.c_str(), &old) == 0;
    if (exists && (!S_ISREG(old.st_mode) || is_left_alone(file, old)))
        return false;
    FileReplacement replacement(file, exists ? std::optional(old) : std::nullopt);
    if (!replacement.possible())
        return false;
    if (!_keep_as.empty()) {
        if (!keep_beside(file, _keep_as, replacement.in_place() ? KeepAs::Copy : KeepAs::LinkOrCopy))
            return false;
        _keep_as = {};
    }
    return replacement.write(format(cfg));
}
