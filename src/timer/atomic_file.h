#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <sys/stat.h>

// A file replaced whole: the text goes into a hidden file beside it, renamed over it while still
// locked, so that a failure, a crash or a kill at any point leaves either the old file or the new
// one, and no other window removes the new one half-way.

// Writes `text` as `file`. Over an existing file (`old` its stat) the new one keeps the mode and the
// group where the filesystem and the user allow it. False when it could not, the old file intact.
bool replace_file(const std::filesystem::path& file, std::string_view text, const std::optional<struct stat>& old);

// Removes what an interrupted replace_file of `file` left beside it, never another window's file
// in the making, nor any file of the person's own.
void remove_leftovers(const std::filesystem::path& file);
