#pragma once

#include "storage/system_steps.h"
#include "timer/settings_file.h"
#include "timer_fixture.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

inline Cfg defaults()
{
    Cfg cfg;
    cfg.routine.assign(DEFAULT_ROUTINE.begin(), DEFAULT_ROUTINE.end());
    return cfg;
}

inline std::vector<std::string> names_in(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline std::filesystem::perms mode_of(const std::filesystem::path& p)
{
    return std::filesystem::status(p).permissions();
}

inline struct stat stat_of(const std::filesystem::path& p)
{
    struct stat st { };
    ::lstat(p.c_str(), &st);
    return st;
}

// A link step as a filesystem without hard links has it.
inline int refuse_link(const char*, const char*)
{
    errno = EPERM;
    return -1;
}

// A start, a change and a second change, as a person would make them.
inline void run_with_two_changes(const std::filesystem::path& settings)
{
    RecordingHooks hooks;
    TimerLogic logic(hooks, SettingsFile(settings));
    logic.add_minutes(+1);
    logic._on_check(!logic.cfg().night, "night");
}

// A settings file in a folder of its own, with the test catalogue and the system's own steps.
class SettingsFileTest : public ::testing::Test {
protected:
    SettingsFileTest() { use_test_themes(); }
    ~SettingsFileTest() override
    {
        TimerArt::_use_theme_folder(std::nullopt);
        system_steps() = {};
    }
    std::filesystem::path cfg_path() const { return folder.path / "mirabouche" / "mirabouche.cfg"; }
    TempFolder folder;
};
