// settings_keys.h: the keys under which the game keeps what outlives a scene in the settings store.
//
// They are the names in every player's saved settings, so they never change. Header only: the
// plant, the missions, the front end, the scenes and the command line all read or write them.
// Depends on: nothing.
#pragma once

namespace game::settings_keys {

// The mission the plant scene plays next, 1 to 12 (13 once the last one is won).
inline constexpr const char* kNextLevel = "nextlevel";
// The highest level the level selection has unlocked: 0, or 2 to 13.
inline constexpr const char* kUnlockedLevel = "lvlunlocked";
// The chosen language, as the name of its button: "English", "Russian", "Germany" or "France".
inline constexpr const char* kLanguage = "PrefsLang";
// "true" on the way back from a game to the menu, "false" once the menu has read it.
inline constexpr const char* kReplay = "Replay";

// The palette of the warning lights and the alarm: 0 (or missing) the game's own, 1 one that stays
// apart for the common kinds of colour blindness.
inline constexpr const char* kColourPalette = "ColourPalette";
// 1 while the plant scene's trend chart is shown, 0 (or missing) while it is hidden.
inline constexpr const char* kShowChart = "ShowChart";
// Free play's incident risk, chosen before it starts: 0 none, 1 normal, 2 high.
inline constexpr const char* kFreePlayRisk = "FreePlayRisk";
// Free play's best income of a minute of game time.
inline constexpr const char* kFreePlayBest = "FreePlayBest";

}  // namespace game::settings_keys
