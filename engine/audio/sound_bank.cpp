#include "engine/audio/sound_bank.h"

#include "engine/audio/speech.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine::audio {

namespace {

// A recipe's clip does not depend on anything, so the process makes each one once and every
// engine's bank shares it (a music track takes a tenth of a second to make, more in a debug
// build, and tests build many engines). Game thread only, like the banks.
std::shared_ptr<const Clip> made(SoundBank::Recipe make) {
    static std::map<SoundBank::Recipe, std::shared_ptr<const Clip>> clips;
    if (auto it = clips.find(make); it != clips.end()) return it->second;
    return clips.emplace(make, std::make_shared<const Clip>(make())).first->second;
}

}  // namespace

SoundBank::SoundBank(Localization& localization) : m_localization(localization) {}

SoundBank& SoundBank::of(Engine& engine) {
    if (SoundBank* bank = engine.service<SoundBank>()) return *bank;
    return engine.emplaceService<SoundBank>(engine.localization());
}

void SoundBank::add(std::string name, Recipe make) {
    if (name.starts_with(kVoicePrefix) || name.empty() || !make) {
        logMessage("audio: a sound cannot be called \"" + name + "\" or have no recipe");
        return;
    }
    if (!m_recipes.contains(name)) m_names.push_back(name);
    m_clips.erase(name);
    m_recipes[std::move(name)] = make;
}

std::shared_ptr<const Clip> SoundBank::clip(std::string_view name) {
    std::string cacheKey(name);
    const bool voice = name.starts_with(kVoicePrefix);
    if (voice) {
        if (name.size() == kVoicePrefix.size()) return unknown(name);
        cacheKey = m_localization.language() + "|" + cacheKey;
    }
    if (auto it = m_clips.find(cacheKey); it != m_clips.end()) return it->second;

    std::shared_ptr<const Clip> clip;
    if (voice) {
        const std::string textKey(name.substr(kVoicePrefix.size()));
        clip = std::make_shared<const Clip>(speak(m_localization.text(textKey), m_localization.language()));
    } else {
        auto recipe = m_recipes.find(name);
        if (recipe == m_recipes.end()) return unknown(name);
        clip = made(recipe->second);
    }
    m_clips.emplace(std::move(cacheKey), clip);
    return clip;
}

std::shared_ptr<const Clip> SoundBank::unknown(std::string_view name) {
    if (m_reported.emplace(name).second) {
        std::string known;
        for (const std::string& n : m_names) known += n + ", ";
        logMessage("audio: there is no sound called \"" + std::string(name) + "\" (sounds: " + known +
                   "voice:<TextKey>)");
    }
    return nullptr;
}

}  // namespace engine::audio
