// viewer_textures.cpp: tiling grain from waves of whole periods, coloured per ground.
#include "planet/viewer/viewer_textures.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/gfx/resource_holder.h"
#include "engine/gfx/texture.h"

namespace planet::viewer {

using engine::Color;
using engine::gfx::Texture;

namespace {

constexpr int kSize = 64;
constexpr float kTau = 6.2831853f;

// A tiling pattern in about [-1, 1]: a few waves with whole numbers of periods across the texture,
// their directions and phases drawn from a small fixed generator so each ground has its own.
class Grain {
public:
    // The same seed gives the same waves on each run. Unsigned arithmetic wraps by definition, so
    // the multiplications may overflow. `waves` must be at least 1, since at() divides by the sum
    // of the amplitudes.
    explicit Grain(unsigned seed, int waves = 7) {
        unsigned state = seed * 2654435761u + 1;
        auto next = [&state]() {
            state = state * 1664525u + 1013904223u;
            // Drops the low 8 bits, the least random ones of such a generator, and divides the
            // other 24 by 2^24. The result is exact in a float and lies in [0, 1), never 1.
            return static_cast<float>(state >> 8) / 16777216.0f;
        };
        for (int i = 0; i < waves; ++i) {
            // fx falls in 1 to 9 and fy in -4 to 4; a draw of 0.5 gives fx 5 or fy 0. With fx
            // never 0 no wave is constant, and whole numbers make at() repeat when u or v grows by
            // 1.
            const int fx = 1 + static_cast<int>(next() * 9.0f), fy = static_cast<int>(next() * 9.0f) - 4;
            // Amplitudes fall as 1, 0.67, 0.5 and so on, so the first waves dominate. Changing the
            // order of the next() calls changes the patterns.
            m_waves.push_back(
                {static_cast<float>(fx), static_cast<float>(fy), next() * kTau, 1.0f / (1.0f + 0.5f * i)});
        }
        for (const Wave& w : m_waves) m_total += w.amplitude;
    }
    float at(float u, float v) const {
        float sum = 0;
        for (const Wave& w : m_waves) sum += w.amplitude * std::sin(kTau * (w.fx * u + w.fy * v) + w.phase);
        return sum / m_total;
    }

private:
    struct Wave {
        float fx, fy, phase, amplitude;
    };
    std::vector<Wave> m_waves;
    float m_total = 0;
};

// `pixels` holds kSize * kSize colours, row by row. Ownership passes to the holder, so the
// returned reference is good only as long as the holder keeps the texture.
const Texture& make(engine::gfx::ResourceHolder& holder, const std::vector<Color>& pixels) {
    auto texture = std::make_unique<Texture>(kSize, kSize);
    texture->setFilter(engine::gfx::FilterMode::Bilinear);
    texture->setWrap(engine::gfx::WrapMode::Repeat);
    texture->setPixels(pixels);
    texture->apply();
    return holder.keep(std::move(texture));
}

// A ground colour varied by grain: `contrast` of the grain brightens or darkens it.
const Texture& ground(engine::gfx::ResourceHolder& holder, Color colour, float contrast, unsigned seed) {
    const Grain grain(seed);
    const Grain fine(seed + 101, 11);
    std::vector<Color> pixels(kSize * kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float u = static_cast<float>(x) / kSize, v = static_cast<float>(y) / kSize;
            // Tripling u and v triples whole periods into whole periods, so the fine grain still
            // tiles. The weights add up to 1, which keeps k within 1 - contrast to 1 + contrast:
            // for sand, 0.88 to 1.12.
            const float k = 1.0f + contrast * (0.7f * grain.at(u, v) + 0.3f * fine.at(u * 3, v * 3));
            pixels[static_cast<size_t>(y * kSize + x)] = Color(colour.r * k, colour.g * k, colour.b * k, 1);
        }
    }
    return make(holder, pixels);
}

// Ripples as a height field; its normal map encodes (x, y, z) * 0.5 + 0.5.
const Texture& rippleNormals(engine::gfx::ResourceHolder& holder, unsigned seed) {
    const Grain ripples(seed, 9);
    std::vector<Color> pixels(kSize * kSize);
    const float e = 1.0f / kSize;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float u = static_cast<float>(x) / kSize, v = static_cast<float>(y) / kSize;
            // The slope is taken from the texels on either side. At the borders u - e or u + e
            // leaves [0, 1), which is harmless because the waves repeat there, so the normals tile
            // too.
            const float dx = ripples.at(u + e, v) - ripples.at(u - e, v);
            const float dy = ripples.at(u, v + e) - ripples.at(u, v - e);
            // 0.04 is the square of the 0.2 used as z below, so len is never under 0.2 and the
            // division is defined. A flat spot gives (0.5, 0.5, 1); dx 0.2 with dy 0 gives about
            // (0.15, 0.5, 0.85). A larger z would flatten the ripples, but both numbers must
            // change together.
            const float len = std::sqrt(dx * dx + dy * dy + 0.04f);
            pixels[static_cast<size_t>(y * kSize + x)] =
                Color(0.5f - 0.5f * dx / len, 0.5f - 0.5f * dy / len, 0.5f + 0.5f * 0.2f / len, 1);
        }
    }
    return make(holder, pixels);
}

}  // namespace

PlanetTextures makePlanetTextures(engine::gfx::ResourceHolder& holder) {
    PlanetTextures t;
    // Each texture has its own seed. ground() also uses seed + 101 for the fine grain, so seeds
    // 101 apart would share a pattern.
    t.sand = &ground(holder, Color(0.78f, 0.70f, 0.50f), 0.12f, 1);
    t.grass = &ground(holder, Color(0.28f, 0.45f, 0.18f), 0.25f, 2);
    t.highland = &ground(holder, Color(0.52f, 0.47f, 0.33f), 0.2f, 3);
    t.rock = &ground(holder, Color(0.42f, 0.40f, 0.38f), 0.3f, 4);
    t.soil = &ground(holder, Color(0.35f, 0.30f, 0.22f), 0.2f, 5);
    t.snow = &ground(holder, Color(0.92f, 0.94f, 0.97f), 0.05f, 6);
    t.water = &ground(holder, Color(0.9f, 0.95f, 1.0f), 0.08f, 7);
    t.waterNormal = &rippleNormals(holder, 8);
    return t;
}

}  // namespace planet::viewer
