// ui_rect.h: where an interface element sits on its canvas.
//
// An element is a scene object under a Canvas (see canvas.h) with a UiRect. Its rectangle is
// `size` reference pixels, placed so that its `pivot` (0..1 within the rectangle, (0.5, 0.5) the
// centre) lies at the `anchor` point of the parent's rectangle (0..1, (0, 0) the bottom left) plus
// the transform's local position (x, y in reference pixels). The transform's local scale scales
// the rectangle about the pivot: a bar with its pivot at the left shrinks towards the left. Its
// local rotation about z turns the element about the pivot (a gauge needle). Children are placed in
// their parent's rectangle and follow its scale and rotation.
// With fillParent the rectangle is the parent's rectangle less `insets` instead (anchor and size
// are ignored; the local position still moves it and the pivot is the point it scales about). A
// scene object under a canvas without a UiRect is placed as if it had one with fillParent.
//
// Fitting, for layouts that must stay inside a smaller window or a larger interface scale:
//   fit Shrink  each side of the rectangle is cut to the parent's less fitMargin on both ends, but
//               not below minSize; what is still too large after that is scaled down evenly
//               (about the pivot) until it fits. Children anchored to its edges follow the cut.
//   fit Scale   the rectangle keeps its size and is scaled down evenly until it fits.
//   fillParent with a minSize: the element is laid out as if its parent were at least minSize
//               (keeping the parent's shape) and scaled down evenly to cover the parent: what it
//               holds grows with the interface only as far as its layout has room.
// Depends on: engine/core/component.h.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::ui {

// Distances in from the four sides of a rectangle, in reference pixels.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

enum class FitRule { None, Shrink, Scale };

class UiRect : public Component {
public:
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100, 100};
    bool fillParent = false;
    Insets insets;  // with fillParent
    FitRule fit = FitRule::None;
    float fitMargin = 0;
    Vec2 minSize{0, 0};
};

}  // namespace engine::ui
