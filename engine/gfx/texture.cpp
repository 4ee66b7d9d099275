/*
 * Keeps an image as RGBA bytes on the CPU and converts colours to and from them. Pixel reads and
 * writes first run a waiting paint function, if there is one, so edits land on top of its picture.
 * Edits alone schedule no upload; apply() does that by raising the version.
 */
#include "engine/gfx/texture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/gfx/gpu.h"
#include "engine/gfx/live_objects.h"

namespace engine::gfx {

Texture::Texture(int width, int height)
    : SampledImage(width, height, WrapMode::Repeat), m_bytes(static_cast<size_t>(width) * height * 4, 0) {
    ++liveObjects().textures;
}

// Calling bytes() makes the source paint itself first, so the copy starts with finished pixels.
Texture::Texture(const Texture& other) : SampledImage(other), m_bytes(other.bytes()) { ++liveObjects().textures; }

Texture::~Texture() {
    --liveObjects().textures;
    if (m_gpu.texture != 0) {
        if (Gpu* gpu = Gpu::current()) gpu->releaseTexture(m_gpu);
    }
}

// Clamping first keeps the cast in range; 0.5 gives 127.5, which lround takes to 128.
uint8_t Texture::toByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

void Texture::setPixels(const std::vector<Color>& pixels) {
    // A waiting paint must be used up now, or the next read would run it over these pixels.
    paintIfPending();
    write(pixels);
}

void Texture::write(const std::vector<Color>& pixels) const {
    // Surplus colours are ignored, and with too few the remaining pixels keep their bytes.
    const size_t n = std::min(pixels.size(), static_cast<size_t>(m_width) * m_height);
    for (size_t i = 0; i < n; ++i) {
        m_bytes[i * 4 + 0] = toByte(pixels[i].r);
        m_bytes[i * 4 + 1] = toByte(pixels[i].g);
        m_bytes[i * 4 + 2] = toByte(pixels[i].b);
        m_bytes[i * 4 + 3] = toByte(pixels[i].a);
    }
}

std::vector<Color> Texture::getPixels() const {
    paintIfPending();
    std::vector<Color> out(static_cast<size_t>(m_width) * m_height);
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = {toFloat(m_bytes[i * 4]), toFloat(m_bytes[i * 4 + 1]), toFloat(m_bytes[i * 4 + 2]),
                  toFloat(m_bytes[i * 4 + 3])};
    }
    return out;
}

void Texture::setPixel(int x, int y, Color c) {
    paintIfPending();
    uint8_t* p = &m_bytes[(static_cast<size_t>(y) * m_width + x) * 4];
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = toByte(c.a);
}

Color Texture::getPixel(int x, int y) const {
    const uint8_t* p = pixelBytes(x, y);
    return {toFloat(p[0]), toFloat(p[1]), toFloat(p[2]), toFloat(p[3])};
}

void Texture::apply() { ++m_version; }

void Texture::readPixels(int x, int y, int width, int height, int destX, int destY) {
    Gpu* gpu = Gpu::current();
    if (!gpu) {
        logMessage("Texture::readPixels needs a graphics device; the pixels are left as they were");
        return;
    }
    gpu->readPixels(*this, x, y, width, height, destX, destY);
}

}  // namespace engine::gfx
