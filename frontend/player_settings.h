// player_settings.h: the settings screen's values, as kept in the settings store.
//
// Each value has a key of its own in settings.json, a kind (all integers here), a range and a
// default:
//   MusicVolume, EffectsVolume, VoiceVolume   0 to 100 (percent), default 100
//   Subtitles                                 0 or 1, default 1
//   Fullscreen                                0 or 1, default 0 (the window's F11 keeps it too)
//   InterfaceScale                            0 (from the display's DPI) or 100 to 200, default 0
//   MusicOn                                   0 or 1, default 1 (the pause menu's music switch)
//   ColourPalette                             0 the game's colours, 1 colour-blind safe; default 0
// The language stays under "PrefsLang" (stored_language.h). A value in the file that is out of
// range or of the wrong kind falls back to its default alone, with one log line naming the key,
// the value and the default; every other value is kept.
// Depends on: engine/core (Engine, SettingsStore, log), engine/audio/sound_buses.h, subtitles.h.
#pragma once

#include <string_view>

#include "game/settings_keys.h"

namespace engine {
class Engine;
class SettingsStore;
}  // namespace engine

namespace frontend {

namespace settings_keys {
inline constexpr std::string_view kMusicVolume = "MusicVolume";
inline constexpr std::string_view kEffectsVolume = "EffectsVolume";
inline constexpr std::string_view kVoiceVolume = "VoiceVolume";
inline constexpr std::string_view kSubtitles = "Subtitles";
inline constexpr std::string_view kFullscreen = "Fullscreen";
inline constexpr std::string_view kInterfaceScale = "InterfaceScale";
inline constexpr std::string_view kMusicOn = "MusicOn";
inline constexpr std::string_view kColourPalette = game::settings_keys::kColourPalette;
}  // namespace settings_keys

struct PlayerSetting {
    std::string_view key;
    int min, max, fallback;
    bool zeroAllowed;  // 0 is valid below min (the automatic interface scale)
};

// Every value of the settings screen, in the order above.
const PlayerSetting (&playerSettings())[8];

// The value under `key` (one of playerSettings()), or its default when missing or bad.
int playerSetting(const engine::SettingsStore& store, std::string_view key);
// Puts back the default of every bad value in the store (see above); returns how many.
int repairPlayerSettings(engine::SettingsStore& store);
// Applies the volumes, the music switch's mute and the subtitles switch to the engine's sound.
void applyPlayerSettings(engine::Engine& engine);

}  // namespace frontend
