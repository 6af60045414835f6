#pragma once

#include <filesystem>
#include <string_view>
#include <unistd.h>

// The step that makes a hard link, as ::link does; tests stand in a refusing one.
using LinkStep = int (*)(const char* existing, const char* new_name);

// Keeps `file` beside itself as `file` + `suffix`, or at the first free name of `-2`, `-3`, ...
// after that, never replacing an earlier copy: a hard link where the filesystem takes one (the
// very file, bytes and mode), else a copy of its bytes, owner, group, ACL and mode. A long name
// is shortened as name_within does. True when kept, or when the file is gone and there is
// nothing to keep.
bool keep_beside(const std::filesystem::path& file, std::string_view suffix, LinkStep link = ::link);
