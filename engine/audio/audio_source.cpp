#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_buses.h"
#include "engine/audio/sound_output.h"
#include "engine/audio/subtitles.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace engine::audio {

namespace {

// A loop's time past the clip's end starts again from its beginning.
double wrapped(double time, double length) { return length > 0 ? std::fmod(time, length) : 0.0; }

}  // namespace

float AudioSource::appliedPitch() const {
    const float p = pitch;
    return std::isnan(p) ? 1.0f : std::clamp(p, kMinPitch, kMaxPitch);
}

double AudioSource::time() const {
    if (m_sleepsOnSteps) catchUp(lastFrameHeard());
    return m_time;
}

int64_t AudioSource::lastFrameHeard() const {
    const int64_t frame = engine().clock().frameCount();
    return scene().updatePassReached(*this) ? frame : frame - 1;
}

void AudioSource::catchUp(int64_t frame) const {
    for (; m_timeThrough < frame; ++m_timeThrough) {
        m_time += m_step;
        if (m_time >= m_length) m_time = wrapped(m_time, m_length);
    }
}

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
    m_loops = looping();
    m_time = 0;
    m_sleepsOnSteps = false;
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
    if (m_sleepsOnSteps) {
        catchUp(lastFrameHeard());
        m_sleepsOnSteps = false;
    }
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
    Engine& e = engine();
    const GameClock& clock = e.clock();
    if (m_sleepsOnSteps) {
        // Woken in time for this frame: the frames before it kept the step it slept on.
        catchUp(clock.frameCount() - 1);
        m_sleepsOnSteps = false;
    }
    m_timeThrough = clock.frameCount();
    const float pitchNow = appliedPitch();
    // The frame in which the sound started was already under way: its time is not the clip's.
    if (clock.frameCount() != m_startFrame) m_time += static_cast<double>(clock.unscaledDeltaTime()) * pitchNow;
    const double length = m_length;
    if (m_time >= length) {
        if (!m_loops) {
            halt(true);
            return;
        }
        m_time = wrapped(m_time, length);
    }
    // What the output was told last; with no output there is nobody to tell.
    SoundOutput* out = e.service<SoundOutput>();
    if (!out) {
        // Nothing is heard, and a loop never ends by itself: until the frame time or the pitch
        // changes, or an output may have come, every frame adds the same step to its time.
        if (m_loops) {
            m_step = static_cast<double>(clock.unscaledDeltaTime()) * pitchNow;
            m_sleepsOnSteps = true;
            sleepUntil(pitch.changed());
            sleepUntil(e.frameTimeChanged());
            sleepUntil(e.serviceAttached());
        }
        return;
    }
    const float volumeNow = appliedVolume();
    if (pitchNow != m_sentPitch || volumeNow != m_sentVolume) {
        m_sentPitch = pitchNow;
        m_sentVolume = volumeNow;
        out->changed(*this);
    }
}

}  // namespace engine::audio
