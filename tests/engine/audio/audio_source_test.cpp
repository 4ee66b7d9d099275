// Audio sources: started by showing their object and stopped by hiding it, pitch and volume
// followed while they play, one-shots that end by themselves on unscaled time, loops, unknown
// clips, and the same behaviour with or without an output. The clips are the tests' own
// (test_sounds.h).
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_buses.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "tests/engine/audio/recording_output.h"
#include "tests/engine/audio/test_sounds.h"

namespace {

using engine::Engine;
using engine::Scene;
using engine::SceneObject;
using engine::audio::AudioSource;
using engine::audio::SoundOutput;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct SourceTest : ::testing::Test {
    Engine engine;
    audio_test::RecordingOutput& out = engine.emplaceServiceAs<SoundOutput, audio_test::RecordingOutput>();
    SceneObject* object = nullptr;
    AudioSource* source = nullptr;

    SourceTest() { audio_test::addTestSounds(engine::audio::SoundBank::of(engine)); }

    // A scene with one object carrying a source of `clip`; the object starts hidden unless `shown`.
    void load(const std::string& clip, bool shown, bool playWhenShown = true, bool loop = false) {
        engine.scenes().registerScene("sound", [=, this](Scene& s) {
            object = &s.createObject("Speaker");
            source = &object->addComponent<AudioSource>();
            source->clip = clip;
            source->playWhenShown = playWhenShown;
            source->loop = loop;
            object->setActive(shown);
        });
        engine.scenes().loadScene("sound");
        engine.frame(0.02);
    }
    // Frames of `dt` until the source stops, at most `limit`; the number of frames it played on.
    int framesUntilSilent(double dt, int limit) {
        int frames = 0;
        while (source->isPlaying() && frames < limit) {
            engine.frame(dt);
            ++frames;
        }
        return frames;
    }
};

TEST_F(SourceTest, ShowingTheObjectStartsTheSoundAndHidingItStopsIt) {
    load("tone", false, true, true);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_THAT(out.events, IsEmpty());

    object->setActive(true);
    EXPECT_TRUE(source->isPlaying());
    engine.frame(0.5);
    EXPECT_GT(source->time(), 0.4);
    object->setActive(false);
    EXPECT_FALSE(source->isPlaying());
    object->setActive(true);  // a voice line is hidden and shown again to restart it
    EXPECT_EQ(source->time(), 0.0);
    EXPECT_THAT(out.events, ElementsAre("start tone pitch=1 volume=1 loop", "stop tone pitch=1 volume=1 loop",
                                        "start tone pitch=1 volume=1 loop"));
}

TEST_F(SourceTest, WithoutPlayWhenShownOnlyPlayStartsItAndPlayOnAHiddenObjectDoesNothing) {
    load("blip", false, false);
    object->setActive(true);
    EXPECT_FALSE(source->isPlaying());
    source->play();
    EXPECT_TRUE(source->isPlaying());
    source->stop();
    object->setActive(false);
    source->play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_THAT(out.events, ElementsAre("start blip pitch=1 volume=1", "stop blip pitch=1 volume=1"));
}

TEST_F(SourceTest, PitchAndVolumeChangesWhilePlayingReachTheOutputHeldInTheirRanges) {
    load("hum", true, true, true);
    engine.frame(0.02);  // nothing changed: nothing sent
    source->pitch = 0.4f + 0.5f * 0.6f;
    source->volume = 0.5f * 0.6f;
    engine.frame(0.02);
    source->pitch = 9;
    source->volume = -1;
    engine.frame(0.02);
    source->pitch = 0;
    engine.frame(0.02);
    EXPECT_THAT(out.events, ElementsAre("start hum pitch=1 volume=1 loop", "changed hum pitch=0.7 volume=0.3 loop",
                                        "changed hum pitch=4 volume=0 loop", "changed hum pitch=0.05 volume=0 loop"));
}

struct Length {
    const char* clip;
    float pitch;
    double seconds;  // how long it plays at that pitch
};

class OneShot : public SourceTest, public ::testing::WithParamInterface<Length> {};

TEST_P(OneShot, EndsByItselfAfterItsLengthOverPitchEvenWhileTheGameIsPaused) {
    const Length& l = GetParam();
    load(l.clip, false);
    engine.clock().setTimeScale(0);
    source->pitch = l.pitch;
    object->setActive(true);
    const int frames = framesUntilSilent(0.01, 1000);
    EXPECT_NEAR(frames * 0.01, l.seconds, 0.011);
    EXPECT_EQ(out.events.back(),
              "finished " + std::string(l.clip) + " pitch=" + (l.pitch == 1 ? "1" : "2") + " volume=1");
}

INSTANTIATE_TEST_SUITE_P(Clips, OneShot,
                         ::testing::Values(Length{"long", 1, 3.5}, Length{"long", 2, 1.75}, Length{"blip", 1, 0.045}),
                         [](const auto& p) {
                             return std::string(p.param.clip) + (p.param.pitch == 1 ? "" : "AtDoubleSpeed");
                         });

TEST_F(SourceTest, LoopsAndMusicPlayOnPastTheirEnd) {
    load("tone", true, true, true);
    EXPECT_EQ(framesUntilSilent(0.1, 50), 50);
    EXPECT_LT(source->time(), 1.0);  // the tone is 1 s: its time wrapped round

    source->stop();
    source->loop = false;
    source->clip = "music_loop";  // music loops whatever the source says
    source->play();
    EXPECT_TRUE(source->looping());
    EXPECT_EQ(framesUntilSilent(1.0, 40), 40);
}

TEST_F(SourceTest, AnUnknownClipPlaysNothingAndIsLoggedOnce) {
    engine::LogCapture log;
    load("kettle", true);
    object->setActive(false);
    object->setActive(true);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_THAT(out.events, IsEmpty());
    EXPECT_EQ(log.count("\"kettle\""), 1);
}

TEST_F(SourceTest, DestroyingTheObjectStopsItsSound) {
    load("hum", true, true, true);
    engine.activeScene()->destroy(*object);
    engine.frame(0.02);
    EXPECT_THAT(out.events, ElementsAre("start hum pitch=1 volume=1 loop", "stop hum pitch=1 volume=1 loop"));
}

// The player's bus volumes and the game's mute reach a playing source within the frame, on its
// own bus only, and a bus volume out of range is held within 0 to 1.
TEST_F(SourceTest, BusVolumesAndTheMuteReachPlayingSourcesOfTheirBus) {
    struct Case {
        const char* clip;
        engine::audio::Bus bus;
    };
    const Case cases[] = {{"music_loop", engine::audio::Bus::Music},
                          {"tone", engine::audio::Bus::Effects},
                          {"voice:Warning", engine::audio::Bus::Voices}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        EXPECT_EQ(engine::audio::busOf(c.clip), c.bus);
    }

    load("tone", true, true, true);
    source->volume = 0.5f;
    auto& buses = engine::audio::SoundBuses::of(engine);
    buses.setVolume(engine::audio::Bus::Music, 0.1f);  // not the tone's bus: nothing changes
    engine.frame(0.02);
    buses.setVolume(engine::audio::Bus::Effects, 0.5f);
    engine.frame(0.02);
    buses.setMuted(true);
    engine.frame(0.02);
    buses.setMuted(false);
    buses.setVolume(engine::audio::Bus::Effects, 7.0f);
    engine.frame(0.02);
    EXPECT_THAT(out.events, ElementsAre("start tone pitch=1 volume=1 loop", "changed tone pitch=1 volume=0.5 loop",
                                        "changed tone pitch=1 volume=0.25 loop", "changed tone pitch=1 volume=0 loop",
                                        "changed tone pitch=1 volume=0.5 loop"));
}

// What a source does (playing or not, frame by frame) does not depend on the output.
TEST(SourceWithoutOutput, BehavesAsWithOne) {
    auto run = [](bool withOutput) {
        Engine e;
        audio_test::addTestSounds(engine::audio::SoundBank::of(e));
        if (withOutput) e.emplaceServiceAs<SoundOutput, audio_test::RecordingOutput>();
        AudioSource* s = nullptr;
        e.scenes().registerScene("sound", [&](Scene& scene) {
            s = &scene.createObject("Speaker").addComponent<AudioSource>();
            s->clip = "blip";
            s->pitch = 0.5f;
        });
        e.scenes().loadScene("sound");
        std::vector<bool> playing;
        for (int f = 0; f < 15; ++f) {
            e.frame(0.01);
            playing.push_back(s->isPlaying());
        }
        return playing;
    };
    const std::vector<bool> alone = run(false);
    EXPECT_EQ(alone, run(true));
    EXPECT_TRUE(alone.front());
    EXPECT_FALSE(alone.back());
}

}  // namespace
