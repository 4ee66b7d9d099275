// The settings screen as the menu and the plant build it: changes heard at once and kept across
// two starts of the game, a bad value in the file falling back alone with one log line, reset
// progress only after its question, the language switch, and the pause menu's music switch.
#include "scenes/settings_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/sound_buses.h"
#include "engine/audio/subtitles.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "frontend/player_settings.h"
#include "scenes/menu_scene.h"
#include "scenes/scenes.h"

namespace {

namespace fs = std::filesystem;
using engine::audio::Bus;
using engine::audio::SoundBuses;

// One start of the game on a settings folder: the checks and the sound set-up of `fission play`,
// then a scene.
struct Start {
    // Ends with the Start, so leaving a scope closes the game. A later Start on the same folder
    // knows only what was saved there.
    std::unique_ptr<engine::Engine> eng;

    // The order matters: bad values are repaired before they are applied, and both happen before
    // the scene loads, so its first frame already sees the final settings. The single frame lets
    // the scene settle before a test presses anything.
    Start(const fs::path& folder, const char* sceneName) {
        eng = std::make_unique<engine::Engine>(engine::EngineOptions{.settingsFolder = folder});
        scenes::registerScenes(eng->scenes());
        frontend::repairPlayerSettings(eng->settings());
        frontend::applyPlayerSettings(*eng);
        eng->scenes().loadScene(sceneName);
        eng->frame(0.02);
    }
    engine::SceneObject& object(const char* name) {
        engine::SceneObject* o = eng->activeScene()->find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    // Runs one frame after the click, so labels read afterwards have had a chance to follow. As in
    // any helper with an ASSERT, a refused click ends only this function, not the test.
    void press(const char* name) {
        ASSERT_TRUE(object(name).getComponent<engine::ui::Button>()->click()) << name;
        eng->frame(0.02);
    }
    // Works on the live component: setValue takes 0 to 1, while the settings file keeps volumes as
    // percent, so 0.4 here is 40 there. No frame runs by itself.
    engine::ui::Slider& slider(const char* name) { return *object(name).getComponent<engine::ui::Slider>(); }
    // A copy, so it keeps the old words even if a later press rewrites the label.
    std::string text(const char* name) { return object(name).getComponent<engine::ui::Label>()->text; }
    // Asks the whole chain of parents, so an object inside a closed panel counts as hidden even
    // when its own switch is on.
    bool shown(const char* name) { return object(name).activeInHierarchy(); }
};

struct SettingsScreenTest : ::testing::Test {
    // The process number keeps test programs that run side by side apart. Tests within one process
    // share the folder, so it is emptied before each as well as after; a Start is local to its
    // test body and is gone before TearDown.
    fs::path folder = fs::temp_directory_path() / ("fission-settings-screen-" + std::to_string(::getpid()));
    void SetUp() override { fs::remove_all(folder); }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(SettingsScreenTest, ChangesAreHeardAtOnceAndKeptAcrossTwoStarts) {
    {
        Start first(folder, scenes::kMenuScene);
        first.press("SettingsButton");
        ASSERT_TRUE(first.shown("SettingsPanel"));
        EXPECT_EQ(first.text("MusicVolumeValue"), "100 %");
        first.slider("MusicVolumeSlider").setValue(0.4f);  // a drag moves it through many values
        // Read straight after setValue with no frame between, so the slider itself has to reach
        // the bus. The labels are read only after later presses have run frames.
        EXPECT_FLOAT_EQ(SoundBuses::of(*first.eng).volume(Bus::Music), 0.4f) << "heard while dragging";
        first.slider("VoiceVolumeSlider").setValue(0.75f);
        first.press("SettingsSubtitlesButton");
        first.press("SettingsInterfaceScaleButton");  // automatic -> 100 %
        first.press("SettingsInterfaceScaleButton");  // -> 125 %
        EXPECT_FALSE(engine::audio::Subtitles::of(*first.eng).enabled());
        EXPECT_EQ(first.text("MusicVolumeValue"), "40 %");
        EXPECT_EQ(first.text("SettingsSubtitlesValue"), "Off");
        EXPECT_EQ(first.text("SettingsInterfaceScaleValue"), "125 %");
        first.press("SettingsClose");
        EXPECT_FALSE(first.shown("SettingsPanel"));
    }  // the window closes: the game ends here

    // Opens the plant instead of the menu, so the values must come from the folder and not from
    // anything the menu sets up.
    Start second(folder, scenes::kPlantScene);
    const auto& buses = SoundBuses::of(*second.eng);
    EXPECT_FLOAT_EQ(buses.volume(Bus::Music), 0.4f);
    EXPECT_FLOAT_EQ(buses.volume(Bus::Voices), 0.75f);
    // Never touched in the first start, so it shows that saving the other two volumes left this
    // one at full.
    EXPECT_FLOAT_EQ(buses.volume(Bus::Effects), 1.0f);
    EXPECT_FALSE(engine::audio::Subtitles::of(*second.eng).enabled());
    EXPECT_EQ(second.eng->settings().getInt(frontend::settings_keys::kInterfaceScale), 125);
    EXPECT_FLOAT_EQ(second.slider("MusicVolumeSlider").value(), 0.4f) << "the plant's settings screen shows it too";
}

TEST_F(SettingsScreenTest, ABadValueFallsBackAloneWithOneLogLine) {
    fs::create_directories(folder);
    // Mixes three bad values, one too high, one of the wrong type and one negative, with good ones
    // beside them, so a repair that threw away the whole file would lose the good ones.
    std::ofstream(folder / "settings.json") << R"({"MusicVolume": 250, "EffectsVolume": 30, "VoiceVolume": "loud",
        "Subtitles": 0, "InterfaceScale": 150, "Fullscreen": -1, "PrefsLang": "Russian", "lvlunlocked": 5})";
    // Has to exist before the Start, whose constructor does the repair and writes the log lines.
    engine::LogCapture log;
    Start start(folder, scenes::kMenuScene);
    const auto& s = start.eng->settings();
    namespace k = frontend::settings_keys;
    struct Case {
        std::string_view key;
        int value;
        bool logged;
    };
    // The values expected after the repair: 250 and "loud" both end at 100 and -1 at 0, each with
    // a log line, while 30, 0 and 150 stay as written and log nothing.
    const Case cases[] = {{k::kMusicVolume, 100, true}, {k::kEffectsVolume, 30, false},   {k::kVoiceVolume, 100, true},
                          {k::kSubtitles, 0, false},    {k::kInterfaceScale, 150, false}, {k::kFullscreen, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key));
        EXPECT_EQ(s.getInt(c.key), c.value);
        // An exact count, so a value reported twice fails just like one not reported, and a good
        // value must not be mentioned at all.
        EXPECT_EQ(log.count("settings: " + std::string(c.key) + " ="), c.logged ? 1 : 0);
    }
    EXPECT_EQ(s.getInt("lvlunlocked"), 5) << "progress is kept";
    EXPECT_EQ(s.getString("PrefsLang"), "Russian");
    // 30 percent arrives at the bus as 0.3, so the repaired settings reach the sound as well as
    // the labels checked below.
    EXPECT_FLOAT_EQ(SoundBuses::of(*start.eng).volume(Bus::Effects), 0.3f);
    start.press("SettingsButton");
    EXPECT_EQ(start.text("MusicVolumeValue"), "100 %");
    EXPECT_EQ(start.text("EffectsVolumeValue"), "30 %");
}

