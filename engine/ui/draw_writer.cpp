// draw_writer.cpp: four vertices and two triangles per quad, batched by texture.
#include "engine/ui/draw_writer.h"

namespace engine::ui {

// Assumes unclipped quads: a new batch gets an empty clip, and a batch that has one is not
// extended.
void DrawWriter::quad(const Vec2 corners[4], Vec2 uvTopLeft, Vec2 uvBottomRight, Color color,
                      const gfx::Texture* texture) {
    const auto base = static_cast<uint32_t>(m_list.vertices.size());
    m_list.vertices.push_back({corners[0], uvTopLeft, color});
    m_list.vertices.push_back({corners[1], {uvBottomRight.x, uvTopLeft.y}, color});
    m_list.vertices.push_back({corners[2], uvBottomRight, color});
    m_list.vertices.push_back({corners[3], {uvTopLeft.x, uvBottomRight.y}, color});
    const auto first = static_cast<uint32_t>(m_list.indices.size());
    // Indices count from the start of the whole list: the second quad has base 4 and writes 4, 5,
    // 6, 4, 6, 7.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m_list.indices.push_back(base + i);
    if (!m_list.batches.empty()) {
        UiBatch& last = m_list.batches.back();
        // Looking only at the last batch keeps the drawing order: textures A, B, A make three
        // batches.
        if (last.texture == texture && last.clip.width == 0 && last.firstIndex + last.indexCount == first) {
            last.indexCount += 6;
            return;
        }
    }
    m_list.batches.push_back({texture, first, 6, {}});
}

}  // namespace engine::ui
