#pragma once

#include <filesystem>
#include <string_view>

// How a file may be kept: a hard link is the very file, which a write in place would change too.
enum class KeepAs { LinkOrCopy, Copy };

// Keeps `file` beside itself as `file` + `suffix`, or at the first free name of `-2`, `-3`, ...
// after that, never replacing an earlier copy: a hard link where allowed and the filesystem takes
// one (the very file, bytes and mode), else a copy of its bytes with all it has (owner, group, ACL
// and mode); a copy that cannot have them all is no copy kept. A long name is shortened as
// name_within does. True when kept, or when the file is gone and there is nothing to keep.
bool keep_beside(const std::filesystem::path& file, std::string_view suffix, KeepAs how = KeepAs::LinkOrCopy);
