// sdl_input.cpp: fingers, mouse, wheel and keys from SDL events.
#include "engine/platform/sdl_input.h"

#include <SDL.h>

namespace engine::platform {

void SdlInput::beginFrame() {
    for (auto it = m_fingers.begin(); it != m_fingers.end();) {
        if (it->second.lifted) {
            it = m_fingers.erase(it);
        } else {
            it->second.delta = Vec2(0);
            it->second.pressedThisFrame = false;
            ++it;
        }
    }
    m_scroll = Vec2(0);
    m_keysPressed.clear();
    m_keysTyped.clear();
    m_typedModifiers.clear();
    // A release put off in the previous frame takes effect here, before this frame's events, so a
    // new press among them can still set the button down again.
    if (m_releaseNextFrame) m_mouseDown = false;
    m_releaseNextFrame = false;
    m_pressedThisFrame = false;
    // The reference that handle() compares with on release to tell whether the mouse moved during
    // the frame.
    m_mouseAtFrameStart = m_mouse;
}

// With ids 0 and 2 in use this returns 1. A lifted finger keeps its id taken until beginFrame()
// erases it. The loop ends because the map holds finitely many fingers.
int SdlInput::freeFingerId() const {
    for (int id = 0;; ++id) {
        bool used = false;
        for (const auto& [sdlId, finger] : m_fingers) used = used || finger.id == id;
        if (!used) return id;
    }
}

void SdlInput::handle(const SDL_Event& event, Vec2 drawable, Vec2 pixelsPerPoint) {
    switch (event.type) {
        case SDL_FINGERDOWN: {
            // SDL gives finger positions as fractions of the window, so the drawable size turns
            // them into pixels.
            const Vec2 at(event.tfinger.x * drawable.x, event.tfinger.y * drawable.y);
            // The right side of the assignment is evaluated first, so freeFingerId() does not yet
            // find the new entry and its provisional id of 0.
            m_fingers[event.tfinger.fingerId] = Finger{freeFingerId(), at, Vec2(0), false, true};
            break;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            auto it = m_fingers.find(event.tfinger.fingerId);
            if (it == m_fingers.end()) break;
            const Vec2 at(event.tfinger.x * drawable.x, event.tfinger.y * drawable.y);
            // Several motions in one frame add up: x going from 10 to 13 to 18 leaves a delta of
            // 8.
            it->second.delta += at - it->second.position;
            it->second.position = at;
            if (event.type == SDL_FINGERUP) it->second.lifted = true;
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            m_mouse = Vec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)) * pixelsPerPoint;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            m_mouse = Vec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y)) * pixelsPerPoint;
            // The other buttons update the position but never the pressed state.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // A button held since an earlier frame and released where the frame began goes up at
            // once. If the mouse stood at x 10 at the frame's start and is released at x 40,
            // m_mouseDown stays true until the next beginFrame().
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                m_mouseDown = true;
                m_pressedThisFrame = true;
                m_releaseNextFrame = false;
            } else if (m_pressedThisFrame || m_mouse != m_mouseAtFrameStart) {
                m_releaseNextFrame = true;  // the interface sees the press, or the drag, first
            } else {
                m_mouseDown = false;
            }
            break;
        case SDL_MOUSEWHEEL:
            m_scroll += Vec2(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y));
            break;
        case SDL_KEYDOWN:
            m_keys.insert(event.key.keysym.sym);
            if (!event.key.repeat) m_keysPressed.insert(event.key.keysym.sym);
            m_keysTyped.insert(event.key.keysym.sym);
            // The modifiers are stored as they were when this key went down, so letting go of Alt
            // before the frame ends does not lose an Alt+Enter. A later press or repeat of the key
            // overwrites them.
            m_typedModifiers[event.key.keysym.sym] = ((event.key.keysym.mod & KMOD_SHIFT) ? Input::kShift : 0u) |
                                                     ((event.key.keysym.mod & KMOD_ALT) ? Input::kAlt : 0u) |
                                                     ((event.key.keysym.mod & KMOD_CTRL) ? Input::kCtrl : 0u);
            break;
        case SDL_KEYUP:
            // Only the held set changes; m_keysPressed keeps the key, so a quick tap is still
            // reported.
            m_keys.erase(event.key.keysym.sym);
            break;
        default:
            break;
    }
}

void SdlInput::writeTo(Input& input) const {
    input.touches.clear();
    for (const auto& [sdlId, finger] : m_fingers) input.touches.push_back({finger.id, finger.position, finger.delta});
    input.pointer = m_mouse;
    input.pointerDown = m_mouseDown;
    input.scroll = m_scroll;
    input.keysDown = m_keys;
    input.keysPressed = m_keysPressed;
    input.keysTyped = m_keysTyped;
    input.typedModifiers = m_typedModifiers;
}

// Differs from writeTo() for lifted fingers: one that neither went down nor moved in this frame is
// left out here, which the interface sees as the release.
ui::PointerInput SdlInput::pointer() const {
    ui::PointerInput p;
    p.position = m_mouse;
    p.down = m_mouseDown;
    p.hasMouse = true;
    for (const auto& [sdlId, finger] : m_fingers) {
        // A finger lifted in the frame it went down, or moved in, still counts as down for this
        // one frame, where it went.
        if (!finger.lifted || finger.pressedThisFrame || finger.delta != Vec2(0))
            p.touches.push_back({finger.id, finger.position});
    }
    return p;
}

}  // namespace engine::platform
