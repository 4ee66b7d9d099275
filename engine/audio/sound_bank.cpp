#include "engine/audio/sound_bank.h"

#include "engine/audio/music.h"
#include "engine/audio/sound_effects.h"
#include "engine/audio/speech.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine::audio {

namespace {

struct Recipe {
    const char* name;
    Clip (*make)();
};

constexpr Recipe kRecipes[] = {
    {"pump", makePumpHum}, {"siren", makeSiren}, {"alarm", makeAlarmTone},      {"explosion", makeExplosion},
    {"fire", makeFire},    {"click", makeClick}, {"music_calm", makeCalmMusic}, {"music_tense", makeTenseMusic},
};

// The synthesised sounds do not depend on anything, so the process makes each one once and every
// engine's bank shares it (a music track takes a tenth of a second to make, more in a debug
// build, and tests build many engines). Game thread only, like the banks.
std::shared_ptr<const Clip> synthesised(std::string_view name) {
    static std::map<std::string, std::shared_ptr<const Clip>, std::less<>> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    for (const Recipe& r : kRecipes) {
        if (name == r.name) {
            return made.emplace(std::string(name), std::make_shared<const Clip>(r.make())).first->second;
        }
    }
    return nullptr;
}

}  // namespace

SoundBank::SoundBank(Localization& localization) : m_localization(localization) {}

SoundBank& SoundBank::of(Engine& engine) {
    if (SoundBank* bank = engine.service<SoundBank>()) return *bank;
    return engine.emplaceService<SoundBank>(engine.localization());
}

const std::vector<std::string>& SoundBank::soundNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Recipe& r : kRecipes) all.emplace_back(r.name);
        return all;
    }();
    return names;
}

std::shared_ptr<const Clip> SoundBank::clip(std::string_view name) {
    std::string cacheKey(name);
    const bool voice = name.starts_with(kVoicePrefix);
    if (voice) {
        if (name.size() == kVoicePrefix.size()) return unknown(name);
        cacheKey = m_localization.language() + "|" + cacheKey;
    }
    if (auto it = m_clips.find(cacheKey); it != m_clips.end()) return it->second;

    std::shared_ptr<const Clip> made;
    if (voice) {
        const std::string textKey(name.substr(kVoicePrefix.size()));
        made = std::make_shared<const Clip>(speak(m_localization.text(textKey), m_localization.language()));
    } else {
        made = synthesised(name);
        if (!made) return unknown(name);
    }
    m_clips.emplace(std::move(cacheKey), made);
    return made;
}

std::shared_ptr<const Clip> SoundBank::unknown(std::string_view name) {
    if (m_reported.emplace(name).second) {
        logMessage("audio: there is no sound called \"" + std::string(name) +
                   "\" (sounds: pump, siren, alarm, explosion, fire, click, music_calm, music_tense, voice:<TextKey>)");
    }
    return nullptr;
}

}  // namespace engine::audio
