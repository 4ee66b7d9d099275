// render_target.h: an image on the GPU that passes draw into and shaders sample.
//
// A render target has four channels of 8-bit or 16-bit-float precision and an optional depth
// buffer. Its pixels live on the GPU only. create() allocates it when a device is current
// (otherwise it is allocated at first use). One target (or none: the window or the headless frame)
// is current at a time; draws go into the current one.
// Depends on: texture.h (for the shared sampling settings and GpuHandle).
#pragma once

#include "engine/gfx/texture.h"

namespace engine::gfx {

enum class RenderTargetFormat { RGBA8, RGBAHalf };

class RenderTarget {
public:
    RenderTarget(int width, int height, RenderTargetFormat format, bool depth);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    int width() const { return m_width; }
    int height() const { return m_height; }
    RenderTargetFormat format() const { return m_format; }
    bool hasDepth() const { return m_depth; }

    FilterMode filter() const { return m_filter; }
    void setFilter(FilterMode f) { m_filter = f; ++m_version; }
    WrapMode wrap() const { return m_wrap; }
    void setWrap(WrapMode w) { m_wrap = w; ++m_version; }
    int anisoLevel() const { return m_aniso; }
    void setAnisoLevel(int level) { m_aniso = level; ++m_version; }
    bool isPowerOfTwo() const { return m_pot; }
    void setPowerOfTwo(bool pot) { m_pot = pot; }
    bool useMipMaps() const { return false; }

    // Allocates the GPU image now if a device is current.
    void create();
    bool created() const { return m_gpu.name != 0; }

    // The target draws go into; null for the window / headless frame.
    static RenderTarget* active();
    static void setActive(RenderTarget* target);
    // Clears the current target's colour (and depth when asked).
    static void clear(bool clearDepth, bool clearColor, Color color);

    uint64_t version() const { return m_version; }
    GpuHandle& gpu() const { return m_gpu; }

private:
    int m_width, m_height;
    RenderTargetFormat m_format;
    bool m_depth;
    FilterMode m_filter = FilterMode::Bilinear;
    WrapMode m_wrap = WrapMode::Clamp;
    int m_aniso = 1;
    bool m_pot = false;
    uint64_t m_version = 1;
    mutable GpuHandle m_gpu;
};

}  // namespace engine::gfx
