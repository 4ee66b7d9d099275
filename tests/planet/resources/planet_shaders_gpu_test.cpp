// The renderer's shaders on the real GL path: each of the nine builds (with the parts they
// include) for the device, quietly; a shader whose include is missing fails with a message
// naming the file.
#include <gtest/gtest.h>

#include "../gpu_fixture.h"
#include "engine/core/log.h"

namespace {

using PlanetShadersGpuTest = planettest::PlanetGpuTest;

TEST_F(PlanetShadersGpuTest, EveryRendererShaderBuilds) {
    engine::LogCapture log;
    for (const char* name : {"GenNoiseRidged", "GenNoiseTurbulence", "ShapeNoise", "GenNormal", "TexNormalSplat",
                             "SimpleTex", "Surf_AtmosOut", "Surf_AtmosIn"}) {
        const engine::gfx::ShaderProgram* p = device->shaders().program(name, 0);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_FALSE(p->uniforms.empty()) << name;
    }
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(PlanetShadersGpuTest, TheAtmosphereIsDrawnBlendedAfterTheGroundAndFromBothSides) {
    const auto* outer = device->shaders().program("Surf_AtmosOut", 0);
    const auto* inner = device->shaders().program("Surf_AtmosIn", 0);
    ASSERT_TRUE(outer && inner);
    for (const auto* p : {outer, inner}) {
        EXPECT_TRUE(p->state.blend);
        EXPECT_FALSE(p->state.depthWrite);
        EXPECT_TRUE(p->state.transparentQueue);
    }
    EXPECT_EQ(outer->state.cull, engine::gfx::RenderState::Cull::Back);   // seen from outside
    EXPECT_EQ(inner->state.cull, engine::gfx::RenderState::Cull::Front);  // seen from within
    EXPECT_FALSE(device->shaders().program("TexNormalSplat", 0)->state.transparentQueue);
}

TEST_F(PlanetShadersGpuTest, AMissingIncludeFailsTheShaderAndNamesTheFile) {
    engine::LogCapture log;
    EXPECT_EQ(device->shaders().program("MissingInclude", 0), nullptr);
    EXPECT_TRUE(log.contains("cannot include \"no_such_part.inc\" (line 2)"))
        << (log.lines().empty() ? "" : log.lines()[0]);
}

}  // namespace
