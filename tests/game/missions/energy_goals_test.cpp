// The goals of missions 5 to 12: energy against the goal, the time limit, the same-second cases,
// mission 5's low-fuel slide, the pump loss of mission 11 and the control loss of mission 12.
#include <gtest/gtest.h>

#include "tests/game/missions/mission_fixture.h"

namespace {

using mission_test::Mission;

// The game stopped and the check called directly, with the plant's power held at `power`.
struct Check {
    // The reference below is taken from this mission, so the mission has to be declared first.
    Mission m;
    game::EnergyMissionScript& s;
    explicit Check(int n) : m(n), s(m.script<game::EnergyMissionScript>()) { m.pause(); }
    // Each call stands for one second of play: the script adds the power to its energy, counts
    // TimeLeft up by one and then judges the result.
    void find(float power) {
        m.plant().Power = power;
        s.Find();
    }
};

TEST(EnergyGoal, ExactlyTheGoalDoesNotWinTheNextSecondWithPowerDoes) {
    Check c(5);
    // Exactly mission 5's goal. A check with no power leaves it there and does not win; the next
    // one brings it to 2820.5, which is over the goal and wins.
    c.s.Energy = 2820;
    c.find(0);
    EXPECT_FALSE(c.m.shown("WinPanel"));
    EXPECT_EQ(c.s.TimeLeft, 1);
    c.find(0.5f);
    EXPECT_TRUE(c.m.shown("WinPanel"));
    EXPECT_FALSE(c.m.shown("MusicTracks"));
    EXPECT_EQ(c.m.key("nextlevel"), 6);
    EXPECT_EQ(c.m.key("lvlunlocked"), 6);
}

TEST(EnergyGoal, TheBarsShowTheFractionsUnclamped) {
    Check c(7);
    // The check adds 1 to each value before the bars are set: energy 6800 against a goal of 3400
    // gives a scale of 2, and second 225 of 450 gives 0.5.
    c.s.Energy = 6799;
    c.s.TimeLeft = 224;
    c.m.plant().KGenerator = 0;
    c.find(1);
    EXPECT_EQ(c.m.object("EnergyPanel").transform().localScale(), engine::Vec3(6800.0f / 3400.0f, 1, 1));
    EXPECT_EQ(c.m.object("TimePanel").transform().localScale(), engine::Vec3(225.0f / 450.0f, 1, 1));
}

TEST(TimeLimit, TheTimeOutComesAtTheCheckThatPassesTheLimitAndWritesNothing) {
    Mission m(6);
    m.closeOpening();
    auto& s = m.script<game::lvl1_script6>();
    // Two seconds bring the count to 420, which is still within the limit. The third makes it 421,
    // and only then does the panel appear.
    s.TimeLeft = 418;
    m.run(2);
    EXPECT_EQ(s.TimeLeft, 420);
    EXPECT_FALSE(m.shown("NoTimePanel"));
    m.run(1);
    EXPECT_EQ(s.TimeLeft, 421);
    EXPECT_TRUE(m.shown("NoTimePanel"));
    EXPECT_EQ(m.timeScale(), 0);
    // Losing leaves the mission to play at 6 and does not create the lvlunlocked key at all.
    EXPECT_EQ(m.key("nextlevel"), 6);
    EXPECT_FALSE(m.engine.settings().hasKey("lvlunlocked"));
    // Replaying loads the same mission again.
    ASSERT_TRUE(m.click("NoTimePanelReplay2"));
    m.engine.frame(plant_test::PlantScene::kFrame);
    EXPECT_TRUE(m.shown("Scriptlvl6"));
    // The script is fetched again because s belongs to the scene that the replay has just
    // replaced.
    EXPECT_EQ(m.script<game::lvl1_script6>().TimeLeft, 0);
}

TEST(TimeLimit, AWinInTheLastSecondOrInTheSecondTheLimitPassesStandsAndOnlyItsPanelShows) {
    // From 419 the check reaches 420, the last second allowed; from 420 it reaches 421, which
    // would be a time-out. Energy goes from 3100 to 3101 in both cases, and the win has to take
    // precedence.
    for (const float timeBefore : {419.0f, 420.0f}) {
        Check c(6);
        c.s.TimeLeft = timeBefore;
        c.s.Energy = 3100;
        c.find(1);
        EXPECT_TRUE(c.m.shown("WinPanel")) << timeBefore;
        EXPECT_FALSE(c.m.shown("NoTimePanel")) << timeBefore;
        EXPECT_EQ(c.m.plant().missionEnd(), game::MissionEnd::GoalMet) << timeBefore;
        EXPECT_EQ(c.m.key("nextlevel"), 7);
        // "Next mission" is the won panel's: it plays mission 7.
        ASSERT_TRUE(c.m.click("WinPanelNextLevel1"));
        c.m.engine.frame(plant_test::PlantScene::kFrame);
        EXPECT_TRUE(c.m.shown("Scriptlvl7")) << timeBefore;
    }
}

TEST(MissionFive, TheLowFuelSlideShowsOnceBelowThirty) {
    Check c(5);
    // The bound is strict: at exactly 30 nothing shows, at 29.9 the slide does.
    c.m.plant().FuelAmount = 30;
    c.find(0);
    EXPECT_FALSE(c.m.shown("Mission5Slide3"));
    c.m.plant().FuelAmount = 29.9f;
    c.find(0);
    EXPECT_TRUE(c.m.shown("Mission5Slide3"));
    EXPECT_TRUE(c.m.shown("Transparent"));
    c.m.closeDeck("Mission5Slide3");
    // The stop is renewed after the deck is closed, so that the next check is again a direct call
    // and not one made by running time.
    c.m.pause();
    c.find(0);
    EXPECT_FALSE(c.m.shown("Mission5Slide3")) << "once";
}

TEST(MissionFive, WithoutRefuellingTheSlideComesAfterAboutOneHundredNinetySeconds) {
    Mission m(5);
    m.closeOpening();
    // Fuel falls by 0.37 a second: after 189 seconds 30.07 is left, just above the bound, and
    // after 190 it is 29.7. The slide stops the game there, so the extra second in the next run
    // burns nothing.
    m.run(189);
    EXPECT_FALSE(m.shown("Mission5Slide3"));
    m.run(2);
    EXPECT_TRUE(m.shown("Mission5Slide3"));
    EXPECT_NEAR(m.plant().FuelAmount, 100 - 0.37f * 190, 0.1f);
}

TEST(MissionEleven, TheWarningAtThreeHundredOneThePumpLostAtThreeHundredTwelve) {
    Mission m(11);
    m.engine.random().script(std::vector<float>(20, 0.99f));  // no fire, no earthquake
    m.closeOpening();
    auto& s = m.script<game::lvl1_script11>();
    // One second gives 300, which is not enough; the next gives 301 and brings the warning, which
    // sets DestroyTime ten seconds ahead, to 311.
    s.TimeLeft = 299;
    m.run(1);
    EXPECT_FALSE(m.shown("Mission11Slide2"));
    m.run(1);
    EXPECT_EQ(s.TimeLeft, 301);
    EXPECT_TRUE(m.shown("Mission11Slide2"));
    EXPECT_EQ(s.DestroyTime, 311);
    EXPECT_EQ(m.timeScale(), 0);
    m.closeDeck("Mission11Slide2");
    // Cooling before the pump is lost does not win: the win is armed only by the loss.
    auto& p = m.plant();
    p.TempReactor = p.TempFuel = 10;
    p.TempGenerat = 1;
    // Half a second short of the tenth check, so the count stands at 310. The two seconds run
    // later give 311 and 312, and the pump goes at 312, the first check past DestroyTime.
    m.run(9.5);
    EXPECT_EQ(s.TimeLeft, 310);
    EXPECT_FALSE(m.shown("WinPanel"));
    EXPECT_EQ(p.Fusushima, 0);
    p.TempReactor = p.TempFuel = 500;  // warm again when the pump goes
    m.run(2);
    EXPECT_EQ(s.TimeLeft, 312);
    EXPECT_TRUE(m.shown("Mission11Slide3"));
    EXPECT_EQ(p.Fusushima, 1);
    EXPECT_TRUE(s.GoodOnce);
    EXPECT_FALSE(m.shown("WinPanel"));
    m.closeDeck("Mission11Slide3");
    // Less than a second, so that the plant can act on the loss before the mission's next check.
    m.run(0.2);
    EXPECT_FALSE(m.slider("PumpControl").interactable);
    EXPECT_FALSE(m.slider("SterjniControl").interactable);
    EXPECT_EQ(p.KPump, 0);
    // The same cool values that did not win earlier do so now, because the loss of the pump has
    // set GoodOnce.
    p.TempReactor = p.TempFuel = 10;
    p.TempGenerat = 1;
    m.run(1);
    EXPECT_TRUE(m.shown("WinPanel"));
    EXPECT_EQ(m.key("nextlevel"), 12);
}

// Mission 12 on a plant with the new reactor and the valve, which the push needs.
struct MissionTwelve : ::testing::Test {
    Mission m{12};
    // Taken from m, so it has to stay declared after it.
    game::lvl1_script12& s = m.script<game::lvl1_script12>();
    void SetUp() override {
        auto& p = m.plant();
        p.MaxReactorTemp = 2500;
        p.MaxPressure = 150;
        p.KlapanLogic = true;
        m.closeOpening();
        // Set after the opening is closed, so the heat is in place when the test starts to run. It
        // stays below the 2500 set above.
        p.TempReactor = p.TempFuel = 2350;
    }
};

TEST_F(MissionTwelve, ThePushNeedsTheRodsAllTheWayUp) {
    // Almost fully raised is not enough, even for three checks. FindOnce1000 stays true while the
    // push is still to come and turns false when it happens.
    m.slider("SterjniControl").setValue(0.99f);
    m.run(3);
    EXPECT_TRUE(s.FindOnce1000);
    EXPECT_FALSE(m.shown("Mission12Slide3"));
    m.slider("SterjniControl").setValue(1);
    m.run(1);
    EXPECT_FALSE(s.FindOnce1000);
    EXPECT_TRUE(m.shown("Mission12Slide3"));
    EXPECT_EQ(s.DestroyTime, s.TimeLeft + 5);
}

TEST_F(MissionTwelve, ControlsAreLostFiveSecondsLaterAndCoolingBelowThreeHundredWins) {
    m.slider("SterjniControl").setValue(1);
    m.run(1);
    ASSERT_TRUE(m.shown("Mission12Slide3"));
    // Kept before time runs on, since the later counts are measured from the second of the push.
    const float pushedAt = s.TimeLeft;
    m.slider("SterjniControl").setValue(0);  // the player lowers the rods while they still answer
    m.closeDeck("Mission12Slide3");
    // Five seconds only reach DestroyTime, and the controls still answer. The sixth passes it and
    // sets Chern to 1.
    m.run(5);
    EXPECT_EQ(m.plant().Chern, 0);
    m.run(1);
    EXPECT_EQ(s.TimeLeft, pushedAt + 6);
    EXPECT_EQ(m.plant().Chern, 1);
    EXPECT_FALSE(m.shown("RepairButtons"));
    EXPECT_EQ(m.timeScale(), 1) << "the control loss does not pause";
    m.run(0.2);
    EXPECT_FALSE(m.slider("SterjniControl").interactable);
    // However long it takes, there is no time-out.
    s.TimeLeft = 5000;
    m.run(2);
    EXPECT_FALSE(m.shown("NoTimePanel"));
    // 200 is below the 300 needed, and now that the controls are lost the next check wins.
    m.plant().TempReactor = m.plant().TempFuel = 200;
    m.run(1);
    // The last mission has its own closing panel in place of WinPanel, yet both keys still move on
    // by one, to 13.
    EXPECT_TRUE(m.shown("GameCompletedPanel"));
    EXPECT_EQ(m.key("nextlevel"), 13);
    EXPECT_EQ(m.key("lvlunlocked"), 13);
}

}  // namespace
