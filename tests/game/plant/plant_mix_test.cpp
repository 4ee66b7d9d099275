// The worst moment of the plant, heard through the real mixer: music, the siren, the alarm, the
// fire, the pump, an explosion every three seconds and the spoken warnings one after another,
// all at once for a minute, captured from SDL's "disk" audio driver (which writes what the mixer
// hands the device to a file). No sample may reach full scale. Then the voices and the music are
// captured alone, with the other buses at volume 0 (the music still ducks: the warnings are still
// spoken), and the voices must stand well above the ducked music.
//
// The device keeps the game's time rather than the clock on the wall: it takes a buffer only while
// it is behind the frames played, and the driver does not wait between buffers. A minute of sound
// then takes as long as the game and the mixer need to make it, on a loaded machine or under a
// sanitizer as on an idle one, and every frame still lines up with what the device hears.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer_output.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_buses.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/plant/plant_sounds.h"
#include "tests/engine/audio/signal.h"

namespace {

namespace fs = std::filesystem;
using engine::audio::AudioSource;
using engine::audio::Bus;
using engine::audio::SoundBuses;

const char* const kWarnings[] = {"VoiceHighReactor1Temp",  "VoiceHighPressureTemp",  "VoiceBadOverHeated",
                                 "VoiceHighRadiationTemp", "VoiceHighGeneratorTemp", "VoiceBadPressure"};

// Holds the open device to the game's time. An effect on the mixer's output, which runs on the
// audio thread before each buffer is mixed, lets a buffer through only while the device has taken
// less sound than runTo() allows. Once released, it lets one buffer through per buffer's length of
// real time, as the driver would by itself, until the device closes (which drops the effect; the
// clock must outlive the device). It remembers where in the driver's file its first buffer went,
// so that a capture holds just the sound made while the clock ran.
class DeviceClock {
public:
    explicit DeviceClock(fs::path file) : m_file(std::move(file)) {}
    DeviceClock(const DeviceClock&) = delete;
    DeviceClock& operator=(const DeviceClock&) = delete;

    // The device must be open.
    void start() { Mix_RegisterEffect(MIX_CHANNEL_POST, &DeviceClock::gate, nullptr, this); }

    // Lets the device run until it has taken `seconds` of sound since the clock started; false
    // when it takes nothing for ten seconds.
    bool runTo(double seconds) {
        std::unique_lock<std::mutex> hold(m_lock);
        m_allowed = static_cast<long>(seconds * engine::audio::MixerOutput::kRate);
        m_changed.notify_all();
        return m_changed.wait_for(hold, std::chrono::seconds(10), [&] { return m_taken >= m_allowed; });
    }

    void release() {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_released = true;
            m_heldFrames = m_taken;
        }
        m_changed.notify_all();
    }

    // Where the held sound lies in the driver's file, in frames, and how long it is.
    long firstFrame() const { return m_firstFrame; }
    long heldFrames() const { return m_heldFrames; }

private:
    static constexpr long kFrameBytes = 2 * sizeof(int16_t);

    static void gate(int /*channel*/, void* /*stream*/, int bytes, void* self) {
        auto& clock = *static_cast<DeviceClock*>(self);
        std::unique_lock<std::mutex> hold(clock.m_lock);
        if (clock.m_firstFrame < 0) {
            // The driver writes each buffer straight through, so the file ends where this one goes.
            std::error_code error;
            clock.m_firstFrame = static_cast<long>(fs::file_size(clock.m_file, error)) / kFrameBytes;
            if (error) clock.m_firstFrame = 0;
        }
        clock.m_changed.wait(hold, [&] { return clock.m_released || clock.m_taken < clock.m_allowed; });
        clock.m_taken += bytes / kFrameBytes;
        clock.m_changed.notify_all();
        if (clock.m_released) {
            hold.unlock();
            std::this_thread::sleep_for(
                std::chrono::duration<double>(double(bytes / kFrameBytes) / engine::audio::MixerOutput::kRate));
        }
    }

    fs::path m_file;
    std::mutex m_lock;
    std::condition_variable m_changed;
    long m_allowed = 0;      // frames
    long m_taken = 0;        // frames
    long m_firstFrame = -1;  // set by the first buffer
    long m_heldFrames = 0;
    bool m_released = false;
};

