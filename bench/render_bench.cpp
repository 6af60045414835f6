// Render, build and thumbnail cost of every theme in the catalogue, so that each new theme is
// measured without new code here.

#include "art/thumbnail.h"
#include "art/timer_art.h"

#include <benchmark/benchmark.h>

namespace {

TimerState running_state(const std::string& id)
{
    TimerState st;
    st.theme = id;
    st.accent = Color::hex("e8433f");
    st.total = 600;
    st.scale_sec = 600;
    st.remaining = 410;
    st.t = 12.5;
    st.running = true;
    st.show_ticks = true;
    return st;
}

// Build exactly as the renderer runs it, with the theme object's renderer set.
std::unique_ptr<ThemeLayers> build_with(TimerArt& art, ArtTheme& theme, const TimerState& st)
{
    theme.art = &art;
    auto layers = theme.build(st);
    theme.art = nullptr;
    return layers;
}

void bench_render(benchmark::State& state, std::string id)
{
    TimerArt art;
    TimerState st = running_state(id);
    art.render(st);
    // The run goes round and round, so that every render shows a part of the picture left.
    for (auto _ : state) {
        st.t += 0.1;
        st.remaining = st.remaining > 0.1 ? st.remaining - 0.1 : st.total;
        benchmark::DoNotOptimize(art.render(st).data().data());
    }
}

void bench_build(benchmark::State& state, std::string id)
{
    TimerArt art;
    ArtTheme& theme = *art.theme_object(id);
    TimerState st = running_state(id);
    for (auto _ : state)
        benchmark::DoNotOptimize(build_with(art, theme, st));
}

// What the dialog asks of the second renderer for one thumbnail, right after another theme's:
// a build, the draw and the two resizes.
void bench_thumbnail(benchmark::State& state, ThemeEntry entry, ThemeEntry before)
{
    TimerArt art;
    const TimerState current = running_state(entry.id);
    for (auto _ : state) {
        state.PauseTiming();
        art.render(Thumbnail::state(before, current));
        state.ResumeTiming();
        benchmark::DoNotOptimize(Thumbnail::make(art, entry, current));
    }
}

}

int main(int argc, char** argv)
{
    const auto& themes = TimerArt::theme_list();
    for (size_t i = 0; i < themes.size(); ++i) {
        const ThemeEntry& entry = themes[i];
        benchmark::RegisterBenchmark(("render/" + entry.id).c_str(), bench_render, entry.id)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("build/" + entry.id).c_str(), bench_build, entry.id)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            ("thumbnail/" + entry.id).c_str(), bench_thumbnail, entry, themes[(i + themes.size() - 1) % themes.size()])
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
