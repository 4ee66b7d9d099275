// What tells the player what to do: the mission's goal stays as a line under the clock once its
// opening slides are closed (and not in a plant without a mission), the fire alert says what puts
// the fire out, and a burnt-out generator shows how it is repaired for as long as it needs it.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/plant/plant_fixture.h"

namespace {

using plant_test::PlantScene;

struct GoalCase {
    int level;
    const char* openingButton;  // the opening deck's button, pressed until the deck closes
    const char* goal;           // the line's text in English
};

TEST(MissionGoalLine, ShownOnceTheSlidesCloseWithTheMissionsOwnGoal) {
    for (const GoalCase c :
         {GoalCase{2, "Mission2OpeningButton", "Goal: heat the reactor above 1000 degrees, then cool it below 50."},
          GoalCase{4, "Mission4OpeningButton", "Goal: earn more than 700."},
          GoalCase{7, "Mission7OpeningButton", "Goal: deliver 3400 units of energy within 450 seconds."},
          GoalCase{10, "Mission10OpeningButton", "Goal: deliver 18000 units of energy within 1140 seconds."},
          // Not won by energy: their own goal, not the energy figure their scripts also set.
          GoalCase{11, "Mission11OpeningButton",
                   "Goal: once the pump is lost, cool the reactor and the generator below 100."},
          GoalCase{12, "Mission12OpeningButton",
                   "Goal: above 2300 with the rods at the top, then cool the reactor below 300."}}) {
        SCOPED_TRACE(c.level);
        PlantScene s(c.level);
        s.run(0.1);
        EXPECT_FALSE(s.shown("MissionGoal")) << "hidden behind the opening slides";
        for (int press = 0; press < 8 && s.shown(std::string("Mission") + std::to_string(c.level) + "Opening");
             ++press) {
            ASSERT_TRUE(s.click(c.openingButton));
            s.run(0.1);
        }
        EXPECT_TRUE(s.shown("MissionGoal"));
        EXPECT_EQ(s.text("MissionGoalText"), c.goal);
    }
}

TEST(MissionGoalLine, NoLineWithoutAMission) {
    for (const int level : {0, 14}) {
        PlantScene s(level);
        s.run(1);
        EXPECT_FALSE(s.shown("MissionGoal")) << level;
    }
}

TEST(IncidentGuidance, TheFireAlertSaysWhatPutsTheFireOut) {
    PlantScene s;
    s.engine.random().script({0.0f});
    s.plant().EnableFire = true;
    s.plant().FireChance();
    ASSERT_TRUE(s.shown("FireAlert"));
    EXPECT_TRUE(s.shown("FireRemedy"));
    const std::string& remedy = s.text("FireRemedy");
    EXPECT_EQ(remedy, s.engine.localization().text("FireRemedy"));
    // It names the button that fights the fire, as that button reads.
    EXPECT_NE(remedy.find(s.engine.localization().text("FireFightText")), std::string::npos) << remedy;
}

TEST(IncidentGuidance, TheGeneratorsRepairHintLastsWhileItIsBurntOut) {
    PlantScene s;
    EXPECT_FALSE(s.shown("GeneratorHint"));
    s.plant().TempGenerat = 5000;
    s.run(0.2);
    ASSERT_FALSE(s.plant().GeneratLogic);
    EXPECT_TRUE(s.shown("GeneratorHint"));
    EXPECT_EQ(s.text("GeneratorHintText"), s.engine.localization().text("GeneratorHint"));
    s.plant().Money = 251;
    ASSERT_TRUE(s.click("GeneratorButton"));
    EXPECT_TRUE(s.plant().GeneratLogic);
    EXPECT_FALSE(s.shown("GeneratorHint"));
}

}  // namespace
