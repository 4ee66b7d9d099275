// Sphere meshes of the atmosphere shells: counts, ring positions and texture coordinates, the
// seam copies, and the outward winding of every triangle.
#include "planet/resources/sphere_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace planet {
namespace {

using engine::Vec3;

// With divr raised to at least 3 and divh to at least 3, the expected counts follow 2 + (divh - 2)
// * (divr + 1) vertices and 2 * divr * (divh - 2) triangles. For 5 x 3 that is two poles and one
// ring of six, 8 vertices, and 10 triangles. The rows 1 x 1 and -5 x 2 give the counts of 3 x 3.
TEST(MakeSphere, VertexAndTriangleCounts) {
    const struct {
        int divr, divh;
        size_t vertices, triangles;
    } cases[] = {
        {60, 44, 2564, 5040}, {120, 88, 10408, 20640}, {180, 132, 23532, 46800}, {3, 3, 6, 6},
        {1, 1, 6, 6},         {-5, 2, 6, 6},           {4, 4, 12, 16},           {5, 3, 8, 10},
    };
    for (const auto& c : cases) {
        const auto mesh = MakeSphere(2.0f, c.divr, c.divh);
        EXPECT_EQ(mesh->vertices().size(), c.vertices) << c.divr << " x " << c.divh;
        EXPECT_EQ(mesh->uv().size(), c.vertices);
        EXPECT_EQ(mesh->triangles().size(), 3 * c.triangles) << c.divr << " x " << c.divh;
    }
}

// Compares positions and indices exactly, since equal counts alone would not show that the two
// meshes are the same.
TEST(MakeSphere, TooFewDivisionsBuildTheSmallestSphere) {
    const auto small = MakeSphere(1.0f, 1, 1);
    const auto three = MakeSphere(1.0f, 3, 3);
    EXPECT_EQ(small->vertices(), three->vertices());
    EXPECT_EQ(small->triangles(), three->triangles());
}

TEST(MakeSphere, PolesRingsAndTextureCoordinates) {
    const float r = 10.0f;
    const auto mesh = MakeSphere(r, 4, 4);
    const auto& v = mesh->vertices();
    const auto& uv = mesh->uv();
    EXPECT_EQ(v[0], Vec3(0, r, 0));
    EXPECT_EQ(v[1], Vec3(0, -r, 0));
    EXPECT_FLOAT_EQ(uv[0].x, 0.75f);
    EXPECT_FLOAT_EQ(uv[0].y, 0.0f);
    EXPECT_FLOAT_EQ(uv[1].x, 0.75f);
    EXPECT_FLOAT_EQ(uv[1].y, 1.0f);

    const double pi = 3.14159265358979;
    // Four height divisions put the poles and two rings at equal steps of pi / (4 - 1).
    const double thetas[2] = {pi / 3, 2 * pi / 3};
    // The rings' v is k / divh, not their share of the angle: the second ring lies at two thirds
    // of the way down but has v = 0.5, while the lower pole has 1.
    const float vs[2] = {0.25f, 0.5f};
    for (int k = 0; k < 2; ++k) {
        // The poles take indices 0 and 1, and each ring has divr + 1 = 5 vertices, so the rings
        // start at 2 and 7.
        const size_t first = 2 + static_cast<size_t>(k) * 5;
        for (int j = 0; j < 4; ++j) {
            const double phi = j * pi / 2;
            const Vec3 p = v[first + static_cast<size_t>(j)];
            EXPECT_NEAR(p.x, r * std::sin(thetas[k]) * std::cos(phi), 1e-5) << k << ", " << j;
            EXPECT_NEAR(p.y, r * std::cos(thetas[k]), 1e-5) << k << ", " << j;
            EXPECT_NEAR(p.z, r * std::sin(thetas[k]) * std::sin(phi), 1e-5) << k << ", " << j;
            EXPECT_FLOAT_EQ(uv[first + static_cast<size_t>(j)].x, 0.25f * static_cast<float>(j));
            EXPECT_FLOAT_EQ(uv[first + static_cast<size_t>(j)].y, vs[k]);
        }
        // The seam copy repeats the ring's first position with u = 1.
        EXPECT_EQ(v[first + 4], v[first]);
        EXPECT_FLOAT_EQ(uv[first + 4].x, 1.0f);
        EXPECT_FLOAT_EQ(uv[first + 4].y, vs[k]);
    }
}

TEST(MakeSphere, EveryVertexOnTheSphereAndEveryTriangleFacingOut) {
    for (const auto& [divr, divh] : {std::pair{3, 3}, std::pair{4, 4}, std::pair{60, 44}, std::pair{7, 19}}) {
        const float r = 3.5f;
        const auto mesh = MakeSphere(r, divr, divh);
        const auto& v = mesh->vertices();
        for (const Vec3& p : v) ASSERT_NEAR(glm::length(p), r, 1e-5);
        const auto& t = mesh->triangles();
        for (size_t i = 0; i < t.size(); i += 3) {
            // Stops the test before an index past the end is used to read v below.
            ASSERT_LT(static_cast<size_t>(std::max({t[i], t[i + 1], t[i + 2]})), v.size());
            const Vec3 a = v[static_cast<size_t>(t[i])], b = v[static_cast<size_t>(t[i + 1])],
                       c = v[static_cast<size_t>(t[i + 2])];
            const Vec3 n = glm::cross(b - a, c - a);
            ASSERT_GT(glm::length(n), 0.0f) << "degenerate triangle " << i / 3 << " of " << divr << " x " << divh;
            // The sphere is centred on the origin, so a + b + c points from the centre through the
            // triangle's centroid; a positive dot product means that the winding a, b, c faces
            // outward.
            ASSERT_GT(glm::dot(n, a + b + c), 0.0f) << "triangle " << i / 3 << " of " << divr << " x " << divh;
        }
        // Normals are recomputed from the outward triangles, bounds span the sphere.
        for (size_t i = 0; i < v.size(); ++i) ASSERT_GT(glm::dot(mesh->normals()[i], v[i]), 0.0f) << i;
        // Only y is sure to reach r, through the poles: a ring of three vertices spans less than
        // the full width in x and z.
        EXPECT_NEAR(mesh->bounds().extents.y, r, 1e-5);
    }
}

}  // namespace
}  // namespace planet
