#include "storage/file_access.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/xattr.h>
#include <tuple>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* ACCESS_ACL = "system.posix_acl_access";

// The owner and group where the process may (root), else the group alone where the user is of it.
void give_owner(int fd, uid_t uid, gid_t gid)
{
    if (::fchown(fd, uid, gid) != 0)
        std::ignore = ::fchown(fd, uid_t(-1), gid);
}

// No such attribute, or none on this filesystem.
bool means_none(int error)
{
    return error == ENODATA || error == ENOTSUP || error == ENOSYS;
}

// A file shared by an ACL (a teacher granting one pupil write access) stays shared with the same
// people; a file without one gets none, whatever a default ACL of its folder gave the new file.
bool copy_access_acl(int fd, const fs::path& old)
{
    std::string acl;
    for (;;) {
        const ssize_t size = ::getxattr(old.c_str(), ACCESS_ACL, nullptr, 0);
        if (size < 0 && means_none(errno))
            return ::fremovexattr(fd, ACCESS_ACL) == 0 || means_none(errno);
        if (size < 0)
            return false;
        acl.resize(size_t(size));
        const ssize_t got = ::getxattr(old.c_str(), ACCESS_ACL, acl.data(), acl.size());
        if (got >= 0)
            return ::fsetxattr(fd, ACCESS_ACL, acl.data(), size_t(got), 0) == 0;
        if (errno != ERANGE) // else it grew between the two calls
            return false;
    }
}

} // namespace

bool give_access_of(int fd, const fs::path& old, const struct stat& st)
{
    // The owner first, as a change of owner or group may clear set-id bits of the mode; the mode
    // last, which also sets the ACL's mask to the mode's group bits, as they were on the old file.
    // The mode is refused by filesystems without modes: the change is saved all the same.
    give_owner(fd, st.st_uid, st.st_gid);
    if (!copy_access_acl(fd, old))
        return false;
    std::ignore = ::fchmod(fd, st.st_mode & 07777);
    return true;
}

void give_folder_owner(int fd, const fs::path& folder)
{
    struct stat st { };
    if (::geteuid() == 0 && ::stat(folder.c_str(), &st) == 0 && st.st_uid != 0)
        give_owner(fd, st.st_uid, st.st_gid);
}

bool make_folders(const fs::path& folder)
{
    std::error_code ec;
    if (fs::is_directory(folder, ec))
        return true;
    const fs::path parent = folder.has_parent_path() ? folder.parent_path() : fs::path(".");
    if (parent == folder || !make_folders(parent))
        return false;
    if (::mkdir(folder.c_str(), 0777) != 0)
        return errno == EEXIST && fs::is_directory(folder, ec);
    // The very folder made, never one that another put at its name since.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    give_folder_owner(fd, parent);
    ::close(fd);
    return true;
}
