// draw_list_helpers.h: reading a draw list back as quads, for the interface tests.
#pragma once

#include <vector>

#include "engine/gfx/texture.h"
#include "engine/ui/draw_list.h"

namespace ui_test {

struct Quad {
    engine::Vec2 min, max;  // window pixels, bounds of the quad's vertices
    engine::Vec2 uvMin, uvMax;
    engine::Color color;
    const engine::gfx::Texture* texture = nullptr;
};

// Every pair of triangles of the list, in drawing order, with its batch's texture.
inline std::vector<Quad> quadsOf(const engine::ui::DrawList& list) {
    std::vector<Quad> out;
    for (const auto& batch : list.batches) {
        for (uint32_t i = batch.firstIndex; i + 6 <= batch.firstIndex + batch.indexCount; i += 6) {
            Quad q;
            q.texture = batch.texture;
            const auto& first = list.vertices.at(list.indices.at(i));
            q.min = q.max = first.position;
            q.uvMin = q.uvMax = first.uv;
            q.color = first.color;
            for (uint32_t k = i; k < i + 6; ++k) {
                const auto& v = list.vertices.at(list.indices.at(k));
                q.min = glm::min(q.min, v.position);
                q.max = glm::max(q.max, v.position);
                q.uvMin = glm::min(q.uvMin, v.uv);
                q.uvMax = glm::max(q.uvMax, v.uv);
            }
            out.push_back(q);
        }
    }
    return out;
}

// Quads drawn with the given texture.
inline std::vector<Quad> quadsWith(const engine::ui::DrawList& list, const engine::gfx::Texture* texture) {
    std::vector<Quad> out;
    for (const Quad& q : quadsOf(list)) {
        if (q.texture == texture) out.push_back(q);
    }
    return out;
}

// The sum of the atlas's alpha under a quad's texture coordinates.
inline long coverageUnder(const Quad& q, const engine::gfx::Texture& atlas) {
    const int x0 = static_cast<int>(q.uvMin.x * static_cast<float>(atlas.width()) + 0.5f);
    const int x1 = static_cast<int>(q.uvMax.x * static_cast<float>(atlas.width()) + 0.5f);
    const int y0 = static_cast<int>(q.uvMin.y * static_cast<float>(atlas.height()) + 0.5f);
    const int y1 = static_cast<int>(q.uvMax.y * static_cast<float>(atlas.height()) + 0.5f);
    long sum = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) sum += atlas.pixelBytes(x, y)[3];
    }
    return sum;
}

}  // namespace ui_test
