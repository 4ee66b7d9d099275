#include "engine/audio/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <mutex>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/master_mix.h"
#include "engine/audio/sound_buses.h"
#include "engine/audio/voice_mix.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine::audio {

namespace {

// SDL_mixer is one device per process; the first output to open it owns it.
std::atomic<bool> g_deviceTaken{false};

constexpr int kBufferFrames = 1024;

}  // namespace

struct MixerOutput::Voice {
    const AudioSource* owner = nullptr;  // game thread
    // Under the device's lock: set by the game thread, read and advanced by the audio thread.
    bool running = false;
    std::shared_ptr<const Clip> clip;
    bool loop = false;
    Bus bus = Bus::Effects;
    VoiceCursor cursor;
    std::atomic<double> step{1};
    std::atomic<float> volume{1};
    std::atomic<bool> ended{false};
};

struct MixerOutput::Device {
    int channels = 2;
    std::mutex lock;
    std::vector<std::unique_ptr<Voice>>* voices = nullptr;
    std::array<std::vector<float>, kBusCount> buses;
    MasterMix master{kRate};

    // SDL_mixer's post-mix hook: the whole buffer is ours (no mixer channel plays).
    static void fill(void* self, Uint8* stream, int bytes) {
        auto& d = *static_cast<Device*>(self);
        const int frames = bytes / static_cast<int>(sizeof(int16_t)) / d.channels;
        std::array<const float*, kBusCount> buffers{};
        for (size_t b = 0; b < d.buses.size(); ++b) {
            if (d.buses[b].size() < static_cast<size_t>(frames)) d.buses[b].resize(static_cast<size_t>(frames));
            std::fill_n(d.buses[b].begin(), frames, 0.0f);
            buffers[b] = d.buses[b].data();
        }
        bool speaking = false;
        {
            std::lock_guard<std::mutex> hold(d.lock);
            for (const auto& v : *d.voices) {
                if (!v->running || v->cursor.ended) continue;
                if (v->bus == Bus::Voices) speaking = true;
                renderVoice(*v->clip, v->cursor, v->step.load(std::memory_order_relaxed),
                            v->volume.load(std::memory_order_relaxed), v->loop,
                            d.buses[static_cast<size_t>(v->bus)].data(), frames);
                if (v->cursor.ended) v->ended.store(true, std::memory_order_relaxed);
            }
        }
        d.master.mix(buffers, speaking, reinterpret_cast<int16_t*>(stream), frames, d.channels);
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
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        silent(std::string("no audio device could be opened (") + Mix_GetError() + ")");
        // The driver stays up until this output goes: shutting it down waits for its device watch
        // (ALSA's sleeps in steps of 100 ms), which would hold up the first frame.
        m_driverUp = true;
        return;
    }
    for (int c = 0; c < kChannels; ++c) m_voices.push_back(std::make_unique<Voice>());
    m_device = std::make_unique<Device>();
    m_device->voices = &m_voices;
    for (auto& bus : m_device->buses) bus.resize(kBufferFrames);
    Mix_SetPostMix(Device::fill, m_device.get());
}

MixerOutput::~MixerOutput() {
    if (m_driverUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (!m_device) return;
    Mix_SetPostMix(nullptr, nullptr);  // waits for the audio thread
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

// A voice nobody owns: an idle one, else one whose sound has ended, else one still sounding out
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
    std::shared_ptr<const Clip> released;  // let go of outside the lock
    {
        std::lock_guard<std::mutex> hold(m_device->lock);
        voice.running = false;
        released = std::move(voice.clip);
    }
    voice.owner = nullptr;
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
    const std::shared_ptr<const Clip>& clip = source.playingClip();
    voice->step = static_cast<double>(source.appliedPitch()) * clip->sampleRate / kRate;
    voice->volume = source.appliedVolume();
    voice->ended = false;
    voice->owner = &source;
    std::lock_guard<std::mutex> hold(m_device->lock);
    voice->clip = clip;
    voice->loop = source.looping();
    voice->bus = busOf(source.clip);
    voice->cursor = {};
    voice->running = true;
}

void MixerOutput::stop(AudioSource& source) {
    if (Voice* voice = voiceOf(source)) halt(*voice);
}

void MixerOutput::changed(AudioSource& source) {
    Voice* voice = voiceOf(source);
    if (!voice) return;
    voice->step = static_cast<double>(source.appliedPitch()) * source.playingClip()->sampleRate / kRate;
    voice->volume = source.appliedVolume();
}

void MixerOutput::finished(AudioSource& source) {
    // The voice plays out what is left of the clip and then nothing until it is reused.
    if (Voice* voice = voiceOf(source)) voice->owner = nullptr;
}

}  // namespace engine::audio
