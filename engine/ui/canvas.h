// canvas.h: the root of an interface drawn over the 3D view.
//
// Elements (objects with a UiRect) below a Canvas object are laid out in reference pixels and
// scaled to the window so that the reference resolution fits it (the smaller of the two ratios).
// Later children draw over earlier ones; canvases draw in their sortOrder.
// Depends on: engine/core/component.h.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::ui {

class Canvas : public Component {
public:
    Vec2 referenceResolution{1920, 1080};
    int sortOrder = 0;
};

}  // namespace engine::ui
