// recording_game.h: a game set up as the window sets it up for a play that is recorded: the
// game's scenes, an input service, the replay recorder writing into a folder, and the mission the
// level selection would start.
// Depends on: app/scenario/replay_recorder.h, engine/core/engine.h, engine/platform/input.h,
// scenes/scenes.h.
#pragma once

#include <filesystem>

#include "app/scenario/replay_recorder.h"
#include "engine/core/engine.h"
#include "engine/platform/input.h"
#include "scenes/scenes.h"

namespace apptest {

// Makes `game` record its plays into `folder`, with `mission` next and open; the plant scene is
// still to be loaded. Returns the recorder (the input service is game.service<Input>()).
inline app::ReplayRecorder& recordPlays(engine::Engine& game, const std::filesystem::path& folder, int mission) {
    scenes::registerScenes(game.scenes());
    game.emplaceService<engine::platform::Input>();
    app::ReplayRecorder& recorder = app::ReplayRecorder::attach(game, {.folder = folder});
    game.settings().setInt("nextlevel", mission);
    game.settings().setInt("lvlunlocked", mission);
    return recorder;
}

}  // namespace apptest
