// sdl_input.h: SDL's events turned into the engine's Input service and the interface's pointer.
//
// The window feeds every event of a frame to handle(), after beginFrame(). Positions are window
// pixels (drawable pixels on hi-DPI screens), y downwards. A finger keeps a small id (the lowest
// free one) from touch-down to lift; its deltaPosition is the movement since the previous frame;
// a lifted finger is still listed in the frame it was lifted in, then dropped. A press and its
// release within one frame (a quick click or tap) reach the interface as a press in that frame
// and the release in the next, so no click is lost; so does a press that moves and is released
// within one frame (a quick drag on a slow frame): the frame sees it held where it moved to, so no
// drag is lost. Touch and mouse are kept apart (SDL is told
// not to turn one into the other).
// Depends on: input.h, engine/ui/interface_system.h (PointerInput), SDL2.
#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "engine/core/math.h"
#include "engine/platform/input.h"
#include "engine/ui/interface_system.h"

union SDL_Event;

namespace engine::platform {

class SdlInput {
public:
    // Forgets the previous frame's movement, scroll and lifted fingers.
    void beginFrame();
    // `drawable` is the window's size in pixels, `pixelsPerPoint` pixels per SDL window unit.
    void handle(const SDL_Event& event, Vec2 drawable, Vec2 pixelsPerPoint);

    void writeTo(Input& input) const;
    ui::PointerInput pointer() const;

private:
    struct Finger {
        int id;
        Vec2 position, delta;
        bool lifted;
        bool pressedThisFrame;
    };
    int freeFingerId() const;
    std::map<int64_t, Finger> m_fingers;  // by SDL finger id
    Vec2 m_mouse{0, 0};
    Vec2 m_mouseAtFrameStart{0, 0};
    bool m_mouseDown = false;
    bool m_pressedThisFrame = false;
    bool m_releaseNextFrame = false;
    Vec2 m_scroll{0, 0};
    std::set<int> m_keys;
    std::set<int> m_keysPressed;  // went down since the frame began, even if already up again
    std::set<int> m_keysTyped;    // those and the repeats of held keys
    std::map<int, unsigned> m_typedModifiers;
};

}  // namespace engine::platform
