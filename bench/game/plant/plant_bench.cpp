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

void setSlider(engine::Scene& scene, const char* name, float value) {
    scene.find(name)->getComponent<engine::ui::Slider>()->setValue(value);
}

// Plays state.range(0) frames in a fresh scene per iteration; building the scene is not timed.
void BM_PlantSceneGameSecondsPerSecond(benchmark::State& state) {
    const auto frames = static_cast<int>(state.range(0));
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
        for (int i = 0; i < frames; ++i) eng->frame(kFrame);
        benchmark::DoNotOptimize(eng->clock().gameTime());
    }
    state.counters["game_s_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * frames * kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlantSceneGameSecondsPerSecond)->Arg(30000)->Unit(benchmark::kMillisecond)->UseRealTime();  // 600 s
BENCHMARK(BM_PlantSceneGameSecondsPerSecond)  // 100 000 s in one scene
    ->Arg(5000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

}  // namespace
