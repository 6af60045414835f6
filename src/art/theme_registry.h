#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ArtTheme;

// One theme module of the themes folder: a file name and the factory that makes its object.
// An empty factory stands for a module that cannot be loaded; a factory may also yield nothing.
struct ThemeModule {
    std::string file_name;
    std::function<std::unique_ptr<ArtTheme>()> make;
};

using ThemeFolder = std::vector<ThemeModule>;

// File names of theme modules end in this suffix; a packaged build may add ".remap" after it.
inline constexpr const char* THEME_MODULE_SUFFIX = ".theme";

// The built-in themes folder. Each file of src/themes registers its theme here at start-up:
//     static const bool registered = ThemeRegistry::add("mouse", [] { return std::make_unique<Mouse>(); });
class ThemeRegistry {
public:
    // Registers the module "<name>.theme"; returns true so that it can initialise a static.
    static bool add(const std::string& name, std::function<std::unique_ptr<ArtTheme>()> make);
    static const ThemeFolder& folder();
};
