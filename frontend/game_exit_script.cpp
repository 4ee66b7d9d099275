/*
 * Forwards the quit button to the engine's own quit request.
 */
#include "frontend/game_exit_script.h"

#include "engine/core/engine.h"

namespace frontend {

void GameExitScript::Exit(engine::Engine& engine) { engine.requestQuit(); }

}  // namespace frontend
