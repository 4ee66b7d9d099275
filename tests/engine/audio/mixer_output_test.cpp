// The SDL2_mixer output: what it plays reaches the device at the source's pitch and volume and
// follows their changes; stopping silences it; channels are handed back; with no device the game
// runs silent and says so once. The device is SDL's "disk" driver, which writes what the mixer
// plays to a file in real time; the silent cases use the "dummy" driver, a driver that does
// not exist and the disk driver with a file it cannot write.
#include "engine/audio/mixer_output.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/master_mix.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "tests/engine/audio/signal.h"
#include "tests/engine/audio/test_sounds.h"

namespace {

namespace fs = std::filesystem;
using engine::Engine;
using engine::Scene;
using engine::audio::AudioSource;
using engine::audio::MasterMix;
using engine::audio::MixerOutput;

// A game with the tests' sounds (test_sounds.h), `count` sources of `clip` (hidden until shown) and a mixer output.
struct Game {
    Engine engine;
    MixerOutput& out = MixerOutput::attach(engine);
    std::vector<AudioSource*> sources;

    Game(const std::string& clip, int count, bool loop = true) {
        audio_test::addTestSounds(engine::audio::SoundBank::of(engine));
        engine.scenes().registerScene("sound", [&](Scene& s) {
            for (int i = 0; i < count; ++i) {
                engine::SceneObject& o = s.createObject("Speaker" + std::to_string(i));
                sources.push_back(&o.addComponent<AudioSource>());
                sources.back()->clip = clip;
                sources.back()->loop = loop;
                o.setActive(false);
            }
        });
        engine.scenes().loadScene("sound");
        engine.frame(0.02);
    }
    // Runs frames of 20 ms in real time.
    void play(double seconds) {
        for (double t = 0; t < seconds; t += 0.02) {
            engine.frame(0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
};

struct DiskDevice : ::testing::Test {
    fs::path file = fs::temp_directory_path() / ("fission-mixer-" + std::to_string(::getpid()) + ".raw");
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }
    void TearDown() override { fs::remove(file); }

    // The left channel of what the device was given, as floats.
    std::vector<float> recorded() const {
        std::ifstream in(file, std::ios::binary);
        std::vector<int16_t> raw;
        int16_t frame[2];
        while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) raw.push_back(frame[0]);
        std::vector<float> left(raw.size());
        for (size_t i = 0; i < raw.size(); ++i) left[i] = raw[i] / 32768.0f;
        return left;
    }
};

// The sounding stretch of a recording (from its first to its last sample that is not zero).
std::vector<float> sounding(const std::vector<float>& x) {
    size_t first = 0, last = x.size();
    while (first < x.size() && x[first] == 0) ++first;
    while (last > first && x[last - 1] == 0) --last;
    return {x.begin() + static_cast<long>(first), x.begin() + static_cast<long>(last)};
}

// Whole windows of `length` samples of `x`.
std::vector<std::vector<float>> windows(const std::vector<float>& x, size_t length) {
    std::vector<std::vector<float>> out;
    for (size_t at = 0; at + length <= x.size(); at += length) {
        out.emplace_back(x.begin() + static_cast<long>(at), x.begin() + static_cast<long>(at + length));
    }
    return out;
}

TEST_F(DiskDevice, PlaysAtThePitchAndVolumeOfItsSourceAndFollowsTheirChanges) {
    {
        Game game("tone", 1);
        ASSERT_TRUE(game.out.audible());
        AudioSource& tone = *game.sources[0];
        tone.sceneObject().setActive(true);
        game.play(0.6);
        tone.pitch = 2;
        game.play(0.6);
        tone.volume = 0.5f;
        game.play(0.6);
        tone.sceneObject().setActive(false);
        game.play(0.3);
    }
    // The 880 Hz tone crosses zero 1760 times a second, twice as often an octave up. In windows of
    // 125 ms the recording must show the plain tone, then the octave at full volume, then the
    // octave at half volume, with at most one window at each change that mixes the two.
    enum Kind { Plain, Octave, Mixed };
    std::vector<Kind> kinds;
    std::vector<double> octaveLoudness;
    for (const auto& w : windows(sounding(recorded()), 44100 / 8)) {
        const double crossings = audio_test::crossingsPerSecond(w, 44100, 0.02f);
        const Kind kind = std::fabs(crossings - 1760) < 120   ? Plain
                          : std::fabs(crossings - 3520) < 240 ? Octave
                                                              : Mixed;
        kinds.push_back(kind);
        if (kind == Octave) octaveLoudness.push_back(audio_test::rms(w));
    }
    ASSERT_GE(kinds.size(), 10u) << "the device heard less than 1.25 s";
    const auto firstOctave = std::find(kinds.begin(), kinds.end(), Octave);
    EXPECT_GE(std::count(kinds.begin(), firstOctave, Plain), 3);
    EXPECT_LE(std::count(kinds.begin(), kinds.end(), Mixed), 1);
    EXPECT_EQ(std::count(firstOctave, kinds.end(), Plain), 0) << "the pitch went back";
    ASSERT_GE(octaveLoudness.size(), 6u);
    EXPECT_NEAR(octaveLoudness.back() / octaveLoudness.front(), 0.5, 0.05);
}

TEST_F(DiskDevice, StoppingSilencesAtOnceAndOneShotsHandTheirChannelBack) {
    {
        Game game("blip", 2, false);
        AudioSource& blip = *game.sources[0];
        blip.sceneObject().setActive(true);
        EXPECT_EQ(game.out.busyChannels(), 1);
        game.play(0.2);  // the blip is 45 ms
        EXPECT_FALSE(blip.isPlaying());
        EXPECT_EQ(game.out.busyChannels(), 0);

        AudioSource& hum = *game.sources[1];
        hum.clip = "hum";
        hum.loop = true;
        hum.sceneObject().setActive(true);
        game.play(0.3);
        hum.stop();
        EXPECT_EQ(game.out.busyChannels(), 0);
        game.play(0.3);
    }
    const std::vector<float> x = recorded();
    // Two sounds, each of them once: the blip, a gap, 0.3 s of hum, then silence to the end.
    size_t last = x.size();
    while (last > 0 && x[last - 1] == 0) --last;
    EXPECT_GT(x.size() - last, 44100u / 10) << "still sounding after the stop";
    const std::vector<float> hum(x.begin() + static_cast<long>(last) - 44100 / 5, x.begin() + static_cast<long>(last));
    EXPECT_GT(audio_test::rms(hum), 0.1 * MasterMix::kTrim[static_cast<size_t>(engine::audio::Bus::Effects)]);
}

TEST_F(DiskDevice, WhenEveryChannelIsBusyTheNextSoundIsNotHeardAndThatIsLoggedOnce) {
    engine::LogCapture log;
    Game game("hum", MixerOutput::kChannels + 2);
    for (AudioSource* s : game.sources) s->sceneObject().setActive(true);
    EXPECT_EQ(game.out.busyChannels(), MixerOutput::kChannels);
    EXPECT_EQ(log.count("channels are busy"), 1);
    game.sources[0]->stop();
    game.sources.back()->play();  // a channel is free again
    EXPECT_EQ(game.out.busyChannels(), MixerOutput::kChannels);
    EXPECT_TRUE(game.sources.back()->isPlaying());
}

// An audio driver and, for the disk driver, the file it would write to.
struct Silence {
    const char* name;
    const char* driver;
    const char* file;
};

class NoDevice : public ::testing::TestWithParam<Silence> {};

TEST_P(NoDevice, TheGameRunsSilentSaysSoOnceAndSourcesBehaveAsEver) {
    setenv("SDL_AUDIODRIVER", GetParam().driver, 1);
    setenv("SDL_DISKAUDIOFILE", GetParam().file, 1);
    {
        engine::LogCapture log;
        Game game("blip", 3, false);
        EXPECT_FALSE(game.out.audible());
        for (AudioSource* s : game.sources) s->sceneObject().setActive(true);
        EXPECT_TRUE(game.sources[0]->isPlaying());
        game.engine.frame(0.1);
        EXPECT_FALSE(game.sources[0]->isPlaying());  // ended after its 45 ms as it would aloud
        EXPECT_EQ(game.out.busyChannels(), 0);
        EXPECT_EQ(log.count("the game runs silent"), 1);
    }
    // Whatever the silent output started is shut down with it, and a device opens again after it.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    EXPECT_TRUE(MixerOutput().audible());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// The disk driver starts, but cannot open its file: a driver that is up with no device.
INSTANTIATE_TEST_SUITE_P(Drivers, NoDevice,
                         ::testing::Values(Silence{"Dummy", "dummy", ""}, Silence{"Missing", "no-such-driver", ""},
                                           Silence{"DeviceThatCannotOpen", "disk", "/nonexistent-folder/out.raw"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(MixerOutput, ASecondEngineInTheProcessRunsSilentBesideTheFirst) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    engine::LogCapture log;
    MixerOutput first;
    MixerOutput second;
    EXPECT_TRUE(first.audible());
    EXPECT_FALSE(second.audible());
    EXPECT_TRUE(log.contains("already holds the sound device"));
}

}  // namespace
