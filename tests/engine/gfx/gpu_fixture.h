// gpu_fixture.h: a headless GL device for GPU tests, with the test shaders' folder searched first.
//
// Each test gets its own EGL context and Device (so a leak or a broken state cannot pass from one
// test to the next) and helpers to read the current target back.
// Depends on: engine/gfx/headless_context.h, engine/gfx/device.h.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/paths.h"
#include "engine/gfx/device.h"
#include "engine/gfx/headless_context.h"
#include "engine/gfx/quad.h"
#include "engine/gfx/texture.h"

namespace gfxtest {

class GpuTest : public ::testing::Test {
protected:
    void SetUp() override {
        context = std::make_unique<engine::gfx::HeadlessContext>();
        device = std::make_unique<engine::gfx::Device>();
        device->shaders().addFolder(engine::dataDir() / "tests" / "engine" / "gfx" / "shaders");
    }
    void TearDown() override {
        device.reset();
        context.reset();
    }

    // The current target's RGBA bytes over its whole size, row 0 = bottom row.
    std::vector<uint8_t> readBytes() {
        engine::gfx::Texture t(device->targetWidth(), device->targetHeight());
        t.readPixels(0, 0, t.width(), t.height(), 0, 0);
        return t.bytes();
    }

    std::unique_ptr<engine::gfx::HeadlessContext> context;
    std::unique_ptr<engine::gfx::Device> device;
};

// A quad whose corners sit at -1/+1 in the order of the terrain passes: top left, bottom left,
// bottom right, top right, each carrying the same value on units 0, 1 and 2 unless set.
inline engine::gfx::QuadVertices fullQuad() {
    engine::gfx::QuadVertices q;
    q[0].position = {-1, 1, 0};
    q[1].position = {-1, -1, 0};
    q[2].position = {1, -1, 0};
    q[3].position = {1, 1, 0};
    return q;
}

}  // namespace gfxtest
