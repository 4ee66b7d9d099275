// clip.h: a sound as the game holds it, ready to play.
//
// A clip is one channel of 32-bit float samples between -1 and 1 at its own sample rate (the
// synthesised sounds at 44100 Hz, spoken warnings at eSpeak NG's rate). Clips are made once and
// shared read-only (std::shared_ptr<const Clip>) between the sound bank, the sources that play
// them and the audio thread of the mixer, so a clip lives as long as anyone still plays it. Where
// nothing can be heard a clip may carry only its length (what sources, subtitles and the trace
// time by).
// Depends on: nothing but the standard library.
#pragma once

#include <cstddef>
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

    // A clip kept where nothing can hear it (a headless run) holds no samples, only their count.
    size_t silentLength = 0;

    size_t length() const { return samples.empty() ? silentLength : samples.size(); }
    double seconds() const { return sampleRate > 0 ? static_cast<double>(length()) / sampleRate : 0.0; }
};

}  // namespace engine::audio
