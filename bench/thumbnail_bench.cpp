// The thumbnail step of one frame for every theme of the catalogue, as the settings dialog runs
// it when it opens: the second renderer switches theme (a build, then the draw), the picture is
// resized twice with Lanczos filtering, and both theme pickers take their icon. Needs no display
// (QT_QPA_PLATFORM=offscreen is set when none is given).

#include "art/thumbnail.h"
#include "art/timer_art.h"
#include "timer/cfg.h"
#include "ui/panel_builders.h"
#include "ui/theme_picker.h"
#include "ui/thumbnails.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

// The screen's state that thumbnails start from: the first colour, tick marks on.
TimerState screen_state()
{
    TimerState st;
    st.accent = COLORS[0];
    st.show_ticks = true;
    return st;
}

struct Pickers {
    ThemePicker small { PickerSize::Small, 2, [](const std::string&) {} };
    ThemePicker large { PickerSize::Large, 5, [](const std::string&) {} };
    Thumbnails thumbnails;
    Pickers()
    {
        thumbnails.add(&small);
        thumbnails.add(&large);
    }
};

void bench_thumbnail_step(benchmark::State& state, ThemeEntry entry, ThemeEntry before, Pickers* pickers)
{
    TimerArt art;
    const TimerState current = screen_state();
    for (auto _ : state) {
        // The renderer last drew another theme, so the step builds this one's layers.
        state.PauseTiming();
        art.render(Thumbnail::state(before, current));
        state.ResumeTiming();
        const Thumbnail thumb = Thumbnail::make(art, entry, current);
        pickers->thumbnails.show(entry.id, thumb.large, thumb.small);
    }
}

}

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    Pickers pickers;
    const auto& themes = TimerArt::theme_list();
    for (size_t i = 0; i < themes.size(); ++i)
        benchmark::RegisterBenchmark(("thumbnail_step/" + themes[i].id).c_str(), bench_thumbnail_step, themes[i],
            themes[(i + themes.size() - 1) % themes.size()], &pickers)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
