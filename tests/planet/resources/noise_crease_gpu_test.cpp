// The relief runs on smoothly across the cube's edges: the height passes of a small patch beside
// each kind of cube edge, drawn near the ground's scale with the default planet's layer, show no
// step where the patch's border crosses onto the next face. On the real GL path (EGL, llvmpipe).
//
// The measure: along the texel columns across the edge, the change of height from texel to texel
// at the edge (the larger of the two changes next to the edge's row) against the mean of the next
// three changes inside the patch. Sampled this finely, smooth relief changes alike at the edge and
// beside it; a step of the noise at the edge stands out by one or two orders of magnitude. The
// patches lie near the middle of their edge, where a column of texels runs on over the edge
// without turning (far from it the cube's fold bends the columns, and the slope changes there). Edges where two
// coordinates are equal with the same sign (x = y, y = z, z = x) are the ones to watch: the noise lattice has planes of
// its own there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../gpu_fixture.h"
#include "engine/gfx/render_target.h"
#include "planet/resources/global.h"
#include "planet/resources/noise_factory.h"
#include "planet/terrain/bounding_volume.h"
#include "planet/terrain/noise_layer.h"
#include "planet/terrain/patch_maps.h"

namespace {

using engine::Vec3;
using engine::Vec4;
using engine::gfx::RenderTarget;

constexpr float kRadius = 64;
constexpr int kRes = 64;            // the map resolution of the deepest levels
constexpr float kSize = 1.0f / 64;  // the patch's edge on the cube: about level 9 of the default planet

struct EdgeCase {
    const char* name;
    Vec3 up;      // the patch's face
    Vec3 toEdge;  // from the patch's centre towards the cube edge on its top border
    Vec3 along;   // along that edge
};

// A kSize square on the face `up`, its top edge (corners 0 and 1) on the cube edge, centred at
// `at` along the edge.
planet::CBoundingVolume besideTheEdge(const EdgeCase& c, float at) {
    const Vec3 top = c.up * kRadius + c.toEdge * kRadius + c.along * at;
    planet::CBoundingVolume v;
    v.vertices = {top - c.along * (kSize / 2), top + c.along * (kSize / 2),
                  top + c.along * (kSize / 2) - c.toEdge * kSize, top - c.along * (kSize / 2) - c.toEdge * kSize};
    v.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    return v;
}

class NoiseCreaseGpu : public planettest::PlanetGpuTest {
protected:
    void SetUp() override {
        PlanetGpuTest::SetUp();
        planet::CGlobal::GetInstance().Setup();
    }

    // Heights of the bordered map, row 0 the row beyond the top edge (on the next face), row 1 on
    // the edge, then inwards.
    std::vector<std::vector<float>> heights(const planet::CBoundingVolume& volume) {
        const int size = planet::HeightMapSize(kRes);
        RenderTarget map(size, size, planet::CGlobal::HEIGHT_TEXTURE_FORMAT, false);
        map.setFilter(engine::gfx::FilterMode::Point);
        map.create();
        RenderTarget::setActive(&map);
        RenderTarget::clear(false, true, engine::Color(0, 0, 0, 0));
        // The viewer's relief (scenes/planet_scene.cpp): its finest octave still spans many texels.
        const planet::CNoiseLayer layer(planet::NoiseLayerType::Turbulence, Vec3(0), 10, 0.5f, 0.015f, 0.1f, 2.0f, 2,
                                        1);
        planet::CNoiseFactory::Execute(layer, map, planet::BorderedVolume(volume, kRes), false, kRadius);
        RenderTarget::setActive(&map);
        const std::vector<Vec4> texels = device->readPixelsFloat(0, 0, size, size);
        RenderTarget::setActive(nullptr);
        std::vector<std::vector<float>> rows(static_cast<size_t>(size), std::vector<float>(static_cast<size_t>(size)));
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Read-back row 0 is the target's bottom row; the top edge is the target's top.
                rows[static_cast<size_t>(size - 1 - y)][static_cast<size_t>(x)] =
                    texels[static_cast<size_t>(y * size + x)].w;
            }
        }
        return rows;
    }
};

TEST_F(NoiseCreaseGpu, HeightsChangeNoMoreAcrossACubeEdgeThanBesideIt) {
    const EdgeCase cases[] = {
        // x = y, y = z, z = x, same signs
        {"+x beside +y", {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"+y beside +z", {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {"-z beside -x", {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
        {"-x beside -y", {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
        // opposite signs
        {"+x beside -y", {1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
        {"-z beside +y", {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Several places near the middle of the edge: how far the noise steps changes from place to
        // place.
        double edge = 0, inside = 0;
        for (float at : {-1.7f, -0.9f, 0.2f, 0.6f, 1.3f}) {
            const auto h = heights(besideTheEdge(c, at));
            const size_t columns = h[0].size();
            for (size_t x = 1; x + 1 < columns; ++x) {
                edge += std::max(std::abs(h[0][x] - h[1][x]), std::abs(h[1][x] - h[2][x]));
                inside += (std::abs(h[2][x] - h[3][x]) + std::abs(h[3][x] - h[4][x]) + std::abs(h[4][x] - h[5][x])) / 3;
            }
        }
        ASSERT_GT(inside, 0.0) << "the heights change beside the edge";
        EXPECT_LT(edge, 2 * inside) << "steps at the edge " << edge << " against " << inside << " inside";
    }
}

}  // namespace
