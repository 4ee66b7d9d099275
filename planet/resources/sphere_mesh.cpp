// sphere_mesh.cpp: rings, texture coordinates and the cap and band triangles of a sphere mesh.
#include "planet/resources/sphere_mesh.h"

#include <cmath>
#include <vector>

namespace planet {

using engine::Vec2;
using engine::Vec3;

std::unique_ptr<engine::gfx::Mesh> MakeSphere(float radius, int32_t divr, int32_t divh) {
    constexpr float kPi = 3.14159265f;
    if (divr < 3) divr = 3;
    if (divh < 3) divh = 3;
    const int32_t rings = divh - 2;
    const int32_t ringSize = divr + 1;
    // Equals 2 + rings * ringSize, the two poles and all ring vertices. With divr 4 and divh 3
    // that is 3 + 4 = 7, or 2 + 5.
    const auto vertexCount = static_cast<size_t>(divh + divr * rings);

    std::vector<Vec3> vertices(vertexCount);
    std::vector<Vec2> uv(vertexCount);
    const float du = 1.0f / static_cast<float>(divr);
    const float dv = 1.0f / static_cast<float>(divh);
    vertices[0] = Vec3(0, radius, 0);
    vertices[1] = Vec3(0, -radius, 0);
    uv[0] = Vec2(static_cast<float>(divr - 1) * du, 0.0f);
    uv[1] = Vec2(static_cast<float>(divr - 1) * du, 1.0f);

    // divh points on a meridian have divh - 1 gaps. With divh 4 the step is 60 degrees and the
    // rings lie at 60 and 120.
    const float thetaStep = kPi / static_cast<float>(divh - 1);
    const float phiStep = 2.0f * kPi / static_cast<float>(divr);
    float theta = 0.0f;
    for (int32_t k = 0; k < rings; ++k) {
        // Advanced before use, so the first ring lies one step below the north pole instead of on
        // it.
        theta += thetaStep;
        const float sinTheta = std::sin(theta);
        const float cosTheta = std::cos(theta);
        const auto first = static_cast<size_t>(2 + k * ringSize);
        const float v = static_cast<float>(k + 1) * dv;
        float phi = 0.0f;
        for (int32_t j = 0; j < divr; ++j) {
            vertices[first + static_cast<size_t>(j)] =
                Vec3(radius * sinTheta * std::cos(phi), radius * cosTheta, radius * sinTheta * std::sin(phi));
            uv[first + static_cast<size_t>(j)] = Vec2(static_cast<float>(j) * du, v);
            phi += phiStep;
        }
        // Copied rather than computed, because the summed phi need not end at exactly a full turn
        // and the seam could open. Only u differs, 1 instead of 0.
        vertices[first + static_cast<size_t>(divr)] = vertices[first];
        uv[first + static_cast<size_t>(divr)] = Vec2(static_cast<float>(divr) * du, v);
    }

    std::vector<int32_t> triangles;
    // The caps hold divr triangles each and the rings - 1 bands 2 * divr each, 2 * divr * rings in
    // all, with three indices apiece.
    triangles.reserve(static_cast<size_t>(6 * divr * rings));
    auto ring = [ringSize](int32_t k) { return 2 + k * ringSize; };
    auto add = [&triangles](int32_t a, int32_t b, int32_t c) { triangles.insert(triangles.end(), {a, b, c}); };
    // j + 1 reaches at most divr, the seam copy, so no index has to wrap round.
    for (int32_t j = 0; j < divr; ++j) add(0, ring(0) + j + 1, ring(0) + j);
    // With a single ring (divh 3) there are no bands, and both caps share that ring.
    for (int32_t b = 0; b + 1 < rings; ++b) {
        for (int32_t j = 0; j < divr; ++j) {
            // Both triangles of a cell share the diagonal from vertex j of the upper ring to
            // vertex j + 1 of the lower one.
            add(ring(b) + j, ring(b + 1) + j + 1, ring(b + 1) + j);
            add(ring(b) + j, ring(b) + j + 1, ring(b + 1) + j + 1);
        }
    }
    const int32_t last = ring(rings - 1);
    // The ring vertices run in the opposite order to the north cap, which keeps the triangles
    // facing outward at the south pole.
    for (int32_t j = 0; j < divr; ++j) add(1, last + j, last + j + 1);

    auto mesh = std::make_unique<engine::gfx::Mesh>();
    mesh->setVertices(std::move(vertices));
    mesh->setUv(std::move(uv));
    mesh->setTriangles(std::move(triangles));
    // Bounds and normals are derived from the vertices and triangles, so both have to be set
    // before.
    mesh->recalculateBounds();
    mesh->recalculateNormals();
    return mesh;
}

}  // namespace planet
