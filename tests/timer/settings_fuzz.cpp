// libFuzzer target: any bytes as a settings file give a usable record that saves and reads back
// unchanged, into the very bytes it was saved as. Built only with -DMIRABOUCHE_FUZZ=ON and clang;
// never part of the test run.
#include "timer/looks.h"
#include "timer/settings_file.h"
#include "timer/styles.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Cfg cfg = SettingsFile::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const bool usable = cfg.color >= 0 && cfg.color < int(COLORS.size()) && cfg.duration >= MIN_SEC
        && cfg.duration <= MAX_SEC && !cfg.routine.empty() && Styles::has(cfg.style) && has_layout(cfg.layout);
    const std::string saved = SettingsFile::format(cfg);
    const Cfg read_back = SettingsFile::parse(saved);
    if (!usable || read_back != cfg || SettingsFile::format(read_back) != saved)
        std::abort();
    return 0;
}
