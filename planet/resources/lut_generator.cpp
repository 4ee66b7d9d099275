// lut_generator.cpp: the weight ridge of each layer, row by row.
#include "planet/resources/lut_generator.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace planet {

using engine::Color;

namespace {
constexpr float kStep = 0.00390625f;  // 1 / 256, exact in binary
constexpr int kSize = 256;

// 1 - distance / width, the falloff of a band. A band of zero width is a single line (or column)
// at which the falloff is complete: distance and width are both 0 there, and the factor is 1
// rather than 0 / 0, so no NaN reaches the texture.
float falloff(float distance, float width) { return width == 0.0f ? 1.0f : 1.0f - distance / width; }

// Limits a weight to 0 at least, then to 1 at most; a NaN (from infinite layer values) becomes 0.
float limit(float w) {
    const float atLeastZero = w > 0.0f ? w : 0.0f;
    return std::min(atLeastZero, 1.0f);
}

float& channel(Color& c, size_t i) {
    switch (i) {
        case 0:
            return c.r;
        case 1:
            return c.g;
        case 2:
            return c.b;
        default:
            return c.a;
    }
}
}  // namespace

CLutGenerator::CLutGenerator() : m_LutTex(std::make_unique<engine::gfx::Texture>(kSize, kSize)) {}

void CLutGenerator::UpdateLutTex(std::span<const CLutLayer> lutLayers) {
    std::vector<Color> pixels(static_cast<size_t>(kSize * kSize), Color(0, 0, 0, 0));
    const size_t n = std::min<size_t>(lutLayers.size(), 4);
    for (size_t i = 0; i < n; ++i) {
        const CLutLayer& layer = lutLayers[i];
        float h = 0.0f;
        for (int j = 0; j < kSize; ++j, h += kStep) {
            if (!(layer.minh <= h && h <= layer.maxh)) continue;
            const float heightFactor = falloff(h - layer.minh, layer.maxh - layer.minh);
            float s = 0.0f;
            for (int k = 0; k < kSize; ++k, s += kStep) {
                const float c = std::abs(layer.slope - s);
                float weight = 0.0f;
                if (c <= layer.aperture) {
                    weight = limit(falloff(c, layer.aperture) * heightFactor);
                }
                channel(pixels[static_cast<size_t>(j) * kSize + static_cast<size_t>(k)], i) = weight;
            }
        }
    }
    m_LutTex->setAnisoLevel(0);
    m_LutTex->setFilter(engine::gfx::FilterMode::Bilinear);
    m_LutTex->setWrap(engine::gfx::WrapMode::Clamp);
    m_LutTex->setPixels(pixels);
    m_LutTex->apply();
}

}  // namespace planet
