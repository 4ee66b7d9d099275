#include "engine/audio/speech.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <string>

#include "engine/audio/dsp.h"
#include "engine/core/log.h"

namespace engine::audio {

namespace {

struct SpeechState {
    std::mutex mutex;
    int sampleRate = 0;  // 0: not started yet; negative: failed to start
    std::string culture;
    std::set<std::string, std::less<>> reported;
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
            espeak_SetParameter(espeakRATE, 160, 0);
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

// Drops the silence eSpeak leaves after the last word, keeping 0.15 s, so a subtitle does not
// outstay the voice.
void trimTail(std::vector<float>& samples, int sampleRate) {
    size_t end = samples.size();
    while (end > 0 && samples[end - 1] > -0.002f && samples[end - 1] < 0.002f) --end;
    samples.resize(std::min(samples.size(), end + static_cast<size_t>(sampleRate * 0.15)));
}

// Silence as long as the text takes to read (a second plus 60 ms a character), so that the
// subtitle still stays up for a while when nothing can be said.
void readingSilence(Clip& clip) {
    clip.sampleRate = 22050;
    clip.samples.assign(static_cast<size_t>(clip.sampleRate * (1.0 + 0.06 * static_cast<double>(clip.text.size()))),
                        0.0f);
}

}  // namespace

Clip speak(std::string_view text, std::string_view culture) {
    Clip clip;
    clip.text = std::string(text);
    if (text.empty()) return clip;
    SpeechState& e = espeak();
    std::lock_guard lock(e.mutex);
    if (!started(e) || !voiceFor(e, culture)) {
        readingSilence(clip);
        return clip;
    }
    clip.sampleRate = e.sampleRate;
    const std::string words(text);
    espeak_Synth(words.c_str(), words.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &clip.samples);
    espeak_Synchronize();
    trimTail(clip.samples, clip.sampleRate);
    dsp::normalize(clip.samples, 0.9f);  // eSpeak speaks softly next to the effects
    return clip;
}

}  // namespace engine::audio
