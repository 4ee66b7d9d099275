// interface_keys.h: the keys that drive the interface in every scene.
//
//   Esc                 back: the top layer's close, cancel or back (focus_layer.h)
//   Enter, Space        press the focused button, or the top layer's default one
//   Tab / Shift+Tab     focus the next / previous control
//   arrow keys          move the focus that way; on a focused slider, the keys along its
//                       direction move its value by 5 % (1 % with Shift), also while held
// Enter with Alt is the window's full-screen switch, not a press (window.h).
// Depends on: input.h, engine/ui/interface_system.h.
#pragma once

#include "engine/core/math.h"

namespace engine {
class Scene;
namespace ui {
class InterfaceSystem;
}
}  // namespace engine

namespace engine::platform {

class Input;

inline constexpr float kSliderStep = 0.05f;
inline constexpr float kSliderFineStep = 0.01f;

// Applies this frame's key presses to the scene's interface.
void applyInterfaceKeys(const Input& input, Scene& scene, ui::InterfaceSystem& interface, Vec2 viewportPixels);

}  // namespace engine::platform
