// A mesh whose channels the device keeps alone (Mesh::releaseOnUpload), on the real GL path: the
// arrays are freed once uploaded and the mesh draws as one that keeps them, also after its
// positions and colours change; a change of its number of vertices loses them, and says so.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/render_target.h"
#include "gpu_fixture.h"

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using engine::gfx::Material;
using engine::gfx::Mesh;
using engine::gfx::RenderTarget;
using engine::gfx::RenderTargetFormat;

constexpr int kCells = 3, kSize = 12;
constexpr uint8_t kAll = Mesh::Uv | Mesh::Uv2 | Mesh::Normals | Mesh::Tangents | Mesh::Colors;

// A grid of kCells x kCells squares over the target, `shift` along x, every channel varying from
// vertex to vertex (so that a channel written at another vertex's place shows).
void makeGrid(Mesh& mesh, float shift, float colourBase) {
    std::vector<Vec3> positions;
    std::vector<Vec2> uv, uv2;
    std::vector<Vec3> normals;
    std::vector<Vec4> tangents, colours;
    for (int y = 0; y <= kCells; ++y) {
        for (int x = 0; x <= kCells; ++x) {
            const float fx = static_cast<float>(x) / kCells, fy = static_cast<float>(y) / kCells;
            positions.emplace_back(-1.0f + 2.0f * fx + shift, -1.0f + 2.0f * fy, 0.0f);
            uv.emplace_back(fx, fy);
            uv2.emplace_back(fy * 0.5f, 1.0f - fx);
            normals.emplace_back(fx * fy, 0.25f + fx * 0.5f, 1.0f - fy);
            tangents.emplace_back(fy, fx, 0.5f, 0.25f + fx * fy);
            colours.emplace_back(colourBase + fx * 0.25f, fy, 0.125f, 1.0f - fx);
        }
    }
    std::vector<int32_t> triangles;
    for (int y = 0; y < kCells; ++y) {
        for (int x = 0; x < kCells; ++x) {
            const int a = y * (kCells + 1) + x, b = a + 1, c = a + kCells + 1, d = c + 1;
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        }
    }
    mesh.setVertices(std::move(positions));
    mesh.setUv(std::move(uv));
    mesh.setUv2(std::move(uv2));
    mesh.setNormals(std::move(normals));
    mesh.setTangents(std::move(tangents));
    mesh.setColors(std::move(colours));
    mesh.setTriangles(std::move(triangles));
}

class MeshReleaseTest : public gfxtest::GpuTest {
protected:
    // What the mesh draws in each of its channels (MeshChannels: 0 uv to 4 colour).
    std::vector<std::vector<Vec4>> draw(const Mesh& mesh) {
        std::vector<std::vector<Vec4>> pictures;
        for (int channel = 0; channel < 5; ++channel) {
            RenderTarget::setActive(&target);
            RenderTarget::clear(true, true, Color(0, 0, 0, 0));
            material.setFloat("_Channel", static_cast<float>(channel));
            const auto* program = device->useMaterial(material, 0);
            EXPECT_NE(program, nullptr);
            if (!program) return pictures;
            device->applyRenderState(program->state);
            device->drawMesh(mesh);
            pictures.push_back(device->readPixelsFloat(0, 0, kSize, kSize));
            RenderTarget::setActive(nullptr);
        }
        return pictures;
    }

    RenderTarget target{kSize, kSize, RenderTargetFormat::RGBAFloat, false};
    Material material{"MeshChannels"};
};

TEST_F(MeshReleaseTest, TheReleasedChannelsAreFreedOnceUploadedAndDrawAsKeptOnesAlsoAfterAChange) {
    Mesh kept, released;
    makeGrid(kept, 0, 0.5f);
    makeGrid(released, 0, 0.5f);
    released.releaseOnUpload(kAll);
    EXPECT_EQ(released.uv().size(), 16u) << "nothing is freed before the upload";
    const auto first = draw(kept);
    EXPECT_EQ(draw(released), first);
    EXPECT_TRUE(released.uv().empty() && released.uv2().empty() && released.normals().empty() &&
                released.tangents().empty() && released.colors().empty());
    EXPECT_EQ(released.vertices().size(), 16u) << "the positions stay";
    EXPECT_EQ(released.deviceOnly(), kAll);

    // New positions and colours: only they are written, the other channels stay as uploaded.
    Mesh moved;
    makeGrid(moved, 0.3f, 0.25f);
    for (Mesh* mesh : {&kept, &released}) {
        mesh->setVertices(moved.vertices());
        mesh->setColors(moved.colors());
    }
    EXPECT_EQ(released.deviceOnly(), kAll & ~Mesh::Colors) << "set again, the colours are the mesh's";
    const auto second = draw(kept);
    EXPECT_NE(second, first);
    EXPECT_EQ(draw(released), second);
    EXPECT_TRUE(released.colors().empty());
    EXPECT_EQ(released.deviceOnly(), kAll);
}

TEST_F(MeshReleaseTest, AChangeOfTheNumberOfVerticesLosesTheChannelsOnlyTheDeviceHeldAndSaysSo) {
    Mesh mesh;
    makeGrid(mesh, 0, 0.5f);
    mesh.releaseOnUpload(Mesh::Uv | Mesh::Normals);
    draw(mesh);
    ASSERT_EQ(mesh.deviceOnly(), Mesh::Uv | Mesh::Normals);
    std::vector<Vec3> fewer(mesh.vertices().begin(), mesh.vertices().end() - 1);
    mesh.setVertices(std::move(fewer));
    mesh.setTriangles({0, 4, 1});
    engine::LogCapture log;
    const auto pictures = draw(mesh);
    EXPECT_EQ(log.count("lost the channels only the device held"), 1);
    EXPECT_EQ(mesh.deviceOnly(), 0);
    ASSERT_EQ(pictures.size(), 5u);
    // The triangle (0, 4, 1) covers the bottom left corner; without a uv channel the input is GL's
    // default (0, 0, 0, 1).
    EXPECT_EQ(pictures[0][0], Vec4(0, 0, 0, 1));
    EXPECT_NE(pictures[4][0], Vec4(0, 0, 0, 0)) << "the colours, still the mesh's own, are drawn";
}

}  // namespace
