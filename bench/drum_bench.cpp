// Marbles tumbling in the spinning mixer drum, through the engine and through
// bare Box2D. Counter steps_per_second for each; BM_DrumRatio runs both side
// by side and reports cost_ratio = engine time / Box2D time (goal: <= 1.2).

#include <chrono>

#include <benchmark/benchmark.h>

#include "BareDrum.h"
#include "game/DrumDemo.h"

namespace {

constexpr std::uint64_t kSeed = 7;
constexpr int kWarmupSteps = 120;  // let the marbles start tumbling first

void BM_EngineDrum(benchmark::State& state) {
    game::DrumDemo demo({.marbles = static_cast<int>(state.range(0)), .seed = kSeed});
    demo.step(kWarmupSteps);
    for (auto _ : state) demo.step();
    state.counters["steps_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BareDrum(benchmark::State& state) {
    BareDrum drum(static_cast<int>(state.range(0)), kSeed);
    drum.step(kWarmupSteps);
    for (auto _ : state) drum.step();
    state.counters["steps_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Alternates blocks of steps of the two so that both see the same machine state.
void BM_DrumRatio(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    game::DrumDemo demo({.marbles = n, .seed = kSeed});
    BareDrum drum(n, kSeed);
    demo.step(kWarmupSteps);
    drum.step(kWarmupSteps);
    constexpr int kBlock = 30;
    double engine_s = 0, bare_s = 0;
    std::int64_t steps = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        demo.step(kBlock);
        auto t1 = std::chrono::steady_clock::now();
        drum.step(kBlock);
        auto t2 = std::chrono::steady_clock::now();
        engine_s += std::chrono::duration<double>(t1 - t0).count();
        bare_s += std::chrono::duration<double>(t2 - t1).count();
        steps += kBlock;
    }
    state.counters["engine_steps_per_second"] = static_cast<double>(steps) / engine_s;
    state.counters["box2d_steps_per_second"] = static_cast<double>(steps) / bare_s;
    state.counters["cost_ratio"] = engine_s / bare_s;
}

}  // namespace

BENCHMARK(BM_EngineDrum)->Arg(256)->Arg(370)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareDrum)->Arg(256)->Arg(370)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrumRatio)->Arg(256)->Arg(370)->Unit(benchmark::kMillisecond)->MinTime(3.0);
