// Progress and level selection: the lock icons, unlocking and resetting, and the buttons that move
// between the menu and the plant.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "frontend/level_buttons.h"
#include "frontend/level_locks.h"
#include "frontend/scene_button.h"
#include "tests/support/temp_folder.h"

using engine::Scene;
using engine::SceneObject;

namespace {

// These tests press the level selection's functions directly and check the result in the settings,
// in the lock objects and in the settings file. SetUp only registers the two scenes, so a test can
// still store progress or hide Lock9 before startMenu() builds the menu and runs its first frame.
// Building the menu points locks and loader at the components of the new scene. After a later
// scene change the tests look components up in the active scene instead.
struct ProgressTest : ::testing::Test {
    test_support::TempFolder dir;  // the settings file, so that tests can see what reached it
    // The engine takes its settings folder from dir, so dir has to be declared first. It is then
    // also destroyed last, after the engine has finished with the folder.
    engine::Engine eng{engine::EngineOptions{.settingsFolder = dir.path}};
    frontend::UnlockingScript* locks = nullptr;
    frontend::LoadLevel* loader = nullptr;
    bool lock9HiddenInScene = false;

    void SetUp() override {
        eng.scenes().registerScene("Main Menu", [this](Scene& s) {
            SceneObject& selection = s.createObject("Level selection");
            locks = &selection.addComponent<frontend::UnlockingScript>();
            loader = &selection.addComponent<frontend::LoadLevel>();
            selection.addComponent<frontend::OnButton>();
            // Pointers to the component's fields, so that the loop can fill them by number: Lock2
            // is at index 0 and Lock13 at index 11, hence n - 2.
            SceneObject** fields[] = {&locks->Lock2,  &locks->Lock3,  &locks->Lock4,  &locks->Lock5,
                                      &locks->Lock6,  &locks->Lock7,  &locks->Lock8,  &locks->Lock9,
                                      &locks->Lock10, &locks->Lock11, &locks->Lock12, &locks->Lock13};
            for (int n = 2; n <= 13; ++n) *fields[n - 2] = &s.createObject("Lock" + std::to_string(n));
            if (lock9HiddenInScene) locks->Lock9->setActive(false);
        });
        eng.scenes().registerScene("lvl1_2", [](Scene& s) { s.createObject("Main Camera"); });
    }
    void startMenu() {
        eng.scenes().loadScene("Main Menu");
        eng.frame(0.02);
    }
    // Gives one character per lock, from Lock2 to Lock13: 'L' while it is shown and '-' once it is
    // hidden. With only Lock2 hidden the result is "-LLLLLLLLLLL".
    std::string lockStates() {
        std::string s;
        for (int n = 2; n <= 13; ++n)
            s += eng.activeScene()->find("Lock" + std::to_string(n))->activeSelf() ? 'L' : '-';
        return s;
    }
};

TEST_F(ProgressTest, AFreshInstallationHidesNoLock) {
    startMenu();
    EXPECT_EQ(locks->lvlunlocked, 0);
    EXPECT_EQ(lockStates(), "LLLLLLLLLLLL");
}

TEST_F(ProgressTest, LocksUpToTheUnlockedLevelAreHiddenAndTheOthersKeepTheirState) {
    struct Case {
        int unlocked;
        const char* states;  // Lock2 ... Lock13
    };
    // Lock9 starts hidden, so its '-' must remain even at level 1, which shows that start-up hides
    // locks but does not show any. Level 7 hides Lock2 to Lock7, giving six dashes, then Lock8
    // still shown, then Lock9.
    lock9HiddenInScene = true;
    for (Case c : {Case{1, "LLLLLLL-LLLL"}, Case{2, "-LLLLLL-LLLL"}, Case{7, "------L-LLLL"}, Case{12, "-----------L"},
                   Case{13, "------------"}}) {
        eng.settings().setInt("lvlunlocked", c.unlocked);
        startMenu();
        EXPECT_EQ(lockStates(), c.states) << "lvlunlocked " << c.unlocked;
        EXPECT_EQ(locks->lvlunlocked, c.unlocked);
    }
}

TEST_F(ProgressTest, GodModeUnlocksTwelveAndLeavesTheThirteenthLock) {
    startMenu();
    // The locks are read without another frame or reload, so GodMode has to update them itself.
    // Twelve hides Lock2 to Lock12.
    locks->GodMode();
    EXPECT_EQ(eng.settings().getInt("lvlunlocked"), 12);
    EXPECT_EQ(lockStates(), "-----------L");
}

TEST_F(ProgressTest, DeathModeShowsEveryLockAndResetsProgress) {
    eng.settings().setInt("lvlunlocked", 13);
    startMenu();
    locks->DeathMode();
    EXPECT_EQ(eng.settings().getInt("lvlunlocked"), 0);
    EXPECT_EQ(locks->lvlunlocked, 0);
    EXPECT_EQ(lockStates(), "LLLLLLLLLLLL");
}

TEST_F(ProgressTest, ALevelButtonStoresTheMissionAndLoadsThePlantInTheBackground) {
    startMenu();
    loader->LoadLevelFunction(5);
    EXPECT_EQ(eng.settings().getInt("nextlevel"), 5);
    // The background load needs two frames: after the first the menu is still the active scene,
    // after the second the plant has replaced it.
    eng.frame(0.02);
    EXPECT_EQ(eng.activeScene()->name(), "Main Menu");  // building in the background
    eng.frame(0.02);
    EXPECT_EQ(eng.activeScene()->name(), "lvl1_2");
}

TEST_F(ProgressTest, UnlockingResettingAndChoosingAMissionReachTheFileAtOnce) {
    startMenu();
    // Opens a new store on the folder for each question, so the answer comes from the file and not
    // from the values the engine holds in memory.
    const auto onDisk = [this](const char* key) { return engine::SettingsStore(dir.path).getInt(key); };
    locks->GodMode();
    EXPECT_EQ(onDisk("lvlunlocked"), 12);
    locks->DeathMode();
    EXPECT_EQ(onDisk("lvlunlocked"), 0);
    // A zero alone would prove little, since a fresh installation also gives 0. The key has to be
    // present.
    EXPECT_TRUE(engine::SettingsStore(dir.path).hasKey("lvlunlocked"));
    loader->LoadLevelFunction(6);
    EXPECT_EQ(onDisk("nextlevel"), 6);
}

TEST_F(ProgressTest, ThePanelButtonsReplayGoBackOrDoNothing) {
    eng.settings().setInt("nextlevel", 4);
    startMenu();
    // 2 is the choice that does nothing: the scene stays and no "Replay" key is written.
    loader->LoadFunction(2);
    eng.frame(0.02);
    EXPECT_EQ(eng.activeScene()->name(), "Main Menu");
    EXPECT_FALSE(eng.settings().hasKey("Replay"));

    // 1 plays the stored mission again. One frame is enough here, and nextlevel keeps its 4.
    loader->LoadFunction(1);
    eng.frame(0.02);
    EXPECT_EQ(eng.activeScene()->name(), "lvl1_2");
    EXPECT_EQ(eng.settings().getInt("nextlevel"), 4);

    eng.scenes().loadScene("Main Menu");
    eng.frame(0.02);
    // The menu was built again, so the loader is looked up in the active scene. "Replay" is stored
    // during the call itself, before any frame runs.
    eng.activeScene()->findComponent<frontend::LoadLevel>()->LoadFunction(0);
    EXPECT_EQ(eng.settings().getString("Replay"), "true");
    eng.activeScene()->findComponent<frontend::OnButton>()->LoadScene("lvl1_2");  // the later request wins
    eng.frame(0.02);
    EXPECT_EQ(eng.activeScene()->name(), "lvl1_2");
}

}  // namespace
