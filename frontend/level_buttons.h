// level_buttons.h: the buttons that move between the menu and the plant.
// Registered as LoadLevel.
//
// LoadFunction(1) plays the plant scene again (the mission "nextlevel" names: after a win the next
// one, after a loss the same one); LoadFunction(0) goes back to the menu and sets "Replay" so the
// menu skips its warning panel. LoadLevelFunction(N) stores N as the mission to play and loads the
// plant scene in the background.
// Depends on: engine/core.
#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace frontend {

class LoadLevel : public engine::Component {
public:
    void LoadFunction(int32_t levelname);
    void LoadLevelFunction(int32_t levelname);
    const engine::ComponentType& type() const override;
};

}  // namespace frontend
