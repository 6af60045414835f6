#include "timer/settings_place.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// As many links as Linux follows in one path.
constexpr int MAX_LINKS = 40;

// A relative folder is no home: it would be read from the folder the app started in.
fs::path home_folder()
{
    if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute())
        return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && fs::path(pw->pw_dir).is_absolute())
        return pw->pw_dir;
    return {};
}

} // namespace

fs::path user_data_folder()
{
    // A relative XDG_DATA_HOME is invalid and ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return xdg;
    const fs::path home = home_folder();
    return home.empty() ? home : home / ".local" / "share";
}

fs::path final_target(const fs::path& path)
{
    fs::path at = path;
    for (int links = 0; links <= MAX_LINKS; ++links) {
        std::error_code not_a_link;
        const fs::path next = fs::read_symlink(at, not_a_link);
        if (not_a_link)
            return at;
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return {};
}
