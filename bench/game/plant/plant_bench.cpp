// The plant scene headless, as the scenario runner and the tests play it: simulated game seconds
// per wall second at 0.02 s frames, over a 600 s mission-less run whose rods and pump keep the
// plant working all along (steps, income, instruments, alarm and incident checks all running, the
// pump turning), warming slowly from cold to about 650 degrees; the same plant over a long run,
// 100 000 game seconds in one scene, as a long headless scenario plays it (the reactor is lost
// after about 670 s and the rest is the stopped scene under the end panel); and a long run of a
// plant kept working by a hand on the rods, 20 000 game seconds.
#include <benchmark/benchmark.h>

#include <optional>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/slider.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "scenes/scenes.h"

namespace {

constexpr double kFrame = 0.02;

engine::ui::Slider& slider(engine::Scene& scene, const char* name) {
    return *scene.find(name)->getComponent<engine::ui::Slider>();
}

// A fresh engine in `eng` with the plant scene loaded and its first frame played, the rods at
// 0.22 and the pump at 0.75.
engine::Scene& freshPlant(std::optional<engine::Engine>& eng) {
    eng.reset();
    eng.emplace();
    scenes::registerScenes(eng->scenes());
    eng->scenes().loadScene(scenes::kPlantScene);
    eng->frame(kFrame);
    engine::Scene& scene = *eng->activeScene();
    slider(scene, "SterjniControl").setValue(0.22f);
    slider(scene, "PumpControl").setValue(0.75f);
    return scene;
}

void countGameSeconds(benchmark::State& state, int frames) {
    state.counters["game_s_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * frames * kFrame, benchmark::Counter::kIsRate);
}

// Plays state.range(0) frames in a fresh scene per iteration; building the scene is not timed.
void BM_PlantSceneGameSecondsPerSecond(benchmark::State& state) {
    const auto frames = static_cast<int>(state.range(0));
    std::optional<engine::Engine> eng;
    for (auto _ : state) {
        state.PauseTiming();
        freshPlant(eng);
        state.ResumeTiming();
        for (int i = 0; i < frames; ++i) eng->frame(kFrame);
        benchmark::DoNotOptimize(eng->clock().gameTime());
    }
    countGameSeconds(state, frames);
}
BENCHMARK(BM_PlantSceneGameSecondsPerSecond)->Arg(30000)->Unit(benchmark::kMillisecond)->UseRealTime();  // 600 s
BENCHMARK(BM_PlantSceneGameSecondsPerSecond)  // 100 000 s in one scene
    ->Arg(5000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

// A player's hand keeps the plant working: the pump at three quarters, and every ten game seconds
// the rods a little up if the reactor is below 500 degrees and not rising, a little down if it is
// above and not falling (it holds 495-500 throughout). The run fails if the reactor is lost, so
// the figure is always that of a working plant.
void BM_WorkingPlantGameSecondsPerSecond(benchmark::State& state) {
    const auto frames = static_cast<int>(state.range(0));
    constexpr int kFramesBetweenMoves = 500;
    std::optional<engine::Engine> eng;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Scene& scene = freshPlant(eng);
        engine::ui::Slider& rods = slider(scene, "SterjniControl");
        const auto& plant = *scene.findComponent<game::ReactorParametrsSqript>();
        float before = plant.TempReactor;
        state.ResumeTiming();
        for (int i = 1; i <= frames; ++i) {
            eng->frame(kFrame);
            if (i % kFramesBetweenMoves != 0) continue;
            const float now = plant.TempReactor;
            if (now < 500 && now <= before) rods.setValue(rods.value() + 0.01f);
            if (now > 500 && now >= before) rods.setValue(rods.value() - 0.01f);
            before = now;
        }
        if (plant.reactorAlreadyDeath()) {
            state.SkipWithError("the reactor was lost: the run did not keep the plant working");
            break;
        }
        benchmark::DoNotOptimize(eng->clock().gameTime());
    }
    countGameSeconds(state, frames);
}
BENCHMARK(BM_WorkingPlantGameSecondsPerSecond)  // 20 000 s
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

}  // namespace
