#include "timer/sfx.h"

#include <benchmark/benchmark.h>

// The seven sounds that the screen makes at start-up, in its order.
static void BM_StartUpSounds(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(Sfx::lullaby());
        benchmark::DoNotOptimize(Sfx::warn());
        benchmark::DoNotOptimize(Sfx::half());
        benchmark::DoNotOptimize(Sfx::fanfare());
        benchmark::DoNotOptimize(Sfx::chime());
        benchmark::DoNotOptimize(Sfx::tick());
        benchmark::DoNotOptimize(Sfx::blip());
    }
}
BENCHMARK(BM_StartUpSounds)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
