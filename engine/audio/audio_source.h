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
// Depends on: engine/core/component.h, clip.h; sound_bank.h, sound_output.h, subtitles.h.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/clip.h"
#include "engine/core/component.h"

namespace engine::audio {

class AudioSource : public Component {
public:
    static constexpr float kMinPitch = 0.05f;
    static constexpr float kMaxPitch = 4.0f;

    std::string clip;
    float pitch = 1;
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
    double time() const { return m_time; }

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void halt(bool reachedEnd);

    bool m_playing = false;
    std::shared_ptr<const Clip> m_clip;
    double m_time = 0;
    double m_length = 0;  // the clip's seconds, kept when it starts
    int64_t m_startFrame = -1;
    float m_sentPitch = 1;
    float m_sentVolume = 1;
};

}  // namespace engine::audio
