// Particle systems drawn by the forward renderer on the headless GL device: a blended puff covers
// the background with its colour at its centre and fades to nothing at its edge, an additive one
// brightens what lies behind it, nothing is drawn for a hidden system, and the shadow map never
// darkens a particle that sits in a caster's shadow.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/forward_renderer.h"
#include "engine/gfx/light.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/particle_emitter.h"
#include "engine/gfx/primitives.h"
#include "engine/gfx/render_target.h"
#include "engine/gfx/resource_holder.h"
#include "gpu_fixture.h"

namespace {

using engine::Color;
using engine::Vec3;
using namespace engine::gfx;

constexpr int Size = 64;

class ParticleDrawing : public gfxtest::GpuTest {
protected:
    void SetUp() override {
        GpuTest::SetUp();
        device->useOffscreenFrame(Size, Size);
        renderer = std::make_unique<ForwardRenderer>(*device);
        scene = std::make_unique<engine::Scene>(eng, "particles");
        holder = &scene->createObject("Resources").addComponent<ResourceHolder>();
        engine::SceneObject& cam = scene->createObject("Main Camera");
        cam.transform().setPosition({0, 0, -10});
        cam.addComponent<Camera>().background = {0.2f, 0.2f, 0.2f, 1};
    }
    void TearDown() override {
        scene.reset();
        renderer.reset();
        GpuTest::TearDown();
    }
    // One particle of `size` at `at`, standing still, of `color`.
    ParticleEmitter& puff(Vec3 at, Color color, ParticleBlend blend, float size = 4) {
        engine::SceneObject& o = scene->createObject("Puff");
        o.transform().setPosition(at);
        auto& e = o.addComponent<ParticleEmitter>();
        e.rate = 0;
        e.burst = 1;
        e.lifetime = 100;
        e.lifetimeJitter = 0;
        e.velocity = e.velocityJitter = {0, 0, 0};
        e.startSize = e.endSize = size;
        e.startColor = e.endColor = color;
        e.blend = blend;
        e.restart();
        return e;
    }
    glm::u8vec4 pixel(int x, int y) {
        const uint8_t* p = &frame[(static_cast<size_t>(y) * Size + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    void render() {
        RenderTarget::setActive(nullptr);
        renderer->render(*scene);
        frame = device->readFrame();
    }

    engine::Engine eng;
    std::unique_ptr<engine::Scene> scene;
    ResourceHolder* holder = nullptr;
    std::unique_ptr<ForwardRenderer> renderer;
    std::vector<uint8_t> frame;
};

TEST_F(ParticleDrawing, ABlendedPuffIsOpaqueAtItsHeartAndSoftAtItsEdge) {
    ParticleEmitter& e = puff({0, 0, 0}, {1, 0, 0, 1}, ParticleBlend::Alpha);
    render();
    EXPECT_EQ(renderer->lastParticleCount(), 1);
    const auto centre = pixel(Size / 2, Size / 2);
    EXPECT_GT(centre.x, 240);
    EXPECT_LT(centre.y, 15);
    // Halfway out it is part puff, part background; outside it the background alone.
    const auto half = pixel(Size / 2 + 5, Size / 2);
    EXPECT_GT(half.x, 0.2 * 255 + 20);
    EXPECT_LT(half.x, 250);
    EXPECT_GT(half.y, 10);
    EXPECT_EQ(pixel(2, 2), (glm::u8vec4{51, 51, 51, 255}));
    e.sceneObject().setActive(false);
    render();
    EXPECT_EQ(renderer->lastParticleCount(), 0);
    EXPECT_EQ(pixel(Size / 2, Size / 2), (glm::u8vec4{51, 51, 51, 255}));
}

TEST_F(ParticleDrawing, AdditiveParticlesBrightenWhatLiesBehind) {
    puff({0, 0, 0}, {0, 0.5f, 0, 1}, ParticleBlend::Additive);
    puff({0, 0, 1}, {0, 0.5f, 0, 1}, ParticleBlend::Additive);
    render();
    const auto centre = pixel(Size / 2, Size / 2);
    EXPECT_NEAR(centre.x, 51, 2) << "red of the background kept";
    EXPECT_GT(centre.y, 51 + 200) << "two halves of green added to the grey";
}

TEST_F(ParticleDrawing, TheShadowMapNeverDarkensParticles) {
    engine::SceneObject& sun = scene->createObject("Sun");
    sun.transform().setRotation(engine::Quat(Vec3(0, 0, 1), glm::normalize(Vec3(0, -1, 0))));
    auto& light = sun.addComponent<Light>();
    light.lightType = LightType::Directional;
    // A wide slab above the puff: it would throw the puff into shadow if particles took shadows.
    engine::SceneObject& roof = scene->createObject("Roof");
    roof.transform().setPosition({0, 6, 0});
    roof.addComponent<MeshFilter>().mesh = &holder->keep(makeBox(Vec3(20, 0.5f, 20)));
    roof.addComponent<MeshRenderer>().material = &holder->make<Material>("Lit");
    puff({0, 0, 0}, {0.9f, 0.9f, 0.9f, 1}, ParticleBlend::Alpha);
    light.shadows = false;
    render();
    const auto unshadowed = pixel(Size / 2, Size / 2);
    light.shadows = true;
    render();
    EXPECT_EQ(pixel(Size / 2, Size / 2), unshadowed);
    EXPECT_GT(unshadowed.x, 220);
}

}  // namespace
