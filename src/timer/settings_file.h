#pragma once

#include "timer/cfg.h"

#include <filesystem>
#include <string>
#include <string_view>

// The settings file: TOML with one table [reglages], read once, written whole and atomically.
class SettingsFile {
public:
    explicit SettingsFile(std::filesystem::path path);

    // mirabouche/mirabouche.cfg under $XDG_DATA_HOME, else under ~/.local/share.
    static std::filesystem::path default_path();

    // The settings of the file, or the defaults where it has none; always a usable record.
    // Removes what an interrupted save left beside the file.
    Cfg load();
    // Replaces the file by the whole record; false when it could not, the old file then intact.
    // A file that load could not read is first kept beside as mirabouche.cfg.illisible (or -2,
    // -3, ...); a read-only file is never replaced.
    bool save(const Cfg& cfg);

    const std::filesystem::path& path() const { return _path; }

    // The record that a file of this text gives, after the clamps and fallbacks.
    static Cfg parse(std::string_view text);
    // The file's text for a record, keys in table order.
    static std::string format(const Cfg& cfg);

private:
    // Fills cfg from the text; false when the text is not TOML at all.
    static bool read_text(std::string_view text, Cfg& cfg);

    std::filesystem::path _path;
    // The file was there at load but could not be read or parsed.
    bool _keep_before_saving = false;
};
