// button.h: a control that runs its click actions when pressed.
//
// A press by the player (a click or tap released over the button) runs the actions in the order
// they were added, if the button is enabled for input and shown. click() does exactly what such a
// press does, for code that presses a button on the player's behalf; press() is the player's own
// press, which the player action log (player_actions.h) also hears. Its look is a tint of the
// Image on the same object: normal, hover (pointer over it), pressed (held and over it) and
// disabled (not interactable). A disabled button still takes the pointer, so what lies below it
// gets nothing either.
// Depends on: engine/core/component.h, pointer_receiver.h.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_receiver.h"

namespace engine::ui {

class Button : public Component, public PointerReceiver {
public:
    bool interactable = true;
    Color normalTint{1, 1, 1, 1};
    Color hoverTint{0.9f, 0.9f, 0.9f, 1};
    Color pressedTint{0.7f, 0.7f, 0.7f, 1};
    Color disabledTint{0.5f, 0.5f, 0.5f, 0.6f};

    void addListener(std::function<void()> action) { m_actions.push_back(std::move(action)); }
    // Presses the button as the player would: runs the actions if it is enabled and shown.
    // Returns whether they ran.
    bool click() {
        if (!interactable || !isActiveAndEnabled()) return false;
        const auto actions = m_actions;  // an action may add listeners or unload the scene
        for (const auto& a : actions) a();
        return true;
    }

    // The player's own press (pointer, keyboard, pad): click() that the player action log hears.
    bool press();

    // The tint of the button's look in its present state.
    Color currentTint() const {
        if (!interactable) return disabledTint;
        if (pointerPressed() && pointerInside()) return pressedTint;
        if (pointerInside()) return hoverTint;
        return normalTint;
    }

    void onPointerClick(const PointerEvent&) override { press(); }

private:
    std::vector<std::function<void()>> m_actions;
};

}  // namespace engine::ui
