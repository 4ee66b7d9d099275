// The noise layers' passes as a device receives them: the octaves grouped into quads, each with
// its first octave's frequency and amplitude and its octave count, the material of the layer's
// kind, the layer's values and the target itself as the previous pass, only the first pass
// starting from zero when asked; Cell layers reported and drawn as ridged; layers without octaves
// drawing nothing; the shape pass.
#include "planet/resources/noise_factory.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "planet/resources/global.h"
#include "planet/terrain/bounding_volume.h"
#include "planet/terrain/noise_layer.h"
#include "recording_gpu.h"

namespace planet {
namespace {

using engine::Vec3;
using engine::gfx::RenderTarget;
using engine::gfx::TextureRef;
using planettest::RecordingGpu;

const char* const kCellMessage =
    "[ORRERY1] NoiseLayerType.Cell is not implemented yet! Please select Ridged or Turbulence instead.";

CBoundingVolume squareVolume() {
    CBoundingVolume v;
    v.vertices = {{-64, 64, -64}, {64, 64, -64}, {64, 64, 64}, {-64, 64, 64}};
    v.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    return v;
}

class NoiseFactoryTest : public ::testing::Test {
protected:
    void SetUp() override { CGlobal::GetInstance().Setup(); }
    RecordingGpu gpu;
    RenderTarget target{32, 32, CGlobal::RENDER_TEXTURE_FORMAT, false};
    CBoundingVolume volume = squareVolume();
};

struct LayerCase {
    const char* name;
    NoiseLayerType type;
    int32_t octaves;
    int32_t octavesPerPass;
    const char* shader;
    bool reported;
    std::vector<std::pair<int, int>> passes;  // first octave and octave count of each pass
};

TEST_F(NoiseFactoryTest, OctavesAreDrawnInPassesThatStartAtTheirFirstOctave) {
    const LayerCase cases[] = {
        {"turbulence, all in one pass", NoiseLayerType::Turbulence, 3, 0, "GenNoiseTurbulence", false, {{0, 3}}},
        {"ridged, one pass per octave",
         NoiseLayerType::Ridged,
         3,
         1,
         "GenNoiseRidged",
         false,
         {{0, 1}, {1, 1}, {2, 1}}},
        {"cell is drawn as ridged, two and one", NoiseLayerType::Cell, 3, 2, "GenNoiseRidged", true, {{0, 2}, {2, 1}}},
        {"more per pass than there are", NoiseLayerType::Turbulence, 3, 8, "GenNoiseTurbulence", false, {{0, 3}}},
        {"cell without octaves is still reported", NoiseLayerType::Cell, 0, 0, "", true, {}},
        {"no octaves", NoiseLayerType::Turbulence, 0, 1, "", false, {}},
        {"negative octaves", NoiseLayerType::Ridged, -2, 0, "", false, {}},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.name);
        gpu.quads.clear();
        engine::LogCapture log;
        const CNoiseLayer layer(c.type, Vec3(1, 2, 3), c.octaves, 0.5f, 0.001f, 0.25f, 2.0f, 3, 0.75f);
        const bool drawn =
            CNoiseFactory::Execute(layer, target, volume, false, 64.0f, c.octavesPerPass, NoiseStart::FromZero);
        EXPECT_EQ(drawn, !c.passes.empty());
        EXPECT_EQ(log.count(kCellMessage), c.reported ? 1 : 0);
        EXPECT_EQ(log.lines().size(), c.reported ? 1u : 0u);
        EXPECT_EQ(gpu.active(), nullptr);  // no target is left current
        ASSERT_EQ(gpu.quads.size(), c.passes.size());

        const float frequencies[] = {0.001f, 0.001f * 2.0f, 0.001f * 2.0f * 2.0f};
        const float amplitudes[] = {1.0f, 0.5f, 0.25f};
        for (size_t pass = 0; pass < gpu.quads.size(); ++pass) {
            SCOPED_TRACE("pass " + std::to_string(pass));
            const planettest::RecordedQuad& q = gpu.quads[pass];
            const auto [first, count] = c.passes[pass];
            EXPECT_EQ(q.shader, c.shader);
            EXPECT_EQ(q.target, &target);
            EXPECT_EQ(q.width, 32);
            EXPECT_EQ(q.floats.at("_frequency"), frequencies[first]);
            EXPECT_EQ(q.floats.at("_amp"), amplitudes[first]);
            EXPECT_EQ(q.floats.at("_octaves"), static_cast<float>(count));
            EXPECT_EQ(q.floats.at("_fromZero"), pass == 0 ? 1.0f : 0.0f);  // the later passes add onto it
            EXPECT_EQ(q.floats.at("_lacunarity"), 2.0f);
            EXPECT_EQ(q.floats.at("_persistence"), 0.5f);
            EXPECT_EQ(q.floats.at("_planetRadius"), 64.0f);
            EXPECT_EQ(q.floats.at("_offset"), 0.25f);
            EXPECT_EQ(q.floats.at("_hpower"), 3.0f);
            EXPECT_EQ(q.floats.at("_contribution"), 0.75f);
            EXPECT_EQ(q.vectors.at("_noiseOffset"), engine::Vec4(1, 2, 3, 0));
            EXPECT_EQ(q.textures.at("_previousPass"), TextureRef(static_cast<const RenderTarget*>(&target)));
            EXPECT_EQ(q.textures.at("_permTexture"),
                      TextureRef(static_cast<const engine::gfx::Texture*>(CGlobal::GetInstance().PermTex.get())));
            EXPECT_EQ(q.textures.count("_simplexTexture"), 0u);  // the shaders rank coordinates by comparisons
            EXPECT_EQ(q.vertices[0].unit1, volume.vertices[0]);  // drawn over the volume, unflipped
            EXPECT_EQ(q.vertices[0].unit0, Vec3(0, 0, 0));
        }
    }
}

TEST_F(NoiseFactoryTest, ProductsOfManyOctavesAreKeptInFloats) {
    // Sixteen octaves, five a pass: each pass starts at the running products of the octaves before.
    const CNoiseLayer layer(NoiseLayerType::Turbulence, Vec3(0), 16, 0.52f, 0.1f, 0, 2.0f, 2, 1);
    CNoiseFactory::Execute(layer, target, volume, true, 64.0f, 5);
    ASSERT_EQ(gpu.quads.size(), 4u);
    float f = 0.1f, a = 1;
    for (int octave = 0; octave < 16; ++octave) {
        if (octave % 5 == 0) {
            const planettest::RecordedQuad& q = gpu.quads[static_cast<size_t>(octave / 5)];
            EXPECT_EQ(q.floats.at("_frequency"), f) << "octave " << octave;
            EXPECT_EQ(q.floats.at("_amp"), a) << "octave " << octave;
            EXPECT_EQ(q.floats.at("_octaves"), octave == 15 ? 1.0f : 5.0f);
            EXPECT_EQ(q.floats.at("_fromZero"), 0.0f);      // every pass adds onto the target
            EXPECT_EQ(q.vertices[0].unit0, Vec3(0, 1, 0));  // flipped
        }
        f *= 2.0f;
        a *= 0.52f;
    }
}

TEST_F(NoiseFactoryTest, TheShapePassReadsTheMapAndTheShapeIntoTheSameTarget) {
    engine::gfx::Texture shape(8, 8);
    CNoiseFactory::ShapeNoise(target, shape, volume);
    ASSERT_EQ(gpu.quads.size(), 1u);
    const planettest::RecordedQuad& q = gpu.quads[0];
    EXPECT_EQ(q.shader, "ShapeNoise");
    EXPECT_EQ(q.target, &target);
    EXPECT_EQ(q.textures.at("_hmap"), TextureRef(static_cast<const RenderTarget*>(&target)));
    EXPECT_EQ(q.textures.at("_shape"), TextureRef(static_cast<const engine::gfx::Texture*>(&shape)));
    EXPECT_EQ(q.vertices[0].unit0, Vec3(0, 0, 0));
    EXPECT_EQ(gpu.active(), nullptr);
}

}  // namespace
}  // namespace planet
