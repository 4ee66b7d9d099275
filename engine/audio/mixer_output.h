// mixer_output.h: the game's sound output on SDL2_mixer.
//
// Opens the audio device (44100 Hz, 16-bit stereo) and gives each playing source one of 32
// voices. One post-mix hook of SDL_mixer fills every buffer of the device: it renders each voice
// onto the float buffer of its bus (voice_mix.h; pitch is true resampling, and pitch and volume
// changes are heard within a buffer), and the master (master_mix.h) trims the buses, ducks the
// music under spoken warnings and limits the sum below full scale. When no device opens (no
// sound card, no sound server, SDL_AUDIODRIVER=dummy) or another engine of the process already
// holds the device, the output stays silent: it says so once in the log and then ignores what
// sources tell it, and the sources behave as before. A driver that started but opened no device
// is shut down only with the output, since shutting it down can take a tenth of a second.
// Game thread: start/stop/changed/finished. Audio thread: the hook. They share the voices under
// one lock (held only to hand a clip over or take it back) and the pitch and volume as atomics.
// Depends on: sound_output.h, audio_source.h, sound_buses.h, voice_mix.h, master_mix.h,
// engine/core (log, Engine); SDL2, SDL2_mixer.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound_output.h"

namespace engine {
class Engine;
}

namespace engine::audio {

class MixerOutput : public SoundOutput {
public:
    static constexpr int kChannels = 32;
    static constexpr int kRate = 44100;

    MixerOutput();
    ~MixerOutput() override;
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    // Opens a mixer output and attaches it to `engine` as its SoundOutput.
    static MixerOutput& attach(Engine& engine);

    // Whether a device is open and sounds are heard.
    bool audible() const { return m_device != nullptr; }
    // Voices that belong to a playing source now.
    int busyChannels() const;

    void start(AudioSource& source) override;
    void stop(AudioSource& source) override;
    void changed(AudioSource& source) override;
    void finished(AudioSource& source) override;

private:
    struct Device;
    struct Voice;

    Voice* voiceOf(const AudioSource& source) const;
    Voice* freeVoice() const;
    void halt(Voice& voice);

    std::unique_ptr<Device> m_device;
    std::vector<std::unique_ptr<Voice>> m_voices;
    bool m_driverUp = false;  // the audio driver started but opened no device
    bool m_reportedFull = false;
};

}  // namespace engine::audio
