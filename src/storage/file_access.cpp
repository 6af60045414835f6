#include "storage/file_access.h"

#include "storage/system_steps.h"

#include <cerrno>
#include <string>
#include <sys/xattr.h>
#include <tuple>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* ACCESS_ACL = "system.posix_acl_access";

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
            return system_steps().set_xattr(fd, ACCESS_ACL, acl.data(), size_t(got), 0) == 0;
        if (errno != ERANGE) // else it grew between the two calls
            return false;
    }
}

} // namespace

bool give_access_of(int fd, const fs::path& old, const struct stat& st)
{
    // The group first, as a change of group may clear set-id bits of the mode; the mode last, which
    // also sets the ACL's mask to the mode's group bits, as they were on the old file. Filesystems
    // without owners or modes (FAT) refuse both, and give every file the same ones: what fstat
    // shows afterwards is what counts.
    std::ignore = ::fchown(fd, uid_t(-1), st.st_gid);
    if (!copy_access_acl(fd, old))
        return false;
    std::ignore = ::fchmod(fd, st.st_mode & 07777);
    struct stat now { };
    return ::fstat(fd, &now) == 0 && now.st_uid == st.st_uid && now.st_gid == st.st_gid
        && (now.st_mode & 07777) == (st.st_mode & 07777);
}
