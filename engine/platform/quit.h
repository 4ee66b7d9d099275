// quit.h: leaving the game.
//
// quitGame() is what the game's exit button calls: it writes the settings store to disk at once
// (so nothing is lost even if the process is then stopped from outside) and asks the engine to
// quit; the window loop ends after the current frame, the program returns from its frame loop
// and the engine's teardown unloads the scene and flushes the settings once more.
// Depends on: engine/core/engine.h, engine/core/log.h.
#pragma once

namespace engine {
class Engine;
}

namespace engine::platform {

void quitGame(Engine& engine);

}  // namespace engine::platform
