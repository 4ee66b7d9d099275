#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_buses.h"
#include "engine/audio/sound_output.h"
#include "engine/audio/subtitles.h"
#include "engine/core/engine.h"

namespace engine::audio {

float AudioSource::appliedPitch() const { return std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch); }

float AudioSource::appliedVolume() const {
    const float own = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    const SoundBuses* buses = engine().service<SoundBuses>();
    return buses ? own * buses->gain(busOf(clip)) : own;
}

void AudioSource::play() {
    if (m_playing) stop();
    if (!isActiveAndEnabled()) return;
    m_clip = SoundBank::of(engine()).clip(clip);
    if (!m_clip) return;
    Engine& e = engine();
    m_playing = true;
    wake();
    m_length = m_clip->seconds();
    m_time = 0;
    m_startFrame = e.clock().frameCount();
    m_sentPitch = appliedPitch();
    m_sentVolume = appliedVolume();
    if (!m_clip->text.empty()) {
        Subtitles::of(e).show(m_clip->text, e.clock().unscaledTime(), m_clip->seconds() / m_sentPitch, this);
    }
    if (SoundOutput* out = e.service<SoundOutput>()) out->start(*this);
}

void AudioSource::stop() {
    if (m_playing) halt(false);
}

void AudioSource::halt(bool reachedEnd) {
    m_playing = false;
    Engine& e = engine();
    if (!m_clip->text.empty()) Subtitles::of(e).clear(this);
    if (SoundOutput* out = e.service<SoundOutput>()) {
        if (reachedEnd)
            out->finished(*this);
        else
            out->stop(*this);
    }
    m_clip.reset();
}

void AudioSource::onEnable() {
    if (playWhenShown) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::update() {
    if (!m_playing) {
        sleep();  // until play()
        return;
    }
    const GameClock& clock = engine().clock();
    const float pitchNow = appliedPitch();
    // The frame in which the sound started was already under way: its time is not the clip's.
    if (clock.frameCount() != m_startFrame) m_time += static_cast<double>(clock.unscaledDeltaTime()) * pitchNow;
    const double length = m_length;
    if (m_time >= length) {
        if (!looping()) {
            halt(true);
            return;
        }
        m_time = length > 0 ? std::fmod(m_time, length) : 0.0;
    }
    // What the output was told last; with no output there is nobody to tell.
    SoundOutput* out = engine().service<SoundOutput>();
    if (!out) return;
    const float volumeNow = appliedVolume();
    if (pitchNow != m_sentPitch || volumeNow != m_sentVolume) {
        m_sentPitch = pitchNow;
        m_sentVolume = volumeNow;
        out->changed(*this);
    }
}

}  // namespace engine::audio
