// settings_screen.h: the settings screen, opened from the main menu and from the pause menu.
//
// A dialog over everything (it takes the pointer) with its title and, one row each: the music,
// effects and voice volumes (sliders 0 to 100 %, heard while they move, the value beside them),
// subtitles on or off, window or full screen, the interface scale (automatic, or 100 to 200 % in
// steps of 25), the language (the four of the game, in turn), and "reset progress", which first
// asks in a confirmation that says what is lost. Every change is written to the settings store
// at once under the keys of frontend/player_settings.h and applied (sound, subtitles; the window
// follows the full-screen and scale keys itself); closing the screen flushes the store.
// Depends on: ui_kit.h, frontend (player_settings, caption_binder, stored_language), engine/core.
#pragma once

#include <functional>

#include "scenes/ui_kit.h"

namespace frontend {
class CaptionBinder;
}

namespace scenes {

struct SettingsHooks {
    std::function<void()> relabel;        // rewrites the scene's labels after a change of language
    std::function<void()> resetProgress;  // what "reset progress" does in this scene
};

// Builds the hidden screen "SettingsPanel" under `parent` (a canvas or a full-window element);
// show it to open it. Its close button hides it again.
SceneObject& buildSettingsScreen(SceneObject& parent, frontend::CaptionBinder& captions, const SettingsHooks& hooks);

}  // namespace scenes
