// The time from start to a shown window on a big hand-made settings file: a routine of 5,000
// steps with names of 300 characters, 1.5 MB. Run it on a display, e.g.
// tests/ui/with_xvfb.sh build/bench/mirabouche-startup-bench 5
#include "timer/settings_file.h"
#include "ui/gl_setup.h"
#include "ui/main_screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string big_settings()
{
    std::string text = "[reglages]\nroutine_on = true\nroutine = [\n";
    for (int i = 0; i < 5000; ++i)
        text += "  { label = \"" + std::string(300, char('a' + i % 26)) + "\", sec = 60, theme = \"mouse\" },\n";
    return text + "]\n";
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("mirabouche-startup-bench-" + std::to_string(getpid()));
    const fs::path path = folder / "mirabouche.cfg";
    const std::string text = big_settings();

    set_gl_defaults();
    QApplication app(argc, argv);
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        // Each start reads the big file, as the saves of the one before wrote none.
        fs::create_directories(folder);
        std::ofstream(path, std::ios::binary) << text;
        QElapsedTimer clock;
        clock.start();
        MainScreen screen { SettingsFile(path), FrameLoop::Manual };
        screen.resize(1280, 800);
        screen.show();
        while (!screen.windowHandle()->isExposed() && clock.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("start on a %.1f MB settings file of 5000 steps: median %.0f ms, slowest %.0f ms (%d runs)\n",
        double(text.size()) / 1e6, ms[ms.size() / 2], ms.back(), runs);
    fs::remove_all(folder);
    return 0;
}
