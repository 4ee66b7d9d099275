// The progress keys that wins write: the next mission, and "lvlunlocked" raised but never lowered.
#include <gtest/gtest.h>

#include "tests/game/missions/mission_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using mission_test::Mission;

// Wins mission `n` with the game stopped, by setting what its goal asks for and checking once.
void win(Mission& m) {
    // The clock is stopped so that no frame changes the values between setting them and the single
    // direct call of Find. Mission 1 has no case here, since its win is the reactor's loss and
    // needs running frames.
    m.pause();
    auto& p = m.plant();
    switch (m.number) {
        case 2: {
            auto& s = m.script<game::lvl1_script2>();
            // Marks the stage of passing a thousand as done. With the flag still true, a reactor
            // at 10 is just a cold plant and does not win.
            s.FindOnce1000 = false;
            p.TempReactor = 10;
            s.Find();
            return;
        }
        case 3: {
            auto& s = m.script<game::lvl1_script3>();
            s.FindOnce1000 = false;
            // Both have to be cool: the generator must be below 100, and 10 is well under it.
            p.TempReactor = p.TempGenerat = 10;
            s.Find();
            return;
        }
        case 4:
            // The goal is more than 700, so exactly 700 would not win.
            p.Money = 701;
            m.script<game::lvl1_script4>().Find();
            return;
        case 11:
        case 12: {
            auto& s = m.script<game::EnergyMissionScript>();
            // Skips the earlier stages and leaves only the cooling to be checked.
            s.GoodOnce = true;
            p.TempReactor = p.TempGenerat = 10;
            s.Find();
            return;
        }
        default: {
            // Missions 5 to 10. The goal is taken from the script, 2820 for mission 5 and 18000
            // for mission 10, so a changed goal needs no change here.
            auto& s = m.script<game::EnergyMissionScript>();
            s.Energy = s.MaxEnergy;
            p.Power = 1;
            s.Find();
        }
    }
}

TEST(ProgressKeys, EveryWinStoresTheNextMissionAndUnlocksIt) {
    for (int n = 2; n <= 12; ++n) {
        Mission m(n);
        win(m);
        EXPECT_TRUE(m.shown(n == 12 ? "GameCompletedPanel" : "WinPanel")) << n;
        EXPECT_EQ(m.timeScale(), 0) << n;
        EXPECT_EQ(m.key("nextlevel"), n + 1) << n;
        EXPECT_EQ(m.key("lvlunlocked"), n + 1) << n;
    }
}

TEST(ProgressKeys, AWinNeverLowersTheUnlockedLevel) {
    struct Case {
        int mission, unlockedBefore, unlockedAfter;
    };
    // Mission 3 opens level 4: 9 stays 9, 3 becomes 4, and 2 goes straight to 4, so the key is
    // raised to the next mission and not by one. Replaying mission 12 at 13 leaves 13.
    for (const Case c : {Case{3, 9, 9}, Case{3, 3, 4}, Case{3, 2, 4}, Case{12, 12, 13}, Case{12, 13, 13}}) {
        Mission m(c.mission);
        m.engine.settings().setInt("lvlunlocked", c.unlockedBefore);
        win(m);
        EXPECT_EQ(m.key("nextlevel"), c.mission + 1);
        EXPECT_EQ(m.key("lvlunlocked"), c.unlockedAfter) << c.mission << " from " << c.unlockedBefore;
    }
}

// The file on disk, read as the next start of the game would read it, while this game still runs.
int stored(const test_support::TempFolder& dir, const char* key) { return engine::SettingsStore(dir.path).getInt(key); }

TEST(ProgressKeys, AWinReachesTheSettingsFileAtOnceNotOnlyOnQuit) {
    for (const int n : {2, 4, 7, 12}) {
        // Declared before the mission so that it is destroyed after it, and the folder outlives
        // the game that writes there.
        test_support::TempFolder dir;
        Mission m(n, dir.path);
        win(m);
        EXPECT_EQ(stored(dir, "nextlevel"), n + 1) << n;
        EXPECT_EQ(stored(dir, "lvlunlocked"), n + 1) << n;
    }
    // Mission 1 is won by the reactor's loss: the keys are on disk at the failure, before its panel.
    test_support::TempFolder dir;
    Mission m(1, dir.path);
    // The reactor can only fail while the game runs, so the slides have to be closed first.
    m.closeOpening();
    m.plant().TempReactor = 2000;
    m.run(0.5);
    EXPECT_EQ(stored(dir, "nextlevel"), 2);
    EXPECT_EQ(stored(dir, "lvlunlocked"), 2);
}

TEST(ProgressKeys, TheWonPanelLeadsToTheNextMissionOrTheMenu) {
    Mission m(3);
    win(m);
    ASSERT_TRUE(m.click("WinPanelNextLevel1"));
    // The press only asks for the new scene; a frame has to pass before its objects can be looked
    // up.
    m.engine.frame(plant_test::PlantScene::kFrame);
    EXPECT_TRUE(m.shown("Scriptlvl4"));
    EXPECT_FALSE(m.shown("Scriptlvl3"));

    Mission back(5);
    win(back);
    ASSERT_TRUE(back.click("WinPanelToMainMenu4"));
    back.engine.frame(plant_test::PlantScene::kFrame);
    EXPECT_EQ(back.scene().name(), "Main Menu");
    EXPECT_FALSE(back.scene().find("WarnPanel")->activeSelf()) << "back from a game the menu skips its warning";
    EXPECT_EQ(back.engine.settings().getString("Replay"), "false");
    EXPECT_EQ(back.key("nextlevel"), 6);
}

// The win stored 13, which is outside 1 to 12, so the replay button loads the plant with no script
// and no slides to stop the clock.
TEST(ProgressKeys, AfterTheLastMissionThePlantRunsWithoutOne) {
    Mission m(12);
    win(m);
    ASSERT_TRUE(m.click("GameCompletedPanelReplay3"));
    m.engine.frame(plant_test::PlantScene::kFrame);
    for (int k = 1; k <= 12; ++k) EXPECT_FALSE(m.shown("Scriptlvl" + std::to_string(k)));
    EXPECT_EQ(m.timeScale(), 1);
}

}  // namespace
