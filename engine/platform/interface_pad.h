// interface_pad.h: a game controller driving the interface in every scene, as the keys do.
//
//   pad arrows, left stick  move the focus that way
//   A                       press the focused button, or the top layer's default one
//   B, Start                back: the top layer's close, cancel or back (in the plant, Start
//                           and B open and close the pause menu as Esc does)
//   right / left trigger    move the focused slider up / down by 5 % (1 % with a shoulder button
//                           held)
// The right stick zooms through the wheel's movement (sdl_gamepad.h).
// Depends on: input.h, interface_keys.h, engine/ui/interface_system.h.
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

// Applies this frame's pad presses to the scene's interface.
void applyInterfacePad(const Input& input, Scene& scene, ui::InterfaceSystem& interface, Vec2 viewportPixels);

}  // namespace engine::platform
