// What the game's sounds cost a start: making all of them from their recipes (a first start, or
// a new sound version), against loading them from the disk cache (every later start); and making
// the longest of them one by one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/audio/clip_cache.h"
#include "game/plant/music.h"
#include "game/plant/plant_sounds.h"
#include "game/plant/sound_effects.h"

namespace {

void GameSoundsMadeFromTheirRecipes(benchmark::State& state) {
    for (auto _ : state) {
        for (const game::sounds::NamedSound& s : game::sounds::plantSounds()) benchmark::DoNotOptimize(s.make());
    }
}
BENCHMARK(GameSoundsMadeFromTheirRecipes)->Unit(benchmark::kMillisecond);

void GameSoundsLoadedFromTheDiskCache(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fission-sounds-bench-" + std::to_string(::getpid()));
    const engine::audio::ClipCache cache(folder, game::sounds::kSoundsVersion);
    for (const game::sounds::NamedSound& s : game::sounds::plantSounds()) cache.store(s.name, s.make());
    for (auto _ : state) {
        for (const game::sounds::NamedSound& s : game::sounds::plantSounds())
            benchmark::DoNotOptimize(cache.load(s.name));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(GameSoundsLoadedFromTheDiskCache)->Unit(benchmark::kMillisecond);

void BM_MakeSound(benchmark::State& state) {
    using Maker = engine::audio::Clip (*)();
    const Maker makers[] = {game::sounds::makePumpHum, game::sounds::makeExplosion, game::sounds::makeCalmMusic,
                            game::sounds::makeTenseMusic};
    const Maker make = makers[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(make().samples.data());
}
BENCHMARK(BM_MakeSound)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
