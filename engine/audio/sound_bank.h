// sound_bank.h: every clip the game plays, by name, made in code when first asked for.
//
// The bank knows two kinds of names. The game hands it its sounds as recipes, a name and a
// function that makes the clip (add()); and "voice:<TextKey>" is a spoken warning whose words are
// the text of that key in the localization service's current language (speech.h). A recipe's
// clip is made once per process and shared by every engine's bank that was handed the same
// recipe; voices are kept per bank, language and key, so switching the language back does not
// speak them again.
//
// Making a recipe's clip takes time (a music track a tenth of a second): the process may keep
// made clips in a disk cache (useDiskCache, clip_cache.h), and a bank may make its recipes on a worker thread
// (makeInBackground) while the game opens its window and builds its first scene. A clip asked
// for while the worker is making it is waited for; one it has not reached yet is made by the
// asker. Either way a clip is made once per process and is sample for sample the recipe's.
// Depends on: clip.h, clip_cache.h, sound_buses.h (busOf), speech.h, engine/core (Engine, Localization, log).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/audio/clip_cache.h"

namespace engine {
class Engine;
class Localization;
}  // namespace engine

namespace engine::audio {

class SoundBank {
public:
    static constexpr std::string_view kVoicePrefix = "voice:";

    // Makes one clip; it must depend on nothing but itself, since its clip is shared.
    using Recipe = Clip (*)();

    // Voices take their words from `localization`, which must outlive the bank.
    explicit SoundBank(Localization& localization);
    // Waits for the worker, if one is still making clips.
    ~SoundBank();
    // A bank moves with its worker (which refers to nothing of the bank's).
    SoundBank(SoundBank&&) = default;
    // The bank of `engine`, attached as a service on first use (with no recipes yet).
    static SoundBank& of(Engine& engine);

    // Makes `name` a sound of this bank; a later add of the same name replaces the recipe (and a
    // clip already handed out stays as it was). Names starting with kVoicePrefix are refused.
    void add(std::string name, Recipe make);

    // The clip called `name`; null for a name that is neither a recipe nor a voice (logged once
    // per name).
    std::shared_ptr<const Clip> clip(std::string_view name);

    // The recipes' names, in the order they were first added.
    const std::vector<std::string>& soundNames() const { return m_names; }

    // From now on, recipes' clips not yet made in this process are loaded from `folder` (or made
    // and stored there) for cache version `version`, whichever bank asks; an empty folder turns
    // the cache off again.
    static void useDiskCache(std::filesystem::path folder, uint32_t version);
    // Starts making every recipe added so far on a worker thread (once per bank).
    void makeInBackground();
    // Nothing this bank's clips play on can be heard (a headless run), so only their lengths
    // matter: from now on a recipe's clip that the disk cache holds is handed out without its
    // samples, read from the file's header (Clip::silentLength). One the cache does not hold yet
    // is made and stored as usual, so the next run reads only its length. Voices likewise keep
    // their lengths there (speakLength in speech.h). Music (on the music bus by its name) always
    // loops, so its length changes nothing: it is handed out as a music clip of no length, neither
    // made nor read.
    void keepLengthsOnly() { m_lengthsOnly = true; }

private:
    std::shared_ptr<const Clip> unknown(std::string_view name);

    Localization& m_localization;
    std::map<std::string, Recipe, std::less<>> m_recipes;
    std::vector<std::string> m_names;
    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> m_clips;  // "<lang>|voice:<key>" for voices
    std::set<std::string, std::less<>> m_reported;
    std::thread m_worker;
    bool m_lengthsOnly = false;
};

}  // namespace engine::audio
