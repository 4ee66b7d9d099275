// player_settings.cpp: ranges and defaults of the settings screen's values, repairs, applying them.
#include "frontend/player_settings.h"

#include <string>
#include <variant>

#include "engine/audio/sound_buses.h"
#include "engine/audio/subtitles.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/settings_store.h"

namespace frontend {

namespace {

// With zeroAllowed, 0 passes although it lies below min: for the interface scale (100 to 200) 0
// and 150 are valid, 50 is not.
bool valid(const PlayerSetting& s, int v) { return (v >= s.min && v <= s.max) || (s.zeroAllowed && v == 0); }

// Gives null for a key outside the table; the match is exact, including case.
const PlayerSetting* find(std::string_view key) {
    for (const PlayerSetting& s : playerSettings()) {
        if (s.key == key) return &s;
    }
    return nullptr;
}

}  // namespace

// Columns are key, min, max, fallback, zeroAllowed. Each fallback must itself be valid, since it
// is returned and stored without another check.
const PlayerSetting (&playerSettings())[8] {
    namespace k = settings_keys;
    static const PlayerSetting table[8] = {
        {k::kMusicVolume, 0, 100, 100, false}, {k::kEffectsVolume, 0, 100, 100, false},
        {k::kVoiceVolume, 0, 100, 100, false}, {k::kSubtitles, 0, 1, 1, false},
        {k::kFullscreen, 0, 1, 0, false},      {k::kInterfaceScale, 100, 200, 0, true},
        {k::kMusicOn, 0, 1, 1, false},         {k::kColourPalette, 0, 1, 0, false},
    };
    return table;
}

// Only reads: a bad value yields the fallback but stays in the store until repairPlayerSettings()
// runs. An unknown key gives 0.
int playerSetting(const engine::SettingsStore& store, std::string_view key) {
    const PlayerSetting* s = find(key);
    if (!s) return 0;
    const auto it = store.entries().find(key);
    if (it == store.entries().end()) return s->fallback;
    const int32_t* v = std::get_if<int32_t>(&it->second);
    return v && valid(*s, *v) ? *v : s->fallback;
}

int repairPlayerSettings(engine::SettingsStore& store) {
    int repaired = 0;
    for (const PlayerSetting& s : playerSettings()) {
        const auto it = store.entries().find(s.key);
        // A missing key is not a bad value: it is neither written nor counted.
        if (it == store.entries().end()) continue;
        std::string shown;
        if (const int32_t* v = std::get_if<int32_t>(&it->second)) {
            if (valid(s, *v)) continue;
            shown = std::to_string(*v);
        } else {
            // Anything but an integer is taken to be a string; std::get would throw for another
            // kind.
            shown = "\"" + std::get<std::string>(it->second) + "\" (not a number)";
        }
        engine::logMessage("settings: " + std::string(s.key) + " = " + shown + " is out of its range " +
                           std::to_string(s.min) + " to " + std::to_string(s.max) + "; using " +
                           std::to_string(s.fallback));
        store.setInt(s.key, s.fallback);
        ++repaired;
    }
    return repaired;
}

// Reads the store at the time of the call, so it must run again after a change.
void applyPlayerSettings(engine::Engine& engine) {
    const engine::SettingsStore& store = engine.settings();
    auto& buses = engine::audio::SoundBuses::of(engine);
    auto percent = [&](std::string_view key) { return static_cast<float>(playerSetting(store, key)) / 100.0f; };
    const bool musicOn = playerSetting(store, settings_keys::kMusicOn) != 0;
    // Switching the music off sends volume 0 and leaves MusicVolume stored, so a stored 40 comes
    // back as 0.4 when it is switched on.
    buses.setVolume(engine::audio::Bus::Music, musicOn ? percent(settings_keys::kMusicVolume) : 0.0f);
    buses.setVolume(engine::audio::Bus::Effects, percent(settings_keys::kEffectsVolume));
    buses.setVolume(engine::audio::Bus::Voices, percent(settings_keys::kVoiceVolume));
    engine::audio::Subtitles::of(engine).setEnabled(playerSetting(store, settings_keys::kSubtitles) != 0);
}

}  // namespace frontend
