// sound_output.h: where audio sources send their sounds.
//
// The engine service that plays sounds: the SDL mixer when an audio device opens, or nothing (a
// silent game) when none does (mixer_output.h); tests attach one that records what it is told.
// Attach an implementation with engine.emplaceServiceAs<SoundOutput, Impl>(). Sources tell it
// when they start and stop, and when their pitch or volume changes while they play; it reads
// their clip, pitch, volume and looping from the source (audio_source.h). A source keeps its own
// time, so the game behaves the same whichever output is attached, or none.
// Depends on: audio_source.h.
#pragma once

namespace engine::audio {

class AudioSource;

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // The source began its clip (source.playingClip(), never null) from the start.
    virtual void start(AudioSource& source) = 0;
    // The source was stopped (or its object hidden): silence it now.
    virtual void stop(AudioSource& source) = 0;
    // The source's applied pitch or volume changed while it plays.
    virtual void changed(AudioSource& source) { (void)source; }
    // The source's clip ran to its end by itself; an output may let its last buffered samples
    // sound out. The source is no longer playing afterwards.
    virtual void finished(AudioSource& source) { stop(source); }
};

}  // namespace engine::audio