// Plays the worst moment for `seconds` of game time with the given bus volumes and returns the
// left channel of what the device was given meanwhile, as 16-bit samples.
std::vector<int16_t> capture(double seconds, float music, float effects, float voices) {
    const fs::path file = fs::temp_directory_path() / ("fission-worst-" + std::to_string(::getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);  // no wait between buffers: the clock paces the device
    DeviceClock clock(file);
    {
        engine::Engine world;
        game::sounds::addPlantSounds(engine::audio::SoundBank::of(world));
        engine::audio::MixerOutput& out = engine::audio::MixerOutput::attach(world);
        EXPECT_TRUE(out.audible());
        clock.start();
        SoundBuses& buses = SoundBuses::of(world);
        buses.setVolume(Bus::Music, music);
        buses.setVolume(Bus::Effects, effects);
        buses.setVolume(Bus::Voices, voices);
        AudioSource* blast = nullptr;
        AudioSource* speaker = nullptr;
        world.scenes().registerScene("worst", [&](engine::Scene& s) {
            for (const char* clip : {"music_tense", "siren", "alarm", "fire", "pump"}) {
                auto& source = s.createObject(clip).addComponent<AudioSource>();
                source.clip = clip;
                source.loop = true;
            }
            blast = &s.createObject("Blast").addComponent<AudioSource>();
            blast->clip = "explosion";
            speaker = &s.createObject("Speaker").addComponent<AudioSource>();
            speaker->playWhenShown = false;
        });
        world.scenes().loadScene("worst");
        world.frame(0.02);
        size_t line = 0;
        double nextBlast = 3;
        for (double t = 0; t < seconds; t += 0.02) {
            if (!speaker->isPlaying()) {
                speaker->clip = std::string("voice:") + kWarnings[line++ % std::size(kWarnings)];
                speaker->play();
            }
            if (t >= nextBlast) {
                blast->play();
                nextBlast += 3;
            }
            world.frame(0.02);
            if (!clock.runTo(t + 0.02)) {
                ADD_FAILURE() << "the device took no sound for ten seconds, at " << t << " s of game time";
                break;
            }
        }
        clock.release();
        EXPECT_GE(line, static_cast<size_t>(seconds / 4)) << "the warnings were not spoken one after another";
    }
    std::ifstream in(file, std::ios::binary);
    in.seekg(clock.firstFrame() * static_cast<long>(2 * sizeof(int16_t)));
    std::vector<int16_t> left;
    int16_t frame[2];
    while (static_cast<long>(left.size()) < clock.heldFrames() && in.read(reinterpret_cast<char*>(frame), sizeof frame))
        left.push_back(frame[0]);
    in.close();
    fs::remove(file);
    return left;
}

std::vector<float> asFloat(const std::vector<int16_t>& x) {
    std::vector<float> f(x.size());
    for (size_t i = 0; i < x.size(); ++i) f[i] = x[i] / 32768.0f;
    return f;
}

double median(std::vector<double> x) {
    std::nth_element(x.begin(), x.begin() + static_cast<long>(x.size() / 2), x.end());
    return x[x.size() / 2];
}

TEST(MixCapture, AMinuteOfTheWorstMomentNeverReachesFullScale) {
    const std::vector<int16_t> x = capture(60, 1, 1, 1);
    ASSERT_GE(x.size(), 44100u * 58) << "the device heard less than the minute";
    int peak = 0;
    size_t atFullScale = 0;
    for (int16_t s : x) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        atFullScale += s >= 32767 || s <= -32767;
    }
    std::printf("worst minute: %zu samples, peak %d (%.2f dBFS), %zu at full scale, rms %.4f\n", x.size(), peak,
                20 * std::log10(peak / 32768.0), atFullScale, audio_test::rms(asFloat(x)));
    EXPECT_EQ(atFullScale, 0u);
    EXPECT_LT(peak, 32767);
    EXPECT_GT(audio_test::rms(asFloat(x)), 0.05) << "the mix is not heard at all";
}

TEST(MixCapture, TheVoicesStandAboveTheDuckedMusic) {
    const std::vector<float> voices = asFloat(capture(15, 0, 0, 1));
    const std::vector<float> music = asFloat(capture(15, 1, 0, 0));
    const size_t hop = 44100 / 10;
    std::vector<double> voiceLevels, musicLevels;
    for (size_t at = 0; at + hop <= std::min(voices.size(), music.size()); at += hop) {
        const double v = audio_test::rms(voices, at, at + hop);
        if (v < 0.02) continue;  // between words
        voiceLevels.push_back(v);
        musicLevels.push_back(audio_test::rms(music, at, at + hop));
    }
    ASSERT_GE(voiceLevels.size(), 40u) << "less than four seconds of speech";
    const double voice = median(voiceLevels), under = median(musicLevels);
    std::printf("speech: voices %.4f rms (%.1f dBFS), music under them %.4f rms (%.1f dBFS), %.1f dB apart\n", voice,
                20 * std::log10(voice), under, 20 * std::log10(under), 20 * std::log10(voice / under));
    EXPECT_GT(voice, 2.0 * under) << "the voices are not 6 dB above the music";
    EXPECT_GT(under, 0.005) << "the music is gone under the voices, not ducked";
}

}  // namespace
