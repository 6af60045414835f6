/*
 * Reads a regular file whole into a string and writes a text whole to an open descriptor, carrying
 * on after interrupted and partial calls.
 */
#include "timer/file_io.h"

#include <cerrno>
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
        // Zero is the end of the file and a success; a negative count is a real error, and the
        // bytes read before it stay in the string.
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
    // The file may vanish between stat and open, which counts as no file rather than an unreadable
    // one.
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
        // A write may take only part: 4 bytes of 10 leave 6 for the next turn.
        text.remove_prefix(size_t(n));
    }
    return true;
}
