// canvas.h: the root of an interface drawn over the 3D view.
//
// Elements (scene objects below a Canvas object, placed by a UiRect, see ui_rect.h) are laid out
// in reference pixels. The canvas scales reference pixels to window pixels by one factor:
//   Fit          the smaller of the two ratios window / reference, so that the whole reference
//                resolution fits the window (the default);
//   MatchWidth   window width / reference width;
//   MatchHeight  window height / reference height.
// The canvas's own rectangle is the whole viewport, measured in reference pixels (viewport /
// factor), so an element anchored at the centre stays centred and one anchored at a corner stays
// in that corner; with Fit, a centred element of the reference size lies inside the window.
// The interface scale (100 to 200 %, the player's setting) multiplies that factor for every canvas
// that follows it: the whole interface grows, and the canvas's rectangle in reference pixels gets
// smaller by as much, so layouts that fit (ui_rect.h) or flow (flow_layout.h) make room. On a canvas
// that does not follow it, only text grows, as far as its boxes let it.
// Later children draw over earlier ones; canvases draw in their sortOrder (equal orders in the
// order the canvas objects were created). A Canvas below another canvas is an ordinary element.
// Depends on: engine/core/component.h.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::ui {

enum class CanvasScale { Fit, MatchWidth, MatchHeight };

class Canvas : public Component {
public:
    Vec2 referenceResolution{1920, 1080};
    int sortOrder = 0;
    CanvasScale scaleMode = CanvasScale::Fit;
    bool followsInterfaceScale = true;
};

}  // namespace engine::ui
