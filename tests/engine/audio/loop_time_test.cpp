// A loop that nobody hears (no output) sleeps between changes of the frame time and the pitch, yet
// its time is, bit for bit, that of the same loop heard through an output (awake every frame):
// read between frames, read by a component updated before it or after it, after a stop from
// either side, across pitch changes written before its place, after it or between frames, frame
// times that change, wraps past the clip's end, and an output attached halfway.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "tests/engine/audio/recording_output.h"
#include "tests/engine/audio/test_sounds.h"

namespace {

using engine::audio::AudioSource;
using engine::audio::SoundOutput;

// Calls `act` with the frame's number in every update.
class Hand : public engine::Component {
public:
    std::function<void(int64_t)> act;

protected:
    void update() override {
        if (act) act(engine().clock().frameCount());
    }
};

struct Heard {
    std::vector<double> times;  // every read of the loop's time, in order
    int framesAsleep = 0;       // while playing
};

// Plays the same script on a "tone" loop (1 s), with or without an output from the start; the
// output-less one gets an output at frame `outputAt` (never if 0).
Heard play(bool withOutput, int64_t outputAt) {
    engine::Engine e;
    audio_test::addTestSounds(engine::audio::SoundBank::of(e));
    if (withOutput) e.emplaceServiceAs<SoundOutput, audio_test::RecordingOutput>();
    Hand* before = nullptr;
    Hand* after = nullptr;
    AudioSource* loop = nullptr;
    e.scenes().registerScene("loop", [&](engine::Scene& s) {
        before = &s.createObject("Before").addComponent<Hand>();
        loop = &s.createObject("Speaker").addComponent<AudioSource>();
        loop->clip = "tone";
        loop->loop = true;
        after = &s.createObject("After").addComponent<Hand>();
    });
    Heard run;
    // Each hand reads the time, and now and then changes the pitch or stops and restarts the loop.
    auto hand = [&](int64_t f, int64_t pitchEvery, int64_t stopAt) {
        run.times.push_back(loop->time());
        if (f % pitchEvery == 0) loop->pitch = 0.5f + static_cast<float>(f % 7) * 0.6f;
        if (f == stopAt) {
            loop->stop();
            run.times.push_back(loop->time());
        }
        if (f == stopAt + 3) loop->play();
        run.times.push_back(loop->time());
    };
    e.scenes().loadScene("loop");
    e.frame(0.02);
    before->act = [&](int64_t f) { hand(f, 17, 150); };
    after->act = [&](int64_t f) { hand(f, 23, 260); };
    for (int64_t f = 2; f <= 600; ++f) {
        if (f % 29 == 0) loop->pitch = 3.7f;  // between frames
        if (f == outputAt) e.emplaceServiceAs<SoundOutput, audio_test::RecordingOutput>();
        e.frame(f % 31 < 4 ? 0.05 : 0.02);
        run.times.push_back(loop->time());
        run.framesAsleep += loop->isPlaying() && loop->asleep();
    }
    return run;
}

TEST(LoopHeardByNobody, SleepsYetKeepsTheTimeItWouldHaveAwake) {
    const Heard heard = play(true, 0);
    ASSERT_EQ(heard.framesAsleep, 0) << "with an output the loop is awake every frame";
    for (const int64_t outputAt : {int64_t{0}, int64_t{333}}) {
        SCOPED_TRACE(outputAt);
        const Heard alone = play(false, outputAt);
        ASSERT_EQ(alone.times.size(), heard.times.size());
        for (size_t i = 0; i < heard.times.size(); ++i) {
            ASSERT_EQ(alone.times[i], heard.times[i]) << "read " << i;
        }
        EXPECT_GT(alone.framesAsleep, outputAt == 0 ? 400 : 200) << "the loop slept between changes";
    }
}

}  // namespace
