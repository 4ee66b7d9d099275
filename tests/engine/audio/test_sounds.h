// test_sounds.h: the audio tests' own sounds, handed to a bank the way a game hands it its
// recipes: plain waves of a known pitch and length, so that what a test hears is what it set.
//   "tone"  an 880 Hz square wave for 1 s (a whole number of periods: it loops without a seam;
//           square, so that every zero crossing stays loud after the effects bus's trim)
//   "hum"   a 110 Hz sine for 2 s, also seamless
//   "blip"  a 1 kHz sine for 45 ms, a one-shot
//   "long"  a 220 Hz sine for 3.5 s, a one-shot
//   "music_loop"  a 440 Hz sine for 2 s, marked as music (it loops whatever its source says, on the
//                 music bus by its name)
// Depends on: engine/audio (Clip, SoundBank).
#pragma once

#include <cmath>
#include <numbers>

#include "engine/audio/clip.h"
#include "engine/audio/sound_bank.h"

namespace audio_test {

// A sine of `hz` at half scale for `seconds`, at the clip's default rate.
inline engine::audio::Clip sine(double hz, double seconds) {
    engine::audio::Clip c;
    const auto n = static_cast<size_t>(std::lround(seconds * c.sampleRate));
    c.samples.resize(n);
    for (size_t i = 0; i < n; ++i) {
        c.samples[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hz * double(i) / c.sampleRate));
    }
    return c;
}

inline engine::audio::Clip tone() {
    engine::audio::Clip c = sine(880, 1.0);
    for (float& v : c.samples) v = v < 0 ? -0.7f : 0.7f;
    return c;
}
inline engine::audio::Clip hum() { return sine(110, 2.0); }
inline engine::audio::Clip blip() { return sine(1000, 0.045); }
inline engine::audio::Clip longSound() { return sine(220, 3.5); }
inline engine::audio::Clip musicLoop() {
    engine::audio::Clip c = sine(440, 2.0);
    c.music = true;
    return c;
}

// Adds the sounds above to `bank`.
inline void addTestSounds(engine::audio::SoundBank& bank) {
    bank.add("tone", tone);
    bank.add("hum", hum);
    bank.add("blip", blip);
    bank.add("long", longSound);
    bank.add("music_loop", musicLoop);
}

}  // namespace audio_test
