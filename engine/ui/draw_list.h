// draw_list.h: what the interface draws in one frame, handed from engine/ui to the GPU device.
//
// The interface layer lays out every shown canvas of a scene for a viewport of given pixels and
// produces one list of textured, coloured triangles in window pixels (origin at the top left, y
// downwards), in drawing order. A batch draws a run of indices with one texture (null: plain
// colour) inside a clip rectangle. Glyphs come from a font atlas texture whose colour is white and
// whose alpha is the glyph's coverage, so one shader serves images and text:
// colour = vertex colour * texture.
// Depends on: engine/core/math.h.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine::gfx {
class Texture;
}

namespace engine::ui {

struct UiVertex {
    Vec2 position;  // window pixels, y down
    Vec2 uv;
    Color color;
};

struct ClipRect {
    float x = 0, y = 0, width = 0, height = 0;  // window pixels; width 0 = no clipping
};

struct UiBatch {
    const gfx::Texture* texture = nullptr;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    ClipRect clip;
};

struct DrawList {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiBatch> batches;
    void clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

}  // namespace engine::ui
