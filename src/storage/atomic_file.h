#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>

// A file replaced whole: the text goes into a hidden file beside it, renamed over it while still
// locked, so that a failure, a crash or a kill at any point leaves either the old file or the new
// one, and no other window removes the new one half-way.

// Where the filesystem has no locks (an NFS home without its lock service, some shares), the file is
// replaced all the same, and what a crash left beside it stays, as nothing tells it from a save.

// The step that locks an open file, as ::flock does; tests stand in one that refuses, or one that
// locks as NFS does.
using LockStep = int (*)(int fd, int operation);

// Writes `text` as `file`. Over an existing file (`old` its stat) the new one keeps its owner,
// group, access ACL and mode, as give_access_of does; a new one in another user's folder made by
// root is theirs. False when it could not, the old file intact and no temporary file left.
bool replace_file(const std::filesystem::path& file, std::string_view text, const std::optional<struct stat>& old,
    LockStep lock = ::flock);

// Removes what an interrupted replace_file of `file` left beside it, never another window's file
// in the making, nor any file of the person's own.
void remove_leftovers(const std::filesystem::path& file, LockStep lock = ::flock);
