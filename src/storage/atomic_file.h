#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

// A file written over whole. Where a new file beside it can have everything the old one has
// (owner, group, mode, access ACL), the text goes into such a hidden file, renamed over the old one
// while still locked, so that a failure, a crash or a kill at any point leaves either the old file
// or the new one, and no other window removes the new one half-way. Where it cannot (another
// user's file shared with us, a filesystem that shows ACLs but sets none, a folder we may not
// write in, a sticky shared folder), the very file is written in place, locked: it keeps its
// inode and with it all it had.

// Where the filesystem has no locks (an NFS home without its lock service, some shares), the file is
// written all the same, and what a crash left beside it stays, as nothing tells it from a save.
class FileReplacement {
public:
    // Makes ready to write `file`, `old` its stat where there is one: the hidden file beside it, or
    // where that cannot keep all `old` has, the file itself.
    FileReplacement(std::filesystem::path file, const std::optional<struct stat>& old);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // False when the file cannot be written at all (no hidden file could be made for a new one).
    bool possible() const { return _how != How::Not; }
    // True when the text goes into the very file, which a hard link to it would show too.
    bool in_place() const { return _how == How::InPlace; }

    // Writes `text` as the file; false when it could not, the old file then as it was (but for a
    // disk that fails half-way through a write in place).
    bool write(std::string_view text);

private:
    enum class How { Not, Replace, InPlace };
    std::filesystem::path _file;
    std::optional<struct stat> _old;
    How _how = How::Not;
    int _fd = -1; // the hidden file, open and locked
    std::string _temp;
};

// Writes `text` as `file` (`old` its stat), as a FileReplacement does.
bool replace_file(const std::filesystem::path& file, std::string_view text, const std::optional<struct stat>& old);

// Removes what an interrupted replace of `file` left beside it, never another window's file in the
// making, nor any file of the person's own.
void remove_leftovers(const std::filesystem::path& file);
