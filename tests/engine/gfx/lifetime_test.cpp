// GPU object lifetimes: live-object counters and the GL objects behind them come back to zero
// after release; meshes re-upload when changed and refuse indices out of range; meshes that share
// a triangle list share its index buffer; a device that goes first leaves objects that the next
// device uploads anew.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/gfx/live_objects.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/render_target.h"
#include "gpu_fixture.h"

namespace {

using engine::Color;
using engine::Vec3;
using engine::Vec4;
using engine::gfx::liveObjects;
using engine::gfx::Material;
using engine::gfx::Mesh;
using engine::gfx::RenderTarget;
using engine::gfx::RenderTargetFormat;
using engine::gfx::Texture;

using LifetimeTest = gfxtest::GpuTest;

// A triangle over the whole unit-ortho viewport, drawn with UnitOrtho.
std::unique_ptr<Mesh> coveringTriangle() {
    auto mesh = std::make_unique<Mesh>();
    mesh->setVertices({{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}});
    mesh->setTriangles({0, 1, 2});
    return mesh;
}

// Draws `mesh` with a white UnitOrtho material and the identity projection into `target`.
void drawMeshInto(engine::gfx::Device& device, RenderTarget& target, const Mesh& mesh) {
    Material white("UnitOrtho");
    RenderTarget::setActive(&target);
    RenderTarget::clear(false, true, Color(0, 0, 0, 1));
    const auto* program = device.useMaterial(white, 0);
    ASSERT_NE(program, nullptr);
    program->setMat4("u_mvp", engine::Mat4(1));
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    device.drawMesh(mesh);
}

TEST_F(LifetimeTest, ReleasingEveryObjectBringsCountersAndGlObjectsBackToZero) {
    const engine::gfx::LiveObjects before = liveObjects();
    auto texture = std::make_unique<Texture>(4, 4);
    auto target = std::make_unique<RenderTarget>(8, 8, RenderTargetFormat::RGBAHalf, true);
    auto mesh = coveringTriangle();
    auto material = std::make_unique<Material>("SampleTex");
    auto copy = std::make_unique<Material>(*material);
    EXPECT_EQ(liveObjects().textures, before.textures + 1);
    EXPECT_EQ(liveObjects().renderTargets, before.renderTargets + 1);
    EXPECT_EQ(liveObjects().meshes, before.meshes + 1);
    EXPECT_EQ(liveObjects().materials, before.materials + 2);

    material->setTexture("_Tex", texture.get());
    RenderTarget::setActive(target.get());
    engine::gfx::drawQuad(8, 8, *material, 0, gfxtest::fullQuad());
    drawMeshInto(*device, *target, *mesh);
    RenderTarget::setActive(nullptr);
    EXPECT_EQ(device->liveGpuObjects(), 3);
    const GLuint textureName = texture->gpu().texture, colorName = target->gpu().texture,
                 fbo = target->gpu().framebuffer, depth = target->gpu().depthBuffer, vao = mesh->gpu().vertexArray,
                 vbo = mesh->gpu().vertexBuffer, ibo = mesh->gpu().indexBuffer;
    ASSERT_TRUE(glIsTexture(textureName) && glIsTexture(colorName) && glIsFramebuffer(fbo) && glIsRenderbuffer(depth));
    ASSERT_TRUE(glIsVertexArray(vao) && glIsBuffer(vbo) && glIsBuffer(ibo));

    texture.reset();
    target.reset();
    mesh.reset();
    material.reset();
    copy.reset();
    EXPECT_EQ(liveObjects().textures, before.textures);
    EXPECT_EQ(liveObjects().renderTargets, before.renderTargets);
    EXPECT_EQ(liveObjects().meshes, before.meshes);
    EXPECT_EQ(liveObjects().materials, before.materials);
    EXPECT_EQ(device->liveGpuObjects(), 0);
    EXPECT_FALSE(glIsTexture(textureName));
    EXPECT_FALSE(glIsTexture(colorName));
    EXPECT_FALSE(glIsFramebuffer(fbo));
    EXPECT_FALSE(glIsRenderbuffer(depth));
    EXPECT_FALSE(glIsVertexArray(vao));
    EXPECT_FALSE(glIsBuffer(vbo));
    EXPECT_FALSE(glIsBuffer(ibo));
}

TEST_F(LifetimeTest, ReleasingTheActiveTargetFallsBackToTheFrame) {
    device->useOffscreenFrame(4, 4);
    auto target = std::make_unique<RenderTarget>(2, 2, RenderTargetFormat::RGBA8, false);
    RenderTarget::setActive(target.get());
    target.reset();
    EXPECT_EQ(RenderTarget::active(), nullptr);
    EXPECT_EQ(device->targetWidth(), 4);
    RenderTarget::clear(false, true, Color(1, 0, 0, 1));
    EXPECT_EQ(device->readFrame()[0], 255);
}

TEST_F(LifetimeTest, AChangedMeshIsUploadedAgainBeforeItsNextDraw) {
    RenderTarget target(4, 4, RenderTargetFormat::RGBA8, false);
    auto mesh = coveringTriangle();
    drawMeshInto(*device, target, *mesh);
    EXPECT_EQ(readBytes()[0], 255);
    // Move the triangle into the top right corner: the bottom-left pixel is no longer covered.
    mesh->setVertices({{0.25f, 0.25f, 0}, {0.25f, 2, 0}, {2, 0.25f, 0}});
    drawMeshInto(*device, target, *mesh);
    const auto bytes = readBytes();
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[(3 * 4 + 3) * 4], 255);
    RenderTarget::setActive(nullptr);
}

