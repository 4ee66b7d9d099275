// element_drawing.cpp: images, sliders and labels as quads.
#include "engine/ui/element_drawing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/draw_writer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/plot.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_renderer.h"

namespace engine::ui {

namespace {

// Null both for a missing component and for one that is disabled or on an inactive object, so
// callers need a single test.
template <class T>
const T* enabledComponent(const SceneObject& object) {
    const T* c = object.getComponent<T>();
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

// A part of the element's rectangle, given in its frame, as a plain or textured quad.
void part(DrawWriter& out, const LaidOutElement& e, Vec2 min, Vec2 max, Color color, const gfx::Texture* texture) {
    // The element's frame has y up, so max.y is its top edge; the corners go out in the order
    // DrawWriter::quad expects.
    const Vec2 corners[4] = {e.toWindow.apply({min.x, max.y}), e.toWindow.apply({max.x, max.y}),
                             e.toWindow.apply({max.x, min.y}), e.toWindow.apply({min.x, min.y})};
    out.quad(corners, {0, 0}, {1, 1}, color, texture);
}

// The handle's centre travels the length less one handle, so the handle stays inside the track.
// With a track from 0 to 200, a handle of 20 and a value of 0.25, the centre is 0 + 10 + 0.25 *
// 180 = 55; the fill covers 0 to 55 and the handle 45 to 65.
void drawSlider(DrawWriter& out, const Slider& s, const LaidOutElement& e) {
    const Color tint = s.interactable ? Color{1, 1, 1, 1} : s.disabledTint;
    const bool alongX = s.direction == SliderDirection::LeftToRight;
    const int a = alongX ? 0 : 1;  // the axis the value runs along
    const float start = e.rectMin[a];
    const float length = e.rectMax[a] - e.rectMin[a];
    // A handle longer than the track is cut to it; otherwise length - handle would turn negative
    // and the handle would run backwards.
    const float handle = std::min(s.handleSize, length);
    const float centre = start + 0.5f * handle + s.value() * (length - handle);

    part(out, e, e.rectMin, e.rectMax, multiply(s.trackColor, tint), nullptr);
    Vec2 fillMax = e.rectMax;
    // The fill ends under the middle of the handle, which is drawn later and hides that edge.
    fillMax[a] = centre;
    part(out, e, e.rectMin, fillMax, multiply(s.fillColor, tint), nullptr);
    Vec2 hMin = e.rectMin, hMax = e.rectMax;
    hMin[a] = centre - 0.5f * handle;
    hMax[a] = centre + 0.5f * handle;
    part(out, e, hMin, hMax, multiply(s.handleColor, tint), nullptr);
}

// Each segment as a quad of the line's width around it, in the element's frame; joints overlap.
void drawPlot(DrawWriter& out, const Plot& plot, const LaidOutElement& e) {
    // Points are fractions of the rectangle, (0, 0) being its bottom left corner; values outside 0
    // to 1 land outside it, as nothing is clamped here.
    const Vec2 size = e.size();
    for (const Plot::Line& line : plot.lines) {
        const float half = 0.5f * line.width;
        // Starts at the second point, so a line with fewer than two points draws nothing.
        for (size_t i = 1; i < line.points.size(); ++i) {
            const Vec2 a{e.rectMin.x + line.points[i - 1].x * size.x, e.rectMin.y + line.points[i - 1].y * size.y};
            const Vec2 b{e.rectMin.x + line.points[i].x * size.x, e.rectMin.y + line.points[i].y * size.y};
            const Vec2 d = b - a;
            const float length = std::sqrt(d.x * d.x + d.y * d.y);
            // A zero-length segment still shows as a dot of the line's width.
            const Vec2 along = length > 1e-6f ? d * (half / length) : Vec2{half, 0};
            // `along` turned by 90 degrees, also half a width long. For width 4 from (0, 0) to
            // (10, 0), along is (2, 0) and across (0, 2), so the quad spans (-2, -2) to (12, 2).
            const Vec2 across{-along.y, along.x};
            const Vec2 corners[4] = {e.toWindow.apply(a - along + across), e.toWindow.apply(b + along + across),
                                     e.toWindow.apply(b + along - across), e.toWindow.apply(a - along - across)};
            out.quad(corners, {0, 0}, {1, 1}, line.color, nullptr);
        }
    }
}

}  // namespace

void drawElements(DrawList& list, const std::vector<LaidOutElement>& elements, TextRenderer& text,
                  std::vector<DrawnText>& texts) {
    DrawWriter out(list);
    // Elements come parents first, so children paint over their parent.
    for (size_t i = 0; i < elements.size(); ++i) {
        const LaidOutElement& e = elements[i];
        const SceneObject& o = *e.object;
        if (const Image* image = enabledComponent<Image>(o)) {
            Color c = image->color;
            // This asks whether the Button component is enabled; one that is enabled but not
            // interactable still tints, with its disabled colour.
            if (const Button* b = enabledComponent<Button>(o)) c = multiply(c, b->currentTint());
            part(out, e, e.rectMin, e.rectMax, c, image->texture);
        }
        if (const Slider* s = enabledComponent<Slider>(o)) drawSlider(out, *s, e);
        if (const Plot* plot = enabledComponent<Plot>(o)) drawPlot(out, *plot, e);
        if (const Label* l = enabledComponent<Label>(o)) {
            // A label for which the renderer returns nothing leaves no entry in `texts`.
            if (auto drawn = text.drawLabel(out, *l, e)) {
                drawn->object = &o;
                // The index in `elements`, not in `texts`, so it can be compared with other
                // elements' places in the drawing order.
                drawn->drawOrder = static_cast<int>(i);
                texts.push_back(*drawn);
            }
        }
    }
}

}  // namespace engine::ui
