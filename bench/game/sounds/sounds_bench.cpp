// What the game's sounds cost a start: making all of them from their recipes (a first start, or
// a new sound version), against loading them from the disk cache (every later start).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/audio/clip_cache.h"
#include "game/sounds/game_sounds.h"

namespace {

void GameSoundsMadeFromTheirRecipes(benchmark::State& state) {
    for (auto _ : state) {
        for (const game::sounds::NamedSound& s : game::sounds::gameSounds()) benchmark::DoNotOptimize(s.make());
    }
}
BENCHMARK(GameSoundsMadeFromTheirRecipes)->Unit(benchmark::kMillisecond);

void GameSoundsLoadedFromTheDiskCache(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fission-sounds-bench-" + std::to_string(::getpid()));
    const engine::audio::ClipCache cache(folder, game::sounds::kSoundsVersion);
    for (const game::sounds::NamedSound& s : game::sounds::gameSounds()) cache.store(s.name, s.make());
    for (auto _ : state) {
        for (const game::sounds::NamedSound& s : game::sounds::gameSounds())
            benchmark::DoNotOptimize(cache.load(s.name));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(GameSoundsLoadedFromTheDiskCache)->Unit(benchmark::kMillisecond);

}  // namespace
