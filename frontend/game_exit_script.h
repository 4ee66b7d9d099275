// game_exit_script.h: the quit button.
// Depends on: engine/core/engine.h.
#pragma once

namespace engine {
class Engine;
}

namespace frontend {

struct GameExitScript {
    // Ends the game: the frame loop stops after this frame and the settings are saved on the way out.
    static void Exit(engine::Engine& engine);
};

}  // namespace frontend
