// One frame of the plant scene drawn offscreen at 1280x720 on the headless GL device (llvmpipe
// here), with none of its effects shown and with every one shown at once (valve and vent steam,
// fire with its smoke, the spray, the generator's burst, the earthquake's dust and the
// explosion's flash, debris and smoke), their particles at their steady counts. glFinish() keeps
// the GPU's work inside the measured time.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/platform/headless_frame.h"
#include "scenes/scenes.h"

namespace {

void drawPlant(benchmark::State& state, bool effects) {
    engine::Engine eng;
    engine::platform::HeadlessFrame frame(eng, 1280, 720);
    scenes::registerScenes(eng.scenes());
    eng.scenes().loadScene(scenes::kPlantScene);
    eng.frame(0.02);
    engine::Scene& scene = *eng.activeScene();
    if (effects) {
        for (const char* name : {"ParKlapan", "SteamAway", "FireObj", "FireFightWater", "GeneratorExplosion",
                                 "QuakeDust", "ExplosionObject"}) {
            scene.find(name)->setActive(true);
        }
    }
    for (int i = 0; i < 150; ++i) eng.frame(0.02);  // three seconds: the systems fill up
    eng.clock().setTimeScale(0);                    // then they hold still, the same every frame
    glFinish();
    for (auto _ : state) {
        eng.frame(0.02);
        glFinish();
    }
}

void BM_PlantFrameWithoutEffects(benchmark::State& state) { drawPlant(state, false); }
void BM_PlantFrameWithEveryEffect(benchmark::State& state) { drawPlant(state, true); }

BENCHMARK(BM_PlantFrameWithoutEffects)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_PlantFrameWithEveryEffect)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace
