#pragma once

#include "timer/settings_file.h"
#include "timer_fixture.h"

#include <algorithm>
#include <filesystem>
#include <string>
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

// A settings file in a folder of its own, with the test catalogue.
class SettingsFileTest : public ::testing::Test {
protected:
    SettingsFileTest() { use_test_themes(); }
    ~SettingsFileTest() override { TimerArt::_use_theme_folder(std::nullopt); }
    std::filesystem::path cfg_path() const { return folder.path / "mirabouche" / "mirabouche.cfg"; }
    TempFolder folder;
};
