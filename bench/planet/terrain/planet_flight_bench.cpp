// The viewer's planet flown from orbit down to the ground on a real GL device (EGL, llvmpipe
// here), with and without a limit of patches per frame; patch generation at each quality; and the
// level-of-detail walk per leaf against a bare walk over the same nodes. Everything is printed as
// counters of one run, the comparisons as ratios:
//   FlyIn/<patches>/<cost>: with at most that many patches and that cost (CPlanet::PatchCost) made a
//     frame (0: no limit), flown five times: frame times of all the flights (median_ms, p90_ms,
//     p99_ms, worst_ms) and of the frames after the first (which builds the scene) that do patch
//     work, making patches or drawing heights ahead (gen_median_ms, gen_worst_ms); the worst of
//     those frames over their median in each flight (worst_over_gen_median: the highest of the five,
//     _mid_run the median one, _best_run the lowest) and over each frame's fastest flight (best_...,
//     the flights doing the same work frame by frame, which leaves out most of what the rest of the
//     machine costs them); the patches made per frame (most, mean over those frames) and the frames
//     that drew heights ahead;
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

// Worst over median of the frames flagged in `generating`.
double worstOverMedian(const std::vector<double>& ms, const std::vector<bool>& generating) {
    std::vector<double> g;
    for (size_t f = 0; f < ms.size(); ++f) {
        if (generating[f]) g.push_back(ms[f]);
    }
    return at(g, 1.0) / std::max(at(g, 0.5), 1e-9);
}

void FlyIn(benchmark::State& state) {
    const int limit = static_cast<int>(state.range(0));
    const int cost = static_cast<int>(state.range(1));
    constexpr int kFrames = 361;
    std::vector<double> all, generatingMs, ratios;
    // Per frame: the fastest of the runs (the flight does the same work in every run, so the
    // fastest run of a frame is that work with the least interference from the rest of the machine).
    std::vector<double> best(kFrames, 1e30);
    std::vector<bool> generating(kFrames, false);
    int most = 0, made = 0, aheadFrames = 0, runs = 0;
    for (auto _ : state) {
        Viewer viewer(limit, planet::en_PatchQuality::Standard, cost);
        std::vector<double> run(kFrames);
        for (int f = 0; f < kFrames; ++f) {
            const auto begin = Clock::now();
            viewer.eng.frame(1.0 / 60);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
            const planet::CPlanet::FrameCounts& did = viewer.planet().m_FrameCounts;
            all.push_back(ms);
            run[static_cast<size_t>(f)] = ms;
            best[static_cast<size_t>(f)] = std::min(best[static_cast<size_t>(f)], ms);
            // Frames that make patches or draw heights ahead; frame 0 also builds the scene.
            const bool gen = did.cost > 0 && f > 0;
            generating[static_cast<size_t>(f)] = generating[static_cast<size_t>(f)] || gen;
            if (gen) generatingMs.push_back(ms);
            if (runs == 0) {
                aheadFrames += did.heightsAhead > 0;
                most = std::max(most, did.patches);
                made += did.patches;
            }
        }
        ratios.push_back(worstOverMedian(run, generating));
        ++runs;
    }
    std::vector<double> bestGen;
    for (size_t f = 0; f < best.size(); ++f) {
        if (generating[f]) bestGen.push_back(best[f]);
    }
    state.counters["median_ms"] = at(all, 0.5);
    state.counters["p90_ms"] = at(all, 0.9);
    state.counters["p99_ms"] = at(all, 0.99);
    state.counters["worst_ms"] = at(all, 1.0);
    state.counters["gen_median_ms"] = at(generatingMs, 0.5);
    state.counters["gen_worst_ms"] = at(generatingMs, 1.0);
    // Worst generating frame over the median one: in each run (the highest, the median and the
    // lowest of the runs), and over the frames' fastest runs.
    state.counters["worst_over_gen_median"] = at(ratios, 1.0);
    state.counters["worst_over_gen_median_mid_run"] = at(ratios, 0.5);
    state.counters["worst_over_gen_median_best_run"] = at(ratios, 0.0);
    state.counters["best_gen_median_ms"] = at(bestGen, 0.5);
    state.counters["best_gen_worst_ms"] = at(bestGen, 1.0);
    state.counters["best_worst_over_gen_median"] = at(bestGen, 1.0) / std::max(at(bestGen, 0.5), 1e-9);
    state.counters["patches_most"] = most;
    const auto genFrames = std::count(generating.begin(), generating.end(), true);
    state.counters["patches_mean"] = genFrames == 0 ? 0.0 : static_cast<double>(made) / static_cast<double>(genFrames);
    state.counters["frames_ahead"] = aheadFrames;
}
BENCHMARK(FlyIn)
    ->Args({0, 0})
    ->Args({4, 0})
    ->Args({4, planet::CPlanet::PatchCost(256)})
    ->Args({4, planet::CPlanet::PatchCost(256) / 2})  // a root's heights drawn ahead over frames
    ->Args({4, 2 * planet::CPlanet::PatchCost(128)})
    ->Args({4, 4 * planet::CPlanet::PatchCost(128)})  // the viewer's limits
    ->Args({0, 4 * planet::CPlanet::PatchCost(128)})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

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
