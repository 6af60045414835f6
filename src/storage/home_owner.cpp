#include "storage/home_owner.h"

#include "storage/settings_place.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A name as one word of a shell command: quoted unless it is made of the letters user names
// usually are.
std::string shell_word(std::string_view word)
{
    const bool plain = !word.empty() && word.front() != '-'
        && word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-") == word.npos;
    if (plain)
        return std::string(word);
    std::string quoted = "'";
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The home the libraries read: HOME, or the passwd entry's where it is not set.
fs::path home_folder()
{
    if (const std::string home = variable("HOME"); !home.empty())
        return home;
    const passwd* pw = ::getpwuid(::getuid());
    return pw && pw->pw_dir ? pw->pw_dir : "";
}

} // namespace

std::optional<uid_t> stranger_on_the_way(const fs::path& path)
{
    std::error_code ec;
    const fs::path whole = path.is_absolute() ? path : fs::current_path(ec) / path;
    // What is left to walk, its next part last; `at` is free of links, so its parent is the
    // folder that ".." leads to.
    std::vector<fs::path> left;
    const auto push = [&left](const fs::path& p) {
        const fs::path relative = p.relative_path();
        const std::vector<fs::path> parts(relative.begin(), relative.end());
        left.insert(left.end(), parts.rbegin(), parts.rend());
    };
    push(whole);
    fs::path at = "/";
    struct stat st { };
    if (::lstat("/", &st) == 0 && st.st_uid != 0)
        return st.st_uid;
    int links = 0;
    while (!left.empty()) {
        const fs::path part = left.back();
        left.pop_back();
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            at = at.parent_path();
            continue;
        }
        const fs::path next = at / part;
        // Not there (or not reachable): what would be made is made in `at`, judged already.
        if (::lstat(next.c_str(), &st) != 0)
            return std::nullopt;
        if (st.st_uid != 0)
            return st.st_uid;
        if (!S_ISLNK(st.st_mode)) {
            at = next;
            continue;
        }
        const fs::path target = fs::read_symlink(next, ec);
        if (ec || ++links > MAX_LINKS)
            return std::nullopt;
        if (target.is_absolute())
            at = "/";
        push(target);
    }
    return std::nullopt;
}

std::string refusal_line(std::string_view place, uid_t owner)
{
    const passwd* pw = ::getpwuid(owner);
    const std::string number = std::to_string(owner);
    const std::string who = pw ? std::string(pw->pw_name) : "l'uid " + number + ", sans nom d'utilisateur";
    const std::string account = pw ? shell_word(pw->pw_name) : "'#" + number + "'";
    return "Mirabouche ne démarre pas en tant que root dans les dossiers d'un autre utilisateur (" + std::string(place)
        + " est à " + who + ") : il faut lancer Mirabouche sous son compte, avec « sudo -u " + account
        + " mirabouche ».";
}

std::optional<std::string> root_in_a_strangers_home()
{
    if (::getuid() != 0 && ::geteuid() != 0)
        return std::nullopt;
    const fs::path home = home_folder();
    struct Place {
        std::string name;
        fs::path path;
    };
    // A folder left unset is the one under the home that the libraries take in its place; an
    // unset runtime folder has none of the user's (Qt makes its own, and checks its owner).
    const auto or_home = [&home](const char* name, const char* under) {
        const std::string set = variable(name);
        if (!set.empty() || home.empty())
            return Place { name, set };
        return Place { "~/" + std::string(under), home / under };
    };
    const Place places[] = {
        { variable("HOME").empty() ? "le dossier personnel" : "HOME", home },
        or_home("XDG_DATA_HOME", ".local/share"),
        or_home("XDG_CONFIG_HOME", ".config"),
        or_home("XDG_CACHE_HOME", ".cache"),
        { "XDG_RUNTIME_DIR", variable("XDG_RUNTIME_DIR") },
    };
    for (const Place& place : places)
        if (!place.path.empty())
            if (const std::optional<uid_t> owner = stranger_on_the_way(place.path))
                return refusal_line(place.name, *owner);
    return std::nullopt;
}
