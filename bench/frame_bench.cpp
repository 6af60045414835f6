#include "timer/timer_logic.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// A screen that does nothing, so that only the logic is measured.
class SilentHooks final : public ScreenHooks {
public:
    void play(std::string_view) override { }
    void pop(double) override { }
    void fade_from_current() override { }
    void show_picture(const Image&) override { }
    void sync_controls() override { }
    void update_steps_row() override { }
    void rebuild_routine_editor() override { }
    void apply_palette() override { }
    void apply_layout() override { }
    void style_accent() override { }
    void set_view_style(std::string_view) override { }
    void show_thumbnail(std::string_view, const Image&, const Image&) override { }
    void animate_ui(double) override { }
    Vec2 picture_center() const override { return { 100, 100 }; }
    bool pickers_shown() const override { return false; }
};

// A running timer of the given theme with every signal on, on a settings file of its own.
class RunningTimer {
public:
    explicit RunningTimer(const char* theme)
    {
        std::string folder = (std::filesystem::temp_directory_path() / "mirabouche-bench-XXXXXX").string();
        _folder = ::mkdtemp(folder.data());
        _logic.emplace(_hooks, SettingsFile(_folder / "mirabouche.cfg"));
        _logic->cfg().theme = theme;
        _logic->cfg().tick_sound = _logic->cfg().half_signal = true;
        _logic->start();
        restart();
    }
    ~RunningTimer()
    {
        _logic.reset();
        std::filesystem::remove_all(_folder);
    }
    TimerLogic& logic() { return *_logic; }
    void restart()
    {
        _logic->set_duration(MAX_SEC);
        _logic->toggle_run();
    }

private:
    std::filesystem::path _folder;
    SilentHooks _hooks;
    std::optional<TimerLogic> _logic;
};

// One frame at 60 Hz; the picture is rendered every sixth frame, as on the screen. A theme the
// catalogue lacks renders as a plain fill, which leaves mostly the logic's own share.
void BM_FrameStep(benchmark::State& state, const char* theme)
{
    RunningTimer timer(theme);
    for (auto _ : state) {
        timer.logic()._process(1.0 / 60);
        if (!timer.logic().running())
            timer.restart();
    }
}
BENCHMARK_CAPTURE(BM_FrameStep, classic, "classic")->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_FrameStep, plain, "sans-theme")->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
