// input.h: the touches, pointer and keys of the current frame.
//
// The window layer (or a scenario) fills this service at the start of each frame; components read
// it. Touch positions are in window pixels, y downwards; deltaPosition is the movement since the
// previous frame.
// Depends on: engine/core/math.h.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/core/math.h"

namespace engine::platform {

struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};
};

class Input {
public:
    int touchCount() const { return static_cast<int>(touches.size()); }
    const Touch& touch(int i) const { return touches.at(static_cast<size_t>(i)); }

    std::vector<Touch> touches;
    Vec2 pointer{0, 0};         // mouse position, window pixels
    bool pointerDown = false;   // the primary button is held
    Vec2 scroll{0, 0};          // wheel movement this frame
    std::set<int> keysDown;     // SDL key codes held now
    std::set<int> keysPressed;  // SDL key codes that went down this frame (also when released again)
    std::set<int> keysTyped;    // keysPressed and the key repeats of a held key this frame
    // The modifiers held when each key of keysTyped was last typed (a key and its modifiers may
    // go down and up again within one frame).
    std::map<int, unsigned> typedModifiers;
    bool windowFocused = true;  // the window has the keyboard focus and is not minimised

    // Game controllers, in SDL's standard layout (SDL_GameControllerButton numbers), all pads
    // alike; the left stick's pushes count as the pad's arrows, and the triggers pulled past half
    // way as two more buttons (sdl_gamepad.h).
    struct Pad {
        static constexpr int kLeftTrigger = 100, kRightTrigger = 101;
        bool connected = false;
        std::set<int> pressed;  // went down this frame
        std::set<int> held;     // down now
    };
    Pad pad;
    // The kind of device the player used last, for the hints the interface shows.
    enum class Device { KeyboardMouse, Gamepad };
    Device lastDevice = Device::KeyboardMouse;

    enum Modifier : unsigned { kShift = 1, kAlt = 2, kCtrl = 4 };
    bool typedWith(int key, Modifier modifier) const {
        const auto it = typedModifiers.find(key);
        return it != typedModifiers.end() && (it->second & modifier) != 0;
    }

    // SDL key codes the game listens for.
    static constexpr int kKeyF12 = 0x40000045;
};

}  // namespace engine::platform
