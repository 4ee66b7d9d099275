// The menu scene as the game builds it: the first start, choosing a language, the level selection
// with its locks, and the way into the plant scene.
#include "scenes/menu_scene.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "scenes/scenes.h"

namespace {

// Runs the menu scene without a window, pressing its buttons by name and reading back panels,
// labels and settings. Each test has an engine of its own, so a test without stored settings is a
// first start, and calling startMenu() twice in one test acts as a restart that keeps the
// settings. Settings that shape the start, such as the language, have to be written before
// startMenu().
struct MenuSceneTest : ::testing::Test {
    engine::Engine eng;

    void SetUp() override { scenes::registerScenes(eng.scenes()); }
    void startMenu() {
        eng.scenes().loadScene(scenes::kMenuScene);
        eng.frame(0.02);
    }
    engine::SceneObject& object(const char* name) {
        engine::SceneObject* o = eng.activeScene()->find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    bool shown(const char* name) { return object(name).activeInHierarchy(); }
    void press(const char* name) { ASSERT_TRUE(object(name).getComponent<engine::ui::Button>()->click()) << name; }
    std::string text(const char* name) { return object(name).getComponent<engine::ui::Label>()->text; }
};

TEST_F(MenuSceneTest, AFirstStartAsksForTheLanguageOverTheWarning) {
    startMenu();
    EXPECT_TRUE(shown("LangPanel"));
    EXPECT_TRUE(shown("WarnPanel"));
    EXPECT_FALSE(shown("StartPanel"));
    EXPECT_TRUE(shown("StartMusic"));
    EXPECT_EQ(text("Warning"), "Warning");
}

TEST_F(MenuSceneTest, ChoosingALanguageStoresItAndRewritesEveryLabel) {
    startMenu();
    // The labels are read straight after the press with no frame between, so the choice has to
    // rewrite them at once.
    press("Russian");
    EXPECT_EQ(eng.settings().getString("PrefsLang"), "Russian");
    EXPECT_FALSE(shown("LangPanel"));
    EXPECT_EQ(text("Warning"), "Внимание");
    EXPECT_EQ(text("Chooselevel"), "Выберите миссию");
    EXPECT_EQ(text("PlayButton Caption"), "Играть");
    // The next start restores it without asking.
    startMenu();
    EXPECT_FALSE(shown("LangPanel"));
    EXPECT_EQ(eng.localization().language(), "ru");
    EXPECT_EQ(text("PlayButton Caption"), "Играть");
}

TEST_F(MenuSceneTest, LevelsBehindALockCannotBePressedUntilUnlocked) {
    eng.settings().setString("PrefsLang", "English");
    // With 3 stored, the locks of levels 2 and 3 are gone and level 4 is the first one still
    // locked.
    eng.settings().setInt("lvlunlocked", 3);
    startMenu();
    press("ContinueButton");
    press("PlayButton");
    eng.frame(0.02);  // the level selection starts with its first frame
    EXPECT_FALSE(shown("MainMenu"));
    EXPECT_TRUE(shown("Levels"));
    EXPECT_FALSE(shown("Lock2"));
    EXPECT_FALSE(shown("Lock3"));
    EXPECT_TRUE(shown("Lock4"));
    press("UnlockAllButton");
    EXPECT_FALSE(shown("Lock12"));
    // Unlocking all levels ends at 12; the thirteenth tile keeps its lock.
    EXPECT_TRUE(shown("Lock13"));
    press("ResetProgressButton");
    EXPECT_TRUE(shown("Lock2"));
    EXPECT_EQ(eng.settings().getInt("lvlunlocked"), 0);
}

TEST_F(MenuSceneTest, ALevelTileStartsItsMissionInThePlantScene) {
    eng.settings().setString("PrefsLang", "English");
    startMenu();
    // The click goes to the button component and not through the pointer, so the warning need not
    // be closed first.
    press("PlayButton");
    eng.frame(0.02);
    press("Level1");
    EXPECT_EQ(eng.settings().getInt("nextlevel"), 1);
    // The press only asks for the plant scene, so frames have to run before the active scene is
    // read.
    eng.frame(0.02);
    eng.frame(0.02);
    EXPECT_EQ(eng.activeScene()->name(), scenes::kPlantScene);
}

TEST_F(MenuSceneTest, BackFromAGameTheWarningIsSkipped) {
    // The setting holds the name the language has in the menu, not a culture code; "France" gives
    // the French captions.
    eng.settings().setString("PrefsLang", "France");
    eng.settings().setString("Replay", "true");
    startMenu();
    EXPECT_FALSE(shown("WarnPanel"));
    EXPECT_FALSE(shown("LangPanel"));
    EXPECT_TRUE(shown("MainMenu"));
    EXPECT_EQ(text("ExitButton Caption"), "Quitter");
}

}  // namespace
