// gpu_handle.h: the device's state of one graphics object (texture, render target or mesh).
// Depends on: nothing but the standard library.
#pragma once

#include <cstdint>

namespace engine::gfx {

// Backend state of a GPU object; 0 until the device creates it.
struct GpuHandle {
    uint32_t name = 0;  // texture, or a render target's colour texture, or a mesh's vertex array
    uint32_t aux = 0;   // a render target's framebuffer, or a mesh's vertex buffer
    uint32_t aux2 = 0;  // a render target's depth buffer, or a mesh's index buffer
    uint64_t uploadedVersion = 0;
};

}  // namespace engine::gfx
