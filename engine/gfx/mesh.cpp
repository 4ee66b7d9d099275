/*
 * Manages the CPU side of a mesh: derives bounds and normals from positions and triangles, and
 * frees channel arrays the device has taken over. Setting positions or triangles recomputes
 * neither result, so callers do that afterwards.
 */
#include "engine/gfx/mesh.h"

#include <algorithm>

#include "engine/gfx/gpu.h"
#include "engine/gfx/live_objects.h"

namespace engine::gfx {

Mesh::Mesh() { ++liveObjects().meshes; }

Mesh::~Mesh() {
    --liveObjects().meshes;
    if (m_gpu.vertexArray != 0) {
        if (Gpu* gpu = Gpu::current()) gpu->releaseMesh(m_gpu);
    }
}

namespace {

// Frees `array` when it holds one entry per position and its channel is to be released.
template <typename T>
void release(std::vector<T>& array, size_t n, uint8_t channel, uint8_t toRelease, uint8_t& deviceOnly) {
    // An array whose length differs from the position count is kept, and its bit stays clear in
    // deviceOnly.
    if (!(toRelease & channel) || array.size() != n || n == 0) return;
    // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
    std::vector<T>().swap(array);
    deviceOnly |= channel;
}

}  // namespace

void Mesh::releaseUploaded() const {
    const size_t n = m_vertices.size();
    release(m_uv, n, Uv, m_releaseOnUpload, m_deviceOnly);
    release(m_uv2, n, Uv2, m_releaseOnUpload, m_deviceOnly);
    release(m_normals, n, Normals, m_releaseOnUpload, m_deviceOnly);
    release(m_tangents, n, Tangents, m_releaseOnUpload, m_deviceOnly);
    release(m_colors, n, Colors, m_releaseOnUpload, m_deviceOnly);
}

void Mesh::recalculateBounds() {
    if (m_vertices.empty()) {
        m_bounds = {};
        return;
    }
    Vec3 lo = m_vertices[0], hi = m_vertices[0];
    for (const Vec3& v : m_vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // Centre and half size: x from -1 to 3 gives centre 1 and extent 2.
    m_bounds = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

void Mesh::recalculateNormals() {
    std::vector<Vec3> n(m_vertices.size(), Vec3(0));
    const std::vector<int32_t>& t = triangles();
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const auto a = static_cast<size_t>(t[i]), b = static_cast<size_t>(t[i + 1]), c = static_cast<size_t>(t[i + 2]);
        // A negative index becomes a huge size_t, so this one comparison rejects both ends of the
        // range and the triangle is skipped.
        if (a >= n.size() || b >= n.size() || c >= n.size()) continue;
        // Left unnormalised: its length is twice the triangle's area, so larger faces weigh more.
        // Legs of 2 and 3 at a right angle give length 6.
        const Vec3 face = glm::cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (Vec3& v : n) {
        const float len = glm::length(v);
        // Vertices without a usable face get a zero normal instead of a division by zero.
        v = len > 1e-12f ? v / len : Vec3(0);
    }
    m_normals = std::move(n);
    ++m_version;
}

}  // namespace engine::gfx
