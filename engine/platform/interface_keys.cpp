// interface_keys.cpp: Esc, Enter, Space, Tab and the arrows on the interface's focus.
#include "engine/platform/interface_keys.h"

#include <SDL.h>

#include "engine/platform/input.h"
#include "engine/ui/interface_system.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/slider.h"

namespace engine::platform {

void applyInterfaceKeys(const Input& input, Scene& scene, ui::InterfaceSystem& interface, Vec2 viewportPixels) {
    // Modifiers are those recorded when the key was typed, so a Shift let go before the frame is
    // handled still counts.
    auto shift = [&](int key) { return input.typedWith(key, Input::kShift); };
    auto alt = [&](int key) { return input.typedWith(key, Input::kAlt); };
    auto pressed = [&](int key) { return input.keysPressed.count(key) > 0; };
    auto typed = [&](int key) { return input.keysTyped.count(key) > 0; };

    // Esc, Enter and Space look at keysPressed, so holding one down acts once; Tab and the arrows
    // look at keysTyped and go on with the key repeats.
    if (pressed(SDLK_ESCAPE)) interface.back(scene, viewportPixels);
    if (pressed(SDLK_RETURN) && !alt(SDLK_RETURN)) interface.pressFocused(scene, viewportPixels);
    if (pressed(SDLK_KP_ENTER) && !alt(SDLK_KP_ENTER)) interface.pressFocused(scene, viewportPixels);
    if (pressed(SDLK_SPACE)) interface.pressFocused(scene, viewportPixels);
    if (typed(SDLK_TAB))
        interface.moveFocus(scene, shift(SDLK_TAB) ? ui::FocusMove::Previous : ui::FocusMove::Next, viewportPixels);

    struct Arrow {
        int key;
        ui::FocusMove move;
        ui::SliderDirection axis;  // the slider direction this key adjusts
        float sign;
    };
    // The sign follows the slider's direction: Right and Up raise the value, Left and Down lower
    // it.
    const Arrow arrows[] = {{SDLK_LEFT, ui::FocusMove::Left, ui::SliderDirection::LeftToRight, -1},
                            {SDLK_RIGHT, ui::FocusMove::Right, ui::SliderDirection::LeftToRight, 1},
                            {SDLK_UP, ui::FocusMove::Up, ui::SliderDirection::BottomToTop, 1},
                            {SDLK_DOWN, ui::FocusMove::Down, ui::SliderDirection::BottomToTop, -1}};
    for (const Arrow& a : arrows) {
        if (!typed(a.key)) continue;
        // Asked anew for each arrow, because an arrow handled earlier in this frame may have moved
        // the focus onto or off a slider.
        const ui::Slider* slider = interface.focusedSlider(scene, viewportPixels);
        if (slider && slider->direction == a.axis) {
            // Left with Shift gives -1 * 0.01, one fine step down. An arrow across the slider's
            // direction, such as Up on a LeftToRight one, moves the focus instead, so the player
            // can leave the slider.
            interface.adjustFocused(scene, a.sign * (shift(a.key) ? kSliderFineStep : kSliderStep), viewportPixels);
        } else {
            interface.moveFocus(scene, a.move, viewportPixels);
        }
    }
}

}  // namespace engine::platform
