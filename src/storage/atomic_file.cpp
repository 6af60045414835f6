#include "storage/atomic_file.h"

#include "storage/file_access.h"
#include "storage/file_io.h"
#include "storage/system_steps.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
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

bool is_temp_of(const fs::path& candidate, const fs::path& file)
{
    const std::string name = candidate.filename().string();
    const std::string prefix = temp_prefix(file);
    return name.size() == prefix.size() + TEMP_RANDOM_CHARS && name.starts_with(prefix)
        && name.find_first_not_of(TEMP_LETTERS, prefix.size()) == std::string::npos;
}

// A new temporary file of `mode` (less the umask), open for writing and locked for as long as it
// is open, so that another window's clean-up leaves it alone. One that cannot be used is removed at
// once. -1 with errno set when none could be made.
int create_temp(const fs::path& file, std::string& name, mode_t mode)
{
    static std::mt19937 pick { std::random_device {}() };
    const std::string prefix = (file.parent_path() / temp_prefix(file)).string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix;
        for (size_t i = 0; i < TEMP_RANDOM_CHARS; ++i)
            name += TEMP_LETTERS[pick() % TEMP_LETTERS.size()];
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        // Where the filesystem has no locks, the file is used unlocked: no clean-up can lock it
        // there either, and so none removes it.
        int locked = 0;
        while ((locked = system_steps().lock(fd, LOCK_EX)) != 0 && errno == EINTR) { }
        struct stat st { };
        if ((locked == 0 || has_no_locks(errno)) && ::fstat(fd, &st) == 0) {
            if (st.st_nlink > 0)
                return fd;
            // A clean-up took the file for a leftover between its creation and the lock: gone.
            ::close(fd);
            continue;
        }
        const int error = errno;
        ::unlink(name.c_str());
        ::close(fd);
        errno = error;
        return -1;
    }
    errno = EEXIST;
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

fs::path folder_of(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// The very file seen at `old`, never a link or another file put at its name since; locked against
// another window's write in place and the reads that wait for it.
bool write_in_place(const fs::path& file, const struct stat& old, std::string_view text)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st { };
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == old.st_dev && st.st_ino == old.st_ino
        && lock_briefly(fd, LOCK_EX) && ::fstat(fd, &st) == 0;
    if (ok) {
        // Written whole before it is cut to length, never cut first: over a longer old text, the
        // new one is followed by blank lines up to the old length, flushed before the cut, so that
        // a crash or a kill between the two leaves a file that reads as the new settings.
        std::string whole(text);
        if (size_t(st.st_size) > whole.size())
            whole.append(size_t(st.st_size) - whole.size(), '\n');
        ok = write_all(fd, whole) && (whole.size() == text.size() || ::fdatasync(fd) == 0)
            && ::ftruncate(fd, off_t(text.size())) == 0 && ::fsync(fd) == 0;
    }
    ::close(fd);
    return ok;
}

} // namespace

FileReplacement::FileReplacement(fs::path file, const std::optional<struct stat>& old)
    : _file(std::move(file))
    , _old(old)
{
    // A new file is made as any other, 0666 less the umask; one in place of another starts private,
    // never more open than the old one, which the settings writer writes only when its owner may
    // read and write it.
    if (!_old) {
        _fd = create_temp(_file, _temp, 0666);
        _how = _fd >= 0 ? How::Replace : How::Not;
        return;
    }
    _fd = create_temp(_file, _temp, 0600);
    if (_fd >= 0 && give_access_of(_fd, _file, *_old)) {
        _how = How::Replace;
        return;
    }
    if (_fd < 0 && errno != EACCES && errno != EPERM) {
        _how = How::Not; // the folder is gone, or the disk full: nothing is tried on the file itself
        return;
    }
    // No file can be made beside (a folder we may not write in), or it cannot have all the old
    // one has (another user's file: a new one would be ours; a group we are not in; an ACL the
    // filesystem will not set).
    if (_fd >= 0) {
        ::unlink(_temp.c_str());
        ::close(_fd);
        _fd = -1;
    }
    _how = How::InPlace;
}

FileReplacement::~FileReplacement()
{
    if (_fd >= 0) {
        ::unlink(_temp.c_str());
        ::close(_fd);
    }
}

bool FileReplacement::write(std::string_view text)
{
    if (_how == How::InPlace)
        return write_in_place(_file, *_old, text);
    if (_how != How::Replace)
        return false;
    const bool ok = write_all(_fd, text) && ::fsync(_fd) == 0 && ::rename(_temp.c_str(), _file.c_str()) == 0;
    if (!ok)
        ::unlink(_temp.c_str());
    ::close(_fd);
    _fd = -1;
    _how = How::Not;
    if (ok)
        sync_folder(folder_of(_file));
    return ok;
}

bool replace_file(const fs::path& file, std::string_view text, const std::optional<struct stat>& old)
{
    FileReplacement replacement(file, old);
    return replacement.write(text);
}

// A write cut short by a crash or a kill leaves its temporary file, unlocked since its writer is
// gone; the file itself is whole either way. A locked one is another window's save. The lock
// tried is a shared one, which a save's exclusive lock refuses just as well, and which NFS's
// byte-range locks grant on a file opened for reading only, unlike an exclusive one.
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
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && system_steps().lock(fd, LOCK_SH | LOCK_NB) == 0)
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}
