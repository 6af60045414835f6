// The real window in each render style: CPU time per second of wall time and peak resident memory
// while the timer is ready (the picture still animates), running, and running with the window
// unmapped. Each style runs in a process of its own, so that its memory is its own. Run it on a
// display, e.g.
//   tests/ui/with_xvfb.sh build/bench/mirabouche-window-bench                 every style
//   tests/ui/with_xvfb.sh build/bench/mirabouche-window-bench --seconds 10 --windows 1 pixel peinture
//   tests/ui/with_xvfb.sh build/bench/mirabouche-window-bench --long 3600 pixel   memory over a long run
// Each style takes 3 states x windows x seconds, and about 4 s more to start and settle: by
// default 12 x 274 s, about 55 minutes; the second line above about 70 s; a long run a minute
// more than its length.
#include "timer/settings_file.h"
#include "timer/styles.h"
#include "ui/gl_setup.h"
#include "ui/main_screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

struct Options {
    double seconds = 30; // one measuring window
    int windows = 3; // per state; the median is kept
    double long_run = 0; // seconds of one long running window, 0 for the three states
    std::vector<std::string> styles;
    bool is_child = false; // the process that measures one style for the first
};

double cpu_seconds()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

long context_switches()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_nvcsw + u.ru_nivcsw;
}

// A field of /proc/self/status in MB (VmRSS now, VmHWM the peak since the last reset).
double status_mb(const std::string& field)
{
    std::ifstream in("/proc/self/status");
    std::string key;
    while (in >> key) {
        if (key == field + ":") {
            double kb = 0;
            in >> kb;
            return kb / 1024.0;
        }
        in.ignore(1 << 12, '\n');
    }
    return 0;
}

// The peak resident size starts again from the current one.
void reset_peak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Runs the event loop for a while.
void run_for(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

struct Figures {
    double cpu_percent;
    double peak_mb;
    double switches_per_second;
};

Figures measure(const Options& o)
{
    std::vector<double> cpu, peak, switches;
    for (int i = 0; i < o.windows; ++i) {
        reset_peak();
        const double cpu_start = cpu_seconds();
        const long switches_start = context_switches();
        QElapsedTimer wall;
        wall.start();
        run_for(o.seconds);
        const double elapsed = double(wall.nsecsElapsed()) / 1e9;
        cpu.push_back(100.0 * (cpu_seconds() - cpu_start) / elapsed);
        peak.push_back(status_mb("VmHWM"));
        switches.push_back(double(context_switches() - switches_start) / elapsed);
    }
    return { median(cpu), median(peak), median(switches) };
}

// One style in this process: ready, running, then running hidden. Prints one line.
int child(const std::string& style, const Options& o)
{
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / ("mirabouche-window-bench-" + std::to_string(getpid()));
    Cfg cfg;
    cfg.style = style;
    cfg.duration = 5940; // longer than any measurement: the run does not end
    SettingsFile file(folder / "mirabouche.cfg");
    file.save(cfg);

    set_gl_defaults();
    int argc = 1;
    char name[] = "mirabouche-window-bench";
    char* argv[] = { name, nullptr };
    QApplication app(argc, argv);
    MainScreen screen { SettingsFile(file) };
    screen.resize(1280, 800);
    screen.show();
    // Settling: the program compiles and the first pictures are made.
    run_for(2);

    if (o.long_run > 0) {
        screen.logic().toggle_run();
        run_for(60);
        const double start = status_mb("VmRSS");
        std::printf("%s: resident %.1f MB after a minute of running\n", style.c_str(), start);
        QElapsedTimer wall;
        wall.start();
        const double cpu_start = cpu_seconds();
        for (double t = 0; t < o.long_run; t += 300) {
            run_for(std::min(300.0, o.long_run - t));
            std::printf("%s: after %4.0f s resident %.1f MB\n", style.c_str(), std::min(t + 300, o.long_run),
                status_mb("VmRSS"));
            std::fflush(stdout);
        }
        const double cpu = 100.0 * (cpu_seconds() - cpu_start) / (double(wall.nsecsElapsed()) / 1e9);
        std::printf("%s: %.0f s running, %.2f %% of one core, resident grew by %.1f MB, peak %.1f MB\n", style.c_str(),
            o.long_run, cpu, status_mb("VmRSS") - start, status_mb("VmHWM"));
        fs::remove_all(folder);
        return 0;
    }

    const Figures ready = measure(o);
    screen.logic().toggle_run();
    run_for(1);
    const Figures running = measure(o);
    screen.windowHandle()->hide();
    run_for(1);
    const Figures hidden = measure(o);
    std::printf("%-9s %7.2f %7.0f %7.0f %9.2f %7.0f %7.0f %9.3f %7.0f %7.0f\n", style.c_str(), ready.cpu_percent,
        ready.peak_mb, ready.switches_per_second, running.cpu_percent, running.peak_mb, running.switches_per_second,
        hidden.cpu_percent, hidden.peak_mb, hidden.switches_per_second);
    std::fflush(stdout);
    fs::remove_all(folder);
    return 0;
}

constexpr const char* USAGE = "usage: mirabouche-window-bench [--seconds S] [--windows N] [--long S] [STYLE...]\n"
                              "  --seconds S  one measuring window, in seconds (30)\n"
                              "  --windows N  measuring windows per state, of which the median is kept (3)\n"
                              "  --long S     instead of the three states, one run of S seconds, its memory\n"
                              "               every 5 minutes\n"
                              "  STYLE        the render styles to measure (all of them)\n";

// A number of the command line: all of its text, finite and at least `least`.
template <class T> std::optional<T> number(std::string_view text, T least)
{
    T value {};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(double(value)) || value < least)
        return std::nullopt;
    return value;
}

