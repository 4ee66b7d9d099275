// player_actions.h: the player's own presses and slides, as something outside the interface hears
// them.
//
// A button pressed by the player (pointer, keyboard or pad) or a slider moved by the player
// reports it to the engine's PlayerActionLog service, if one is attached (the replay recorder).
// Changes that code makes on the player's behalf (a mission setting a slider) are not reported:
// a replay carries only what the player did.
// Depends on: nothing but declarations of engine/core.
#pragma once

namespace engine {
class SceneObject;
}

namespace engine::ui {

class PlayerActionLog {
public:
    virtual ~PlayerActionLog() = default;
    // `button` is the object of the button that the player pressed, before its actions run.
    virtual void pressed(SceneObject& button) = 0;
    // `slider` is the object of the slider that the player moved to `value` (0 to 1).
    virtual void slid(SceneObject& slider, float value) = 0;
};

}  // namespace engine::ui
