// element_drawing.cpp: images, sliders and labels as quads.
#include "engine/ui/element_drawing.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/draw_writer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_renderer.h"

namespace engine::ui {

namespace {

template <class T>
const T* enabledComponent(const SceneObject& object) {
    const T* c = object.getComponent<T>();
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

// A part of the element's rectangle, given in its frame, as a plain or textured quad.
void part(DrawWriter& out, const LaidOutElement& e, Vec2 min, Vec2 max, Color color, const gfx::Texture* texture) {
    const Vec2 corners[4] = {e.toWindow.apply({min.x, max.y}), e.toWindow.apply({max.x, max.y}),
                             e.toWindow.apply({max.x, min.y}), e.toWindow.apply({min.x, min.y})};
    out.quad(corners, {0, 0}, {1, 1}, color, texture);
}

void drawSlider(DrawWriter& out, const Slider& s, const LaidOutElement& e) {
    const Color tint = s.interactable ? Color{1, 1, 1, 1} : s.disabledTint;
    const bool alongX = s.direction == SliderDirection::LeftToRight;
    const int a = alongX ? 0 : 1;  // the axis the value runs along
    const float start = e.rectMin[a];
    const float length = e.rectMax[a] - e.rectMin[a];
    const float handle = std::min(s.handleSize, length);
    const float centre = start + 0.5f * handle + s.value() * (length - handle);

    part(out, e, e.rectMin, e.rectMax, multiply(s.trackColor, tint), nullptr);
    Vec2 fillMax = e.rectMax;
    fillMax[a] = centre;
    part(out, e, e.rectMin, fillMax, multiply(s.fillColor, tint), nullptr);
    Vec2 hMin = e.rectMin, hMax = e.rectMax;
    hMin[a] = centre - 0.5f * handle;
    hMax[a] = centre + 0.5f * handle;
    part(out, e, hMin, hMax, multiply(s.handleColor, tint), nullptr);
}

}  // namespace

void drawElements(DrawList& list, const std::vector<LaidOutElement>& elements, TextRenderer& text) {
    DrawWriter out(list);
    for (const LaidOutElement& e : elements) {
        const SceneObject& o = *e.object;
        if (const Image* image = enabledComponent<Image>(o)) {
            Color c = image->color;
            if (const Button* b = enabledComponent<Button>(o)) c = multiply(c, b->currentTint());
            part(out, e, e.rectMin, e.rectMax, c, image->texture);
        }
        if (const Slider* s = enabledComponent<Slider>(o)) drawSlider(out, *s, e);
        if (const Label* l = enabledComponent<Label>(o)) text.drawLabel(out, *l, e);
    }
}

}  // namespace engine::ui
