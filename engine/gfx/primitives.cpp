// primitives.cpp: boxes, planes and spheres with outward-facing triangles.
#include "engine/gfx/primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine::gfx {

namespace {

struct Builder {
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<Vec4> tangents;
    std::vector<int32_t> triangles;

    // A triangle whose front is on the side `outward` points to.
    void triangle(int32_t a, int32_t b, int32_t c, Vec3 outward) {
        const Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        if (glm::dot(n, outward) < 0) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }

    std::unique_ptr<Mesh> finish() {
        auto mesh = std::make_unique<Mesh>();
        mesh->setVertices(std::move(positions));
        mesh->setUv(std::move(uvs));
        mesh->setNormals(std::move(normals));
        mesh->setTangents(std::move(tangents));
        mesh->setTriangles(std::move(triangles));
        mesh->recalculateBounds();
        return mesh;
    }
};

// One flat quad face: centre c, half axes u and v, outward normal n.
void face(Builder& b, Vec3 c, Vec3 u, Vec3 v, Vec3 n) {
    const auto first = static_cast<int32_t>(b.positions.size());
    const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const Vec2& k : corners) {
        b.positions.push_back(c + u * k.x + v * k.y);
        b.normals.push_back(n);
        b.uvs.push_back((k + Vec2(1)) * 0.5f);
        b.tangents.push_back(Vec4(glm::normalize(u), 1));
    }
    b.triangle(first, first + 1, first + 2, n);
    b.triangle(first, first + 2, first + 3, n);
}

}  // namespace

std::unique_ptr<Mesh> makeBox(Vec3 size) {
    Builder b;
    const Vec3 h = size * 0.5f;
    const Vec3 x(h.x, 0, 0), y(0, h.y, 0), z(0, 0, h.z);
    face(b, x, z, y, {1, 0, 0});
    face(b, -x, z, y, {-1, 0, 0});
    face(b, y, x, z, {0, 1, 0});
    face(b, -y, x, z, {0, -1, 0});
    face(b, z, x, y, {0, 0, 1});
    face(b, -z, x, y, {0, 0, -1});
    return b.finish();
}

std::unique_ptr<Mesh> makePlane(float size) {
    Builder b;
    face(b, Vec3(0), Vec3(size * 0.5f, 0, 0), Vec3(0, 0, size * 0.5f), {0, 1, 0});
    return b.finish();
}

std::unique_ptr<Mesh> makeSphere(float radius, int rings, int segments) {
    rings = std::max(rings, 3);
    segments = std::max(segments, 3);
    Builder b;
    const float pi = std::numbers::pi_v<float>;
    for (int r = 0; r <= rings; ++r) {
        const float theta = pi * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2 * pi * static_cast<float>(s) / static_cast<float>(segments);
            const Vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            b.positions.push_back(n * radius);
            b.normals.push_back(n);
            b.uvs.push_back({static_cast<float>(s) / segments, 1 - static_cast<float>(r) / rings});
            b.tangents.push_back({-std::sin(phi), 0, std::cos(phi), 1});
        }
    }
    const int row = segments + 1;
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const int32_t a = r * row + s, c = (r + 1) * row + s;
            const Vec3 out = b.normals[a] + b.normals[c + 1];
            if (r > 0) b.triangle(a, a + 1, c + 1, out);
            if (r < rings - 1) b.triangle(a, c + 1, c, out);
        }
    }
    return b.finish();
}

}  // namespace engine::gfx
