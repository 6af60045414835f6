#include "art/theme_registry.h"

namespace {

ThemeFolder& builtin_folder()
{
    // Function-local, so that registrations made during static initialisation find it ready.
    static ThemeFolder folder;
    return folder;
}

}

bool ThemeRegistry::add(const std::string& name, std::function<std::unique_ptr<ArtTheme>()> make)
{
    builtin_folder().push_back({ name + THEME_MODULE_SUFFIX, std::move(make) });
    return true;
}

const ThemeFolder& ThemeRegistry::folder()
{
    return builtin_folder();
}
