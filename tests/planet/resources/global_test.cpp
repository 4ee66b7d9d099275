// CGlobal's shared resources: what Setup makes (the materials by shader name, the lookup
// textures, the CPU noise), that a second Setup replaces the materials and the noise without
// leaving the first set alive and keeps the lookup textures that patches sample, and that Destroy
// releases everything and may be called again.
#include "planet/resources/global.h"

#include <gtest/gtest.h>

#include "engine/gfx/live_objects.h"

namespace planet {
namespace {

struct Slot {
    const char* shader;
    std::unique_ptr<engine::gfx::Material> CGlobal::*material;
};

TEST(Global, SetupMakesEveryMaterialFromItsShaderAndTheLookupTextures) {
    CGlobal& g = CGlobal::GetInstance();
    g.Destroy();
    const engine::gfx::LiveObjects before = engine::gfx::liveObjects();
    g.Setup();
    const engine::gfx::LiveObjects after = engine::gfx::liveObjects();
    EXPECT_EQ(after.materials, before.materials + 8);
    EXPECT_EQ(after.textures, before.textures + 2);

    ASSERT_EQ(g.GenNoiseMaterial.size(), 2u);
    EXPECT_EQ(g.GenNoiseMaterial[0]->shaderName(), "GenNoiseRidged");
    EXPECT_EQ(g.GenNoiseMaterial[1]->shaderName(), "GenNoiseTurbulence");
    const Slot slots[] = {
        {"ShapeNoise", &CGlobal::ShapeNoiseMaterial},         {"GenNormal", &CGlobal::GenNormalMaterial},
        {"TexNormalSplat", &CGlobal::PatchMaterial},          {"SimpleTex", &CGlobal::SimpleTexMaterial},
        {"Surf_AtmosOut", &CGlobal::OuterAtmosphereMaterial}, {"Surf_AtmosIn", &CGlobal::InnerAtmosphereMaterial}};
    for (const Slot& s : slots) {
        ASSERT_NE(g.*s.material, nullptr) << s.shader;
        EXPECT_EQ((g.*s.material)->shaderName(), s.shader);
    }
    ASSERT_NE(g.PermTex, nullptr);
    ASSERT_NE(g.SimplexTex, nullptr);
    EXPECT_EQ(g.PermTex->width(), 256);
    EXPECT_EQ(g.SimplexTex->width(), 64);
    EXPECT_EQ(g.SimplexTex->height(), 1);
    const uint8_t* first = g.PermTex->pixelBytes(0, 0);  // h = P[P[0]] = 17, gradient (0, 1, -1)
    EXPECT_EQ(std::vector<uint8_t>(first, first + 4), (std::vector<uint8_t>{64, 128, 0, 17}));
    ASSERT_NE(g.SNoiseCPU, nullptr);
    EXPECT_EQ(&CGlobal::GetInstance(), &g);
}

TEST(Global, ASecondSetupLeavesOneSetAndAFreshNoiseObject) {
    CGlobal& g = CGlobal::GetInstance();
    g.Setup();
    const engine::gfx::LiveObjects once = engine::gfx::liveObjects();
    g.SNoiseCPU->perm[0] = 0;  // marks the first noise object
    g.PatchMaterial->setFloat("_marker", 1);
    const engine::gfx::Texture* perm = g.PermTex.get();
    g.Setup();
    EXPECT_EQ(g.PermTex.get(), perm);
    const engine::gfx::LiveObjects twice = engine::gfx::liveObjects();
    EXPECT_EQ(twice.materials, once.materials);
    EXPECT_EQ(twice.textures, once.textures);
    EXPECT_EQ(g.SNoiseCPU->perm[0], 151);
    EXPECT_FALSE(g.PatchMaterial->hasProperty("_marker"));
}

TEST(Global, DestroyReleasesEverythingAndCanBeCalledAgain) {
    CGlobal& g = CGlobal::GetInstance();
    g.Setup();
    const engine::gfx::LiveObjects set = engine::gfx::liveObjects();
    g.Destroy();
    EXPECT_EQ(engine::gfx::liveObjects().materials, set.materials - 8);
    EXPECT_EQ(engine::gfx::liveObjects().textures, set.textures - 2);
    EXPECT_TRUE(g.GenNoiseMaterial.empty());
    EXPECT_EQ(g.PatchMaterial, nullptr);
    EXPECT_EQ(g.PermTex, nullptr);
    EXPECT_EQ(g.SNoiseCPU, nullptr);
    g.Destroy();
    EXPECT_EQ(engine::gfx::liveObjects().materials, set.materials - 8);
}

TEST(Global, InitGenNoiseRebuildsBothLookupTextures) {
    CGlobal& g = CGlobal::GetInstance();
    g.Setup();
    g.PermTex->setPixel(0, 0, engine::Color(0, 0, 0, 0));
    const int textures = engine::gfx::liveObjects().textures;
    const engine::gfx::Texture* perm = g.PermTex.get();
    const uint64_t version = perm->version();
    g.InitGenNoise();
    EXPECT_EQ(g.PermTex.get(), perm);  // rebuilt in place, for the materials that sample it
    EXPECT_GT(perm->version(), version);
    EXPECT_EQ(g.PermTex->pixelBytes(0, 0)[3], 17);
    EXPECT_EQ(engine::gfx::liveObjects().textures, textures);  // the replaced ones are freed
}

}  // namespace
}  // namespace planet
