// sampled_image.h: what textures and render targets share: a size, the settings shaders sample
// them with, and their GPU state.
//
// Every change of a sampling setting bumps the version, so the device applies it before the next
// draw that samples the image.
// Depends on: gpu_handle.h.
#pragma once

#include <cstdint>

#include "engine/gfx/gpu_handle.h"

namespace engine::gfx {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

class SampledImage {
public:
    int width() const { return m_width; }
    int height() const { return m_height; }

    FilterMode filter() const { return m_filter; }
    void setFilter(FilterMode f) {
        m_filter = f;
        ++m_version;
    }
    WrapMode wrap() const { return m_wrap; }
    void setWrap(WrapMode w) {
        m_wrap = w;
        ++m_version;
    }
    int anisoLevel() const { return m_aniso; }
    void setAnisoLevel(int level) {
        m_aniso = level;
        ++m_version;
    }

    uint64_t version() const { return m_version; }
    ImageHandle& gpu() const { return m_gpu; }

protected:
    SampledImage(int width, int height, WrapMode wrap) : m_width(width), m_height(height), m_wrap(wrap) {}
    // A copy samples the same way but has no GPU side of its own yet.
    SampledImage(const SampledImage& other)
        : m_width(other.m_width),
          m_height(other.m_height),
          m_filter(other.m_filter),
          m_wrap(other.m_wrap),
          m_aniso(other.m_aniso) {}
    SampledImage& operator=(const SampledImage&) = delete;
    ~SampledImage() = default;

    int m_width, m_height;
    FilterMode m_filter = FilterMode::Bilinear;
    WrapMode m_wrap;
    int m_aniso = 1;
    uint64_t m_version = 1;
    mutable ImageHandle m_gpu;
};

}  // namespace engine::gfx
