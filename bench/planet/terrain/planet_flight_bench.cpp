// The viewer's planet flown from orbit down to the ground on a real GL device (EGL, llvmpipe
// here), with and without a limit of patches per frame; patch generation at each quality; and the
// level-of-detail walk per leaf against a bare walk over the same nodes. Everything is printed as
// counters of one run, the comparisons as ratios:
//   FlyIn/<patches>/<cost>: with at most that many patches and that cost (CPlanet::PatchCost) made a
//     frame (0: no limit), frame times of the whole flight (median_ms, p90_ms, p99_ms, worst_ms) and of
//     the frames after the first (which builds the scene) that make patches (gen_median_ms,
//     gen_worst_ms, worst_over_gen_median), the
//     patches made per frame (most, mean over the frames that make any);
//   PatchAtQuality/<q>: one root patch of the viewer's planet at quality q (ms per patch) and
//     the bytes that cross from the device per patch (the packed P x P read-back);
//   LodWalkAgainstBareWalk: a frame at the ground over a bare walk of its nodes (ratio of medians).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/platform/headless_frame.h"
#include "planet/terrain/planet.h"
#include "planet/terrain/quadtree.h"
#include "scenes/planet_scene.h"

namespace {

using Clock = std::chrono::steady_clock;

// Down from 300 units out to 0.5 above the land inside the +x face, in 300 frames, then 60 frames
// there.
std::vector<planet::viewer::CameraKey> flyIn() {
    const engine::Vec3 dir = glm::normalize(engine::Vec3(0.97f, 0.174f, -0.171f));
    return {{0, dir * 300.0f}, {300, dir * 65.0f}, {360, dir * 65.0f}};
}

struct Viewer {
    explicit Viewer(int limit, planet::en_PatchQuality quality = planet::en_PatchQuality::Standard, int cost = 0) {
        scenes::PlanetSceneOptions options;
        options.patchQuality = quality;
        options.normalQuality = static_cast<planet::en_NormalQuality>(quality);
        options.path = flyIn();
        options.maxPatchesPerFrame = limit;
        options.maxPatchCostPerFrame = cost;
        eng.scenes().registerScene(scenes::kPlanetScene, scenes::planetSceneBuilder(options));
        eng.scenes().loadScene(scenes::kPlanetScene);
    }
    planet::CPlanet& planet() { return *eng.activeScene()->findComponent<planet::CPlanet>(); }

    engine::Engine eng;
    engine::platform::HeadlessFrame frame{eng, 640, 400, engine::platform::HeadlessFrame::Drawing::OnlyForScreenshots};
};

double at(std::vector<double> v, double share) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(share * static_cast<double>(v.size())))];
}

void FlyIn(benchmark::State& state) {
    const int limit = static_cast<int>(state.range(0));
    const int cost = static_cast<int>(state.range(1));
    std::vector<double> all, generating;
    int most = 0, made = 0;
    for (auto _ : state) {
        Viewer viewer(limit, planet::en_PatchQuality::Standard, cost);
        for (int f = 0; f <= 360; ++f) {
            const auto begin = Clock::now();
            viewer.eng.frame(1.0 / 60);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
            const int patches = viewer.planet().m_FrameCounts.patches;
            all.push_back(ms);
            if (patches > 0 && f > 0) generating.push_back(ms);  // frame 0 also builds the scene
            most = std::max(most, patches);
            made += patches;
        }
    }
    state.counters["median_ms"] = at(all, 0.5);
    state.counters["p90_ms"] = at(all, 0.9);
    state.counters["p99_ms"] = at(all, 0.99);
    state.counters["worst_ms"] = at(all, 1.0);
    state.counters["gen_median_ms"] = at(generating, 0.5);
    state.counters["gen_worst_ms"] = at(generating, 1.0);
    state.counters["worst_over_gen_median"] = at(generating, 1.0) / std::max(at(generating, 0.5), 1e-9);
    state.counters["patches_most"] = most;
    state.counters["patches_mean"] = generating.empty() ? 0.0 : static_cast<double>(made) / generating.size();
}
BENCHMARK(FlyIn)
    ->Args({0, 0})
    ->Args({4, 0})
    ->Args({4, planet::CPlanet::PatchCost(256)})  // the viewer's limits
    ->Args({0, planet::CPlanet::PatchCost(256)})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void PatchAtQuality(benchmark::State& state) {
    const auto quality = static_cast<planet::en_PatchQuality>(state.range(0));
    Viewer viewer(0, quality);
    viewer.eng.frame(1.0 / 60);
    planet::CQuadtree& top = *viewer.planet().Quadtrees()[0];
    for (auto _ : state) {
        state.PauseTiming();
        top.DestroyTree();
        viewer.eng.activeScene()->flushDestroyed();
        top.m_NeedsTerrain = true;
        state.ResumeTiming();
        top.RefreshTerrain();
    }
    const int p = viewer.planet().PatchConfig()->PatchSize();
    state.counters["readback_bytes"] = p * p * 4;
}
BENCHMARK(PatchAtQuality)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

int countNodes(const planet::CQuadtree& node) {
    int n = 1;
    if (node.m_HasChildren) {
        for (const auto& child : node.m_Children) n += countNodes(*child);
    }
    return n;
}

void LodWalkAgainstBareWalk(benchmark::State& state) {
    Viewer viewer(0);
    for (int f = 0; f < 300; ++f) viewer.eng.frame(1.0 / 60);  // down to the ground and settled
    planet::CPlanet& p = viewer.planet();
    // The medians of the frames and of the bare walks in turn: a frame that lost the processor on a
    // loaded machine moves a sum, not a median.
    std::vector<double> walk, bare;
    int nodes = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        p.DriveFrame();
        auto t1 = Clock::now();
        nodes = 0;
        for (const auto& root : p.Quadtrees()) nodes += countNodes(*root);
        benchmark::DoNotOptimize(nodes);
        auto t2 = Clock::now();
        walk.push_back(std::chrono::duration<double>(t1 - t0).count());
        bare.push_back(std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["nodes"] = nodes;
    state.counters["walk_over_bare"] = at(walk, 0.5) / std::max(at(bare, 0.5), 1e-12);
}
BENCHMARK(LodWalkAgainstBareWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
