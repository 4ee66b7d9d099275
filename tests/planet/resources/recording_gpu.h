// recording_gpu.h: a graphics device that draws nothing and records every quad asked of it.
//
// Made current for the life of the object. Each quad keeps the material's shader, the floats,
// vectors and textures it had at that moment, the target then current and the vertices, so a test
// sees what each pass of a sequence was drawn with.
// Depends on: engine/gfx (gpu, material, render target).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/gfx/gpu.h"
#include "engine/gfx/material.h"
#include "engine/gfx/render_target.h"

namespace planettest {

struct RecordedQuad {
    std::string shader;
    int width = 0, height = 0;
    const engine::gfx::RenderTarget* target = nullptr;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, engine::Vec4, std::less<>> vectors;
    std::map<std::string, engine::gfx::TextureRef, std::less<>> textures;
    engine::gfx::QuadVertices vertices;
};

class RecordingGpu : public engine::gfx::Gpu {
public:
    RecordingGpu() { engine::gfx::Gpu::setCurrent(this); }
    ~RecordingGpu() override { engine::gfx::Gpu::setCurrent(nullptr); }

    void allocate(const engine::gfx::RenderTarget&) override {}
    void setActive(engine::gfx::RenderTarget* target) override { m_active = target; }
    void clear(bool, bool, engine::Color) override {}
    void readPixels(engine::gfx::Texture&, int, int, int, int, int, int) override {}
    void releaseTexture(engine::gfx::ImageHandle&) override {}
    void releaseRenderTarget(engine::gfx::ImageHandle&) override {}
    void releaseMesh(engine::gfx::MeshHandle&) override {}
    void drawQuad(int width, int height, const engine::gfx::Material& m, int,
                  const engine::gfx::QuadVertices& vertices) override {
        quads.push_back({m.shaderName(), width, height, m_active, m.floats(), m.vectors(), m.textures(), vertices});
    }

    engine::gfx::RenderTarget* active() const { return m_active; }
    std::vector<RecordedQuad> quads;

private:
    engine::gfx::RenderTarget* m_active = nullptr;
};

}  // namespace planettest
