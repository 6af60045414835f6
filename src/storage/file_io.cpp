#include "storage/file_io.h"

#include "storage/system_steps.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

bool read_all(int fd, std::string& bytes)
{
    char chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n == 0;
        bytes.append(chunk, size_t(n));
    }
}

} // namespace

Read read_regular_file(const std::filesystem::path& file, std::string& bytes)
{
    bytes.clear();
    struct stat st { };
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return Read::NoFile;
    // Something else may have taken the file's place since: not blocking, fstat tells what opened.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Read::NoFile : Read::Unreadable;
    Read read = Read::NoFile;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // Read all the same where the lock is held longer: a start is never held up for long.
        lock_briefly(fd, LOCK_SH);
        read = read_all(fd, bytes) ? Read::Bytes : Read::Unreadable;
    }
    ::close(fd);
    return read;
}

bool write_all(int fd, std::string_view text)
{
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        text.remove_prefix(size_t(n));
    }
    return true;
}

bool has_no_locks(int error)
{
    return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL;
}

bool lock_briefly(int fd, int operation)
{
    // A save holds its lock for milliseconds; whoever holds one longer is not waited for.
    using namespace std::chrono_literals;
    const auto give_up = std::chrono::steady_clock::now() + 3s;
    for (;;) {
        if (system_steps().lock(fd, operation | LOCK_NB) == 0)
            return true;
        // NFS's byte-range locks refuse with EACCES where flock says EWOULDBLOCK.
        if (errno != EWOULDBLOCK && errno != EACCES && errno != EINTR)
            return has_no_locks(errno);
        if (std::chrono::steady_clock::now() > give_up)
            return false;
        std::this_thread::sleep_for(1ms);
    }
}

std::string name_within(std::string_view name, size_t room)
{
    if (room <= NAME_MAX && name.size() <= NAME_MAX - room)
        return std::string(name);
    // FNV-1a: the same digest in every run and build, so that a later run knows the names.
    uint32_t digest = 2166136261u;
    for (char c : name)
        digest = (digest ^ uint8_t(c)) * 16777619u;
    char tail[10];
    std::snprintf(tail, sizeof tail, "~%08x", digest);
    const size_t tail_size = sizeof tail - 1;
    size_t cut = room < NAME_MAX - tail_size ? NAME_MAX - tail_size - room : 0;
    while (cut > 0 && (uint8_t(name[cut]) & 0xc0) == 0x80)
        --cut;
    return std::string(name.substr(0, cut)) + tail;
}
