// Repeating-timer dispatch: the cost of one due call among many registered timers.
#include <benchmark/benchmark.h>

#include "engine/core/timer_queue.h"

namespace {

void BM_TimerDispatch(benchmark::State& state) {
    engine::TimerQueue timers;
    int64_t calls = 0;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        // Intervals like the plant's: 0.1, 0.5, 1, 8, 22, 27 s.
        const double intervals[] = {0.1, 0.5, 1.0, 8.0, 22.0, 27.0};
        timers.add(
            nullptr, "t", [&calls] { ++calls; }, 0.0, 0.0, intervals[i % 6]);
    }
    double now = 0;
    for (auto _ : state) {
        now += 0.02;
        timers.run(now, [] { return true; });
    }
    state.counters["calls/frame"] =
        benchmark::Counter(static_cast<double>(calls) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TimerDispatch)->Arg(12)->Arg(120);

}  // namespace
