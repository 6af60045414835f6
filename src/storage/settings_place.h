#pragma once

#include <filesystem>

// The folder for the user's own data: $XDG_DATA_HOME, else ~/.local/share; empty when no home can
// be found, so that nothing lands under whatever folder the app was started in.
std::filesystem::path user_data_folder();

// As many symbolic links as Linux follows in one path.
inline constexpr int MAX_LINKS = 40;

// The file that a chain of symbolic links at `path` leads to, or `path` itself when it is no link;
// empty when the chain loops or runs longer than the system would follow.
std::filesystem::path final_target(const std::filesystem::path& path);
