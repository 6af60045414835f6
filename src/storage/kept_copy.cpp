#include "storage/kept_copy.h"

#include "storage/file_access.h"
#include "storage/file_io.h"
#include "storage/system_steps.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Copy { Done, NameTaken, Failed };

// The copy starts private, so that it is never more open than the file, and then takes its group,
// ACL and mode; one that cannot have the file's owner, or any of those, is removed: another
// person's words are not kept where they could not read them, nor opened to others.
Copy copy_bytes(const std::filesystem::path& file, const std::string& name)
{
    std::string bytes;
    struct stat st { };
    const Read read = read_regular_file(file, bytes);
    if (read == Read::NoFile)
        return Copy::Done;
    if (read != Read::Bytes || ::stat(file.c_str(), &st) != 0)
        return Copy::Failed;
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST ? Copy::NameTaken : Copy::Failed;
    const bool ok = give_access_of(fd, file, st) && write_all(fd, bytes) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok)
        ::unlink(name.c_str());
    return ok ? Copy::Done : Copy::Failed;
}

} // namespace

bool keep_beside(const std::filesystem::path& file, std::string_view suffix, KeepAs how)
{
    constexpr int MAX_COPIES = 999;
    const size_t room = suffix.size() + std::string_view("-999").size();
    const std::string kept
        = (file.parent_path() / name_within(file.filename().string(), room)).string() + std::string(suffix);
    for (int n = 1; n <= MAX_COPIES; ++n) {
        const std::string name = n == 1 ? kept : kept + "-" + std::to_string(n);
        if (how == KeepAs::LinkOrCopy) {
            if (system_steps().link(file.c_str(), name.c_str()) == 0)
                return true;
            if (errno == EEXIST)
                continue;
            if (errno == ENOENT)
                return true; // gone meanwhile: nothing left to keep
        }
        // No hard links on FAT, exFAT and some shares, nor to another's file under protected links.
        switch (copy_bytes(file, name)) {
        case Copy::Done:
            return true;
        case Copy::NameTaken:
            continue;
        case Copy::Failed:
            return false;
        }
    }
    return false;
}
