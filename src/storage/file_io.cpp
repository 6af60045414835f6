#include "storage/file_io.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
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
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        read = read_all(fd, bytes) ? Read::Bytes : Read::Unreadable;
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

std::string name_within(std::string_view name, size_t room)
{
    if (name.size() + room <= NAME_MAX)
        return std::string(name);
    // FNV-1a: the same digest in every run and build, so that a later run knows the names.
    uint32_t digest = 2166136261u;
    for (char c : name)
        digest = (digest ^ uint8_t(c)) * 16777619u;
    char tail[10];
    std::snprintf(tail, sizeof tail, "~%08x", digest);
    size_t cut = NAME_MAX - room - (sizeof tail - 1);
    while (cut > 0 && (uint8_t(name[cut]) & 0xc0) == 0x80)
        --cut;
    return std::string(name.substr(0, cut)) + tail;
}
