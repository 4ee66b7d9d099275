// interface_pad.cpp: the pad's arrows, A, B, Start and triggers on the interface's focus.
#include "engine/platform/interface_pad.h"

#include <SDL.h>

#include "engine/platform/input.h"
#include "engine/platform/interface_keys.h"
#include "engine/ui/interface_system.h"
#include "engine/ui/keyboard_focus.h"

namespace engine::platform {

void applyInterfacePad(const Input& input, Scene& scene, ui::InterfaceSystem& interface, Vec2 viewportPixels) {
    const Input::Pad& pad = input.pad;
    // Everything below needs a button that went down this frame, so holding one does not repeat
    // its action.
    if (pad.pressed.empty()) return;
    auto pressed = [&](int button) { return pad.pressed.count(button) > 0; };
    auto held = [&](int button) { return pad.held.count(button) > 0; };

    // B and Start share one test, so both in the same frame go back only once.
    if (pressed(SDL_CONTROLLER_BUTTON_B) || pressed(SDL_CONTROLLER_BUTTON_START)) interface.back(scene, viewportPixels);
    if (pressed(SDL_CONTROLLER_BUTTON_A)) interface.pressFocused(scene, viewportPixels);

    struct Arrow {
        int button;
        ui::FocusMove move;
    };
    // Unlike the arrow keys, these move the focus even from a slider; its value is left to the
    // triggers.
    for (const Arrow& a : {Arrow{SDL_CONTROLLER_BUTTON_DPAD_LEFT, ui::FocusMove::Left},
                           Arrow{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, ui::FocusMove::Right},
                           Arrow{SDL_CONTROLLER_BUTTON_DPAD_UP, ui::FocusMove::Up},
                           Arrow{SDL_CONTROLLER_BUTTON_DPAD_DOWN, ui::FocusMove::Down}}) {
        if (pressed(a.button)) interface.moveFocus(scene, a.move, viewportPixels);
    }

    // The shoulder buttons are read from held, since one may have gone down frames before the
    // trigger. With either held, a right trigger pull adds 0.01 instead of 0.05.
    const bool fine = held(SDL_CONTROLLER_BUTTON_LEFTSHOULDER) || held(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    const float step = fine ? kSliderFineStep : kSliderStep;
    if (pressed(Input::Pad::kRightTrigger)) interface.adjustFocused(scene, step, viewportPixels);
    if (pressed(Input::Pad::kLeftTrigger)) interface.adjustFocused(scene, -step, viewportPixels);
}

}  // namespace engine::platform
