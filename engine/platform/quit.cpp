/*
 * Flushes the settings before raising the quit request, and does nothing when a quit is already
 * requested.
 */
#include "engine/platform/quit.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine::platform {

void quitGame(Engine& engine) {
    if (engine.quitRequested()) return;
    logMessage("quitting: the player left the game");
    engine.settings().flush();
    engine.requestQuit();
}

}  // namespace engine::platform
