#include "timer/atomic_file.h"

#include "timer/file_io.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/file.h>
#include <tuple>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The temporary file's name is the file's own behind a dot, this marker and six letters or digits,
// a name no person would pick for a copy of their own; only such files are ever removed.
constexpr std::string_view TEMP_MARKER = ".saving-";
constexpr std::string_view TEMP_LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t TEMP_RANDOM_CHARS = 6;

std::string temp_prefix(const fs::path& file)
{
    return "." + file.filename().string() + std::string(TEMP_MARKER);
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
// 0666 less the umask.
int create_temp(const fs::path& file, std::string& name)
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
        // A clean-up may have taken the file for a leftover between its creation and the lock.
        struct stat st { };
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0)
            return fd;
        ::close(fd);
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

bool replace_file(const fs::path& file, std::string_view text, const std::optional<struct stat>& old)
{
    std::string temp;
    const int fd = create_temp(file, temp);
    if (fd < 0)
        return false;
    if (old) {
        // The group first, as changing it may clear set-id bits of the mode. The group is refused
        // where the user is not of it, the mode by filesystems without modes: the change is saved
        // all the same.
        std::ignore = ::fchown(fd, uid_t(-1), old->st_gid);
        std::ignore = ::fchmod(fd, old->st_mode & 07777);
    }
    const bool ok = write_all(fd, text) && ::fsync(fd) == 0 && ::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    ::close(fd);
    if (ok)
        sync_folder(file.has_parent_path() ? file.parent_path() : fs::path("."));
    return ok;
}

// A write cut short by a crash or a kill leaves its temporary file, unlocked since its writer is
// gone; the file itself is whole either way. A locked one is another window's save.
void remove_leftovers(const fs::path& file)
{
    std::error_code ec;
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        if (!is_temp_of(it->path(), file))
            continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st { };
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}
