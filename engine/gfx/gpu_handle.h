// gpu_handle.h: the device's GL names of one graphics object, one type per kind of object.
// Depends on: nothing but the standard library.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::gfx {

// A texture, or a render target whose colour image is its texture; every name 0 until the device
// creates the object.
struct ImageHandle {
    uint32_t texture = 0;      // the GL texture (a render target's colour image)
    uint32_t framebuffer = 0;  // render targets only
    uint32_t depthBuffer = 0;  // render targets with depth only
    uint64_t uploadedVersion = 0;
};

// A mesh: its vertex array and the two buffers it reads; 0 until the device uploads it.
struct MeshHandle {
    uint32_t vertexArray = 0;
    uint32_t vertexBuffer = 0;
    uint32_t indexBuffer = 0;         // may serve other meshes with the same triangle list
    const void* indexList = nullptr;  // the triangle list it holds
    uint64_t uploadedVersion = 0;
    size_t vertexCount = 0;  // what the vertex buffer holds: this many vertices of these channels
    uint8_t channels = 0;    // (Mesh::Channel bits)
};

}  // namespace engine::gfx
