#pragma once

#include "timer/cfg.h"

#include <filesystem>
#include <string>
#include <string_view>

// The settings file: TOML with one table [reglages], read once, written whole: atomically where a
// new file can have all the old one has, else in place (another user's file shared with us, a
// folder we may not write in). Through a symbolic link, the file it leads to is read and written;
// the link stays.
class SettingsFile {
public:
    // An empty path is no file at all: the choices then last for the run.
    explicit SettingsFile(std::filesystem::path path);

    // mirabouche/mirabouche.cfg under $XDG_DATA_HOME, else under ~/.local/share; empty without a home.
    static std::filesystem::path default_path();

    // The settings of the file, or the defaults where it has none; always a usable record. Only a
    // regular file is read. Removes what an interrupted save left beside the file.
    Cfg load();
    // Writes the whole record over the file; false when it could not, the old file then intact.
    // Before the first save over a file that load could not read, it is kept beside as
    // mirabouche.cfg.illisible, and one that is not the format of the record it gave as
    // mirabouche.cfg.original (or -2, -3, ... after either); where no such copy can be kept, with
    // all the file has, the file is not written. A file its owner cannot read or write, and
    // anything else than a regular file, is never written.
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
    // The suffix of the copy that the next save keeps first; empty for none.
    std::string_view _keep_as;
};
