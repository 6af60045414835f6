#pragma once

#include <filesystem>
#include <string>
#include <string_view>

enum class Read { Bytes, Unreadable, NoFile };

// The bytes of the regular file at `file`. Anything else there (a FIFO, a socket, a device, a
// folder) is never opened for reading and counts as no file, so that none can hold the caller up;
// a regular file that cannot be read is Unreadable.
Read read_regular_file(const std::filesystem::path& file, std::string& bytes);

// The whole text into the open file, through short writes and interruptions.
bool write_all(int fd, std::string_view text);

// `name` itself when `room` more bytes still fit in a file name (NAME_MAX), else its start, cut
// between whole UTF-8 characters, with a digest of the whole name: names that differ stay apart.
std::string name_within(std::string_view name, size_t room);
