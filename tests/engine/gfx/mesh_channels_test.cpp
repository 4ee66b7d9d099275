// A mesh's channels on the real GL path: each one the mesh has reaches its shader input with its
// own values, whichever of the others it has and however many vertices it holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The numeric value is handed to the shader as _Channel, so the order here must match the shader's
// numbering.
enum Channel { Uv, Uv2, Normal, Tangent, Colour };

// Makes `mesh` a grid of `cells` x `cells` squares over the whole target, every vertex carrying the
// same value in each channel that `has` names.
void makeGrid(Mesh& mesh, int cells, const std::vector<Channel>& has) {
    // There are (cells + 1) squared vertices: 4 for one cell, 1681 for 40. The positions divide by
    // cells, so it must be at least 1.
    std::vector<Vec3> positions;
    for (int y = 0; y <= cells; ++y)
        for (int x = 0; x <= cells; ++x)
            positions.emplace_back(-1.0f + 2.0f * static_cast<float>(x) / static_cast<float>(cells),
                                   -1.0f + 2.0f * static_cast<float>(y) / static_cast<float>(cells), 0.0f);
    std::vector<int32_t> triangles;
    for (int y = 0; y < cells; ++y) {
        for (int x = 0; x < cells; ++x) {
            // a and b are the square's lower corners, c and d the ones above them. With 3 cells,
            // the square at x = 1, y = 1 has a = 5, b = 6, c = 9, d = 10, and both its triangles
            // wind the same way.
            const int a = y * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        }
    }
    // Taken before the positions are moved away, since each channel needs one value per vertex.
    const size_t n = positions.size();
    mesh.setVertices(std::move(positions));
    for (Channel channel : has) {
        // The values here and below differ between channels, so a mix-up shows, and are fractions
        // that a half float holds exactly, so they can be compared for equality. They must stay
        // the same as those in expected().
        if (channel == Uv) mesh.setUv(std::vector<Vec2>(n, {0.25f, 0.5f}));
        if (channel == Uv2) mesh.setUv2(std::vector<Vec2>(n, {0.75f, 0.125f}));
        if (channel == Normal) mesh.setNormals(std::vector<Vec3>(n, {0.5f, 0.25f, 0.875f}));
        if (channel == Tangent) mesh.setTangents(std::vector<Vec4>(n, {0.375f, 0.625f, 0.125f, 0.5f}));
        if (channel == Colour) mesh.setColors(std::vector<Vec4>(n, {0.875f, 0.0f, 0.625f, 0.25f}));
    }
    mesh.setTriangles(std::move(triangles));
}

// Channels with fewer than four components come back filled up as GL does it, with 0 for z and 1
// for w.
Vec4 expected(Channel channel) {
    switch (channel) {
        case Uv:
            return {0.25f, 0.5f, 0, 1};
        case Uv2:
            return {0.75f, 0.125f, 0, 1};
        case Normal:
            return {0.5f, 0.25f, 0.875f, 1};
        case Tangent:
            return {0.375f, 0.625f, 0.125f, 0.5f};
        case Colour:
            break;
    }
    return {0.875f, 0.0f, 0.625f, 0.25f};
}

class MeshChannelsTest : public gfxtest::GpuTest {};

TEST_F(MeshChannelsTest, EveryChannelAMeshHasReachesItsInput) {
    struct Case {
        const char* what;
        int cells;
        std::vector<Channel> has;
    };
    // The partial sets leave gaps between the channels, which would expose an input that reads its
    // neighbour's data.
    const Case cases[] = {
        {"every channel", 1, {Uv, Uv2, Normal, Tangent, Colour}},
        {"every channel, many vertices", 40, {Uv, Uv2, Normal, Tangent, Colour}},
        {"no second uv, no tangents", 3, {Uv, Normal, Colour}},
        {"colours alone", 2, {Colour}},
        {"tangents and the second uv", 40, {Uv2, Tangent}},
    };
    // Eight-bit pixels would round the values: 0.25 would need the byte 63.75.
    RenderTarget target(4, 4, RenderTargetFormat::RGBAHalf, false);
    Material material("MeshChannels");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh mesh;
        makeGrid(mesh, c.cells, c.has);
        for (Channel channel : c.has) {
            SCOPED_TRACE(static_cast<int>(channel));
            RenderTarget::setActive(&target);
            // No expected value is all zero, so a pixel that the grid failed to cover cannot pass.
            RenderTarget::clear(true, true, Color(0, 0, 0, 0));
            material.setFloat("_Channel", static_cast<float>(channel));
            const auto* program = device->useMaterial(material, 0);
            ASSERT_NE(program, nullptr);
            device->applyRenderState(program->state);
            device->drawMesh(mesh);
            const Vec4 want = expected(channel);
            for (const Vec4& got : device->readPixelsFloat(0, 0, 4, 4)) {
                EXPECT_EQ(got, want);
            }
            RenderTarget::setActive(nullptr);
        }
    }
}

}  // namespace
