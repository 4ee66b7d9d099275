// The plant scene headless, as the scenario runner and the tests play it: simulated game seconds
// per wall second at 0.02 s frames, over a 600 s mission-less run whose rods and pump keep the
// plant working all along (steps, income, instruments, alarm and incident checks all running, the
// pump turning), warming slowly from cold to about 650 degrees; and the same plant over a long
// run, 100 000 game seconds in one scene, as a long headless scenario plays it.
#include <benchmark/benchmark.h>

#include <optional>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/slider.h"
#include "scenes/scenes.h"

namespace {

constexpr double kFrame = 0.02;
constexpr int kFrames = 30000;  // 600 s

void setSlider(engine::Scene& scene, const char* name, float value) {
    scene.find(name)->getComponent<engine::ui::Slider>()->setValue(value);
}

void BM_PlantSceneGameSecondsPerSecond(benchmark::State& state) {
    std::optional<engine::Engine> eng;
    for (auto _ : state) {
        state.PauseTiming();
        eng.reset();  // a fresh scene for every 600 s; building it is not timed
        eng.emplace();
        scenes::registerScenes(eng->scenes());
        eng->scenes().loadScene(scenes::kPlantScene);
        eng->frame(kFrame);
        setSlider(*eng->activeScene(), "SterjniControl", 0.22f);
        setSlider(*eng->activeScene(), "PumpControl", 0.75f);
        state.ResumeTiming();
        for (int i = 0; i < kFrames; ++i) eng->frame(kFrame);
        benchmark::DoNotOptimize(eng->clock().gameTime());
    }
    state.counters["game_s_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames * kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlantSceneGameSecondsPerSecond)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlantSceneLongRunGameSecondsPerSecond(benchmark::State& state) {
    constexpr int kLongFrames = 5000000;  // 100 000 s
    std::optional<engine::Engine> eng;
    for (auto _ : state) {
        state.PauseTiming();
        eng.reset();
        eng.emplace();
        scenes::registerScenes(eng->scenes());
        eng->scenes().loadScene(scenes::kPlantScene);
        eng->frame(kFrame);
        setSlider(*eng->activeScene(), "SterjniControl", 0.22f);
        setSlider(*eng->activeScene(), "PumpControl", 0.75f);
        state.ResumeTiming();
        for (int i = 0; i < kLongFrames; ++i) eng->frame(kFrame);
        benchmark::DoNotOptimize(eng->clock().gameTime());
    }
    state.counters["game_s_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kLongFrames * kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlantSceneLongRunGameSecondsPerSecond)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace
