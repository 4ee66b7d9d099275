// Building the sixteen index grids of the largest patch size (33 vertices per edge).
#include <benchmark/benchmark.h>

#include "planet/terrain/patch_manager.h"

namespace {

void BM_SixteenGridsForPatchSize33(benchmark::State& state) {
    const planet::CPatchConfig config(planet::en_PatchQuality::Maximum, planet::en_NormalQuality::Minimum, true);
    for (auto _ : state) {
        planet::CPatchManager manager(config);
        benchmark::DoNotOptimize(manager.Patches().data());
    }
}
BENCHMARK(BM_SixteenGridsForPatchSize33);

}  // namespace
