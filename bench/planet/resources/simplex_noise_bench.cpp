// Octave sums of the CPU simplex noise: eight octaves at points spread over many cells.
#include <benchmark/benchmark.h>

#include "planet/resources/simplex_noise_cpu.h"

namespace {

void BM_GetNoise3DEightOctaves(benchmark::State& state) {
    const planet::SimplexNoiseCPU noise;
    float x = 0.1f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(noise.GetNoise3D(x, 2.0f * x, -x, 0.52f, 8, 0.1f));
        x += 0.37f;
        if (x > 1000.0f) x = 0.1f;
    }
}
BENCHMARK(BM_GetNoise3DEightOctaves);

}  // namespace
