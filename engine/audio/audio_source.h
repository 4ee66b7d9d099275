// audio_source.h: a sound played from a scene object.
//
// `clip` names a sound that the game synthesises (see sound_bank.h): "pump", "siren", "alarm",
// "explosion", "fire", "click", "music_calm", "music_tense", or "voice:<TextKey>" for a spoken
// warning whose words are the text of that key in the current language (shown as a subtitle while
// it plays). With playWhenShown the sound starts each time its object is shown and stops when it
// is hidden. pitch and volume apply while it plays. With no audio device nothing is heard, and the
// source behaves the same otherwise.
// Depends on: engine/core/component.h.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine::audio {

class AudioSource : public Component {
public:
    std::string clip;
    float pitch = 1;
    float volume = 1;
    bool loop = false;
    bool playWhenShown = true;

    void play();
    void stop();
    bool isPlaying() const { return m_playing; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool m_playing = false;
};

}  // namespace engine::audio
