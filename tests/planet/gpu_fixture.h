// gpu_fixture.h: a headless GL device for the planet's GPU tests, with this folder's test shaders.
//
// Each test gets its own EGL context and device, and draws full-target quads with the test
// shaders of tests/planet/shaders.
// Depends on: engine/gfx/headless_context.h, engine/gfx/device.h, engine/gfx/quad.h.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/paths.h"
#include "engine/gfx/device.h"
#include "engine/gfx/headless_context.h"
#include "engine/gfx/material.h"
#include "engine/gfx/quad.h"

namespace planettest {

class PlanetGpuTest : public ::testing::Test {
protected:
    void SetUp() override {
        context = std::make_unique<engine::gfx::HeadlessContext>();
        device = std::make_unique<engine::gfx::Device>();
        device->shaders().addFolder(engine::dataDir() / "tests" / "planet" / "shaders");
    }
    void TearDown() override {
        device.reset();
        context.reset();
    }

    // Draws one quad over the whole current target (width x height) with `material`.
    static void fill(int width, int height, const engine::gfx::Material& material) {
        engine::gfx::QuadVertices q;
        q[0].position = {-1, 1, 0};
        q[1].position = {-1, -1, 0};
        q[2].position = {1, -1, 0};
        q[3].position = {1, 1, 0};
        engine::gfx::drawQuad(width, height, material, 0, q);
    }

    std::unique_ptr<engine::gfx::HeadlessContext> context;
    std::unique_ptr<engine::gfx::Device> device;
};

}  // namespace planettest
