// draw_writer.h: appending quads to a draw list, joining runs that share a texture into one batch.
//
// Depends on: draw_list.h.
#pragma once

#include "engine/core/math.h"
#include "engine/ui/draw_list.h"

namespace engine::ui {

class DrawWriter {
public:
    explicit DrawWriter(DrawList& list) : m_list(list) {}

    // A quad with corners in window pixels: top left, top right, bottom right, bottom left; the
    // texture coordinates of the top-left and bottom-right corners. A null texture draws colour.
    void quad(const Vec2 corners[4], Vec2 uvTopLeft, Vec2 uvBottomRight, Color color, const gfx::Texture* texture);

private:
    DrawList& m_list;
};

// Channel by channel product (tints).
inline Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace engine::ui
