// The planet on a real GL device (EGL, llvmpipe here; a GPU in the game): generating one
// Standard patch of the default planet (sixteen octaves into a 256 x 256 map, normal and pack
// passes, read-back, mesh and scene object), and one whole frame of the default planet while the
// camera flies down from far out to a low orbit and back up again; and a steady frame at a low
// orbit (nothing splits, rejoins or is generated) per leaf, against a bare walk that only visits
// the same nodes: the per-leaf figures ("per_leaf", seconds) are what the level of detail and the
// per-frame values cost on top of touching every node.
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
    for (auto _ : state) {
        state.PauseTiming();
        top.DestroyTree();
        world.eng.activeScene()->flushDestroyed();
        top.m_NeedsTerrain = true;
        state.ResumeTiming();
        top.RefreshTerrain();  // generates the patch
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

// The default planet seen from a low orbit, after enough frames that nothing changes any more.
struct SettledPlanet : DefaultPlanet {
    SettledPlanet() {
        camera->transform().setPosition({20, 30, 60});
        for (int quiet = 0; quiet < 20;) {
            planet->DriveFrame();
            const auto& c = planet->m_FrameCounts;
            quiet = c.splits + c.rejoins + c.patches == 0 ? quiet + 1 : 0;
        }
    }
};

int countLeaves(const planet::CQuadtree& node) {
    if (!node.m_HasChildren) return 1;
    int n = 0;
    for (const auto& child : node.m_Children) n += countLeaves(*child);
    return n;
}

void perLeaf(benchmark::State& state, int leaves) {
    state.counters["leaves"] = leaves;
    state.counters["per_leaf"] = benchmark::Counter(
        static_cast<double>(leaves), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void SteadyFrameOfTheDefaultPlanetAtLowOrbit(benchmark::State& state) {
    SettledPlanet world;
    int leaves = 0;
    for (const auto& root : world.planet->Quadtrees()) leaves += countLeaves(*root);
    for (auto _ : state) world.planet->DriveFrame();
    perLeaf(state, leaves);
}
BENCHMARK(SteadyFrameOfTheDefaultPlanetAtLowOrbit)->Unit(benchmark::kMicrosecond);

void BareWalkOverTheSameNodes(benchmark::State& state) {
    SettledPlanet world;
    int leaves = 0;
    for (auto _ : state) {
        leaves = 0;
        for (const auto& root : world.planet->Quadtrees()) leaves += countLeaves(*root);
        benchmark::DoNotOptimize(leaves);
    }
    perLeaf(state, leaves);
}
BENCHMARK(BareWalkOverTheSameNodes)->Unit(benchmark::kMicrosecond);

}  // namespace
