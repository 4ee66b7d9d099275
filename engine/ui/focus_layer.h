// focus_layer.h: a page, panel or dialog that keyboard (and later gamepad) focus stays inside.
//
// While an object with a FocusLayer is shown, the topmost such layer (the last in drawing order,
// element_layout.h) is "what is on top": focus moves only over its controls, Enter presses its
// default button when nothing is focused, and Back (Esc) presses its back button. Without any
// shown layer, focus moves over every control of the scene that the pointer could press.
// Depends on: engine/core/component.h.
#pragma once

#include "engine/core/component.h"

namespace engine::ui {

class Button;

class FocusLayer : public Component {
public:
    // Pressed by Enter or Space when no control has the focus ("Yes", the close of a slide);
    // may be null.
    Button* defaultButton = nullptr;
    // Pressed by Back (Esc): the close, cancel or back of this layer; may be null (Back then
    // does nothing here).
    Button* backButton = nullptr;
};

}  // namespace engine::ui
