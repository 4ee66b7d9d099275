// texture.h: a 2D image of four 8-bit channels, kept on the CPU and uploaded on request.
//
// Pixels are stored row by row, row 0 first (texture coordinate v = 0), as RGBA bytes. Colours
// convert to bytes by rounding channel * 255 after clamping to [0, 1]. apply() marks the pixels
// and sampling settings for upload; the GPU copy is made or refreshed the next time something
// draws with the texture on a device (or at once when a device is current). Filtering and wrapping
// can change at any time.
// Depends on: engine/core/math.h, live_objects.h.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine::gfx {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

// Backend state of a GPU object; 0 until the device creates it.
struct GpuHandle {
    uint32_t name = 0;      // texture, or a render target's colour texture, or a mesh's vertex array
    uint32_t aux = 0;       // a render target's framebuffer, or a mesh's vertex buffer
    uint32_t aux2 = 0;      // a render target's depth buffer, or a mesh's index buffer
    uint64_t uploadedVersion = 0;
};

class Texture {
public:
    Texture(int width, int height);
    Texture(const Texture& other);
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int width() const { return m_width; }
    int height() const { return m_height; }

    FilterMode filter() const { return m_filter; }
    void setFilter(FilterMode f) { m_filter = f; ++m_version; }
    WrapMode wrap() const { return m_wrap; }
    void setWrap(WrapMode w) { m_wrap = w; ++m_version; }
    int anisoLevel() const { return m_aniso; }
    void setAnisoLevel(int level) { m_aniso = level; ++m_version; }

    // All pixels, row 0 first; `pixels` must hold width * height colours.
    void setPixels(const std::vector<Color>& pixels);
    std::vector<Color> getPixels() const;
    void setPixel(int x, int y, Color c);
    Color getPixel(int x, int y) const;
    // RGBA bytes of pixel (x, y).
    const uint8_t* pixelBytes(int x, int y) const { return &m_bytes[(static_cast<size_t>(y) * m_width + x) * 4]; }
    const std::vector<uint8_t>& bytes() const { return m_bytes; }
    std::vector<uint8_t>& mutableBytes() { return m_bytes; }

    // Schedules the current pixels and settings for upload.
    void apply();

    // Copies a rectangle of the current render target (see render_target.h) into the pixels at
    // (destX, destY). Needs a current device; without one it logs and leaves the pixels alone.
    void readPixels(int x, int y, int width, int height, int destX, int destY);

    uint64_t version() const { return m_version; }
    GpuHandle& gpu() const { return m_gpu; }

    static uint8_t toByte(float channel);
    static float toFloat(uint8_t byte) { return static_cast<float>(byte) / 255.0f; }

private:
    int m_width, m_height;
    FilterMode m_filter = FilterMode::Bilinear;
    WrapMode m_wrap = WrapMode::Repeat;
    int m_aniso = 1;
    std::vector<uint8_t> m_bytes;
    uint64_t m_version = 1;
    mutable GpuHandle m_gpu;
};

}  // namespace engine::gfx
