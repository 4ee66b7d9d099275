// budget_flight.h: what the generation budget's tests share: the test flight down to the ground
// and back out, a planet with a limit per frame, and the leaves two runs compare.
// Depends on: planet_world.h.
#pragma once

#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "../planet_world.h"

namespace planettest {

// From far out down to 1.5 units over the front face, 60 frames there, then back out.
inline engine::Vec3 budgetFlight(int frame) {
    const engine::Vec3 dir = glm::normalize(engine::Vec3(0.3f, 0.2f, 1));
    const float t = static_cast<float>(frame);
    if (frame < 120) return dir * (300.0f - (300.0f - 65.5f) * t / 120.0f);
    if (frame < 180) return dir * 65.5f;
    return dir * (65.5f + (t - 180.0f) * 2.0f);
}

// A planet with at most `limit` patches and `cost` of patch work a frame (0: none), split at most
// `maxSplitLevel` times; on the GL device if `gpu` (else every patch lies at the water level).
inline std::unique_ptr<PlanetWorld> planetWithLimit(int limit, int cost = 0, bool gpu = false, int maxSplitLevel = 8) {
    WorldOptions options;
    options.gpu = gpu;
    options.configure = [=](planet::CPlanet& p) {
        p.m_MaxPatchesPerFrame = limit;
        p.m_MaxPatchCostPerFrame = cost;
        p.m_MaxSplitLevel = maxSplitLevel;
    };
    return std::make_unique<PlanetWorld>(options);
}

// The leaves by face, level and centre.
using LeafSet = std::set<std::tuple<int, int, float, float, float>>;

inline void addLeaves(const planet::CQuadtree& node, LeafSet& out) {
    if (node.m_HasChildren) {
        for (const auto& child : node.m_Children) addLeaves(*child, out);
        return;
    }
    out.emplace(static_cast<int>(node.m_Up.x * 4 + node.m_Up.y * 2 + node.m_Up.z), node.m_SplitLevel, node.m_Center.x,
                node.m_Center.y, node.m_Center.z);
}

// The drawn tree's leaves, or those of the tree the planet would have without its limit.
inline LeafSet leafSet(const planet::CPlanet& p) {
    LeafSet out;
    for (const auto& root : p.Quadtrees()) addLeaves(*root, out);
    return out;
}
inline LeafSet wantedLeafSet(const planet::CPlanet& p) {
    LeafSet out;
    for (const auto& root : p.WantedRoots()) addLeaves(*root, out);
    return out;
}

}  // namespace planettest
