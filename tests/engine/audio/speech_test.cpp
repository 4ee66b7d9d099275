// Spoken warnings: eSpeak NG speaks the text of a key in each of the four languages, voices are
// kept per language and key (and between runs in the sound cache), and the words show as a
// subtitle while the voice plays.
#include "engine/audio/speech.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/subtitle_label.h"
#include "engine/audio/subtitles.h"
#include "engine/core/engine.h"
#include "engine/core/localization.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/label.h"
#include "tests/engine/audio/signal.h"
#include "tests/support/temp_folder.h"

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

struct Heard {
    size_t length;
    bool samples;
};

// What one run of the game hears: the voices (culture, key) asked for in turn, each of a bank of
// its own, in a child process that starts where this one is now, so that every such run starts
// at the same turn of eSpeak. With `cache`, the banks' sounds are not heard and keep their
// lengths there; without, they are heard and every voice is spoken.
std::vector<Heard> run(const fs::path& tables, const std::vector<std::pair<const char*, const char*>>& voices,
                       const fs::path* cache) {
    int pipe[2];
    if (::pipe(pipe) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        engine::Localization localization(tables);
        if (cache) SoundBank::useDiskCache(*cache, 7);
        for (const auto& [culture, key] : voices) {
            localization.setLanguage(culture);
            SoundBank bank(localization);
            if (cache) bank.keepLengthsOnly();
            const std::shared_ptr<const Clip> clip = bank.clip(key);
            const Heard heard{clip->length(), !clip->samples.empty()};
            if (::write(pipe[1], &heard, sizeof heard) != sizeof heard) ::_exit(1);
        }
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::vector<Heard> heard;
    Heard h{};
    while (::read(pipe[0], &h, sizeof h) == sizeof h) heard.push_back(h);
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return heard;
}

// Voices' lengths kept in the sound cache: a run whose sounds nobody hears reads each voice's
// length, the one a run that speaks every voice hears, without its samples (so nothing was
// spoken); what is not kept yet, or damaged, is spoken at its own turn, after the voices read
// before it are said to eSpeak. A heard run does not use the cache.
TEST_F(SpeechTest, AKeptVoicesLengthIsTheOneSpokenAtItsTurn) {
    const std::vector<std::pair<const char*, const char*>> voices = {
        {"en", "voice:VoiceHot"}, {"en", "voice:VoiceHot"}, {"en", "voice:VoiceLeak"},
        {"de", "voice:VoiceHot"}, {"en", "voice:VoiceHot"}, {"fr", "voice:VoiceLeak"}};
    const std::vector<Heard> spoken = run(tables, voices, nullptr);
    ASSERT_EQ(spoken.size(), voices.size());
    test_support::TempFolder folder;
    const auto entries = [&] { return std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()); };
    const auto expect = [&](const std::vector<Heard>& heard, const std::vector<bool>& samples) {
        ASSERT_EQ(heard.size(), samples.size());
        for (size_t i = 0; i < heard.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(heard[i].length, spoken[i].length);
            EXPECT_EQ(heard[i].samples, samples[i]) << (samples[i] ? "not spoken" : "spoken");
        }
    };

    // The first two turns kept, then all: the two are read, the rest spoken after them.
    expect(run(tables, {voices.begin(), voices.begin() + 2}, &folder.path), {true, true});
    EXPECT_EQ(entries(), 2);
    expect(run(tables, voices, &folder.path), {false, false, true, true, true, true});
    EXPECT_EQ(entries(), 6);
    expect(run(tables, voices, &folder.path), std::vector<bool>(6, false));
    EXPECT_EQ(entries(), 6);

    // Damaged entries are spoken again, at their turns, and kept whole.
    std::vector<fs::path> files;
    for (const auto& file : fs::directory_iterator(folder.path)) files.push_back(file.path());
    for (const fs::path& file : files) fs::resize_file(file, 20);
    expect(run(tables, voices, &folder.path), std::vector<bool>(6, true));
    expect(run(tables, voices, &folder.path), std::vector<bool>(6, false));
    EXPECT_EQ(entries(), 6);

    for (const Heard& h : run(tables, voices, nullptr)) EXPECT_TRUE(h.samples);
}

TEST(Speech, TheSilenceOfAVoiceThatCannotSpeakIsNotKept) {
    test_support::TempFolder folder;
    const engine::audio::ClipCache cache(folder.path, 7);
    for (int run = 0; run < 2; ++run) {
        const Clip silence = engine::audio::speakLength("Pressure", "qq", cache);
        EXPECT_EQ(silence.samples, engine::audio::speak("Pressure", "qq").samples);
        EXPECT_GT(silence.seconds(), 1.0);
    }
    EXPECT_TRUE(fs::is_empty(folder.path));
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
