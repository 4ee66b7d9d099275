// element_layout.h: where every shown interface element lies in the window this frame.
//
// Walks the shown canvases of a scene (in their sortOrder, then creation order) and below each one
// its shown objects in hierarchy order (a parent before its children, earlier siblings before
// later ones): that is the drawing order, the last element the topmost. Each element gets the map
// from its own frame to window pixels and its rectangle in that frame (see ui_rect.h and
// canvas.h). Hidden objects and everything below them are left out.
// Children of a FlowLayout are placed by it (flow_layout.h).
// Depends on: affine2.h, canvas.h, ui_rect.h, flow_layout.h, engine/core/scene.h.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/affine2.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace engine::ui {

class Canvas;

struct LaidOutElement {
    SceneObject* object = nullptr;
    Affine2 toWindow;    // the element's frame (reference pixels, y up) to window pixels
    Vec2 rectMin{0, 0};  // the rectangle in the element's frame
    Vec2 rectMax{0, 0};
    int parent = -1;            // index of the parent element; -1 for a canvas
    bool takesPointer = false;  // a blocking Image or an enabled PointerReceiver is on it
    float textScale = 1;        // the interface scale for text on a canvas that does not follow it

    Vec2 size() const { return rectMax - rectMin; }
    // The rectangle's corners in window pixels: top left, top right, bottom right, bottom left
    // (as seen in the element's frame).
    void windowCorners(Vec2 out[4]) const;
    // Whether the window point lies in the rectangle (edges included).
    bool contains(Vec2 windowPoint) const;
};

// Reference pixels to window pixels for this canvas at this viewport size.
float canvasScaleFactor(const Canvas& canvas, Vec2 viewportPixels);

// Every shown element of every shown canvas, in drawing order. Canvases that follow the interface
// scale (canvas.h) are drawn `interfaceScale` times larger.
std::vector<LaidOutElement> layoutScene(const Scene& scene, Vec2 viewportPixels, float interfaceScale = 1);

// The index of the topmost element at the window point that takes the pointer, or -1.
int topmostAt(const std::vector<LaidOutElement>& elements, Vec2 windowPoint);

}  // namespace engine::ui
