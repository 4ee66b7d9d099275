// planet_soak.cpp: the planet half of the soak: the viewer flown offscreen between orbit and the
// ground over every face, its live graphics objects and memory after every frame, and at every
// thousandth frame whether the leaf patches close into one watertight surface (every edge of
// every triangle shared by exactly two triangles).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "bench/soak/soak.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/gfx/live_objects.h"
#include "engine/gfx/mesh.h"
#include "engine/platform/headless_frame.h"
#include "planet/terrain/planet.h"
#include "planet/terrain/quadtree.h"
#include "scenes/planet_scene.h"

namespace soak {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kLegFrames = 250;  // from orbit to the ground or back
constexpr int kWarmUpFrames = 2000;

// Out at 300, down to 62 above a point that moves over every face, and out again.
std::vector<planet::viewer::CameraKey> flight(int frames) {
    std::vector<planet::viewer::CameraKey> keys;
    for (int k = 0; k * kLegFrames <= frames + kLegFrames; ++k) {
        const float a = 0.7f * static_cast<float>(k), b = 0.45f * static_cast<float>(k);
        const engine::Vec3 direction{std::cos(a) * std::cos(b), std::sin(b), std::sin(a) * std::cos(b)};
        keys.push_back({k * kLegFrames, direction * (k % 2 == 0 ? 300.0f : 62.0f)});
    }
    return keys;
}

void forEachLeaf(const planet::CPlanet& p, const std::function<void(const planet::CQuadtree&)>& visit) {
    std::function<void(const planet::CQuadtree&)> walk = [&](const planet::CQuadtree& node) {
        if (!node.m_HasChildren) {
            visit(node);
            return;
        }
        for (const auto& child : node.m_Children) walk(*child);
    };
    for (const auto& root : p.Quadtrees()) walk(*root);
}

using Point = std::tuple<uint32_t, uint32_t, uint32_t>;

Point pointOf(const engine::Vec3& v) {
    const auto bits = [](float f) {
        f += 0.0f;  // -0 and 0 are one point
        uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        return u;
    };
    return {bits(v.x), bits(v.y), bits(v.z)};
}

// The edges of the drawn triangles that are not shared by exactly two triangles.
long openEdges(const planet::CPlanet& p) {
    std::map<Point, int> ids;
    std::map<std::pair<int, int>, int> edges;
    forEachLeaf(p, [&](const planet::CQuadtree& leaf) {
        if (!leaf.m_Mesh) return;
        const std::vector<int32_t>& t = leaf.m_Mesh->triangles();
        std::vector<int> id(leaf.vertices.size());
        for (size_t i = 0; i < leaf.vertices.size(); ++i) {
            id[i] = ids.emplace(pointOf(leaf.vertices[i]), static_cast<int>(ids.size())).first->second;
        }
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            for (int e = 0; e < 3; ++e) {
                const int a = id[static_cast<size_t>(t[i + e])], b = id[static_cast<size_t>(t[i + (e + 1) % 3])];
                ++edges[{std::min(a, b), std::max(a, b)}];
            }
        }
    });
    long open = 0;
    for (const auto& [edge, count] : edges) open += count != 2;
    return open;
}

}  // namespace

PlanetFigures soakPlanet(int frames) {
    PlanetFigures figures;
    engine::Engine engine;
    scenes::PlanetSceneOptions options;
    options.path = flight(frames);
    engine.scenes().registerScene(scenes::kPlanetScene, scenes::planetSceneBuilder(options));
    engine.scenes().loadScene(scenes::kPlanetScene);
    engine::platform::HeadlessFrame offscreen(engine, 1280, 720,
                                              engine::platform::HeadlessFrame::Drawing::OnlyForScreenshots);
    for (int frame = 0; frame < frames; ++frame) {
        engine.frame(kFrameSeconds);
        ++figures.frames;
        engine::Scene* scene = engine.activeScene();
        const planet::CPlanet* p = scene ? scene->findComponent<planet::CPlanet>() : nullptr;
        if (!p) continue;
        int leaves = 0;
        forEachLeaf(*p, [&](const planet::CQuadtree&) { ++leaves; });
        const engine::gfx::LiveObjects& live = engine::gfx::liveObjects();
        figures.maxLeaves = std::max(figures.maxLeaves, leaves);
        figures.maxRenderTargets = std::max(figures.maxRenderTargets, live.renderTargets);
        figures.maxMeshes = std::max(figures.maxMeshes, live.meshes);
        figures.maxMaterials = std::max(figures.maxMaterials, live.materials);
        const int extra = std::max({live.renderTargets, live.meshes, live.materials}) - leaves;
        int& most = frame < frames / 2 ? figures.maxExtraFirstHalf : figures.maxExtraSecondHalf;
        most = std::max(most, extra);
        if ((frame + 1) % 1000 == 0) {
            const long open = openEdges(*p);
            ++figures.watertightChecks;
            figures.watertight += open == 0;
            figures.openEdges += open;
        }
        // Memory is compared at like moments: each return to orbit, where the planet has its fewest leaves.
        if (frame >= kWarmUpFrames && frame % (2 * kLegFrames) == 0) figures.memory.sample(residentBytes());
    }
    return figures;
}

}  // namespace soak