std::string style_names()
{
    std::string names;
    for (const StyleRow& row : Styles::LIST)
        names += " " + std::string(row.id);
    return names;
}

// The options of the command line; nothing, once told why, for a flag, a value or a style it
// does not know, so that a typing slip is never measured as a style.
std::optional<Options> parse(int argc, char** argv)
{
    auto refuse = [](const std::string& why) {
        std::fprintf(stderr, "mirabouche-window-bench: %s\n%s", why.c_str(), USAGE);
        return std::nullopt;
    };
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--child") {
            o.is_child = true;
            continue;
        }
        if (!a.starts_with("-")) {
            if (!Styles::has(a))
                return refuse("unknown style '" + std::string(a) + "' (styles:" + style_names() + ")");
            o.styles.emplace_back(a);
            continue;
        }
        if (a != "--seconds" && a != "--windows" && a != "--long")
            return refuse("unknown option '" + std::string(a) + "'");
        if (i + 1 == argc)
            return refuse(std::string(a) + " needs a value");
        const std::string_view value = argv[++i];
        const std::optional<int> count = number(value, 1);
        const std::optional<double> seconds = number(value, 0.001);
        if (a == "--windows" ? !count : !seconds)
            return refuse(std::string(a) + " takes a "
                + (a == "--windows" ? "whole number from 1" : "number of seconds above 0") + ", not '"
                + std::string(value) + "'");
        if (a == "--windows")
            o.windows = *count;
        else if (a == "--seconds")
            o.seconds = *seconds;
        else
            o.long_run = *seconds;
    }
    return o;
}

std::string quoted(const std::string& s)
{
    return "'" + s + "'";
}

} // namespace

int main(int argc, char** argv)
{
    std::optional<Options> parsed = parse(argc, argv);
    if (!parsed)
        return 2;
    Options& o = *parsed;
    if (o.is_child && o.styles.size() == 1)
        return child(o.styles.front(), o);

    if (o.styles.empty())
        for (const StyleRow& row : Styles::LIST)
            o.styles.emplace_back(row.id);
    if (o.long_run == 0) {
        std::printf("per cent of one core (median of %d windows of %.0f s), peak resident MB, context switches a "
                    "second; window 1280x800\n",
            o.windows, o.seconds);
        std::printf("%-9s %7s %7s %7s %9s %7s %7s %9s %7s %7s\n", "style", "ready", "MB", "cs/s", "running", "MB",
            "cs/s", "hidden", "MB", "cs/s");
        std::fflush(stdout);
    }
    // One process a style.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    int failed = 0;
    for (const std::string& style : o.styles) {
        const std::string command = quoted(self) + " --child --seconds " + std::to_string(o.seconds) + " --windows "
            + std::to_string(o.windows) + (o.long_run > 0 ? " --long " + std::to_string(o.long_run) : "") + " "
            + quoted(style);
        if (std::system(command.c_str()) != 0) {
            std::printf("%-9s failed\n", style.c_str());
            ++failed;
        }
        std::fflush(stdout);
    }
    return failed == 0 ? 0 : 1;
}
