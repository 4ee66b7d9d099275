// A patch whose heights are drawn ahead over several frames comes out as one made at once: its
// normal map and its mesh vertices, compared bit for bit, for many ways of cutting the octaves
// (inside a layer and across two layers), with another patch of the same size made between the
// steps (it draws through the same spare images and the same shared height map). On the real GL
// path (EGL, llvmpipe).
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "../planet_world.h"
#include "quadtree_fixture.h"

namespace {

using engine::Vec3;
using engine::Vec4;
using engine::gfx::RenderTarget;
using planet::CQuadtree;
using planet::QuadtreeProbe;
using planettest::PlanetWorld;
using planettest::WorldOptions;

struct Patch {
    std::vector<Vec4> normals;  // the normal map as the device holds it
    std::vector<Vec3> vertices;
};

Patch patchOf(PlanetWorld& world, const CQuadtree& node) {
    RenderTarget& map = *node.m_NormalMapRT;
    RenderTarget::setActive(&map);
    Patch out{world.device().readPixelsFloat(0, 0, map.width(), map.height()), node.vertices};
    RenderTarget::setActive(nullptr);
    return out;
}

// Where two patches first differ in a bit, or "".
std::string firstDifference(const Patch& a, const Patch& b) {
    if (a.normals.size() != b.normals.size() || a.vertices.size() != b.vertices.size()) return "sizes differ";
    for (size_t i = 0; i < a.normals.size(); ++i) {
        for (int c = 0; c < 4; ++c) {
            if (std::bit_cast<uint32_t>(a.normals[i][c]) != std::bit_cast<uint32_t>(b.normals[i][c]))
                return "normal texel " + std::to_string(i) + " channel " + std::to_string(c);
        }
    }
    for (size_t i = 0; i < a.vertices.size(); ++i) {
        for (int c = 0; c < 3; ++c) {
            if (std::bit_cast<uint32_t>(a.vertices[i][c]) != std::bit_cast<uint32_t>(b.vertices[i][c]))
                return "vertex " + std::to_string(i) + " coordinate " + std::to_string(c);
        }
    }
    return {};
}

void collectLeaves(CQuadtree& node, std::vector<CQuadtree*>& out) {
    if (!node.m_HasChildren) {
        if (node.m_GameObj) out.push_back(&node);
        return;
    }
    for (auto& child : node.m_Children) collectLeaves(*child, out);
}

struct PlanetCase {
    std::string name;
    bool twoLayers;                          // the default planet's one layer of 16 octaves, or layers of 10 and 7
    std::vector<std::vector<int32_t>> cuts;  // octaves drawn ahead in each step, before the finish
};

TEST(HeightsAheadGpu, APatchDrawnOverFramesIsBitForBitOneMadeAtOnce) {
    const std::vector<int32_t> oneByOne16(16, 1), oneByOne17(17, 1);
    const PlanetCase cases[] = {
        {"one layer", false, {{1}, {8}, {15}, {16}, {3, 4}, {5, 5, 6}, oneByOne16}},
        {"two layers", true, {{1}, {9}, {10}, {12}, {17}, {6, 6}, {10, 7}, oneByOne17}},
    };
    for (const PlanetCase& c : cases) {
        SCOPED_TRACE(c.name);
        WorldOptions options;
        options.configure = [&c](planet::CPlanet& p) {
            if (c.twoLayers) {
                p.layers = {planet::CNoiseLayer(planet::NoiseLayerType::Turbulence, Vec3(0), 10, 0.5f, 0.015f, 0.1f,
                                                2.0f, 2, 1.0f),
                            planet::CNoiseLayer(planet::NoiseLayerType::Ridged, Vec3(3, 1, 2), 7, 0.6f, 0.04f, 0.8f,
                                                2.1f, 3, 0.4f)};
            }
        };
        PlanetWorld world(options);
        for (float z : {300.0f, 120.0f, 80.0f}) {
            world.placeCamera(Vec3(20, 30, z));
            world.planet->DriveFrame();
        }
        std::vector<CQuadtree*> leaves;
        for (size_t face = 0; face < 6; ++face) collectLeaves(world.root(face), leaves);
        // The deepest leaf and a root (the largest map), each with another leaf of its map size.
        std::sort(leaves.begin(), leaves.end(),
                  [](const CQuadtree* a, const CQuadtree* b) { return a->m_SplitLevel > b->m_SplitLevel; });
        ASSERT_GE(leaves.size(), 8u);
        ASSERT_GT(leaves.front()->m_SplitLevel, 0);
        ASSERT_EQ(leaves.back()->m_SplitLevel, 0);
        const std::pair<CQuadtree*, CQuadtree*> pairs[] = {{leaves[0], leaves[1]},
                                                           {leaves.back(), leaves[leaves.size() - 2]}};
        for (const auto& [node, other] : pairs) {
            SCOPED_TRACE("level " + std::to_string(node->m_SplitLevel));
            ASSERT_EQ(node->m_HeightMapRes, other->m_HeightMapRes);
            QuadtreeProbe::DestroyNode(*node);
            QuadtreeProbe::GenTerrain(*node);
            const Patch atOnce = patchOf(world, *node);
            for (const std::vector<int32_t>& steps : c.cuts) {
                SCOPED_TRACE(testing::Message() << steps.size() << " steps, the first of " << steps[0] << " octaves");
                QuadtreeProbe::DestroyNode(*node);
                for (const int32_t octaves : steps) {
                    node->DrawHeightsAhead(octaves);
                    QuadtreeProbe::DestroyNode(*other);
                    QuadtreeProbe::GenTerrain(*other);
                }
                QuadtreeProbe::GenTerrain(*node);
                EXPECT_EQ(node->m_HeightsAhead, nullptr) << "the patch keeps no heights once made";
                EXPECT_EQ(node->m_OctavesAhead, 0);
                EXPECT_EQ(firstDifference(patchOf(world, *node), atOnce), "");
            }
        }
        // The patches hold relief: a comparison of flat patches would prove nothing.
        const Patch root = patchOf(world, *leaves.back());
        const auto [lowest, highest] = std::minmax_element(root.normals.begin(), root.normals.end(),
                                                           [](const Vec4& a, const Vec4& b) { return a.w < b.w; });
        EXPECT_GT(highest->w - lowest->w, 0.1f);
    }
}

}  // namespace
