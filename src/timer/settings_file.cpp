#include "timer/settings_file.h"

#include "art/timer_art.h"
#include "timer/looks.h"
#include "timer/styles.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <pwd.h>
#include <random>
#include <sstream>
#include <sys/file.h>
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

bool write_all(int fd, std::string_view text)
{
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        text.remove_prefix(size_t(n));
    }
    return true;
}

// So that the rename itself survives a crash.
void sync_folder(const fs::path& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A save writes a hidden file beside the settings and renames it over them. Its name is the
// settings' own behind a dot, this marker and six letters or digits, a name no person would pick
// for a copy of their own; only such files are ever removed.
constexpr std::string_view TEMP_MARKER = ".saving-";
constexpr std::string_view TEMP_LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t TEMP_RANDOM_CHARS = 6;

std::string temp_prefix(const fs::path& settings)
{
    return "." + settings.filename().string() + std::string(TEMP_MARKER);
}

bool is_temp_of(const fs::path& candidate, const fs::path& settings)
{
    const std::string name = candidate.filename().string();
    const std::string prefix = temp_prefix(settings);
    return name.size() == prefix.size() + TEMP_RANDOM_CHARS && name.starts_with(prefix)
        && name.find_first_not_of(TEMP_LETTERS, prefix.size()) == std::string::npos;
}

// A new temporary file for the settings, open for writing and locked for as long as it is open,
// so that another window's clean-up leaves it alone. Like any new file, and unlike mkstemp's,
// it is created with 0666 less the umask.
int create_temp(const fs::path& settings, std::string& name)
{
    static std::mt19937 pick { std::random_device {}() };
    const std::string prefix = (settings.parent_path() / temp_prefix(settings)).string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix;
        for (size_t i = 0; i < TEMP_RANDOM_CHARS; ++i)
            name += TEMP_LETTERS[pick() % TEMP_LETTERS.size()];
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        // A clean-up may have taken the file for a leftover between its creation and the lock.
        struct stat st { };
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0)
            return fd;
        ::close(fd);
    }
    return -1;
}

// A write cut short by a crash or a kill leaves its temporary file, unlocked since its writer is
// gone; the settings file itself is whole either way. A locked one is another window's save.
void remove_leftovers(const fs::path& settings)
{
    std::error_code ec;
    for (fs::directory_iterator it(settings.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        if (!is_temp_of(it->path(), settings))
            continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st { };
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}

// A settings file that the person could not edit in place is theirs to keep as it is: made
// read-only (for its owner too, since the owner may be root here), or not writable by us.
bool is_read_only(const fs::path& settings, const struct stat& st)
{
    return (st.st_mode & S_IWUSR) == 0 || ::access(settings.c_str(), W_OK) != 0;
}

// The first free name of mirabouche.cfg.illisible, mirabouche.cfg.illisible-2, ...; a hard link,
// so the kept copy is the very file that failed, bytes and mode, and never replaces an earlier one.
bool keep_unreadable(const fs::path& settings)
{
    const std::string kept = settings.string() + ".illisible";
    for (int n = 1; n < 1000; ++n) {
        const std::string name = n == 1 ? kept : kept + "-" + std::to_string(n);
        if (::link(settings.c_str(), name.c_str()) == 0)
            return true;
        if (errno != EEXIST)
            return errno == ENOENT; // gone meanwhile: nothing left to keep
    }
    return false;
}

fs::path home_folder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return {};
}

} // namespace

SettingsFile::SettingsFile(fs::path path)
    : _path(std::move(path))
{
}

fs::path SettingsFile::default_path()
{
    fs::path data;
    // A relative XDG_DATA_HOME is invalid and ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        data = xdg;
    else
        data = home_folder() / ".local" / "share";
    return data / "mirabouche" / "mirabouche.cfg";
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
    remove_leftovers(_path);
    std::error_code ec;
    const bool missing = !fs::exists(_path, ec) && !ec;
    std::ifstream in(_path, std::ios::binary);
    std::ostringstream text;
    if (in)
        text << in.rdbuf();
    Cfg cfg;
    const bool parsed = read_text(in ? text.view() : std::string_view(), cfg);
    _keep_before_saving = !missing && !(in && parsed);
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
    struct stat old { };
    const bool exists = ::stat(_path.c_str(), &old) == 0;
    if (exists && is_read_only(_path, old))
        return false;
    const std::string text = format(cfg);
    const fs::path folder = _path.parent_path();
    std::error_code ec;
    if (!folder.empty())
        fs::create_directories(folder, ec);
    if (_keep_before_saving) {
        if (!keep_unreadable(_path))
            return false;
        _keep_before_saving = false;
    }

    // Written beside the file and renamed over it while still locked, so that a failure at any
    // point leaves the previous file whole and no other window removes the new one half-way.
    std::string temp;
    const int fd = create_temp(_path, temp);
    if (fd < 0)
        return false;
    const bool keeps_mode = !exists || ::fchmod(fd, old.st_mode & 07777) == 0;
    const bool ok = keeps_mode && write_all(fd, text) && ::fsync(fd) == 0 && ::rename(temp.c_str(), _path.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    ::close(fd);
    if (ok)
        sync_folder(folder.empty() ? fs::path(".") : folder);
    return ok;
}
