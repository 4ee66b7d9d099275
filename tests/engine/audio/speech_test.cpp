// Spoken warnings: eSpeak NG speaks the text of a key in each of the four languages, voices are
// kept per language and key, and the words show as a subtitle while the voice plays.
#include "engine/audio/speech.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/subtitle_label.h"
#include "engine/audio/subtitles.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/label.h"
#include "tests/engine/audio/signal.h"

namespace {

namespace fs = std::filesystem;
using engine::Engine;
using engine::Scene;
using engine::audio::AudioSource;
using engine::audio::Clip;
using engine::audio::SoundBank;

struct Line {
    const char* culture;
    const char* hot;   // "VoiceHot"
    const char* leak;  // "VoiceLeak"
};

const Line kLines[] = {
    {"en", "Reactor temperature is high", "Pressure is rising"},
    {"ru", "Температура реактора высокая", "Давление растёт"},
    {"de", "Die Reaktortemperatur ist hoch", "Der Druck steigt"},
    {"fr", "La température du réacteur est élevée", "La pression monte"},
};

// String tables with the two voice keys, in a folder of their own.
fs::path writeTables() {
    const fs::path folder = fs::temp_directory_path() / ("fission-voice-tables-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    for (const Line& l : kLines) {
        std::ofstream(folder / (std::string(l.culture) + ".json"))
            << "{\"VoiceHot\": \"" << l.hot << "\", \"VoiceLeak\": \"" << l.leak << "\"}";
    }
    return folder;
}

struct SpeechTest : ::testing::Test {
    fs::path tables = writeTables();
    Engine engine{engine::EngineOptions{.stringTables = tables}};
    ~SpeechTest() override { fs::remove_all(tables); }
};

class EachLanguage : public SpeechTest, public ::testing::WithParamInterface<Line> {};

TEST_P(EachLanguage, SpeaksTheKeysTextInThatLanguage) {
    const Line& l = GetParam();
    ASSERT_TRUE(engine.localization().setLanguage(l.culture));
    std::shared_ptr<const Clip> voice = SoundBank::of(engine).clip("voice:VoiceHot");
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->text, l.hot);
    EXPECT_EQ(voice->sampleRate, 22050);
    EXPECT_GT(voice->seconds(), 1.0);
    EXPECT_LT(voice->seconds(), 6.0);
    EXPECT_GT(audio_test::rms(voice->samples), 0.03) << "no speech";
    EXPECT_LE(audio_test::peak(voice->samples), 0.99f);
    // Speech has pauses between words: more than a tenth of the 10 ms frames are near silence.
    const auto frames = audio_test::envelope(voice->samples, voice->sampleRate);
    const auto quiet = std::count_if(frames.begin(), frames.end(), [](double e) { return e < 0.01; });
    EXPECT_GT(quiet, static_cast<long>(frames.size() / 10));
}

INSTANTIATE_TEST_SUITE_P(Languages, EachLanguage, ::testing::ValuesIn(kLines),
                         [](const auto& p) { return std::string(p.param.culture); });

TEST_F(SpeechTest, VoicesAreKeptPerLanguageAndKey) {
    SoundBank& bank = SoundBank::of(engine);
    auto english = bank.clip("voice:VoiceHot");
    EXPECT_EQ(bank.clip("voice:VoiceHot"), english);
    EXPECT_NE(bank.clip("voice:VoiceLeak"), english);
    engine.localization().setLanguage("de");
    auto german = bank.clip("voice:VoiceHot");
    EXPECT_NE(german, english);
    EXPECT_EQ(german->text, "Die Reaktortemperatur ist hoch");
    engine.localization().setLanguage("en");
    EXPECT_EQ(bank.clip("voice:VoiceHot"), english);
}

TEST(Speech, EmptyTextIsSilentAndAMissingVoiceLeavesReadingTimeForTheSubtitle) {
    EXPECT_TRUE(engine::audio::speak("", "en").samples.empty());
    engine::LogCapture log;
    Clip unknown = engine::audio::speak("Pressure", "xx");
    Clip again = engine::audio::speak("Pressure", "xx");
    EXPECT_EQ(log.count("no voice for \"xx\""), 1);
    EXPECT_EQ(unknown.text, "Pressure");
    EXPECT_GT(unknown.seconds(), 1.0);
    EXPECT_EQ(audio_test::peak(unknown.samples), 0.0f);
    // The voice after a failed one is chosen afresh.
    EXPECT_GT(audio_test::rms(engine::audio::speak("Pressure", "en").samples), 0.03);
}

struct SubtitleTest : SpeechTest {
    AudioSource* hot = nullptr;
    AudioSource* leak = nullptr;
    engine::ui::Label* label = nullptr;

    void SetUp() override {
        engine.localization().setLanguage("fr");
        engine.scenes().registerScene("plant", [this](Scene& s) {
            label = &s.createObject("Subtitle").addComponent<engine::ui::Label>();
            label->sceneObject().addComponent<engine::audio::SubtitleLabel>();
            for (auto [field, key] : {std::pair{&hot, "VoiceHot"}, std::pair{&leak, "VoiceLeak"}}) {
                engine::SceneObject& line = s.createObject(key);
                *field = &line.addComponent<AudioSource>();
                (*field)->clip = std::string("voice:") + key;
                line.setActive(false);
            }
        });
        engine.scenes().loadScene("plant");
        engine.frame(0.02);
    }
};

TEST_F(SubtitleTest, TheLabelShowsTheLocalizedWordsWhileTheVoicePlaysThenClears) {
    EXPECT_EQ(label->text, "");
    const double length = SoundBank::of(engine).clip("voice:VoiceHot")->seconds();
    hot->sceneObject().setActive(true);
    engine.clock().setTimeScale(0);  // the subtitle runs on unscaled time, like the voice
    engine.frame(0.02);
    EXPECT_EQ(label->text, "La température du réacteur est élevée");
    int frames = 0;
    while (hot->isPlaying() && frames < 1000) {
        EXPECT_EQ(label->text, "La température du réacteur est élevée");
        engine.frame(0.05);
        ++frames;
    }
    EXPECT_NEAR(0.02 + frames * 0.05, length, 0.05);
    EXPECT_EQ(label->text, "");
}

// While no line is up the label is left alone (what else wrote there stays); a line that goes up
// is written at once, and taken down when it runs out.
TEST_F(SubtitleTest, WithNoLineUpTheLabelIsLeftAloneUntilALineGoesUp) {
    label->text = "written elsewhere";
    engine.frame(0.02);
    EXPECT_EQ(label->text, "written elsewhere");
    engine::audio::Subtitles::of(engine).show("A line", engine.clock().unscaledTime(), 0.1, this);
    engine.frame(0.02);
    EXPECT_EQ(label->text, "A line");
    for (int i = 0; i < 10; ++i) engine.frame(0.02);
    EXPECT_EQ(label->text, "");
}

TEST_F(SubtitleTest, ANewerVoiceReplacesTheLineAndHidingAVoiceTakesOnlyItsOwnLineDown) {
    hot->sceneObject().setActive(true);
    leak->sceneObject().setActive(true);
    engine.frame(0.02);
    EXPECT_EQ(label->text, "La pression monte");
    hot->sceneObject().setActive(false);
    engine.frame(0.02);
    EXPECT_EQ(label->text, "La pression monte");
    leak->sceneObject().setActive(false);
    engine.frame(0.02);
    EXPECT_EQ(label->text, "");
}

}  // namespace
