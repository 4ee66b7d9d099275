#include "engine/audio/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstring>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/voice_mix.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine::audio {

namespace {

// SDL_mixer is one device per process; the first output to open it owns it.
std::atomic<bool> g_deviceTaken{false};

constexpr int kCarrierFrames = 2048;

}  // namespace

struct MixerOutput::Device {
    int channels = 2;
    std::vector<uint8_t> silence;
    Mix_Chunk* carrier = nullptr;
};

struct MixerOutput::Voice {
    int channel = 0;
    int deviceChannels = 2;
    const AudioSource* owner = nullptr;  // game thread
    bool running = false;                // game thread: the channel is playing
    // Set by the game thread while the channel is halted; read by the audio thread.
    std::shared_ptr<const Clip> clip;
    bool loop = false;
    VoiceCursor cursor;  // the audio thread's while running
    std::atomic<double> step{1};
    std::atomic<float> volume{1};
    std::atomic<bool> ended{false};

    static void render(int, void* stream, int bytes, void* self) {
        auto& v = *static_cast<Voice*>(self);
        auto* out = static_cast<int16_t*>(stream);
        const int frames = bytes / static_cast<int>(sizeof(int16_t)) / v.deviceChannels;
        if (!v.clip) {
            std::memset(stream, 0, static_cast<size_t>(bytes));
            return;
        }
        renderVoice(*v.clip, v.cursor, v.step.load(std::memory_order_relaxed), v.volume.load(std::memory_order_relaxed),
                    v.loop, out, frames, v.deviceChannels);
        if (v.cursor.ended) v.ended.store(true, std::memory_order_relaxed);
    }
};

MixerOutput::MixerOutput() {
    if (g_deviceTaken.exchange(true)) {
        logMessage("audio: another engine in this process already holds the sound device; this one runs silent");
        return;
    }
    auto silent = [](const std::string& why) {
        logMessage("audio: " + why + "; the game runs silent");
        g_deviceTaken = false;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        silent(std::string("no audio driver could start (") + SDL_GetError() + ")");
        return;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && std::strcmp(driver, "dummy") == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        silent("SDL's dummy audio driver has no device");
        return;
    }
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        silent(std::string("no audio device could be opened (") + Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    auto device = std::make_unique<Device>();
    device->silence.assign(static_cast<size_t>(kCarrierFrames * device->channels) * sizeof(int16_t), 0);
    device->carrier = Mix_QuickLoad_RAW(device->silence.data(), static_cast<Uint32>(device->silence.size()));
    Mix_AllocateChannels(kChannels);
    for (int c = 0; c < kChannels; ++c) {
        auto v = std::make_unique<Voice>();
        v->channel = c;
        v->deviceChannels = device->channels;
        m_voices.push_back(std::move(v));
    }
    m_device = std::move(device);
}

MixerOutput::~MixerOutput() {
    if (!m_device) return;
    Mix_HaltChannel(-1);
    Mix_FreeChunk(m_device->carrier);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_deviceTaken = false;
}

MixerOutput& MixerOutput::attach(Engine& engine) { return engine.emplaceServiceAs<SoundOutput, MixerOutput>(); }

int MixerOutput::busyChannels() const {
    int busy = 0;
    for (const auto& v : m_voices) busy += v->owner != nullptr;
    return busy;
}

MixerOutput::Voice* MixerOutput::voiceOf(const AudioSource& source) const {
    for (const auto& v : m_voices) {
        if (v->owner == &source) return v.get();
    }
    return nullptr;
}

// A channel nobody owns: an idle one, else one whose sound has ended, else one still sounding out
// the tail of a finished source.
MixerOutput::Voice* MixerOutput::freeVoice() const {
    Voice* sounding = nullptr;
    for (const auto& v : m_voices) {
        if (v->owner) continue;
        if (!v->running || v->ended.load()) return v.get();
        if (!sounding) sounding = v.get();
    }
    return sounding;
}

void MixerOutput::halt(Voice& voice) {
    if (voice.running) Mix_HaltChannel(voice.channel);  // waits for the audio thread; drops the effect
    voice.running = false;
    voice.owner = nullptr;
    voice.clip.reset();
}

void MixerOutput::start(AudioSource& source) {
    if (!m_device) return;
    Voice* voice = voiceOf(source);
    if (!voice) voice = freeVoice();
    if (!voice) {
        if (!m_reportedFull) {
            logMessage("audio: all " + std::to_string(kChannels) + " channels are busy; \"" + source.clip +
                       "\" is not heard (reported once)");
            m_reportedFull = true;
        }
        return;
    }
    halt(*voice);
    voice->clip = source.playingClip();
    voice->loop = source.looping();
    voice->cursor = {};
    voice->ended = false;
    voice->step = static_cast<double>(source.appliedPitch()) * voice->clip->sampleRate / kRate;
    voice->volume = source.appliedVolume();
    voice->owner = &source;
    if (Mix_RegisterEffect(voice->channel, Voice::render, nullptr, voice) == 0 ||
        Mix_PlayChannel(voice->channel, m_device->carrier, -1) < 0) {
        logMessage(std::string("audio: could not play \"") + source.clip + "\" (" + Mix_GetError() + ")");
        Mix_HaltChannel(voice->channel);
        voice->owner = nullptr;
        voice->clip.reset();
        return;
    }
    voice->running = true;
}

void MixerOutput::stop(AudioSource& source) {
    if (Voice* voice = voiceOf(source)) halt(*voice);
}

void MixerOutput::changed(AudioSource& source) {
    Voice* voice = voiceOf(source);
    if (!voice) return;
    voice->step = static_cast<double>(source.appliedPitch()) * voice->clip->sampleRate / kRate;
    voice->volume = source.appliedVolume();
}

void MixerOutput::finished(AudioSource& source) {
    // The channel plays out what is left of the clip and then silence until it is reused.
    if (Voice* voice = voiceOf(source)) voice->owner = nullptr;
}

}  // namespace engine::audio
