#pragma once

#include "storage/system_steps.h"
#include "timer/settings_file.h"
#include "timer_fixture.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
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

// An ACL as the kernel keeps it: a header, then entries of tag, permission and id, in tag order.
inline std::string acl_of(std::initializer_list<std::array<uint32_t, 3>> entries)
{
    std::string acl;
    auto put = [&acl](uint32_t v, size_t bytes) {
        for (size_t i = 0; i < bytes; ++i)
            acl += char(v >> (8 * i) & 0xff);
    };
    put(2, 4);
    for (const auto& [tag, perm, id] : entries) {
        put(tag, 2);
        put(perm, 2);
        put(id, 4);
    }
    return acl;
}

constexpr uint32_t USER_OBJ = 0x01, USER = 0x02, GROUP_OBJ = 0x04, MASK = 0x10, OTHER = 0x20, ANYONE = ~0u;
constexpr uint32_t R = 4, W = 2;
constexpr const char* ACCESS_ACL = "system.posix_acl_access";

inline std::optional<std::string> xattr_of(const std::filesystem::path& p, const char* name)
{
    std::string value(256, '\0');
    const ssize_t size = ::getxattr(p.c_str(), name, value.data(), value.size());
    if (size < 0)
        return std::nullopt;
    value.resize(size_t(size));
    return value;
}

// The process's umask for as long as it lives.
class Umask {
public:
    explicit Umask(mode_t mask)
        : _old(::umask(mask))
    {
    }
    ~Umask() { ::umask(_old); }

private:
    mode_t _old;
};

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
