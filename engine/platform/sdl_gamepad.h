// sdl_gamepad.h: game controllers through SDL's game-controller interface, in its standard
// layout, turned into the engine's Input.
//
// Controllers plugged in before or during the game are opened as SDL announces them and closed
// when they are pulled out; the buttons of every open pad count alike. For the interface, the
// left stick pushed past half way counts as a press of the pad's arrow that way, and each trigger
// pulled past half way as a press of that trigger (Input::Pad). The right stick turns into wheel
// movement, so it zooms where the wheel zooms.
// Depends on: input.h, SDL2.
#pragma once

#include <map>
#include <set>

#include "engine/platform/input.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine::platform {

class SdlGamepads {
public:
    SdlGamepads() = default;
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // Forgets the previous frame's presses.
    void beginFrame();
    // Takes the controller events (others are ignored); returns whether the event was a pad's.
    bool handle(const SDL_Event& event);
    // Writes the pads' state of this frame (and the right stick's zoom, into scroll).
    void writeTo(Input& input) const;

    int connected() const { return static_cast<int>(m_pads.size()); }

private:
    void press(int button);
    void axis(int which, float value);

    std::map<int, _SDL_GameController*> m_pads;  // by joystick instance id
    std::set<int> m_held, m_pressed;
    std::map<int, float> m_axes;  // the latest value of each axis, -1 to 1 (triggers 0 to 1)
};

}  // namespace engine::platform
