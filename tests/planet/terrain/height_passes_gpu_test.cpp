// How the octaves of a layer are grouped into passes leaves every bit of the heights as it is:
// the height maps of many patches, drawn with one pass per octave, with all of a layer's octaves
// in one pass and with uneven groups, read back from the 32-bit float target and compared bit for
// bit. Nor does starting the first layer from zero on a map that holds other heights, instead of
// clearing it. On the real GL path (EGL, llvmpipe), at every patch quality.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../planet_world.h"
#include "planet/resources/global.h"
#include "planet/resources/noise_factory.h"
#include "planet/terrain/patch_maps.h"

namespace {

using engine::Vec3;
using engine::Vec4;
using engine::gfx::RenderTarget;
using planet::CQuadtree;
using planettest::PlanetWorld;
using planettest::WorldOptions;

void collectPatches(CQuadtree& node, std::vector<CQuadtree*>& out) {
    if (node.m_HeightMapRes > 0) out.push_back(&node);
    if (!node.m_HasChildren) return;
    for (auto& child : node.m_Children) collectPatches(*child, out);
}

// How a height map starts: cleared to zero, every layer adding onto it, or holding other heights
// (as the kept map does after the last patch) with the first layer drawn starting from zero.
enum class Start { Cleared, FromZeroOverOtherHeights };

// The node's bordered height map as GenTerrain draws it (layers, then the face's shape), with the
// layers' octaves `perPass` to a pass (0: all in one).
std::vector<Vec4> drawHeights(PlanetWorld& world, const CQuadtree& node, int32_t perPass,
                              Start start = Start::Cleared) {
    const int res = node.m_HeightMapRes;
    RenderTarget map(planet::HeightMapSize(res), planet::HeightMapSize(res), planet::CGlobal::HEIGHT_TEXTURE_FORMAT,
                     false);
    map.setFilter(engine::gfx::FilterMode::Point);
    map.create();
    RenderTarget::setActive(&map);
    const bool cleared = start == Start::Cleared;
    RenderTarget::clear(false, true, cleared ? engine::Color(0, 0, 0, 0) : engine::Color(7, -3, 2, 123.5f));
    const planet::CBoundingVolume bordered = planet::BorderedVolume(node.m_Volume, res);
    bool drawn = false;
    for (const planet::CNoiseLayer& layer : world.planet->layers) {
        const auto from = cleared || drawn ? planet::NoiseStart::OnTarget : planet::NoiseStart::FromZero;
        drawn =
            planet::CNoiseFactory::Execute(layer, map, bordered, false, world.planet->m_Radius, perPass, from) || drawn;
    }
    EXPECT_TRUE(drawn);
    if (node.m_ShapeTex) planet::CNoiseFactory::ShapeNoise(map, *node.m_ShapeTex, bordered);
    RenderTarget::setActive(&map);
    std::vector<Vec4> texels = world.device().readPixelsFloat(0, 0, map.width(), map.height());
    RenderTarget::setActive(nullptr);
    return texels;
}

bool sameBits(const Vec4& x, const Vec4& y) {
    for (int i = 0; i < 4; ++i) {
        if (std::bit_cast<uint32_t>(x[i]) != std::bit_cast<uint32_t>(y[i])) return false;
    }
    return true;
}

struct PlanetCase {
    std::string name;
    planet::en_PatchQuality quality;
    bool twoLayers;  // the default planet's one layer, or a turbulence and a ridged layer
};

TEST(HeightPassesGpu, GroupingTheOctavesIntoPassesKeepsEveryBitOfTheHeights) {
    using Q = planet::en_PatchQuality;
    const PlanetCase cases[] = {
        {"Minimum", Q::Minimum, false}, {"Low", Q::Low, false},         {"Standard", Q::Standard, false},
        {"High", Q::High, false},       {"Maximum", Q::Maximum, false}, {"Standard, two layers", Q::Standard, true},
    };
    for (const PlanetCase& c : cases) {
        SCOPED_TRACE(c.name);
        WorldOptions options;
        options.configure = [&c](planet::CPlanet& p) {
            p.m_PatchQuality = c.quality;
            if (c.twoLayers) {
                p.layers = {planet::CNoiseLayer(planet::NoiseLayerType::Turbulence, Vec3(0), 10, 0.5f, 0.015f, 0.1f,
                                                2.0f, 2, 1.0f),
                            planet::CNoiseLayer(planet::NoiseLayerType::Ridged, Vec3(3, 1, 2), 7, 0.6f, 0.04f, 0.8f,
                                                2.1f, 3, 0.4f)};
            }
        };
        PlanetWorld world(options);
        // Down towards the front face, so that patches of several levels and all six faces exist.
        for (float z : {300.0f, 120.0f, 80.0f, 70.0f}) {
            world.placeCamera(Vec3(20, 30, z));
            world.planet->DriveFrame();
        }
        std::vector<CQuadtree*> patches;
        for (size_t face = 0; face < 6; ++face) collectPatches(world.root(face), patches);
        ASSERT_GE(patches.size(), 16u);
        float lowest = 1e9f, highest = -1e9f;
        for (const CQuadtree* node : patches) {
            SCOPED_TRACE("level " + std::to_string(node->m_SplitLevel));
            const std::vector<Vec4> reference = drawHeights(world, *node, 1);
            // Uneven groups from zero: only the first pass of the first layer may start from zero.
            for (auto [perPass, start] :
                 {std::pair(0, Start::Cleared), std::pair(3, Start::Cleared),
                  std::pair(0, Start::FromZeroOverOtherHeights), std::pair(3, Start::FromZeroOverOtherHeights)}) {
                const std::vector<Vec4> grouped = drawHeights(world, *node, perPass, start);
                ASSERT_EQ(grouped.size(), reference.size());
                const auto [a, b] = std::mismatch(reference.begin(), reference.end(), grouped.begin(), sameBits);
                EXPECT_TRUE(a == reference.end())
                    << perPass << " octaves a pass" << (start == Start::Cleared ? "" : " from zero") << ": texel "
                    << (a - reference.begin()) << " is " << b->w << ", one octave a pass gives " << a->w;
            }
            for (const Vec4& t : reference) {
                lowest = std::min(lowest, t.w);
                highest = std::max(highest, t.w);
            }
        }
        // The maps hold real relief, not a cleared or constant target.
        EXPECT_GT(highest - lowest, 0.1f);
    }
}

}  // namespace
