#pragma once

#include <filesystem>
#include <string>
#include <string_view>

enum class Read { Bytes, Unreadable, NoFile };

// The bytes of the regular file at `file`. Anything else there (a FIFO, a socket, a device, a
// folder) is never opened for reading and counts as no file, so that none can hold the caller up;
// a regular file that cannot be read is Unreadable. A write in place of the file is waited for (as
// lock_briefly does), so that what is read is whole.
Read read_regular_file(const std::filesystem::path& file, std::string& bytes);

// The whole text into the open file, through short writes and interruptions.
bool write_all(int fd, std::string_view text);

// Locks the open file `fd` as flock does (LOCK_SH or LOCK_EX), waiting three seconds at most for
// whoever holds it; true when locked, and where the filesystem has no locks, as nothing can be
// waited for.
bool lock_briefly(int fd, int operation);

// How filesystems without locks refuse them.
bool has_no_locks(int error);

// `name` itself when `room` more bytes still fit in a file name (NAME_MAX), else its start, cut
// between whole UTF-8 characters, with a digest of the whole name: names that differ stay apart.
// Where `room` leaves no place for the digest, the digest alone, which is then too long for it.
std::string name_within(std::string_view name, size_t room);
