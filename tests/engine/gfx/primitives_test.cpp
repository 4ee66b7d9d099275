// Primitive meshes: every triangle faces outwards along its vertices' normals, normals are unit
// length, the bounds are the solid's, and each closed solid encloses its volume (a missing cap or
// a face turned inwards changes the enclosed volume).
#include "engine/gfx/primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

#include "engine/gfx/mesh.h"

namespace {

using engine::Vec3;
using engine::gfx::Mesh;

struct Shape {
    std::string name;
    std::function<std::unique_ptr<Mesh>()> make;
    Vec3 extents;  // half sizes of the bounds
    float volume;  // 0: an open surface
    float tolerance;
};

// Signed volume enclosed by the triangles (divergence theorem); positive when they face out.
float enclosedVolume(const Mesh& m) {
    double v = 0;
    const auto& p = m.vertices();
    const auto& t = m.triangles();
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        v += glm::dot(p[t[i]], glm::cross(p[t[i + 1]], p[t[i + 2]])) / 6.0;
    }
    return static_cast<float>(v);
}

TEST(Primitives, TrianglesFaceOutwardsAndSolidsEncloseTheirVolume) {
    const float pi = std::numbers::pi_v<float>;
    const int n = 24;
    // A cylinder of n segments encloses the n-gon's area times its height.
    const float cylinderVolume = 0.5f * n * std::sin(2 * pi / n) * 0.7f * 0.7f * 2.0f;
    const Shape shapes[] = {
        {"box",
         [] {
             return engine::gfx::makeBox({2, 3, 4});
         },
         {1, 1.5f, 2},
         24,
         1e-4f},
        {"plane", [] { return engine::gfx::makePlane(3); }, {1.5f, 0, 1.5f}, 0, 0},
        {"sphere",
         [] { return engine::gfx::makeSphere(1.5f, 24, 32); },
         {1.5f, 1.5f, 1.5f},
         4.0f / 3.0f * pi * 1.5f * 1.5f * 1.5f,
         0.03f},
        {"cylinder", [n] { return engine::gfx::makeCylinder(0.7f, 2, n); }, {0.7f, 1, 0.7f}, cylinderVolume, 1e-3f},
        {"torus",
         [] { return engine::gfx::makeTorus(2, 0.5f, 48, 24); },
         {2.5f, 0.5f, 2.5f},
         2 * pi * pi * 2 * 0.5f * 0.5f,
         0.03f},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        const std::unique_ptr<Mesh> m = s.make();
        ASSERT_EQ(m->normals().size(), m->vertices().size());
        ASSERT_EQ(m->uv().size(), m->vertices().size());
        ASSERT_EQ(m->triangles().size() % 3, 0u);
        ASSERT_FALSE(m->triangles().empty());
        for (const Vec3& normal : m->normals()) EXPECT_NEAR(glm::length(normal), 1.0f, 1e-4f);
        const auto& p = m->vertices();
        const auto& t = m->triangles();
        for (size_t i = 0; i < t.size(); i += 3) {
            ASSERT_LT(static_cast<size_t>(std::max({t[i], t[i + 1], t[i + 2]})), p.size());
            const Vec3 face = glm::cross(p[t[i + 1]] - p[t[i]], p[t[i + 2]] - p[t[i]]);
            const Vec3 along = m->normals()[t[i]] + m->normals()[t[i + 1]] + m->normals()[t[i + 2]];
            EXPECT_GT(glm::dot(face, along), 0) << "triangle " << i / 3 << " faces inwards";
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(m->bounds().center[axis], 0, 1e-4f);
            EXPECT_NEAR(m->bounds().extents[axis], s.extents[axis], 1e-4f);
        }
        if (s.volume > 0) {
            EXPECT_NEAR(enclosedVolume(*m), s.volume, s.volume * s.tolerance);
        }
    }
}

}  // namespace
