/*
 * Turns SDL controller events into pad state that is copied out once per frame. Button events
 * change the held and pressed sets directly, while axis() compares each new stick or trigger value
 * with the one before and sends threshold crossings into the same sets. A frame runs beginFrame(),
 * then handle() for its events, then writeTo(). Held buttons and axis values carry over from frame
 * to frame; presses do not.
 */
#include "engine/platform/sdl_gamepad.h"

#include <SDL.h>

#include <cmath>

namespace engine::platform {

namespace {

constexpr float kPush = 0.5f;           // a stick or trigger past this counts as pressed
constexpr float kDeadZone = 0.25f;      // the right stick's rest
constexpr float kZoomPerFrame = 0.15f;  // wheel notches per frame at full tilt

}  // namespace

SdlGamepads::~SdlGamepads() {
    for (const auto& [id, pad] : m_pads) SDL_GameControllerClose(pad);
}

void SdlGamepads::beginFrame() { m_pressed.clear(); }

void SdlGamepads::press(int button) {
    m_held.insert(button);
    // Kept apart from m_held so that a button pressed and released within one frame still shows as
    // pressed.
    m_pressed.insert(button);
}

void SdlGamepads::axis(int which, float value) {
    const float before = m_axes[which];
    m_axes[which] = value;
    // Sticks and triggers crossing half way press the pseudo buttons of Input::Pad.
    struct Way {
        int axis;
        float sign;
        int button;
    };
    static constexpr Way ways[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, -1, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
        {SDL_CONTROLLER_AXIS_LEFTX, 1, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
        {SDL_CONTROLLER_AXIS_LEFTY, -1, SDL_CONTROLLER_BUTTON_DPAD_UP},
        {SDL_CONTROLLER_AXIS_LEFTY, 1, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1, Input::Pad::kLeftTrigger},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1, Input::Pad::kRightTrigger},
    };
    for (const Way& w : ways) {
        if (w.axis != which) continue;
        // Only a crossing counts, so a stick resting past the threshold presses once. LEFTX going
        // from 0.2 to -0.7 gives -0.2 and then 0.7 for the left entry, a press, and 0.2 and then
        // -0.7 for the right one, nothing.
        const bool was = before * w.sign >= kPush, is = value * w.sign >= kPush;
        if (is && !was) press(w.button);
        if (!is && was) m_held.erase(w.button);
    }
}

bool SdlGamepads::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                m_pads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            }
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = m_pads.find(event.cdevice.which); it != m_pads.end()) {
                SDL_GameControllerClose(it->second);
                m_pads.erase(it);
            }
            if (m_pads.empty()) {  // nothing stays held on a pad that is gone
                m_held.clear();
                m_axes.clear();
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
            press(event.cbutton.button);
            return true;
        case SDL_CONTROLLERBUTTONUP:
            m_held.erase(event.cbutton.button);
            return true;
        case SDL_CONTROLLERAXISMOTION: {
            const float v = static_cast<float>(event.caxis.value) / 32767.0f;
            // SDL's axis range reaches -32768, which the division takes just below -1.
            axis(event.caxis.axis, std::fmax(-1.0f, v));
            return true;
        }
        default:
            return false;
    }
}

void SdlGamepads::writeTo(Input& input) const {
    input.pad.connected = !m_pads.empty();
    input.pad.pressed = m_pressed;
    input.pad.held = m_held;
    const auto right = m_axes.find(SDL_CONTROLLER_AXIS_RIGHTY);
    if (right != m_axes.end() && std::fabs(right->second) > kDeadZone) {
        // Half way up is -0.5, which adds 0.075 notches in each frame the stick stays there.
        input.scroll.y += -right->second * kZoomPerFrame;  // pushed up zooms in, as the wheel turned up
    }
}

}  // namespace engine::platform
