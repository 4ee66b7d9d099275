// audio_source.h: a sound played from a scene object.
//
// `clip` names a sound of the sound bank (sound_bank.h): one of the recipes the game handed it
// (the game's are in game/plant), or "voice:<TextKey>" for a spoken warning whose words are the
// text of that key in the current language, shown as a subtitle while it plays
// (subtitles.h: for the clip's length at the pitch it started with, and taken down when it
// stops). With playWhenShown the sound starts from the beginning each time its object is shown
// and stops when it is hidden. pitch (held within 0.05 to 4; 2 is an octave up and twice
// as fast) and volume (held within 0 to 1) apply while it plays. A clip plays once, or round and
// round with loop (music always loops); loop is read when the sound starts.
//
// The source keeps the clip's time itself, on unscaled frame time (a paused game still sounds):
// a one-shot stops by itself at its end. With no audio device nothing is heard and the source
// behaves the same otherwise. play() on a hidden object, or of an unknown clip, plays nothing.
// With no output, a loop's time is all that changes from frame to frame, by the same step while
// the frame time and the pitch hold: the source sleeps until one of them changes (or a service
// is attached) and then adds the steps of the frames it slept through, one by one as it would
// have, so time() is what it would have been awake.
// Depends on: engine/core/component.h, engine/core/watched.h, clip.h; sound_bank.h,
// sound_output.h, subtitles.h.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/clip.h"
#include "engine/core/component.h"
#include "engine/core/watched.h"

namespace engine::audio {

class AudioSource : public Component {
public:
    static constexpr float kMinPitch = 0.05f;
    static constexpr float kMaxPitch = 4.0f;

    std::string clip;
    Watched<float> pitch{1};
    float volume = 1;
    bool loop = false;
    bool playWhenShown = true;

    void play();
    void stop();
    bool isPlaying() const { return m_playing; }

    // What an output plays: the clip of the current play (null when not playing), whether it
    // loops, pitch held within its range, volume held within 0 to 1 and times the bus's gain, and
    // seconds into the clip.
    const std::shared_ptr<const Clip>& playingClip() const { return m_clip; }
    bool looping() const { return loop || (m_clip && m_clip->music); }
    float appliedPitch() const;
    float appliedVolume() const;
    double time() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void halt(bool reachedEnd);
    // Adds to the time the step of every frame slept through, up to and including `frame`.
    void catchUp(int64_t frame) const;
    // The last frame whose step the time holds now: this one once the update pass has reached
    // the source's place.
    int64_t lastFrameHeard() const;

    bool m_playing = false;
    bool m_loops = false;  // read when the sound starts
    std::shared_ptr<const Clip> m_clip;
    // The time keeping; a sleeping loop's time catches up whenever it is needed.
    mutable double m_time = 0;
    mutable bool m_sleepsOnSteps = false;  // asleep, every frame adding m_step
    mutable int64_t m_timeThrough = -1;    // the frame whose step the time holds last
    double m_step = 0;
    double m_length = 0;  // the clip's seconds, kept when it starts
    int64_t m_startFrame = -1;
    float m_sentPitch = 1;
    float m_sentVolume = 1;
};

}  // namespace engine::audio
