#include "scenes/plant_textures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/gfx/resource_holder.h"
#include "engine/gfx/texture.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Vec2;

constexpr float kDegrees = 3.14159265f / 180.0f;

// A square texture whose pixel colours come from `shade` at points of [-1, 1]^2, y up (texture
// row 0 is the top of the picture).
// Painted when first drawn or read (Texture::paintWhenNeeded).
engine::gfx::Texture& paint(engine::gfx::ResourceHolder& res, int size, std::function<Color(Vec2)> shade) {
    auto& t = res.make<engine::gfx::Texture>(size, size);
    t.paintWhenNeeded([size, shade = std::move(shade)] {
        std::vector<Color> pixels(static_cast<size_t>(size) * size);
        const float s = static_cast<float>(size);
        for (int row = 0; row < size; ++row) {
            for (int x = 0; x < size; ++x) {
                const Vec2 p{(static_cast<float>(x) + 0.5f) / s * 2 - 1, 1 - (static_cast<float>(row) + 0.5f) / s * 2};
                pixels[static_cast<size_t>(row) * size + x] = shade(p);
            }
        }
        return pixels;
    });
    t.apply();
    return t;
}

// Coverage of a disc of radius r at distance d, with an edge `soft` wide.
float inside(float d, float r, float soft) { return std::clamp((r - d) / soft + 0.5f, 0.0f, 1.0f); }

Color over(Color top, Color bottom) {
    const float a = top.a + bottom.a * (1 - top.a);
    if (a <= 0) return {0, 0, 0, 0};
    auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a};
}

Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

// The scale reading at a point of the dial: 0 at the zero mark, 1 at the limit; outside the
// 224-degree sweep it lies below 0 or above 1.
float readingAt(Vec2 p) {
    // Angle from straight up, anticlockwise, in (-180, 180].
    const float angle = std::atan2(-p.x, p.y) / kDegrees;
    return (114 - angle) / 224;
}

Color dialShade(Vec2 p) {
    const float d = glm::length(p);
    const float px = 2.0f / 256;
    const Color rim{0.62f, 0.65f, 0.7f, 1}, face{0.09f, 0.1f, 0.12f, 1};
    Color c = withAlpha(rim, inside(d, 1.0f - px, px));
    c = over(withAlpha(face, inside(d, 0.9f, px)), c);
    const float reading = readingAt(p);
    if (reading >= 0 && reading <= 1) {
        // The coloured band.
        const Color band = reading < 0.7f    ? Color{0.2f, 0.72f, 0.3f, 1}
                           : reading < 0.85f ? Color{0.95f, 0.7f, 0.12f, 1}
                                             : Color{0.9f, 0.18f, 0.14f, 1};
        c = over(withAlpha(band, inside(std::fabs(d - 0.73f), 0.05f, px)), c);
        // Marks every tenth, long ones at 0, 0.5 and 1.
        const float tenth = reading * 10;
        const float offMark = std::fabs(tenth - std::round(tenth)) * 22.4f * kDegrees * d;  // arc length
        const bool major = std::fmod(std::round(tenth), 5.0f) == 0;
        const float inner = major ? 0.6f : 0.66f;
        const float width = major ? 0.022f : 0.013f;
        if (d > inner && d < 0.86f) c = over(withAlpha({0.95f, 0.95f, 0.95f, 1}, inside(offMark, width, px)), c);
    }
    return c;
}

}  // namespace

PlantTextures::PlantTextures(engine::gfx::ResourceHolder& resources)
    : m_dial(&paint(resources, 256, dialShade)),
      m_disc(&paint(resources, 64,
                    [](Vec2 p) {
                        return Color{1, 1, 1, inside(glm::length(p), 0.94f, 2.0f / 64)};
                    })),
      m_glow(&paint(resources, 64, [](Vec2 p) {
          const float d = glm::length(p);
          return Color{1, 1, 1, std::clamp(1 - d, 0.0f, 1.0f) * std::clamp(1.4f - d, 0.0f, 1.0f)};
      })) {}

}  // namespace scenes
