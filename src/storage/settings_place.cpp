#include "storage/settings_place.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A relative folder is no home, as it would be read from the folder the app started in; nor is
// one that is not there (/nonexistent, the home of system users): no one is to make it.
bool is_home(const char* folder)
{
    std::error_code ec;
    return folder && fs::path(folder).is_absolute() && fs::is_directory(folder, ec);
}

fs::path home_folder()
{
    if (const char* home = std::getenv("HOME"); is_home(home))
        return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && is_home(pw->pw_dir))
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
