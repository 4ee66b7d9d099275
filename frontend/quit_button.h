// quit_button.h: the quit button.
// Registered as GameExitScript.
// Depends on: engine/core/engine.h.
#pragma once

namespace engine {
class Engine;
}

namespace frontend {

struct GameExitScript {
    // Ends the game: the settings are saved at once and the frame loop stops after this frame.
    static void Exit(engine::Engine& engine);
};

}  // namespace frontend
