#include "engine/gfx/primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::gfx {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kPi = 3.14159265359f;

// Collects vertices and triangles; every triangle is wound to face along its vertices' normals.
struct Builder {
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<int32_t> triangles;

    int32_t vertex(Vec3 p, Vec3 n, Vec2 uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<int32_t>(positions.size() - 1);
    }

    // Drops triangles without area (the ones that meet at a sphere's poles).
    void triangle(int32_t a, int32_t b, int32_t c) {
        const Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        if (glm::dot(face, face) < 1e-14f) return;
        const Vec3 outward = normals[a] + normals[b] + normals[c];
        if (glm::dot(face, outward) < 0) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }

    void quad(int32_t a, int32_t b, int32_t c, int32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }

    // A surface sampled on a (rows + 1) x (columns + 1) grid of vertices.
    template <class Sample>
    void grid(int rows, int columns, Sample sample) {
        const int32_t first = static_cast<int32_t>(positions.size());
        for (int r = 0; r <= rows; ++r) {
            for (int c = 0; c <= columns; ++c) {
                const Vec2 uv(static_cast<float>(c) / static_cast<float>(columns),
                              static_cast<float>(r) / static_cast<float>(rows));
                Vec3 p, n;
                sample(uv, p, n);
                vertex(p, n, uv);
            }
        }
        const int32_t stride = columns + 1;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const int32_t i = first + r * stride + c;
                quad(i, i + 1, i + stride + 1, i + stride);
            }
        }
    }

    std::unique_ptr<Mesh> finish() {
        auto mesh = std::make_unique<Mesh>();
        mesh->setVertices(std::move(positions));
        mesh->setNormals(std::move(normals));
        mesh->setUv(std::move(uvs));
        mesh->setTriangles(std::move(triangles));
        mesh->recalculateBounds();
        return mesh;
    }
};

// The point of a circle around y at `angle` (0 along +x, a quarter turn along +z).
Vec3 around(float angle) { return {std::cos(angle), 0, std::sin(angle)}; }

}  // namespace

std::unique_ptr<Mesh> makeBox(Vec3 size) {
    Builder b;
    const Vec3 h = size * 0.5f;
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 n = axes[axis] * side;
            const Vec3 u = axes[(axis + 1) % 3] * h[(axis + 1) % 3];
            const Vec3 v = axes[(axis + 2) % 3] * h[(axis + 2) % 3];
            const Vec3 centre = n * h[axis];
            const int32_t a = b.vertex(centre - u - v, n, {0, 0});
            const int32_t c = b.vertex(centre + u - v, n, {1, 0});
            const int32_t d = b.vertex(centre + u + v, n, {1, 1});
            const int32_t e = b.vertex(centre - u + v, n, {0, 1});
            b.quad(a, c, d, e);
        }
    }
    return b.finish();
}

std::unique_ptr<Mesh> makeCylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    Builder b;
    const float half = height * 0.5f;
    b.grid(1, segments, [&](Vec2 uv, Vec3& p, Vec3& n) {
        n = around(uv.x * kTwoPi);
        p = n * radius + Vec3(0, uv.y * height - half, 0);
    });
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 n(0, side, 0);
        const int32_t centre = b.vertex({0, side * half, 0}, n, {0.5f, 0.5f});
        const int32_t ring = static_cast<int32_t>(b.positions.size());
        for (int s = 0; s < segments; ++s) {
            const Vec3 dir = around(static_cast<float>(s) / static_cast<float>(segments) * kTwoPi);
            b.vertex(dir * radius + Vec3(0, side * half, 0), n, {0.5f + 0.5f * dir.x, 0.5f + 0.5f * dir.z});
        }
        for (int s = 0; s < segments; ++s) b.triangle(centre, ring + s, ring + (s + 1) % segments);
    }
    return b.finish();
}

std::unique_ptr<Mesh> makeSphere(float radius, int rings, int segments) {
    Builder b;
    b.grid(std::max(rings, 2), std::max(segments, 3), [&](Vec2 uv, Vec3& p, Vec3& n) {
        const float polar = uv.y * kPi;  // 0 at the bottom pole
        n = around(uv.x * kTwoPi) * std::sin(polar) + Vec3(0, -std::cos(polar), 0);
        p = n * radius;
    });
    return b.finish();
}

std::unique_ptr<Mesh> makeTorus(float majorRadius, float minorRadius, int majorSegments, int minorSegments) {
    Builder b;
    b.grid(std::max(minorSegments, 3), std::max(majorSegments, 3), [&](Vec2 uv, Vec3& p, Vec3& n) {
        const Vec3 dir = around(uv.x * kTwoPi);
        const float tube = uv.y * kTwoPi;
        n = dir * std::cos(tube) + Vec3(0, std::sin(tube), 0);
        p = dir * majorRadius + n * minorRadius;
    });
    return b.finish();
}

}  // namespace engine::gfx
