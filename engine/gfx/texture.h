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
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/sampled_image.h"

namespace engine::gfx {

class Texture : public SampledImage {
public:
    Texture(int width, int height);
    Texture(const Texture& other);
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // All pixels, row 0 first; `pixels` must hold width * height colours.
    void setPixels(const std::vector<Color>& pixels);
    std::vector<Color> getPixels() const;
    void setPixel(int x, int y, Color c);
    Color getPixel(int x, int y) const;
    // RGBA bytes of pixel (x, y).
    const uint8_t* pixelBytes(int x, int y) const { return &bytes()[(static_cast<size_t>(y) * m_width + x) * 4]; }
    const std::vector<uint8_t>& bytes() const {
        paintIfPending();
        return m_bytes;
    }
    std::vector<uint8_t>& mutableBytes() {
        paintIfPending();
        return m_bytes;
    }

    // The pixels become `paint`'s (as setPixels would write them) when they are first read,
    // changed or drawn rather than now: a picture that a headless run never draws is never
    // painted. `paint` must depend on nothing that changes meanwhile.
    void paintWhenNeeded(std::function<std::vector<Color>()> paint) { m_paint = std::move(paint); }

    // Schedules the current pixels and settings for upload.
    void apply();

    // Copies a rectangle of the current render target (see render_target.h) into the pixels at
    // (destX, destY). Needs a current device; without one it logs and leaves the pixels alone.
    void readPixels(int x, int y, int width, int height, int destX, int destY);

    static uint8_t toByte(float channel);
    static float toFloat(uint8_t byte) { return static_cast<float>(byte) / 255.0f; }

private:
    void paintIfPending() const {
        if (!m_paint) return;
        const std::function<std::vector<Color>()> paint = std::move(m_paint);
        m_paint = nullptr;
        write(paint());
    }
    void write(const std::vector<Color>& pixels) const;

    mutable std::vector<uint8_t> m_bytes;
    mutable std::function<std::vector<Color>()> m_paint;  // the pixels still to paint, or empty
};

}  // namespace engine::gfx
