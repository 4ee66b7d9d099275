#include "engine/audio/speech.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/dsp.h"
#include "engine/core/log.h"

namespace engine::audio {

namespace {

// How the words are said: the speed in words a minute, the silence kept after the last word and
// the peak the voice is brought to. Each is part of a kept clip's name.
constexpr int kWordsPerMinute = 160;
constexpr double kTailSeconds = 0.15;
constexpr float kPeak = 0.9f;

constexpr uint64_t kHashStart = 1469598103934665603ull;  // FNV-1a's offset basis

struct SpeechState {
    std::mutex mutex;
    int sampleRate = 0;  // 0: not started yet; negative: failed to start
    std::string culture;
    std::set<std::string, std::less<>> reported;
    std::optional<std::string> version;  // eSpeak's version and data files, once looked at; "" without data
    std::map<std::string, std::string, std::less<>> dictionaries;  // a culture's dictionary stamp, once looked at
    uint64_t asked = kHashStart;                                   // every culture and text asked for so far, in turn
    std::vector<std::pair<std::string, std::string>> owed;         // taken from the cache, not yet said
};

SpeechState& espeak() {
    static SpeechState state;
    return state;
}

// eSpeak hands the samples of each stretch of speech to this callback; user_data carries the
// vector being filled.
int collect(short* wav, int count, espeak_EVENT* events) {
    auto* out = static_cast<std::vector<float>*>(events ? events->user_data : nullptr);
    if (wav && out) {
        for (int i = 0; i < count; ++i) out->push_back(static_cast<float>(wav[i]) / 32768.0f);
    }
    return 0;
}

bool started(SpeechState& e) {
    if (e.sampleRate == 0) {
        e.sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 500, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (e.sampleRate <= 0) {
            e.sampleRate = -1;
            logMessage("speech: eSpeak NG could not start (is espeak-ng-data installed?); spoken warnings stay silent");
        } else {
            espeak_SetSynthCallback(collect);
            espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
        }
    }
    return e.sampleRate > 0;
}

bool voiceFor(SpeechState& e, std::string_view culture) {
    if (e.culture == culture) return true;
    const std::string code(culture);
    espeak_VOICE wanted{};
    wanted.languages = code.c_str();
    if (espeak_SetVoiceByProperties(&wanted) != EE_OK) {
        if (e.reported.insert(code).second) {
            logMessage("speech: eSpeak NG has no voice for \"" + code + "\"; warnings in it stay silent");
        }
        e.culture.clear();
        return false;
    }
    e.culture = code;
    return true;
}

// Drops the silence eSpeak leaves after the last word, keeping kTailSeconds, so a subtitle does
// not outstay the voice.
void trimTail(std::vector<float>& samples, int sampleRate) {
    size_t end = samples.size();
    while (end > 0 && samples[end - 1] > -0.002f && samples[end - 1] < 0.002f) --end;
    samples.resize(std::min(samples.size(), end + static_cast<size_t>(sampleRate * kTailSeconds)));
}

// Silence as long as the text takes to read (a second plus 60 ms a character), so that the
// subtitle still stays up for a while when nothing can be said.
void readingSilence(Clip& clip) {
    clip.sampleRate = 22050;
    clip.samples.assign(static_cast<size_t>(clip.sampleRate * (1.0 + 0.06 * static_cast<double>(clip.text.size()))),
                        0.0f);
}

// FNV-1a of `bytes`, carried on from `h`.
uint64_t hashOn(uint64_t h, std::string_view bytes) {
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// Adds a voice asked for to e.asked. Under e.mutex.
void askedFor(SpeechState& e, std::string_view culture, const std::string& text) {
    e.asked = hashOn(hashOn(e.asked, culture), std::string(1, '\0') + text + '\0');
}

// Says clip.text into `clip` in `culture`'s voice; false when eSpeak cannot (clip left as it was).
// Under e.mutex.
bool say(SpeechState& e, Clip& clip, std::string_view culture) {
    if (!started(e) || !voiceFor(e, culture)) return false;
    clip.sampleRate = e.sampleRate;
    espeak_Synth(clip.text.c_str(), clip.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                 &clip.samples);
    espeak_Synchronize();
    trimTail(clip.samples, clip.sampleRate);
    dsp::normalize(clip.samples, kPeak);  // eSpeak speaks softly next to the effects
    return true;
}

// speak() under e.mutex: first says what was taken from the cache since eSpeak last spoke, so
// that it speaks as if it had said everything asked of it. `spoken`: eSpeak said it.
Clip speakInTurn(SpeechState& e, std::string_view text, std::string_view culture, bool& spoken) {
    for (const auto& [owedCulture, owedText] : e.owed) {
        Clip dropped;
        dropped.text = owedText;
        say(e, dropped, owedCulture);
    }
    e.owed.clear();
    Clip clip;
    clip.text = std::string(text);
    spoken = say(e, clip, culture);
    if (!spoken) readingSilence(clip);
    askedFor(e, culture, clip.text);
    return clip;
}

// A data file's size and time of change, which a new eSpeak package changes; "" when it is missing.
std::string stampOf(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return "";
    const auto changed = std::filesystem::last_write_time(file, error);
    if (error) return "";
    return std::to_string(size) + "@" + std::to_string(changed.time_since_epoch().count());
}

// eSpeak's version, data folder and the stamps of the data every voice uses, looked at once
// (without starting eSpeak); "" when its data cannot be found. Under e.mutex.
const std::string& versionOf(SpeechState& e) {
    if (!e.version) {
        espeak_ng_InitializePath(nullptr);
        const char* data = nullptr;
        const char* version = espeak_Info(&data);
        std::string stamp = std::string(version ? version : "") + "|" + (data ? data : "");
        for (const char* file : {"phontab", "phonindex", "phondata", "intonations"}) {
            const std::string s = data ? stampOf(std::filesystem::path(data) / file) : "";
            if (s.empty()) {
                stamp.clear();
                break;
            }
            stamp += "|" + s;
        }
        e.version = std::move(stamp);
    }
    return *e.version;
}

// The name the length of `text` said now in `culture` is kept under: the culture and a hash of
// everything that shapes the samples, what was asked before in this process included. Nothing
// when eSpeak's data or the culture's dictionary cannot be found. Under e.mutex.
std::optional<std::string> keptName(SpeechState& e, std::string_view text, std::string_view culture) {
    std::string key = versionOf(e);
    if (key.empty()) return std::nullopt;
    auto dictionary = e.dictionaries.find(culture);
    if (dictionary == e.dictionaries.end()) {
        const char* data = nullptr;
        espeak_Info(&data);
        dictionary =
            e.dictionaries
                .emplace(std::string(culture), stampOf(std::filesystem::path(data) / (std::string(culture) + "_dict")))
                .first;
    }
    if (dictionary->second.empty()) return std::nullopt;
    char how[96];
    std::snprintf(how, sizeof how, "|%d wpm|tail %g s|peak %g|after %016llx|", kWordsPerMinute, kTailSeconds,
                  static_cast<double>(kPeak), static_cast<unsigned long long>(e.asked));
    key += "|" + dictionary->second + how + std::string(culture) + "|" + std::string(text);
    std::string name = "voice-";
    for (const char c : culture) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    char hex[20];
    std::snprintf(hex, sizeof hex, "-%016llx", static_cast<unsigned long long>(hashOn(kHashStart, key)));
    return name + hex;
}

}  // namespace

Clip speak(std::string_view text, std::string_view culture) {
    if (text.empty()) return {};
    SpeechState& e = espeak();
    const std::lock_guard lock(e.mutex);
    bool spoken = false;
    return speakInTurn(e, text, culture, spoken);
}

Clip speakLength(std::string_view text, std::string_view culture, const ClipCache& cache) {
    if (text.empty()) return {};
    SpeechState& e = espeak();
    const std::lock_guard lock(e.mutex);
    const std::optional<std::string> name = keptName(e, text, culture);
    if (name) {
        if (std::optional<Clip> kept = cache.loadLength(*name)) {
            kept->text = std::string(text);
            e.owed.emplace_back(culture, text);
            askedFor(e, culture, kept->text);
            return std::move(*kept);
        }
    }
    bool spoken = false;
    Clip clip = speakInTurn(e, text, culture, spoken);
    if (name && spoken) cache.storeLength(*name, clip);
    return clip;
}

}  // namespace engine::audio
