// keyboard_focus.h: the control that keyboard or gamepad input acts on, and how it moves.
//
// The focusable controls are the shown, interactable Buttons and Sliders of what is on top (see
// focus_layer.h) that the pointer could press at their centre (nothing covers them). The focus
// is hidden until the player first moves it, and hidden again when the pointer is used; while it
// is visible, the interface draws a ring around the focused control.
//   move(Next / Previous)      the next or previous control in drawing order, round the end;
//   move(Left / Right / Up / Down) the nearest control whose centre lies that way;
//   the first move shows the focus on the layer's default button, or on the first control;
//   press()                    clicks the focused button; with no focus shown, the layer's
//                              default button, and without one it shows the focus;
//   back()                     clicks the layer's back button;
//   adjust(delta)              moves the focused slider's value by delta (within 0 to 1).
// Each returns whether it did anything. The focus keeps no pointer it would dereference: the
// focused object is looked up among the elements laid out for the call.
// Depends on: element_layout.h, focus_layer.h, button.h, slider.h.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/element_layout.h"

namespace engine::ui {

class Slider;

enum class FocusMove { Next, Previous, Left, Right, Up, Down };

class KeyboardFocus {
public:
    bool move(const std::vector<LaidOutElement>& elements, FocusMove direction);
    bool press(const std::vector<LaidOutElement>& elements);
    bool back(const std::vector<LaidOutElement>& elements);
    bool adjust(const std::vector<LaidOutElement>& elements, float delta);

    // The index of the focused element while the focus is visible and its control still
    // focusable; none otherwise.
    std::optional<int> focusedIndex(const std::vector<LaidOutElement>& elements) const;
    // The focused slider, or null (no focus, or a button has it).
    Slider* focusedSlider(const std::vector<LaidOutElement>& elements) const;
    bool visible() const { return m_visible; }
    // The pointer was used: the ring goes until the next move.
    void hide() { m_visible = false; }

private:
    const SceneObject* m_focused = nullptr;  // compared only, never dereferenced
    bool m_visible = false;
};

// The indices of the focusable controls, in drawing order (see above).
std::vector<int> focusableControls(const std::vector<LaidOutElement>& elements);

}  // namespace engine::ui
