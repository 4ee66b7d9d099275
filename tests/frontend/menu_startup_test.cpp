// The menu's start-up: restoring the stored language with a silent simulated press, and the
// warning panel skipped on the way back from a game.
#include "frontend/menu_startup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"

using engine::Scene;
using engine::SceneObject;

namespace {

// These tests build a small menu scene by hand and check what StartSqript does with the settings
// it finds in its first frame. A test writes its settings first and then calls start(), which
// registers the scene, loads it and runs one frame. The language buttons do no real work: their
// listeners note the press and the state of the click sound in vectors that the tests read
// afterwards. The engine outlives each scene, so a setting changed by one start() is still there
// for the next.
struct StartTest : ::testing::Test {
    engine::Engine eng;
    std::vector<std::string> pressed;
    std::vector<bool> clickSoundOnDuringPress;
    engine::audio::AudioSource* clickSound = nullptr;

    void start() {
        eng.scenes().registerScene("Main Menu", [this](Scene& s) {
            auto& st = s.createObject("Main Camera").addComponent<frontend::StartSqript>();
            st.StartPanel = &s.createObject("StartPanel");
            st.LangPanel = &s.createObject("LangPanel");
            st.WarnPanel = &s.createObject("WarnPanel");
            st.StartMusic = &s.createObject("StartMusic");
            // Hidden here so that finding StartMusic shown after the first frame proves the
            // component turned it on.
            st.StartMusic->setActive(false);
            st.Click = &s.createObject("Click");
            clickSound = &st.Click->addComponent<engine::audio::AudioSource>();
            clickSound->clip = "click";
            for (const char* name : {"English", "Russian", "Germany", "France"}) {
                SceneObject& b = s.createObject(name, st.LangPanel);
                b.addComponent<engine::ui::Button>().addListener([this, name, &st] {
                    pressed.push_back(name);
                    clickSoundOnDuringPress.push_back(clickSound->playWhenShown);
                    // Hiding and showing the object is what would start a source with
                    // playWhenShown set. The press can therefore only be silent if that flag is
                    // off at this moment.
                    st.Click->setActive(false);  // the button replays its click sound
                    st.Click->setActive(true);
                });
            }
        });
        eng.scenes().loadScene("Main Menu");
        eng.frame(0.02);
    }
    bool shown(const char* name) { return eng.activeScene()->find(name)->activeSelf(); }
};

TEST_F(StartTest, FirstStartKeepsTheLanguagePanelAndPressesNothing) {
    start();
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(shown("LangPanel"));
    EXPECT_FALSE(shown("StartPanel"));
    EXPECT_TRUE(shown("StartMusic"));
    EXPECT_TRUE(shown("WarnPanel"));
}

TEST_F(StartTest, AStoredLanguageIsPressedSilentlyAndThePanelHidden) {
    eng.settings().setString("PrefsLang", "Germany");
    start();
    ASSERT_EQ(pressed, std::vector<std::string>{"Germany"});
    // The flag must be false during the press and true again after it, so later presses by the
    // player still click.
    EXPECT_EQ(clickSoundOnDuringPress, std::vector<bool>{false});
    EXPECT_FALSE(clickSound->isPlaying()) << "the simulated press makes no click";
    EXPECT_TRUE(clickSound->playWhenShown);
    EXPECT_FALSE(shown("LangPanel"));
}

TEST_F(StartTest, AStoredValueNamingNoButtonKeepsThePanelForANewChoice) {
    eng.settings().setString("PrefsLang", "Klingon");
    engine::LogCapture log;
    start();
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(shown("LangPanel"));
    EXPECT_TRUE(log.contains("\"Klingon\""));
}

TEST_F(StartTest, ReturningFromAGameHidesTheWarningOnce) {
    eng.settings().setString("Replay", "true");
    start();
    EXPECT_FALSE(shown("WarnPanel"));
    EXPECT_EQ(eng.settings().getString("Replay"), "false");
    // This builds the scene anew with WarnPanel active, while "Replay" keeps the "false" written
    // by the first start.
    start();  // a second start-up: the flag is cleared, the panel keeps its scene state
    EXPECT_TRUE(shown("WarnPanel"));
}

}  // namespace
