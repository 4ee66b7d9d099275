// clip.h: a sound as the game holds it, ready to play.
//
// A clip is one channel of 32-bit float samples between -1 and 1 at its own sample rate (the
// synthesised sounds at 44100 Hz, spoken warnings at eSpeak NG's rate). Clips are made once and
// shared read-only (std::shared_ptr<const Clip>) between the sound bank, the sources that play
// them and the audio thread of the mixer, so a clip lives as long as anyone still plays it.
// Depends on: nothing but the standard library.
#pragma once

#include <string>
#include <vector>

namespace engine::audio {

struct Clip {
    std::vector<float> samples;
    int sampleRate = 44100;
    // Music plays in a loop whatever its source says.
    bool music = false;
    // A spoken warning's words, shown as the subtitle while it plays; empty for other sounds.
    std::string text;

    double seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

}  // namespace engine::audio
