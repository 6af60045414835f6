#include "timer/openal_options.h"

#include "storage/file_io.h"

#include <atomic>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* SYSTEM_CONFIG = "/etc/openal/alsoft.conf";
constexpr std::string_view OPTIONS = "[pulse]\nallow-moves = true\n";

std::string_view trimmed(std::string_view s)
{
    size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// A folder of the user's own for the private file: the runtime folder where there is one.
std::string private_base()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st;
    if (runtime && runtime[0] == '/' && stat(runtime, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid())
        return runtime;
    return "/tmp";
}

void drop_alsa_message(const char*, int, const char*, int, const char*, ...) { }

} // namespace

bool sets_allow_moves(std::istream& config)
{
    std::string line;
    bool in_pulse = false;
    while (std::getline(config, line)) {
        std::string_view l = trimmed(line);
        if (l.empty() || l.front() == '#')
            continue;
        if (l.front() == '[') {
            size_t end = l.find(']');
            in_pulse = end != std::string_view::npos && trimmed(l.substr(1, end - 1)) == "pulse";
            continue;
        }
        size_t eq = l.find('=');
        if (in_pulse && eq != std::string_view::npos && trimmed(l.substr(0, eq)) == "allow-moves")
            return true;
    }
    return false;
}

std::string offer_openal_defaults()
{
    // Read once per process: later players find them given.
    static std::atomic_flag offered;
    if (offered.test_and_set())
        return {};

    // OpenAL's own log would report a device lost later on; a person's own setting still wins.
    setenv("ALSOFT_LOGLEVEL", "0", 0);

    std::ifstream system(SYSTEM_CONFIG);
    if (system && sets_allow_moves(system))
        return {};

    std::string folder = private_base() + "/mirabouche-openal-XXXXXX";
    if (!mkdtemp(folder.data()))
        return {};
    std::string file = folder + "/alsoft.conf";
    int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool written = fd >= 0 && write_all(fd, OPTIONS);
    if (fd >= 0)
        close(fd);
    if (!written) {
        remove_openal_defaults(folder);
        return {};
    }
    // The first folder of the list is the most important one: the private one goes last, and the
    // list keeps its default where it was not set.
    const char* dirs = std::getenv("XDG_CONFIG_DIRS");
    std::string list = dirs && dirs[0] ? dirs : "/etc/xdg";
    setenv("XDG_CONFIG_DIRS", (list + ":" + folder).c_str(), 1);
    return folder;
}

void remove_openal_defaults(const std::string& folder)
{
    if (folder.empty())
        return;
    unlink((folder + "/alsoft.conf").c_str());
    rmdir(folder.c_str());
}

void quiet_alsa()
{
    // The same library OpenAL's ALSA backend loads; without it there is nothing to quiet.
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa)
        return;
    auto set_handler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set_handler)
        set_handler(drop_alsa_message);
    // Kept loaded: the handler lives in it for the rest of the process.
}
