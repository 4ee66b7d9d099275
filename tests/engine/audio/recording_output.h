// recording_output.h: a sound output that writes down what sources tell it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_output.h"

namespace audio_test {

// Turns every start, stop, changed and finished call into one line of text, appended to `events`
// in call order, so a test can compare the sequence as strings. Pitch, volume and looping are read
// from the source during the call, so a later change to it leaves earlier lines alone.
class RecordingOutput : public engine::audio::SoundOutput {
public:
    std::vector<std::string> events;

    void start(engine::audio::AudioSource& s) override { note("start", s); }
    void stop(engine::audio::AudioSource& s) override { note("stop", s); }
    void changed(engine::audio::AudioSource& s) override { note("changed", s); }
    void finished(engine::audio::AudioSource& s) override { note("finished", s); }

private:
    // "<event> <clip> pitch=<p> volume=<v>[ loop]"
    void note(const char* what, engine::audio::AudioSource& s) {
        // Holds 159 characters and the terminator; snprintf cuts a longer line short.
        char line[160];
        std::snprintf(line, sizeof line, "%s %s pitch=%g volume=%g%s", what, s.clip.c_str(), s.appliedPitch(),
                      s.appliedVolume(), s.looping() ? " loop" : "");
        events.emplace_back(line);
    }
};

}  // namespace audio_test
