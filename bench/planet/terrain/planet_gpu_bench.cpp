// The planet on a real GL device (EGL, llvmpipe here; a GPU in the game): generating one
// Standard patch of the default planet (sixteen octaves into a 256 x 256 map, normal and pack
// passes, read-back, mesh and scene object), and one whole frame of the default planet while the
// camera flies down from far out to a low orbit and back up again.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/device.h"
#include "engine/gfx/headless_context.h"
#include "planet/terrain/planet.h"
#include "planet/terrain/quadtree.h"

namespace {

// The default planet in a scene of its own, with a camera, on a headless device.
struct DefaultPlanet {
    DefaultPlanet() {
        eng.scenes().registerScene("bench", [this](engine::Scene& scene) {
            camera = &scene.createObject("Main Camera").addComponent<engine::gfx::Camera>();
            engine::SceneObject& sun = scene.createObject("Sun");
            sun.transform().setPosition({900, 500, -700});
            planet = &scene.createObject("Planet").addComponent<planet::CPlanet>();
            planet->m_Camera = camera;
            planet->m_SunTransform = &sun.transform();
        });
        eng.scenes().loadScene("bench");
        eng.scenes().applyPending();
    }
    ~DefaultPlanet() { eng.scenes().unload(); }

    engine::gfx::HeadlessContext context;
    engine::gfx::Device device;
    engine::Engine eng;
    engine::gfx::Camera* camera = nullptr;
    planet::CPlanet* planet = nullptr;
};

void GenTerrainOfAStandardPatch(benchmark::State& state) {
    DefaultPlanet world;
    world.camera->transform().setPosition({0, 0, 5000});
    world.planet->DriveFrame();
    planet::CQuadtree& top = *world.planet->Quadtrees()[0];
    const engine::Vec3 far(0, 0, 5000);
    for (auto _ : state) {
        state.PauseTiming();
        top.DestroyTree();
        world.eng.activeScene()->flushDestroyed();
        top.m_NeedsTerrain = true;
        state.ResumeTiming();
        top.RefreshTerrain(far);  // generates the patch
    }
}
BENCHMARK(GenTerrainOfAStandardPatch)->Unit(benchmark::kMillisecond);

void FrameOfTheDefaultPlanetInFlight(benchmark::State& state) {
    DefaultPlanet world;
    constexpr int kRoundTrip = 240;  // frames down and up again
    int frame = 0;
    for (auto _ : state) {
        const float phase = static_cast<float>(frame++ % kRoundTrip) / kRoundTrip;
        const float height = 4.0f + 232.0f * std::abs(1.0f - 2.0f * phase);  // 236 above the ground down to 4
        const float turn = 6.2831853f * phase * 0.25f;
        world.camera->transform().setPosition(engine::Vec3(std::sin(turn), 0.3f, std::cos(turn)) * (64.0f + height));
        world.eng.frame(1.0 / 60);
    }
}
BENCHMARK(FrameOfTheDefaultPlanetInFlight)->Unit(benchmark::kMillisecond)->Iterations(480);

}  // namespace
