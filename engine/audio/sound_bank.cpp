#include "engine/audio/sound_bank.h"

#include <mutex>
#include <utility>

#include "engine/audio/sound_buses.h"
#include "engine/audio/speech.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine::audio {

namespace {

// A recipe's clip does not depend on anything, so the process makes each one once and every
// engine's bank shares it (a music track takes a tenth of a second to make, more in a debug
// build, and tests build many engines). The game thread and a bank's worker may both ask: the
// first makes it (from the cache when there is one), a second waits for it.
struct MadeClip {
    std::once_flag once;
    std::shared_ptr<const Clip> clip;
};

std::mutex g_mutex;
std::optional<ClipCache> g_cache;  // under g_mutex

std::optional<ClipCache> diskCache() {
    const std::lock_guard lock(g_mutex);
    return g_cache;
}

std::shared_ptr<const Clip> made(const std::string& name, SoundBank::Recipe make) {
    static std::map<SoundBank::Recipe, MadeClip> clips;  // entries never move; under g_mutex
    MadeClip* slot = nullptr;
    std::optional<ClipCache> cache;
    {
        const std::lock_guard lock(g_mutex);
        slot = &clips[make];
        cache = g_cache;
    }
    std::call_once(slot->once,
                   [&] { slot->clip = std::make_shared<const Clip>(cache ? cache->loadOrMake(name, make) : make()); });
    return slot->clip;
}

// The recipe's clip as its length only, from the disk cache's header; made in full (and stored)
// when the cache does not hold it.
std::shared_ptr<const Clip> lengthOf(const std::string& name, SoundBank::Recipe make) {
    const std::optional<ClipCache> cache = diskCache();
    if (cache) {
        if (std::optional<Clip> length = cache->loadLength(name))
            return std::make_shared<const Clip>(std::move(*length));
    }
    std::shared_ptr<const Clip> clip = made(name, make);
    // Made before the cache was on, or its file damaged since: kept for the next run all the same.
    if (cache && !cache->loadLength(name)) cache->store(name, *clip);
    return clip;
}

// Music always loops, so where nothing is heard its length changes nothing: it is neither made
// nor read from the cache, and its sources play a music clip of no length.
std::shared_ptr<const Clip> unheardMusic() {
    static const std::shared_ptr<const Clip> clip = std::make_shared<const Clip>(Clip{.music = true});
    return clip;
}

}  // namespace

SoundBank::SoundBank(Localization& localization) : m_localization(localization) {}

SoundBank::~SoundBank() {
    if (m_worker.joinable()) m_worker.join();
}

void SoundBank::useDiskCache(std::filesystem::path folder, uint32_t version) {
    const std::lock_guard lock(g_mutex);
    if (folder.empty())
        g_cache.reset();
    else
        g_cache.emplace(std::move(folder), version);
}

void SoundBank::makeInBackground() {
    if (m_worker.joinable()) return;
    std::vector<std::pair<std::string, Recipe>> recipes;
    for (const std::string& name : m_names) recipes.emplace_back(name, m_recipes.at(name));
    m_worker = std::thread([recipes = std::move(recipes)] {
        for (const auto& [name, make] : recipes) made(name, make);
    });
}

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
        const std::string text = m_localization.text(name.substr(kVoicePrefix.size()));
        const std::optional<ClipCache> cache = m_lengthsOnly ? diskCache() : std::nullopt;
        clip = std::make_shared<const Clip>(cache ? speakLength(text, m_localization.language(), *cache)
                                                  : speak(text, m_localization.language()));
    } else {
        auto recipe = m_recipes.find(name);
        if (recipe == m_recipes.end()) return unknown(name);
        if (m_lengthsOnly && busOf(name) == Bus::Music)
            clip = unheardMusic();
        else
            clip = m_lengthsOnly ? lengthOf(recipe->first, recipe->second) : made(recipe->first, recipe->second);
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
