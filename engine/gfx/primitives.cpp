// primitives.cpp: boxes, planes, spheres, cylinders and rings with outward-facing triangles.
#include "engine/gfx/primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine::gfx {

namespace {

// Collects vertices and indices for one mesh. The four vertex lists run in parallel, so whoever
// adds a position must add a normal, a uv and a tangent too.
struct Builder {
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<Vec4> tangents;
    std::vector<int32_t> triangles;

    // A triangle whose front is on the side `outward` points to.
    void triangle(int32_t a, int32_t b, int32_t c, Vec3 outward) {
        // The cross product points to the front side, so a negative dot means the corners run the
        // wrong way round. With a = (0,0,0), b = (1,0,0), c = (0,0,1) it is (0,-1,0); for outward
        // +y the dot is -1 and b and c swap. Callers can therefore list corners in either order.
        const Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        if (glm::dot(n, outward) < 0) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }

    // Moves the lists out, which leaves the builder spent: call it once, after the last triangle.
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
    // Indices count from the vertices already present, so several faces can share one builder.
    // Each face adds four vertices of its own, which keeps the normals flat at the edges.
    const auto first = static_cast<int32_t>(b.positions.size());
    const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const Vec2& k : corners) {
        b.positions.push_back(c + u * k.x + v * k.y);
        b.normals.push_back(n);
        b.uvs.push_back((k + Vec2(1)) * 0.5f);
        // The uv's first coordinate grows along u, so the tangent is u's direction. u must not be
        // zero, as normalising divides by its length.
        b.tangents.push_back(Vec4(glm::normalize(u), 1));
    }
    b.triangle(first, first + 1, first + 2, n);
    b.triangle(first, first + 2, first + 3, n);
}

// A surface of (rows + 1) x (columns + 1) vertices, sample(u, v) giving each one's position and
// outward normal; every quad of the grid becomes two triangles.
template <class Sample>
void grid(Builder& b, int rows, int columns, Sample sample) {
    // rows and columns must be at least 1, since both are divided by. On a closed surface the last
    // column repeats the first one's positions with u = 1 instead of 0, so a texture does not run
    // backwards across the seam.
    const auto first = static_cast<int32_t>(b.positions.size());
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= columns; ++c) {
            const float u = static_cast<float>(c) / static_cast<float>(columns);
            const float v = static_cast<float>(r) / static_cast<float>(rows);
            Vec3 p, n, tangent;
            sample(u, v, p, n, tangent);
            b.positions.push_back(p);
            b.normals.push_back(n);
            b.uvs.push_back({u, v});
            b.tangents.push_back(Vec4(tangent, 1));
        }
    }
    const int32_t row = columns + 1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // a and d are the quad's corners in this row and the next. With 3 columns a row holds
            // 4 vertices, so from first = 0, r = 1 and c = 2 give a = 6, d = 10 and the quad 6, 7,
            // 11, 10.
            const int32_t a = first + r * row + c, d = a + row;
            // Normals of two opposite corners added together point out of the quad closely enough
            // to choose the winding.
            const Vec3 out = b.normals[a] + b.normals[d + 1];
            b.triangle(a, a + 1, d + 1, out);
            b.triangle(a, d + 1, d, out);
        }
    }
}

// The direction at `angle` radians around y: +x at 0, +z a quarter turn on.
Vec3 around(float angle) { return {std::cos(angle), 0, std::sin(angle)}; }

}  // namespace

std::unique_ptr<Mesh> makeBox(Vec3 size) {
    Builder b;
    // The half edges serve both as face centres and as half axes: an edge of 2 along x puts the
    // two x faces at +1 and -1.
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
        // theta runs from the +y pole down to the -y pole. A pole is stored segments + 1 times, so
        // its copies can differ in uv and tangent.
        const float theta = pi * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2 * pi * static_cast<float>(s) / static_cast<float>(segments);
            const Vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            b.positions.push_back(n * radius);
            b.normals.push_back(n);
            b.uvs.push_back({static_cast<float>(s) / segments, 1 - static_cast<float>(r) / rings});
            // The tangent follows growing phi and does not depend on theta, so it keeps unit
            // length even at the poles.
            b.tangents.push_back({-std::sin(phi), 0, std::cos(phi), 1});
        }
    }
    const int row = segments + 1;
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const int32_t a = r * row + s, c = (r + 1) * row + s;
            const Vec3 out = b.normals[a] + b.normals[c + 1];
            // At a pole two corners of the quad coincide, so the triangle that would have no area
            // is left out of the first and the last band. With 3 rings and 4 segments that makes 4
            // + 8 + 4 = 16 triangles.
            if (r > 0) b.triangle(a, a + 1, c + 1, out);
            if (r < rings - 1) b.triangle(a, c + 1, c, out);
        }
    }
    return b.finish();
}

std::unique_ptr<Mesh> makeCylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    Builder b;
    const float half = height * 0.5f;
    const float turn = 2 * std::numbers::pi_v<float>;
    grid(b, 1, segments, [&](float u, float v, Vec3& p, Vec3& n, Vec3& tangent) {
        n = around(u * turn);
        p = n * radius + Vec3(0, v * height - half, 0);
        tangent = {-n.z, 0, n.x};
    });
    // The caps get their own vertices because their normals point along y, while those of the side
    // point outwards from the axis.
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 n(0, side, 0);
        const auto centre = static_cast<int32_t>(b.positions.size());
        b.positions.push_back(n * half);
        b.normals.push_back(n);
        b.uvs.push_back({0.5f, 0.5f});
        b.tangents.push_back({1, 0, 0, 1});
        for (int s = 0; s < segments; ++s) {
            const Vec3 dir = around(static_cast<float>(s) / static_cast<float>(segments) * turn);
            b.positions.push_back(dir * radius + n * half);
            b.normals.push_back(n);
            b.uvs.push_back({0.5f + 0.5f * dir.x, 0.5f + 0.5f * dir.z});
            b.tangents.push_back({1, 0, 0, 1});
        }
        // The modulo closes the fan: with 3 segments, s = 2 joins rim vertex 3 back to rim vertex
        // 1. Both caps list corners alike, and n turns them the right way.
        for (int s = 0; s < segments; ++s) b.triangle(centre, centre + 1 + s, centre + 1 + (s + 1) % segments, n);
    }
    return b.finish();
}

std::unique_ptr<Mesh> makeTorus(float majorRadius, float minorRadius, int majorSegments, int minorSegments) {
    Builder b;
    const float turn = 2 * std::numbers::pi_v<float>;
    // Rows go round the tube and columns round the axis. For radii 2 and 0.5, v = 0 lies on the
    // outer edge at 2.5 and v = 0.5 on the inner edge at 1.5.
    grid(b, std::max(minorSegments, 3), std::max(majorSegments, 3),
         [&](float u, float v, Vec3& p, Vec3& n, Vec3& tangent) {
             const Vec3 dir = around(u * turn);
             n = dir * std::cos(v * turn) + Vec3(0, std::sin(v * turn), 0);
             p = dir * majorRadius + n * minorRadius;
             tangent = {-dir.z, 0, dir.x};
         });
    return b.finish();
}

}  // namespace engine::gfx
