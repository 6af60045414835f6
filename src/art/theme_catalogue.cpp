// The static side of the renderer: the theme catalogue found in the themes folder.

#include "art/timer_art.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>

namespace {

using Factory = std::function<std::unique_ptr<ArtTheme>()>;

struct GroupDef {
    std::string_view title;
    std::vector<std::string_view> ids;
};

// Groups and the ids inside them stand in display order. theme_groups skips an id that the
// catalogue lacks, and gathers themes named nowhere here in an extra group.
const std::vector<GroupDef>& groups_table()
{
    static const std::vector<GroupDef> groups = {
        { "Ça se grignote", { "mouse", "sheep", "rabbit", "chenille", "ours", "dino", "party" } },
        { "Ça grandit", { "child", "fleur" } },
        { "Ça fond", { "candle", "glace", "bonhomme" } },
        { "Ça avance", { "fusee", "train", "escargot", "soleil" } },
        { "Un par minute", { "ballons", "pommes", "bougies" } },
        { "Ça s'écoule", { "sablier", "bain" } },
        { "Classique", { "classic" } },
    };
    return groups;
}

// ext_scripts and list are filled by the same scan and must be cleared together. An override that
// is set but holds no folder stands for one that cannot be opened, and leaves the list empty.
struct Catalogue {
    // nullopt: the built-in folder of registered themes.
    std::optional<std::optional<ThemeFolder>> folder_override;
    std::map<std::string, Factory, std::less<>> ext_scripts;
    std::vector<ThemeEntry> list;
};

Catalogue& catalogue()
{
    static Catalogue c;
    return c;
}

bool ends_with(std::string_view s, std::string_view suffix)
{
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Makes each module's theme once just to copy its entry, then drops the object; the factory stays
// in scripts for later use. A module that yields no theme, or one with an empty id, is left out.
std::vector<ThemeEntry> scan(const ThemeFolder& folder, std::map<std::string, Factory, std::less<>>& scripts)
{
    std::vector<const ThemeModule*> modules;
    for (const ThemeModule& m : folder)
        modules.push_back(&m);
    std::stable_sort(modules.begin(), modules.end(),
        [](const ThemeModule* a, const ThemeModule* b) { return a->file_name < b->file_name; });

    std::vector<ThemeEntry> rows;
    for (const ThemeModule* module : modules) {
        // "mouse.theme.remap" loses its last six characters and passes the suffix test as
        // "mouse.theme".
        std::string name = module->file_name;
        if (ends_with(name, ".remap"))
            name.resize(name.size() - 6);
        if (!ends_with(name, THEME_MODULE_SUFFIX))
            continue;
        std::unique_ptr<ArtTheme> theme = module->make ? module->make() : nullptr;
        if (!theme) {
            std::cerr << "thème ignoré : " << name << '\n';
            continue;
        }
        const ThemeEntry& entry = theme->entry;
        if (entry.id.empty())
            continue;
        scripts[entry.id] = module->make;
        // Modules come in file-name order, so of two with the same id the later one wins, in the
        // list as in the map.
        std::erase_if(rows, [&](const ThemeEntry& e) { return e.id == entry.id; });
        rows.push_back(entry);
    }
    std::stable_sort(rows.begin(), rows.end(),
        [](const ThemeEntry& a, const ThemeEntry& b) { return a.order != b.order ? a.order < b.order : a.id < b.id; });
    return rows;
}

// Does not scan by itself: callers run theme_list() first to fill the map. The pointer holds until
// the map is cleared.
const Factory* module_for(std::string_view id)
{
    auto& scripts = catalogue().ext_scripts;
    auto found = scripts.find(id);
    return found == scripts.end() ? nullptr : &found->second;
}

}

const std::vector<ThemeEntry>& TimerArt::theme_list()
{
    Catalogue& c = catalogue();
    if (c.list.empty()) {
        if (!c.folder_override)
            c.list = scan(ThemeRegistry::folder(), c.ext_scripts);
        else if (*c.folder_override)
            c.list = scan(**c.folder_override, c.ext_scripts);
    }
    return c.list;
}

void TimerArt::_use_theme_folder(std::optional<ThemeFolder> folder)
{
    Catalogue& c = catalogue();
    // emplace stores a nullopt argument as a set override without a folder; resetting the outer
    // optional would select the registered themes instead.
    c.folder_override.emplace(std::move(folder));
    c.ext_scripts.clear();
    c.list.clear();
}

void TimerArt::_use_registered_themes()
{
    Catalogue& c = catalogue();
    c.folder_override.reset();
    c.ext_scripts.clear();
    c.list.clear();
}

std::vector<ThemeGroup> TimerArt::theme_groups()
{
    const auto& rows = theme_list();
    std::vector<bool> used(rows.size(), false);
    std::vector<ThemeGroup> groups;
    for (const GroupDef& def : groups_table()) {
        ThemeGroup group { std::string(def.title), {} };
        // The ids drive the outer loop, so rows follow the table and not the catalogue's own
        // order.
        for (std::string_view id : def.ids)
            for (size_t i = 0; i < rows.size(); ++i)
                if (rows[i].id == id) {
                    group.rows.push_back(rows[i]);
                    used[i] = true;
                }
        if (!group.rows.empty())
            groups.push_back(std::move(group));
    }
    ThemeGroup more { "Encore plus", {} };
    for (size_t i = 0; i < rows.size(); ++i)
        if (!used[i])
            more.rows.push_back(rows[i]);
    // The extra group goes just before the last group shown, which keeps "Classique" at the end
    // when it has rows; without other groups it stands alone.
    if (!more.rows.empty())
        groups.insert(groups.empty() ? groups.end() : groups.end() - 1, std::move(more));
    return groups;
}

const ThemeEntry* TimerArt::theme_entry(std::string_view id)
{
    const auto& rows = theme_list();
    auto found = std::find_if(rows.begin(), rows.end(), [id](const ThemeEntry& e) { return e.id == id; });
    return found == rows.end() ? nullptr : &*found;
}

bool TimerArt::has_theme(std::string_view id)
{
    return theme_entry(id) != nullptr;
}

bool TimerArt::is_calm(std::string_view id)
{
    theme_list();
    if (const Factory* make = module_for(id)) {
        std::unique_ptr<ArtTheme> theme = (*make)();
        return theme && !theme->entry.confetti;
    }
    // Reached only for an id that has no factory in the catalogue.
    return id == "candle";
}

int TimerArt::slices(double total)
{
    // One slice for each started minute, from 1 to 12: 90 s gives 2, 3600 s gives 12 and 0 s gives
    // 1. The 0.001 forgives up to 0.06 s past a whole minute.
    double n = std::ceil(total / 60.0 - 0.001);
    return int(std::clamp(n, 1.0, 12.0));
}

ArtTheme* TimerArt::theme_object(std::string_view id)
{
    auto found = m_themes.find(id);
    if (found != m_themes.end())
        return found->second.get();
    theme_list();
    const Factory* make = module_for(id);
    if (!make)
        return nullptr;
    std::unique_ptr<ArtTheme> theme = (*make)();
    if (!theme)
        return nullptr;
    // Taken before the move empties `theme`; the object itself stays put, owned by m_themes.
    ArtTheme* raw = theme.get();
    m_themes.emplace(std::string(id), std::move(theme));
    return raw;
}
