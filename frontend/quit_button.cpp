/*
 * Hands the quit button's request straight to the platform's quitGame.
 */
#include "frontend/quit_button.h"

#include "engine/platform/quit.h"

namespace frontend {

void GameExitScript::Exit(engine::Engine& engine) { engine::platform::quitGame(engine); }

}  // namespace frontend
