// The planet on a real GL device (EGL, llvmpipe here; a GPU in the game): generating one
// Standard patch of the default planet (sixteen octaves into a 256 x 256 map, normal and pack
// passes, read-back, mesh and scene object), and one whole frame of the default planet while the
// camera flies down from far out to a low orbit and back up again; and a steady frame at a low
// orbit (nothing splits, rejoins or is generated) per leaf, against a bare walk that only visits
// the same nodes, apart and in turn in one run with their ratio: the per-leaf figures are what
// the level of detail and the per-frame values cost on top of touching every node. Also the
// height passes of a patch with one pass per octave against one pass for all, patches of deeper
// levels against the root patch beside the cost the generation limit counts for them, and the root
// patch spread over two frames (heights drawn ahead, then the rest) against one made at once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/device.h"
#include "engine/gfx/headless_context.h"
#include "planet/resources/global.h"
#include "planet/resources/noise_factory.h"
#include "planet/terrain/patch_maps.h"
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

// The height passes alone of the default planet's root patch (its bordered 259 x 259 float map),
// drawn with one pass per octave and with all sixteen octaves in one pass, in turn in one run; a
// 1 x 1 read-back after each waits for the device. "one_pass_over_per_octave" is the ratio.
void HeightPassesOfAStandardPatch(benchmark::State& state) {
    DefaultPlanet world;
    world.camera->transform().setPosition({0, 0, 5000});
    world.planet->DriveFrame();
    const planet::CQuadtree& top = *world.planet->Quadtrees()[0];
    const int res = top.m_HeightMapRes;
    engine::gfx::RenderTarget map(planet::HeightMapSize(res), planet::HeightMapSize(res),
                                  planet::CGlobal::HEIGHT_TEXTURE_FORMAT, false);
    map.setFilter(engine::gfx::FilterMode::Point);
    map.create();
    const planet::CBoundingVolume bordered = planet::BorderedVolume(top.m_Volume, res);
    double seconds[2] = {0, 0};
    for (auto _ : state) {
        for (int32_t perPass : {1, 0}) {
            const auto begin = std::chrono::steady_clock::now();
            engine::gfx::RenderTarget::setActive(&map);
            engine::gfx::RenderTarget::clear(false, true, engine::Color(0, 0, 0, 0));
            for (const planet::CNoiseLayer& layer : world.planet->layers)
                planet::CNoiseFactory::Execute(layer, map, bordered, false, world.planet->m_Radius, perPass);
            engine::gfx::RenderTarget::setActive(&map);
            benchmark::DoNotOptimize(world.device.readPixelsFloat(0, 0, 1, 1));
            engine::gfx::RenderTarget::setActive(nullptr);
            seconds[perPass == 0] += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        }
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["per_octave_ms"] = seconds[0] * 1e3 / iterations;
    state.counters["one_pass_ms"] = seconds[1] * 1e3 / iterations;
    state.counters["one_pass_over_per_octave"] = seconds[1] / seconds[0];
}
BENCHMARK(HeightPassesOfAStandardPatch)->Unit(benchmark::kMillisecond);

planet::CQuadtree* leafOfLevel(planet::CQuadtree& node, uint16_t level) {
    if (!node.m_HasChildren) return node.m_SplitLevel == level ? &node : nullptr;
    for (const auto& child : node.m_Children) {
        if (planet::CQuadtree* found = leafOfLevel(*child, level)) return found;
    }
    return nullptr;
}

// A patch of level `level` against the root patch, made in turn in one run, next to what the
// generation limit counts for them (CPlanet::PatchCost): "time_ratio" and "cost_ratio" agree
// when the limit's cost of a patch is right.
void PatchCostAgainstTheRoot(benchmark::State& state) {
    DefaultPlanet world;
    const auto level = static_cast<uint16_t>(state.range(0));
    // Down to the ground of the top face until a leaf of that level exists.
    planet::CQuadtree* leaf = nullptr;
    for (int frame = 0; frame < 400 && !leaf; ++frame) {
        world.camera->transform().setPosition({0, 64.5f + 300.0f / static_cast<float>(frame + 1), 0});
        world.planet->DriveFrame();
        leaf = leafOfLevel(*world.planet->Quadtrees()[0], level);
    }
    if (!leaf) {
        state.SkipWithError("no leaf of that level");
        return;
    }
    planet::CQuadtree& root = *world.planet->Quadtrees()[1];  // another face's root, still a leaf
    double seconds[2] = {0, 0};
    for (auto _ : state) {
        planet::CQuadtree* nodes[2] = {&root, leaf};
        for (int i = 0; i < 2; ++i) {
            state.PauseTiming();
            nodes[i]->DestroyTree();  // a leaf: its patch only
            world.eng.activeScene()->flushDestroyed();
            nodes[i]->m_NeedsTerrain = true;
            state.ResumeTiming();
            const auto begin = std::chrono::steady_clock::now();
            nodes[i]->RefreshTerrain();
            seconds[i] += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        }
    }
    const planet::CPatchConfig& config = *world.planet->PatchConfig();
    state.counters["res"] = config.LevelHeightMapRes(level);
    state.counters["time_ratio"] = seconds[1] / seconds[0];
    state.counters["cost_ratio"] = static_cast<double>(planet::CPlanet::PatchCost(config.LevelHeightMapRes(level))) /
                                   planet::CPlanet::PatchCost(config.LevelHeightMapRes(0));
}
BENCHMARK(PatchCostAgainstTheRoot)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// The default planet's root patch made at once, and spread over two frames as the generation
// budget spreads it: `octaves` of its sixteen drawn ahead, then the patch finished; each step waits
// for the device. The steps' times over the whole patch's ("first_over_whole",
// "second_over_whole") beside the shares of its cost that the limit counts for them.
void RootSpreadOverTwoFramesAgainstOneAtOnce(benchmark::State& state) {
    DefaultPlanet world;
    world.camera->transform().setPosition({0, 0, 5000});
    world.planet->DriveFrame();
    planet::CQuadtree& top = *world.planet->Quadtrees()[0];
    const auto octaves = static_cast<int32_t>(state.range(0));
    const auto since = [](std::chrono::steady_clock::time_point begin) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    };
    const auto fresh = [&] {
        top.DestroyTree();
        world.eng.activeScene()->flushDestroyed();
        top.m_NeedsTerrain = true;
        world.device.finish();
    };
    double whole = 0, first = 0, second = 0;
    for (auto _ : state) {
        fresh();
        auto begin = std::chrono::steady_clock::now();
        top.RefreshTerrain();
        world.device.finish();
        whole += since(begin);
        fresh();
        begin = std::chrono::steady_clock::now();
        top.DrawHeightsAhead(octaves);
        world.device.finish();
        first += since(begin);
        begin = std::chrono::steady_clock::now();
        top.RefreshTerrain();
        world.device.finish();
        second += since(begin);
    }
    const int res = top.m_HeightMapRes;
    const double cost = planet::CPlanet::PatchCost(res);
    state.counters["whole_ms"] = whole * 1e3 / static_cast<double>(state.iterations());
    state.counters["first_over_whole"] = first / whole;
    state.counters["second_over_whole"] = second / whole;
    state.counters["first_cost_share"] = world.planet->HeightsCost(res, octaves) / cost;
    state.counters["second_cost_share"] = 1 - world.planet->HeightsCost(res, octaves) / cost;
}
BENCHMARK(RootSpreadOverTwoFramesAgainstOneAtOnce)->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kMillisecond);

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

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The two above in turn, a block of frames of each per iteration: the medians of the blocks'
// times per leaf and their ratio ("steady_over_bare"). On a loaded machine the two figures above,
// taken apart, move by more than the walk's own changes; blocks in turn see the same load, and
// the median leaves out the blocks that lost the processor.
void SteadyFrameAgainstBareWalk(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kBlock = 32;
    SettledPlanet world;
    int leaves = 0;
    for (const auto& root : world.planet->Quadtrees()) leaves += countLeaves(*root);
    std::vector<double> steady, bare;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int k = 0; k < kBlock; ++k) world.planet->DriveFrame();
        const auto t1 = Clock::now();
        for (int k = 0; k < kBlock; ++k) {
            int n = 0;
            for (const auto& root : world.planet->Quadtrees()) n += countLeaves(*root);
            benchmark::DoNotOptimize(n);
        }
        const auto t2 = Clock::now();
        const double perLeaf = 1e9 / (kBlock * static_cast<double>(leaves));
        steady.push_back(std::chrono::duration<double>(t1 - t0).count() * perLeaf);
        bare.push_back(std::chrono::duration<double>(t2 - t1).count() * perLeaf);
    }
    state.counters["leaves"] = leaves;
    state.counters["steady_ns"] = median(steady);
    state.counters["bare_ns"] = median(bare);
    state.counters["steady_over_bare"] = median(steady) / median(bare);
}
BENCHMARK(SteadyFrameAgainstBareWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
