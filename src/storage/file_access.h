#pragma once

#include <filesystem>
#include <sys/stat.h>

// Who may read and write what the settings writer makes: a file written in place of another, and a
// copy of it, is the old one's to the last bit it may carry, or it is not used.

// Gives the open file `fd`, new beside `old` (`st` its stat), the group, the access ACL and the
// mode of `old`. True when `fd` then has everything `old` had: its owner too, which a new file
// has only when `old` is ours, as nothing is ever given to another user. False also when the ACL
// could not be carried over, as the new file would then open to others what `old` did not.
bool give_access_of(int fd, const std::filesystem::path& old, const struct stat& st);
