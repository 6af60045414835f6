#pragma once

#include <filesystem>
#include <sys/stat.h>

// Who may read and write what the settings writer makes: a file written in place of another is
// the old one's to the last bit it may carry, and what root makes in a user's folder is the user's.

// Gives the open file `fd`, written in place of `old` (`st` its stat), the owner, the group, the
// access ACL and the mode of `old`, owner and group where the process may. False when the ACL
// could not be carried over, as the new file would then open to others what `old` did not.
bool give_access_of(int fd, const std::filesystem::path& old, const struct stat& st);

// Gives the open file `fd`, new in `folder`, that folder's owner and group when root makes it in
// another user's folder (an administrator on a pupil's account), so that the user keeps it theirs.
void give_folder_owner(int fd, const std::filesystem::path& folder);

// Makes `folder` and those missing above it, each given its parent's owner as above; true when
// the folder is there.
bool make_folders(const std::filesystem::path& folder);
