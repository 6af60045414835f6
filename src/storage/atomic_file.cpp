#include "storage/atomic_file.h"

#include "storage/file_access.h"
#include "storage/file_io.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The temporary file's name is the file's own behind a dot, this marker and six letters or digits,
// a name no person would pick for a copy of their own; only such files are ever removed. A long
// name is shortened (name_within) so that the whole stays a name the filesystem takes.
constexpr std::string_view TEMP_MARKER = ".saving-";
constexpr std::string_view TEMP_LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t TEMP_RANDOM_CHARS = 6;

std::string temp_prefix(const fs::path& file)
{
    const size_t room = 1 + TEMP_MARKER.size() + TEMP_RANDOM_CHARS;
    return "." + name_within(file.filename().string(), room) + std::string(TEMP_MARKER);
}

// How filesystems without locks refuse them.
bool has_no_locks(int error)
{
    return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL;
}

bool is_temp_of(const fs::path& candidate, const fs::path& file)
{
    const std::string name = candidate.filename().string();
    const std::string prefix = temp_prefix(file);
    return name.size() == prefix.size() + TEMP_RANDOM_CHARS && name.starts_with(prefix)
        && name.find_first_not_of(TEMP_LETTERS, prefix.size()) == std::string::npos;
}

// A new temporary file, open for writing and locked for as long as it is open, so that another
// window's clean-up leaves it alone. Like any new file, and unlike mkstemp's, it is created with
// 0666 less the umask. One that cannot be used is removed at once.
int create_temp(const fs::path& file, std::string& name, LockStep lock)
{
    static std::mt19937 pick { std::random_device {}() };
    const std::string prefix = (file.parent_path() / temp_prefix(file)).string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix;
        for (size_t i = 0; i < TEMP_RANDOM_CHARS; ++i)
            name += TEMP_LETTERS[pick() % TEMP_LETTERS.size()];
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        // Where the filesystem has no locks, the file is used unlocked: no clean-up can lock it
        // there either, and so none removes it.
        int locked = 0;
        while ((locked = lock(fd, LOCK_EX)) != 0 && errno == EINTR) { }
        struct stat st { };
        if ((locked == 0 || has_no_locks(errno)) && ::fstat(fd, &st) == 0) {
            if (st.st_nlink > 0)
                return fd;
            // A clean-up took the file for a leftover between its creation and the lock: gone.
            ::close(fd);
            continue;
        }
        ::unlink(name.c_str());
        ::close(fd);
        return -1;
    }
    return -1;
}

// So that the rename itself survives a crash.
void sync_folder(const fs::path& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool replace_file(const fs::path& file, std::string_view text, const std::optional<struct stat>& old, LockStep lock)
{
    std::string temp;
    const int fd = create_temp(file, temp, lock);
    if (fd < 0)
        return false;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (!old)
        give_folder_owner(fd, folder);
    const bool ok = (!old || give_access_of(fd, file, *old)) && write_all(fd, text) && ::fsync(fd) == 0
        && ::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    ::close(fd);
    if (ok)
        sync_folder(folder);
    return ok;
}

// A write cut short by a crash or a kill leaves its temporary file, unlocked since its writer is
// gone; the file itself is whole either way. A locked one is another window's save. The lock
// tried is a shared one, which a save's exclusive lock refuses just as well, and which NFS's
// byte-range locks grant on a file opened for reading only, unlike an exclusive one.
void remove_leftovers(const fs::path& file, LockStep lock)
{
    std::error_code ec;
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        if (!is_temp_of(it->path(), file))
            continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st { };
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && lock(fd, LOCK_SH | LOCK_NB) == 0)
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}
