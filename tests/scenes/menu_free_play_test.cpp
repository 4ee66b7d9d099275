// Free play's tile in the level selection: it stays locked after unlocking all twelve missions or
// winning mission 11, opens with a win of mission 12, asks for the incident risk before it starts
// the plant with it, and shows its best income of a minute once there is one.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/missions/energy_mission_script.h"
#include "game/missions/free_play.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "scenes/menu_scene.h"
#include "scenes/scenes.h"

namespace {

using game::FreePlay;

// Drives the menu and the plant scene by object name on one engine per test, so what one step
// writes to the settings is what the next scene load finds. openLevels() leads from a freshly
// loaded menu to the tiles, while winMission() leaves the engine in the plant scene, so
// openLevels() has to follow it before a lock can be looked at. The stored language skips the
// question of a first start, which would otherwise lie over the menu.
struct FreePlayTile : ::testing::Test {
    engine::Engine eng;

    void SetUp() override {
        scenes::registerScenes(eng.scenes());
        eng.settings().setString("PrefsLang", "English");
    }
    engine::SceneObject& object(const std::string& name) {
        engine::SceneObject* o = eng.activeScene()->find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    void press(const std::string& name) {
        ASSERT_TRUE(object(name).getComponent<engine::ui::Button>()->click()) << name;
    }
    // The warning panel is not there on each load, so it is closed only when shown. The second
    // frame is needed because the level selection starts with its first frame; before it the locks
    // are not yet set.
    void openLevels() {
        eng.scenes().loadScene(scenes::kMenuScene);
        eng.frame(0.02);
        if (shown("WarnPanel")) press("ContinueButton");
        press("PlayButton");
        eng.frame(0.02);
    }
    // Plays mission `n` in the plant scene and wins it, as its periodic check sees a win.
    void winMission(int n) {
        // The mission number has to be stored before the load, because the plant scene picks its
        // mission from it.
        eng.settings().setInt("nextlevel", n);
        eng.scenes().loadScene(scenes::kPlantScene);
        eng.frame(0.02);
        auto& plant = *eng.activeScene()->findComponent<game::ReactorParametrsSqript>();
        auto* mission = object("Scriptlvl" + std::to_string(n)).getComponent<game::EnergyMissionScript>();
        ASSERT_NE(mission, nullptr);
        eng.clock().setTimeScale(0);
        mission->GoodOnce = true;
        // Mission 12 is won by temperatures, so both are put at 10. Otherwise the energy is filled
        // up to its target with some power running.
        if (n == 12) {
            plant.TempReactor = plant.TempGenerat = 10;
        } else {
            mission->Energy = mission->MaxEnergy;
            plant.Power = 1;
        }
        mission->Find();
        ASSERT_EQ(eng.settings().getInt("nextlevel"), n + 1);
    }
};

TEST_F(FreePlayTile, OnlyAWinOfMissionTwelveOpensIt) {
    openLevels();
    press("UnlockAllButton");
    EXPECT_FALSE(shown("Lock12"));
    EXPECT_TRUE(shown("Lock13")) << "unlocking every mission is not a win of the last";
    // The unlocking from above is still stored here, so this win comes on top of it and still must
    // not reach the thirteenth tile.
    winMission(11);
    openLevels();
    EXPECT_TRUE(shown("Lock13"));
    winMission(12);
    openLevels();
    EXPECT_FALSE(shown("Lock13"));
    EXPECT_EQ(object("FreePlayName").getComponent<engine::ui::Label>()->text, "Free play");
}

TEST_F(FreePlayTile, AsksForTheRiskAndStartsThePlantWithIt) {
    eng.settings().setInt("lvlunlocked", 13);
    for (const auto& [button, stored] :
         {std::pair{"RiskNone", 0}, std::pair{"RiskNormal", 1}, std::pair{"RiskHigh", 2}}) {
        SCOPED_TRACE(button);
        openLevels();
        EXPECT_FALSE(shown("FreePlayChoice"));
        press("Level13");
        EXPECT_TRUE(shown("FreePlayChoice")) << "the tile asks first";
        EXPECT_EQ(eng.activeScene()->name(), scenes::kMenuScene);
        press(button);
        EXPECT_EQ(eng.settings().getInt(FreePlay::kRiskSetting), stored);
        EXPECT_EQ(eng.settings().getInt("nextlevel"), FreePlay::kLevel);
        eng.frame(0.02);
        eng.frame(0.02);
        ASSERT_EQ(eng.activeScene()->name(), scenes::kPlantScene);
        const auto* freePlay = eng.activeScene()->findComponent<FreePlay>();
        ASSERT_NE(freePlay, nullptr);
        // The setting holds the number of the risk's enumerator, so renumbering the enumeration
        // would change what a stored choice means.
        EXPECT_EQ(static_cast<int>(freePlay->risk()), stored);
        const auto& plant = *eng.activeScene()->findComponent<game::ReactorParametrsSqript>();
        // Fire and earthquake are switched together: a stored 0 turns both off, while 1 and 2 both
        // turn them on, so normal and high cannot be told apart by these two flags.
        EXPECT_EQ(plant.EnableFire, stored > 0);
        EXPECT_EQ(plant.EnableEarth, stored > 0);
        eng.frame(0.02);
        EXPECT_TRUE(shown("MissionGoal"));
        EXPECT_EQ(object("MissionGoalText").getComponent<engine::ui::Label>()->text,
                  std::string("Free play \u00b7 Incident risk: ") +
                      eng.localization().text(FreePlay::riskKey(freePlay->risk())));
    }
    // Back closes the question without starting anything.
    openLevels();
    press("Level13");
    press("FreePlayBack");
    EXPECT_FALSE(shown("FreePlayChoice"));
    EXPECT_EQ(eng.activeScene()->name(), scenes::kMenuScene);
}

TEST_F(FreePlayTile, ShowsTheBestIncomeOfAMinuteOnceThereIsOne) {
    eng.settings().setInt("lvlunlocked", 13);
    openLevels();
    EXPECT_FALSE(shown("FreePlayBest"));
    eng.settings().setInt(FreePlay::kBestSetting, 348);
    // The menu is loaded again so that the tile is built with the new setting; 348 then appears as
    // plain digits, with its unit in a separate label.
    openLevels();
    EXPECT_TRUE(shown("FreePlayBest"));
    EXPECT_EQ(object("FreePlayBestNumber").getComponent<engine::ui::Label>()->text, "348");
    EXPECT_EQ(object("FreePlayBestTitle").getComponent<engine::ui::Label>()->text, "best/min");
}

}  // namespace
