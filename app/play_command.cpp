// play_command.cpp: `fission play`, the game in a window.
//
// The player's settings live in $XDG_CONFIG_HOME/fission-control; the game starts in the menu, or
// with --mission N directly in the plant scene playing mission N (as the menu's level button
// would). --lang chooses the language as the menu's language buttons do, and is remembered. Each
// mission played is kept in $XDG_DATA_HOME/fission-control/replays (replay_recorder.h).
// The window opens first: without a display the command ends at once, pointing at `fission run`.
#include <cstdio>
#include <exception>
#include <memory>
#include <random>
#include <string>

#include "app/commands.h"
#include "app/scenario/replay_recorder.h"
#include "app/scenario/replay_viewer.h"
#include "engine/audio/mixer_output.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/engine.h"
#include "engine/core/paths.h"
#include "engine/platform/window.h"
#include "engine/ui/font_lookup.h"
#include "frontend/app_icon.h"
#include "frontend/player_settings.h"
#include "frontend/stored_language.h"
#include "game/plant/plant_sounds.h"
#include "game/settings_keys.h"
#include "scenes/menu_scene.h"
#include "scenes/scenes.h"

namespace app {

int play(const PlayOptions& options) {
    // fontconfig's files are read beside the window's opening, before the first label needs them.
    const engine::ui::FontconfigPreload fonts;
    engine::Engine game({.settingsFolder = engine::configDir(), .seed = static_cast<uint64_t>(std::random_device{}())});
    // A bad value among the player's settings falls back alone before anything reads it.
    frontend::repairPlayerSettings(game.settings());
    namespace keys = frontend::settings_keys;
    if (options.fullscreen) game.settings().setInt(keys::kFullscreen, *options.fullscreen ? 1 : 0);
    std::unique_ptr<engine::platform::GameWindow> window;
    try {
        window = std::make_unique<engine::platform::GameWindow>(
            game, engine::platform::WindowOptions{
                      .width = options.width,
                      .height = options.height,
                      .fullscreen = frontend::playerSetting(game.settings(), keys::kFullscreen) != 0,
                      .icon = frontend::drawAppIcon(frontend::kWindowIconSize),
                      .iconSize = frontend::kWindowIconSize,
                      .fullscreenKey = std::string(keys::kFullscreen),
                      .interfaceScaleKey = std::string(keys::kInterfaceScale)});
    } catch (const engine::platform::NoDisplayError& e) {
        std::fprintf(stderr,
                     "fission play: %s.\nThe game needs a display; to play it headless, run a scenario instead: "
                     "fission run SCENARIO.json --describe (for example %s).\n",
                     e.what(), (engine::dataDir() / "assets/scenarios/demo.json").c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fission play: cannot open the game window: %s\n", e.what());
        return 1;
    }
    const bool heard = engine::audio::MixerOutput::attach(game).audible();
    engine::audio::SoundBank::useDiskCache(engine::userCacheDir() / "sounds", game::sounds::kSoundsVersion);
    scenes::registerScenes(game.scenes());
    // The sounds are made (or loaded) beside the building and drawing of the first scene; without
    // a device only their lengths are read, when a scene asks.
    if (heard) {
        engine::audio::SoundBank::of(game).makeInBackground();
    } else {
        engine::audio::SoundBank::of(game).keepLengthsOnly();
    }
    // Every mission played is kept as a replay that `fission run` plays again.
    const ReplayRecorder& recorder = ReplayRecorder::attach(game, {.folder = engine::userDataDir() / "replays"});
    game.emplaceServiceAs<frontend::ReplayViewer, SpawnedReplayViewer>(recorder);
    frontend::applyPlayerSettings(game);

    if (options.lang) {
        game.localization().setLanguage(*options.lang);
        game.settings().setString(game::settings_keys::kLanguage, std::string(frontend::storedNameOf(*options.lang)));
    }
    if (options.mission) {
        game.settings().setInt(game::settings_keys::kNextLevel, *options.mission);
        game.scenes().loadScene(scenes::kPlantScene);
    } else {
        game.scenes().loadScene(scenes::kMenuScene);
    }

    window->run();
    return 0;
}

}  // namespace app
