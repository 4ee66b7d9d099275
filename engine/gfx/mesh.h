// mesh.h: vertex channels and a triangle list, kept on the CPU and uploaded when drawn.
//
// Channels: positions, two sets of texture coordinates, normals, tangents and colours (four floats
// a vertex, free for a shader's own per-vertex values), each one entry per vertex (an empty channel
// is absent). Triangles are three vertex indices each; a triangle list may be shared, read-only, by
// many meshes (the device then keeps one index buffer for all of them). Any change bumps the
// version, so the device re-uploads before the next draw. Bounds are recomputed on request.
// A mesh drawn many times whose other channels than the positions nothing reads again may have the
// device keep them alone (releaseOnUpload): once uploaded, their arrays here are freed.
// Depends on: engine/core/math.h, gpu_handle.h.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/gpu_handle.h"

namespace engine::gfx {

struct Bounds {
    Vec3 center{0, 0, 0};
    Vec3 extents{0, 0, 0};
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
};

class Mesh {
public:
    // Channels as bits, for releaseOnUpload and deviceOnly.
    enum Channel : uint8_t { Uv = 1, Uv2 = 2, Normals = 4, Tangents = 8, Colors = 16 };

    Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    const std::vector<Vec3>& vertices() const { return m_vertices; }
    void setVertices(std::vector<Vec3> v) {
        m_vertices = std::move(v);
        ++m_version;
    }
    const std::vector<Vec2>& uv() const { return m_uv; }
    void setUv(std::vector<Vec2> v) {
        m_uv = std::move(v);
        m_deviceOnly &= static_cast<uint8_t>(~Uv);
        ++m_version;
    }
    const std::vector<Vec2>& uv2() const { return m_uv2; }
    void setUv2(std::vector<Vec2> v) {
        m_uv2 = std::move(v);
        m_deviceOnly &= static_cast<uint8_t>(~Uv2);
        ++m_version;
    }
    const std::vector<Vec3>& normals() const { return m_normals; }
    void setNormals(std::vector<Vec3> v) {
        m_normals = std::move(v);
        m_deviceOnly &= static_cast<uint8_t>(~Normals);
        ++m_version;
    }
    const std::vector<Vec4>& tangents() const { return m_tangents; }
    void setTangents(std::vector<Vec4> v) {
        m_tangents = std::move(v);
        m_deviceOnly &= static_cast<uint8_t>(~Tangents);
        ++m_version;
    }
    const std::vector<Vec4>& colors() const { return m_colors; }
    void setColors(std::vector<Vec4> v) {
        m_colors = std::move(v);
        m_deviceOnly &= static_cast<uint8_t>(~Colors);
        ++m_version;
    }
    const std::vector<int32_t>& triangles() const { return m_triangles ? *m_triangles : kNoTriangles; }
    void setTriangles(std::vector<int32_t> t) {
        m_triangles = std::make_shared<const std::vector<int32_t>>(std::move(t));
        ++m_version;
    }
    // Shares `list` (null: no triangles) instead of keeping a copy.
    void shareTriangles(std::shared_ptr<const std::vector<int32_t>> list) {
        m_triangles = std::move(list);
        ++m_version;
    }
    // The list itself, for sharing it; null when the mesh has no triangles set.
    const std::shared_ptr<const std::vector<int32_t>>& triangleList() const { return m_triangles; }

    // Axis-aligned box around the positions.
    void recalculateBounds();
    const Bounds& bounds() const { return m_bounds; }
    // Smooth normals: the area-weighted sum of the face normals (b - a) x (c - a) at each vertex.
    void recalculateNormals();

    // The channels in `channels` are freed here once the device has uploaded them: it keeps them,
    // their arrays read empty, and an upload after a change of the other channels leaves them as
    // they are on the device as long as the number of positions stays (the device forgets them
    // otherwise). A channel set again is kept here until the next upload.
    void releaseOnUpload(uint8_t channels) { m_releaseOnUpload = channels; }
    uint8_t releasedOnUpload() const { return m_releaseOnUpload; }
    // The channels that only the device holds now.
    uint8_t deviceOnly() const { return m_deviceOnly; }
    // The device's steps: after an upload, frees the arrays of the channels to be released; after
    // an upload that could not keep the device-only channels, forgets them.
    void releaseUploaded() const;
    void forgetDeviceOnly() const { m_deviceOnly = 0; }

    uint64_t version() const { return m_version; }
    MeshHandle& gpu() const { return m_gpu; }

private:
    std::vector<Vec3> m_vertices;
    // Mutable: the device frees them once it holds them (releaseUploaded); what the mesh draws
    // stays the same.
    mutable std::vector<Vec2> m_uv, m_uv2;
    mutable std::vector<Vec3> m_normals;
    mutable std::vector<Vec4> m_tangents;
    mutable std::vector<Vec4> m_colors;
    uint8_t m_releaseOnUpload = 0;
    mutable uint8_t m_deviceOnly = 0;
    std::shared_ptr<const std::vector<int32_t>> m_triangles;
    static inline const std::vector<int32_t> kNoTriangles;
    Bounds m_bounds;
    uint64_t m_version = 1;
    mutable MeshHandle m_gpu;
};

}  // namespace engine::gfx
