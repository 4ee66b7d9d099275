// The goals of the tutorials: the stages of missions 2 and 3 in their order, the thresholds of
// missions 3 and 4, and mission 1, which is won by losing the reactor.
#include <gtest/gtest.h>

#include "tests/game/missions/mission_fixture.h"

namespace {

using mission_test::Mission;

// Holds the reactor and fuel at `reactor` and the generator at `generator` for the next step.
void holdAt(game::ReactorParametrsSqript& p, float reactor, float generator) {
    p.TempReactor = p.TempFuel = reactor;
    p.TempGenerat = generator;
}

TEST(MissionTwo, CoolingBelowFiftyBeforePassingAThousandDoesNotWin) {
    Mission m(2);
    m.closeOpening();
    holdAt(m.plant(), 10, 1);
    m.run(3);
    EXPECT_FALSE(m.shown("WinPanel"));
    EXPECT_EQ(m.timeScale(), 1);
    EXPECT_TRUE(m.script<game::lvl1_script2>().FindOnce1000);
}

TEST(MissionTwo, PastAThousandASlideThenBelowFiftyTheWin) {
    Mission m(2);
    m.closeOpening();
    holdAt(m.plant(), 1100, 1);
    m.run(1);
    EXPECT_TRUE(m.shown("Mission2Slide6"));
    EXPECT_TRUE(m.shown("Transparent"));
    EXPECT_EQ(m.timeScale(), 0);
    // The reactor cools; the win waits for the player to close the slide and the next check.
    holdAt(m.plant(), 10, 1);
    m.run(2);
    EXPECT_FALSE(m.shown("WinPanel"));
    m.closeDeck("Mission2Slide6");
    m.run(1);
    EXPECT_TRUE(m.shown("WinPanel"));
    EXPECT_FALSE(m.shown("MusicTracks"));
    EXPECT_EQ(m.timeScale(), 0);
    EXPECT_EQ(m.key("nextlevel"), 3);
    EXPECT_EQ(m.key("lvlunlocked"), 3);
}

// Stage and win of mission 3, and the money of mission 4, checked with the game stopped and the
// check called directly, so that the values are exactly those written.
TEST(MissionThree, TheStageNeedsAReactorBelowEightHundredAndAGeneratorAboveThreeHundredFifty) {
    struct Case {
        float reactor, generator;
        bool stage;
    };
    for (const Case c : {Case{800, 351, false}, Case{799, 350, false}, Case{799.9f, 350.1f, true}}) {
        Mission m(3);
        m.pause();
        holdAt(m.plant(), c.reactor, c.generator);
        auto& s = m.script<game::lvl1_script3>();
        s.Find();
        EXPECT_EQ(!s.FindOnce1000, c.stage) << c.reactor << " " << c.generator;
        EXPECT_EQ(m.shown("Mission3Slide6"), c.stage);
        if (!c.stage) continue;
        holdAt(m.plant(), 99, 100);  // the generator at exactly 100 is not cool enough
        s.Find();
        EXPECT_FALSE(m.shown("WinPanel"));
        holdAt(m.plant(), 99, 99.9f);
        s.Find();
        EXPECT_TRUE(m.shown("WinPanel"));
        EXPECT_EQ(m.key("nextlevel"), 4);
    }
}

TEST(MissionFour, MoneyOfExactlySevenHundredDoesNotWin) {
    Mission m(4);
    m.pause();
    auto& s = m.script<game::lvl1_script4>();
    m.plant().Money = 700;
    s.Find();
    EXPECT_FALSE(m.shown("WinPanel"));
    m.plant().Money = 700.5f;
    s.Find();
    EXPECT_TRUE(m.shown("WinPanel"));
    EXPECT_EQ(m.key("nextlevel"), 5);
    EXPECT_EQ(m.key("lvlunlocked"), 5);
}

TEST(MissionOne, LosingTheReactorIsTheWin) {
    struct Case {
        int unlockedBefore;  // -1: the key is absent
        int unlockedAfter;
    };
    for (const Case c : {Case{-1, 2}, Case{0, 2}, Case{1, 2}, Case{5, 5}}) {
        Mission m(1);
        if (c.unlockedBefore >= 0) m.engine.settings().setInt("lvlunlocked", c.unlockedBefore);
        m.closeOpening();
        m.plant().TempReactor = 2000;
        m.run(0.5);
        EXPECT_EQ(m.key("nextlevel"), 2) << "written at the failure";
        EXPECT_EQ(m.key("lvlunlocked"), c.unlockedAfter);
        m.run(3);
        EXPECT_TRUE(m.shown("BadEnd"));
        EXPECT_TRUE(m.shown("BadEndNext"));
        EXPECT_FALSE(m.shown("BadEndReplay"));
        EXPECT_FALSE(m.shown("WinPanel")) << "mission 1's panel is the destroyed reactor's";
        // "Next" plays mission 2.
        ASSERT_TRUE(m.click("BadEndNext"));
        m.engine.frame(plant_test::PlantScene::kFrame);
        EXPECT_TRUE(m.shown("Scriptlvl2"));
    }
}

}  // namespace
