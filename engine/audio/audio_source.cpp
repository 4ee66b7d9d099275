#include "engine/audio/audio_source.h"

#include "engine/audio/sound_output.h"
#include "engine/core/engine.h"

namespace engine::audio {

void AudioSource::play() {
    if (m_playing) stop();
    m_playing = true;
    if (SoundOutput* out = engine().service<SoundOutput>()) out->start(*this);
}

void AudioSource::stop() {
    if (!m_playing) return;
    m_playing = false;
    if (SoundOutput* out = engine().service<SoundOutput>()) out->stop(*this);
}

void AudioSource::onEnable() {
    if (playWhenShown) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace engine::audio
