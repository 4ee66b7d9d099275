// What each of the twelve missions does when the plant starts it: the pause behind its opening
// slides, the upgrade offers it hides, what it writes into the plant, and what it locks.
#include <gtest/gtest.h>

#include <array>

#include "engine/ui/interface_system.h"
#include "tests/game/missions/mission_fixture.h"

namespace {

using mission_test::Mission;

// The shop's entries, in the order of their offers.
constexpr std::array<const char*, 9> kEntries = {"KlapanImage",  "RadiationGraph", "FireGraph",
                                                 "RodsGraph",    "SelfGraph",      "WaterGraph",
                                                 "TurbineGraph", "ReactorGraph",   "ReFuelGraph"};

// One row per mission. In the rows of missions 1 to 4 the zeros for maxEnergy and maxTime are only
// fillers, since the test compares them from mission 5 on.
struct Start {
    int mission;
    const char* hidden;  // one letter per entry of kEntries: H hidden, - offered
    bool fire, earth;
    float money;
    float maxEnergy, maxTime;
};

class MissionStart : public ::testing::TestWithParam<Start> {};

// Nothing here closes the slides or runs more frames, so every value is read as the start left it,
// with the clock still stopped. Closing the deck first would let the plant run and change what is
// compared, the money among them.
TEST_P(MissionStart, PausesHidesWritesAndLocksAsItsMissionAsks) {
    const Start c = GetParam();
    Mission m(c.mission);
    EXPECT_EQ(m.timeScale(), 0) << "behind the opening slides";
    EXPECT_TRUE(m.shown("Transparent"));
    EXPECT_TRUE(m.shown("Mission" + std::to_string(c.mission) + "Opening"));
    // The letter at i belongs to the entry at i, so each string needs exactly nine letters in the
    // order of kEntries. Mission 6's "---HHHHH-" offers the first three entries and ReFuelGraph
    // and hides RodsGraph to ReactorGraph. activeSelf reads the entry's own switch, whatever its
    // parents show.
    for (size_t i = 0; i < kEntries.size(); ++i) {
        EXPECT_EQ(m.object(kEntries[i]).activeSelf(), c.hidden[i] != 'H') << kEntries[i];
    }
    auto& plant = m.plant();
    EXPECT_EQ(plant.EnableFire, c.fire);
    EXPECT_EQ(plant.EnableEarth, c.earth);
    EXPECT_EQ(plant.Money, c.money);

    // Missions 1 to 4 keep the upgrade button visible but dead and have no energy or time display;
    // from mission 5 on all three are on.
    const bool tutorial = c.mission <= 4;
    EXPECT_EQ(m.object("UpgradeButton").getComponent<engine::ui::Button>()->interactable, !tutorial);
    EXPECT_EQ(m.object("EnergyDisplay").activeSelf(), !tutorial);
    EXPECT_EQ(m.object("TimeDisplay").activeSelf(), !tutorial);
    if (!tutorial) {
        auto& s = m.script<game::EnergyMissionScript>();
        EXPECT_EQ(s.MaxEnergy, c.maxEnergy);
        EXPECT_EQ(s.MaxTime, c.maxTime);
        EXPECT_EQ(s.Energy, 0);
        EXPECT_EQ(s.TimeLeft, 0);
    }
    // A start writes no progress.
    EXPECT_EQ(m.key("nextlevel"), c.mission);
    // Asks for the key itself, because a level stored as zero would also be a write.
    EXPECT_FALSE(m.engine.settings().hasKey("lvlunlocked"));
}

// The last argument names each case after its mission, as in Mission5. Test names must be unique
// within the suite, so a second row for the same mission would need another naming.
INSTANTIATE_TEST_SUITE_P(
    Missions, MissionStart,
    ::testing::Values(
        Start{1, "HHHHHHHHH", false, false, 0, 0, 0}, Start{2, "HHHHHHHHH", false, false, 0, 0, 0},
        Start{3, "HHHHHHHHH", false, false, 0, 0, 0}, Start{4, "HHHHHHHHH", false, false, 0, 0, 0},
        Start{5, "HHHHHHHH-", false, false, 0, 2820, 420}, Start{6, "---HHHHH-", true, false, 250, 3100, 420},
        Start{7, "-----HHH-", true, true, 300, 3400, 450}, Start{8, "-----H-H-", true, true, 1200, 6000, 480},
        Start{9, "-------H-", true, true, 1450, 14000, 420}, Start{10, "---------", true, true, 99, 18000, 1140},
        Start{11, "---------", true, true, 1000, 11200, 600}, Start{12, "---------", true, true, 2500, 7000, 600}),
    [](const auto& param) { return "Mission" + std::to_string(param.param.mission); });

// Mission 1 is won by losing the reactor, so its end panel has to offer the next mission in place
// of a replay.
TEST(MissionStartDetails, MissionOneSwapsTheEndPanelsButtonsAndHidesTheExtras) {
    Mission m(1);
    EXPECT_FALSE(m.object("BadEndReplay").activeSelf());
    EXPECT_TRUE(m.object("BadEndNext").activeSelf());
    for (const char* hidden : {"RepairButtons", "Ads", "Ads1"}) EXPECT_FALSE(m.object(hidden).activeSelf()) << hidden;
}

TEST(MissionStartDetails, MissionTwoFixesThePumpAtHalfUnderACover) {
    Mission m(2);
    EXPECT_EQ(m.slider("PumpControl").value(), 0.5f);
    EXPECT_TRUE(m.shown("NasosSliderBlock"));
    EXPECT_FALSE(m.object("RepairButtons").activeSelf());
    // The slider's position is not yet the pump's: the plant has to run for a while before KPump
    // can be compared with it. One half is exact in a float, so plain equality holds.
    m.closeOpening();
    m.run(1);
    EXPECT_EQ(m.plant().KPump, 0.5f);
}

// The flags say which stage a check may pass. FindOnce1000 starts true and is cleared once its
// stage is done; FindOnce50 and GoodOnce belong to later stages, and one of them set at the start
// would let a cold plant win at once.
TEST(MissionStartDetails, MissionsElevenAndTwelveArmOnlyTheirFirstStage) {
    for (int n : {11, 12}) {
        Mission m(n);
        auto& s = m.script<game::EnergyMissionScript>();
        EXPECT_TRUE(s.FindOnce1000) << n;
        EXPECT_FALSE(s.FindOnce50) << n;
        EXPECT_FALSE(s.GoodOnce) << n;
        EXPECT_TRUE(s.NoTimeOnce) << n;
    }
    Mission twelve(12);
    EXPECT_FALSE(twelve.object("EnergyPanel").activeSelf());
    EXPECT_FALSE(twelve.object("TimePanel").activeSelf());
    EXPECT_EQ(twelve.script<game::lvl1_script12>().DestroyTime, 0);
}

TEST(MissionStartDetails, OutsideOneToTwelveNoMissionStarts) {
    // The numbers just outside either end of the range. With no mission there is no opening deck,
    // so nothing stops the clock and it runs from the first frame.
    for (int n : {0, 13}) {
        Mission m(n);
        EXPECT_EQ(m.timeScale(), 1) << n;
        EXPECT_FALSE(m.shown("Transparent")) << n;
        EXPECT_FALSE(m.shown("MissionHud")) << n;
        for (int k = 1; k <= 12; ++k) EXPECT_FALSE(m.shown("Scriptlvl" + std::to_string(k))) << n;
    }
}

TEST(MissionSlides, TheOpeningPagesThroughAndItsLastPageResumes) {
    Mission m(2);
    auto* deck = m.object("Mission2Opening").getComponent<game::SlideDeck>();
    const std::string next = m.text("Mission2OpeningCaption");
    EXPECT_EQ(next, "Next");
    // Pages count from 0 and their texts from 1, so page 0 shows Transl2_1. Three presses lead to
    // the fourth page and must leave the game stopped; only the fourth press closes the deck and
    // resumes.
    for (int page = 0; page < 3; ++page) {
        EXPECT_EQ(deck->page(), page);
        EXPECT_TRUE(m.shown("Transl2_" + std::to_string(page + 1)));
        ASSERT_TRUE(m.click("Mission2OpeningButton"));
        EXPECT_EQ(m.timeScale(), 0);
    }
    EXPECT_TRUE(m.shown("Transl2_4"));
    EXPECT_EQ(m.text("Mission2OpeningCaption"), "Continue");
    EXPECT_FALSE(m.text("Transl2_4").empty());
    ASSERT_TRUE(m.click("Mission2OpeningButton"));
    EXPECT_FALSE(m.shown("Mission2Opening"));
    EXPECT_FALSE(m.shown("Transparent"));
    EXPECT_EQ(m.timeScale(), 1);
}

TEST(MissionSlides, TheDimmingLayerKeepsThePlayerOffThePlantWhileASlideIsUp) {
    Mission m(4);
    engine::ui::InterfaceSystem ui;
    // The slider's centre is worked out once and used for both lookups, so the two answers differ
    // only by the layer. The screen size must be the same in all three calls, or the point would
    // miss the slider.
    const auto slider = ui.elementBounds(m.scene(), m.object("SterjniControl"), {1920, 1080});
    ASSERT_TRUE(slider.has_value());
    engine::SceneObject* top = ui.elementAt(m.scene(), slider->center(), {1920, 1080});
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->name(), "Transparent");
    m.closeOpening();
    top = ui.elementAt(m.scene(), slider->center(), {1920, 1080});
    ASSERT_NE(top, nullptr);
    // Only the layer's absence is asked for, not which part of the slider's control lies on top.
    EXPECT_NE(top->name(), "Transparent");
}

}  // namespace
