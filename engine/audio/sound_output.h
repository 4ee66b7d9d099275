// sound_output.h: where audio sources send their sounds.
//
// The engine service that plays sounds: the SDL mixer when an audio device opens, or nothing (a
// silent game) when none does. Sources tell it when they start and stop; it reads their pitch and
// volume while they play.
// Depends on: audio_source.h.
#pragma once

namespace engine::audio {

class AudioSource;

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void start(AudioSource& source) = 0;
    virtual void stop(AudioSource& source) = 0;
};

}  // namespace engine::audio
