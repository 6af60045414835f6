// The real window under a running timer: CPU time per second of wall time and peak memory.
// Run it on a display, e.g. tests/ui/with_xvfb.sh build/bench/mirabouche-window-bench peinture 60
#include "timer/settings_file.h"
#include "ui/gl_setup.h"
#include "ui/main_screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

double cpu_seconds()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    std::string style = argc > 1 ? argv[1] : "pixel";
    double seconds = argc > 2 ? std::atof(argv[2]) : 60.0;

    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / ("mirabouche-window-bench-" + std::to_string(getpid()));
    Cfg cfg;
    cfg.style = style;
    cfg.duration = 5940;
    SettingsFile file(folder / "mirabouche.cfg");
    file.save(cfg);

    set_gl_defaults();
    QApplication app(argc, argv);
    MainScreen screen { SettingsFile(file) };
    screen.resize(1280, 800);
    screen.show();
    screen.logic().toggle_run();

    // A second to settle: the programs compile and the first pictures are made.
    double cpu_start = 0;
    QElapsedTimer wall;
    QTimer::singleShot(1000, [&] {
        cpu_start = cpu_seconds();
        wall.start();
        QTimer::singleShot(int(seconds * 1000), &app, &QApplication::quit);
    });
    app.exec();

    double cpu = cpu_seconds() - cpu_start;
    double elapsed = double(wall.nsecsElapsed()) / 1e9;
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    std::printf("%s: %.1f %% of one core (%.2f s CPU in %.1f s), peak resident %.0f MB\n", style.c_str(),
        100.0 * cpu / elapsed, cpu, elapsed, double(u.ru_maxrss) / 1024.0);
    fs::remove_all(folder);
    return 0;
}
