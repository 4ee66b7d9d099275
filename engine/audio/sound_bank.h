// sound_bank.h: every clip the game plays, by name, made in code when first asked for.
//
// The names are those of soundNames(): "pump", "siren", "alarm", "explosion", "fire", "click",
// "music_calm", "music_tense" (sound_effects.h, music.h); and "voice:<TextKey>", a spoken warning
// whose words are the text of that key in the localization service's current language
// (speech.h). A synthesised sound is made once per process and shared by every engine's bank;
// voices are kept per bank, language and key, so switching the language back does not speak them
// again.
// Depends on: clip.h, sound_effects.h, music.h, speech.h, engine/core (Engine, Localization, log).
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/clip.h"

namespace engine {
class Engine;
class Localization;
}  // namespace engine

namespace engine::audio {

class SoundBank {
public:
    static constexpr std::string_view kVoicePrefix = "voice:";

    // Voices take their words from `localization`, which must outlive the bank.
    explicit SoundBank(Localization& localization);
    // The bank of `engine`, attached as a service on first use.
    static SoundBank& of(Engine& engine);

    // The clip called `name`; null for a name that is none of the above (logged once per name).
    std::shared_ptr<const Clip> clip(std::string_view name);

    // The synthesised sounds, in a fixed order.
    static const std::vector<std::string>& soundNames();

private:
    std::shared_ptr<const Clip> unknown(std::string_view name);

    Localization& m_localization;
    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> m_clips;  // "<lang>|voice:<key>" for voices
    std::set<std::string, std::less<>> m_reported;
};

}  // namespace engine::audio