TEST_F(SettingsScreenTest, ResetProgressAsksFirstAndNoKeepsIt) {
    Start start(folder, scenes::kMenuScene);
    // Not zero, so a reset can be told from progress that was kept.
    start.eng->settings().setInt("lvlunlocked", 7);
    start.press("SettingsButton");
    start.press("SettingsResetButton");
    ASSERT_TRUE(start.shown("ResetConfirm"));
    EXPECT_NE(start.text("ResetConfirmText").find("mission"), std::string::npos) << "it says what is lost";
    // No comes before Yes on the same progress: a question that reset whatever the answer would
    // already show 0 instead of 7 here.
    start.press("ResetNo");
    EXPECT_FALSE(start.shown("ResetConfirm"));
    EXPECT_EQ(start.eng->settings().getInt("lvlunlocked"), 7);
    start.press("SettingsResetButton");
    start.press("ResetYes");
    EXPECT_EQ(start.eng->settings().getInt("lvlunlocked"), 0);
    EXPECT_TRUE(start.shown("SettingsPanel")) << "the screen stays open";
}

TEST_F(SettingsScreenTest, TheLanguageSwitchGoesRoundTheFourAndRewritesTheLabels) {
    Start start(folder, scenes::kPlantScene);
    start.press("MenuButton");
    start.press("SettingsButton");
    ASSERT_TRUE(start.shown("SettingsPanel"));
    // In the order the button goes through them, starting from English: the first press gives
    // Russian and the fourth comes back to English.
    const char* expected[][2] = {
        {"Русский", "Настройки"}, {"Deutsch", "Einstellungen"}, {"Français", "Paramètres"}, {"English", "Settings"}};
    for (const auto& [name, title] : expected) {
        // Each press must change both the language's own name and the title of the screen that is
        // still open.
        start.press("SettingsLanguageButton");
        EXPECT_EQ(start.text("SettingsLanguageValue"), name);
        EXPECT_EQ(start.text("SettingsTitle"), title);
    }
    // A fifth press starts the round again at Russian, now checked on a label outside the settings
    // screen and in the stored setting.
    start.press("SettingsLanguageButton");
    EXPECT_EQ(start.text("ContinueGame"), "Продолжить") << "the pause menu's labels follow";
    EXPECT_EQ(start.eng->settings().getString("PrefsLang"), "Russian");
}

TEST_F(SettingsScreenTest, ThePauseMenusMusicSwitchIsKept) {
    {
        Start first(folder, scenes::kPlantScene);
        first.press("MenuButton");
        first.press("MusicButton");
        // Compared exactly, since off means a volume of 0 and not merely a low one.
        EXPECT_EQ(SoundBuses::of(*first.eng).volume(Bus::Music), 0.0f);
    }
    Start second(folder, scenes::kPlantScene);
    EXPECT_EQ(SoundBuses::of(*second.eng).volume(Bus::Music), 0.0f) << "still off at the next start";
    second.press("MenuButton");
    second.press("MusicButton");
    // The same button switches back on after a restart, from the stored 0 to full volume, so being
    // off does not leave the switch stuck.
    EXPECT_EQ(SoundBuses::of(*second.eng).volume(Bus::Music), 1.0f);
}

}  // namespace