TEST_F(LifetimeTest, AMeshWithIndicesOutOfRangeIsReportedOnceAndNotDrawn) {
    RenderTarget target(4, 4, RenderTargetFormat::RGBA8, false);
    auto mesh = coveringTriangle();
    mesh->setTriangles({0, 1, 7});
    engine::LogCapture log;
    drawMeshInto(*device, target, *mesh);
    drawMeshInto(*device, target, *mesh);
    EXPECT_EQ(readBytes()[0], 0);
    EXPECT_EQ(log.count("out of range"), 1);
    mesh->setTriangles({0, 1, 2});  // repaired: drawn again
    drawMeshInto(*device, target, *mesh);
    EXPECT_EQ(readBytes()[0], 255);
    RenderTarget::setActive(nullptr);
}

TEST_F(LifetimeTest, MeshesSharingATriangleListShareOneIndexBufferUntilTheLastGoes) {
    // Six vertices: a triangle over the whole viewport (0, 1, 2) and one in the top right corner
    // that leaves the bottom-left pixel uncovered (3, 4, 5).
    const auto sixVertexMesh = [] {
        auto mesh = std::make_unique<Mesh>();
        mesh->setVertices({{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}, {0.25f, 0.25f, 0}, {0.25f, 2, 0}, {2, 0.25f, 0}});
        return mesh;
    };
    const auto whole = std::make_shared<const std::vector<int32_t>>(std::vector<int32_t>{0, 1, 2});
    const auto corner = std::make_shared<const std::vector<int32_t>>(std::vector<int32_t>{3, 4, 5});
    RenderTarget target(4, 4, RenderTargetFormat::RGBA8, false);
    auto a = sixVertexMesh(), b = sixVertexMesh(), own = sixVertexMesh();
    a->shareTriangles(whole);
    b->shareTriangles(whole);
    own->setTriangles(std::vector<int32_t>{0, 1, 2});  // a list of its own, equal but not shared
    for (const Mesh* mesh : {a.get(), b.get(), own.get()}) {
        drawMeshInto(*device, target, *mesh);
        EXPECT_EQ(readBytes()[0], 255);
    }
    const GLuint shared = a->gpu().indexBuffer;
    EXPECT_EQ(b->gpu().indexBuffer, shared);
    EXPECT_NE(own->gpu().indexBuffer, shared);

    // The buffer stays while a mesh uses it, and goes with the last one.
    a.reset();
    ASSERT_TRUE(glIsBuffer(shared));
    drawMeshInto(*device, target, *b);
    EXPECT_EQ(readBytes()[0], 255);
    b->shareTriangles(corner);  // swapped for another shared list: drawn with that one
    drawMeshInto(*device, target, *b);
    auto bytes = readBytes();
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[(3 * 4 + 3) * 4], 255);
    EXPECT_FALSE(glIsBuffer(shared));
    const GLuint cornerBuffer = b->gpu().indexBuffer;
    b.reset();
    EXPECT_FALSE(glIsBuffer(cornerBuffer));
    // The mesh with its own list was left alone.
    drawMeshInto(*device, target, *own);
    EXPECT_EQ(readBytes()[0], 255);
    RenderTarget::setActive(nullptr);
}

TEST_F(LifetimeTest, ObjectsOutlivingTheirDeviceAreUploadedAgainByTheNext) {
    Texture texture(1, 1);
    texture.setPixels({{0, 1, 0, 1}});
    Material m("SampleTex");
    m.setTexture("_Tex", &texture);
    RenderTarget target(1, 1, RenderTargetFormat::RGBA8, false);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("device " + std::to_string(round));
        RenderTarget::setActive(&target);
        engine::gfx::drawQuad(1, 1, m, 0, gfxtest::fullQuad());
        const auto bytes = readBytes();
        EXPECT_EQ(bytes[0], 0);
        EXPECT_EQ(bytes[1], 255);
        RenderTarget::setActive(nullptr);
        // Replace the device: its handles are reset, not left pointing at another context's names.
        device.reset();
        EXPECT_EQ(texture.gpu().texture, 0u);
        EXPECT_FALSE(target.created());
        device = std::make_unique<engine::gfx::Device>();
        device->shaders().addFolder(engine::dataDir() / "tests" / "engine" / "gfx" / "shaders");
    }
}

}  // namespace
