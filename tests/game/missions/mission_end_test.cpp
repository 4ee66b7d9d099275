// A mission ends once: after a win, a time-out or the reactor's loss nothing but the end panel's
// buttons starts the game again (not a slide, an alert or the pause menu closing over it), the
// first end stands, and the panel says in the player's language what ended the mission.
#include <gtest/gtest.h>

#include "engine/core/localization.h"
#include "tests/game/missions/mission_fixture.h"

namespace {

using game::MissionEnd;
using mission_test::Mission;

// Runs a few seconds of frames and checks that game time did not move under the end panel.
void expectStaysStopped(Mission& m, const char* panel, const char* what) {
    const double before = m.engine.clock().gameTime();
    m.run(3);
    EXPECT_EQ(m.timeScale(), 0) << what;
    EXPECT_EQ(m.engine.clock().gameTime(), before) << what;
    EXPECT_TRUE(m.shown(panel)) << what;
}

TEST(MissionEnd, AWinUnderAnOpenSlideStaysWonWhenTheSlideCloses) {
    // Mission 5: the low-fuel slide comes up in the second the goal is met.
    Mission five(5);
    five.closeOpening();
    auto& s5 = five.script<game::lvl1_script5>();
    five.pause();
    five.plant().FuelAmount = 20;
    five.plant().Power = 10;
    s5.Energy = 2815;
    s5.Find();
    EXPECT_TRUE(five.shown("WinPanel"));
    EXPECT_FALSE(five.shown("Mission5Slide3")) << "a won mission shows no more slides";
    // Mission 11: the pump is lost with the plant already cold, so the win comes in the same check
    // that opens the pump-loss slide.
    Mission eleven(11);
    eleven.closeOpening();
    auto& s11 = eleven.script<game::lvl1_script11>();
    eleven.pause();
    s11.FindOnce1000 = false;
    s11.FindOnce50 = true;
    s11.DestroyTime = 0;
    eleven.plant().TempReactor = eleven.plant().TempGenerat = 10;
    s11.Find();
    ASSERT_TRUE(eleven.shown("Mission11Slide3"));
    ASSERT_TRUE(eleven.shown("WinPanel"));
    eleven.closeDeck("Mission11Slide3");
    expectStaysStopped(eleven, "WinPanel", "mission 11 after its slide closed");
    EXPECT_EQ(s11.TimeLeft, 1);
}

TEST(MissionEnd, ATimeOutUnderAnOpenSlideCannotBeResumedNorWonAfterwards) {
    Mission m(5);
    m.closeOpening();
    auto& s = m.script<game::lvl1_script5>();
    m.pause();
    s.TimeLeft = 420;
    m.plant().FuelAmount = 20;
    m.plant().Power = 0;
    s.Find();
    ASSERT_TRUE(m.shown("Mission5Slide3"));
    ASSERT_TRUE(m.shown("NoTimePanel"));
    m.closeDeck("Mission5Slide3");
    expectStaysStopped(m, "NoTimePanel", "after the slide closed");
    // Whatever the energy now, the mission stays timed out.
    s.Energy = 99999;
    m.plant().SetUnPause();
    m.run(2);
    EXPECT_FALSE(m.shown("WinPanel"));
    EXPECT_EQ(m.plant().missionEnd(), MissionEnd::TimeRanOut);
    EXPECT_EQ(m.key("nextlevel"), 5);
}

TEST(MissionEnd, NoAlertOrMenuResumesTheGameUnderAnyEndPanel) {
    struct Case {
        const char* panel;
        void (*end)(Mission&);
    };
    const Case cases[] = {
        {"WinPanel",
         [](Mission& m) {
             m.plant().Money = 800;
             m.script<game::lvl1_script4>().Find();
         }},
        {"BadEnd",
         [](Mission& m) {
             m.plant().TempReactor = m.plant().TempFuel = 3000;
             m.plant().SetUnPause();
             m.run(4);
         }},
    };
    for (const Case& c : cases) {
        Mission m(4);
        m.closeOpening();
        m.pause();
        c.end(m);
        ASSERT_TRUE(m.shown(c.panel)) << c.panel;
        // The pause menu's "Continue", an alert's "Close" and a slide's last page all call SetUnPause.
        ASSERT_TRUE(m.click("MenuButton")) << c.panel;
        EXPECT_TRUE(m.click("ContinueGameButton")) << c.panel;
        m.object("FireAlert").setActive(true);
        EXPECT_TRUE(m.click("FireAlertClose")) << c.panel;
        expectStaysStopped(m, c.panel, c.panel);
        // The panel's own button still plays the mission again.
        ASSERT_TRUE(m.click(std::string(c.panel) == "BadEnd" ? "BadEndReplay" : "WinPanelNextLevel1"));
        m.engine.frame(plant_test::PlantScene::kFrame);
        EXPECT_EQ(m.plant().missionEnd(), MissionEnd::None) << c.panel;
        m.plant().SetUnPause();  // the new mission's opening slides resume it as before
        EXPECT_EQ(m.timeScale(), 1) << c.panel;
    }
}

TEST(MissionEnd, ThePanelSaysWhatEndedTheMissionInThePlayersLanguage) {
    struct Case {
        int mission;
        const char* language;
        void (*end)(Mission&);
        const char* label;
        const char* key;     // the words expected, with "{0}" as the figure
        const char* figure;  // the figure quoted
    };
    const Case cases[] = {
        {5, "en", [](Mission& m) { m.script<game::lvl1_script5>().Energy = 2900; }, "WinPanelReason",
         "EndGoalMetEnergy", "2820"},
        {9, "ru", [](Mission& m) { m.script<game::lvl1_script9>().Energy = 15000; }, "WinPanelReason",
         "EndGoalMetEnergy", "14000"},
        {2, "fr",
         [](Mission& m) {
             m.script<game::lvl1_script2>().FindOnce1000 = false;
             m.plant().TempReactor = m.plant().TempFuel = 10;
         },
         "WinPanelReason", "EndGoalMet2", ""},
        {12, "de",
         [](Mission& m) {
             m.script<game::lvl1_script12>().GoodOnce = true;
             m.plant().TempReactor = m.plant().TempFuel = 10;
         },
         "GameCompletedPanelReason", "EndGoalMet12", ""},
        {6, "de", [](Mission& m) { m.script<game::lvl1_script6>().TimeLeft = 420; }, "NoTimePanelReason",
         "EndTimeRanOut", "420"},
        {10, "fr", [](Mission& m) { m.script<game::lvl1_script10>().TimeLeft = 1140; }, "NoTimePanelReason",
         "EndTimeRanOut", "1140"},
        {3, "ru", [](Mission& m) { m.plant().TempReactor = m.plant().TempFuel = 3000; }, "BadEndReason",
         "EndReactorOverheated", "1507"},
        {7, "en", [](Mission& m) { m.plant().TempReactor = m.plant().TempFuel = 1300; }, "BadEndReason",
         "EndReactorOverpressure", "103"},
        {8, "fr",
         [](Mission& m) {
             m.plant().MaxReactorTemp = 2500;  // the new reactor
             m.plant().MaxPressure = 150;
             m.plant().TempReactor = m.plant().TempFuel = 2000;
         },
         "BadEndReason", "EndReactorOverpressure", "153"},
    };
    for (const Case& c : cases) {
        Mission m(c.mission);
        m.engine.random().script(std::vector<float>(40, 0.99f));  // no fire, no earthquake
        m.engine.localization().setLanguage(c.language);
        m.closeOpening();
        c.end(m);
        m.run(5);
        const std::string what = std::to_string(c.mission) + " " + c.language;
        ASSERT_TRUE(m.shown(c.label)) << what;
        std::string words = m.engine.localization().text(c.key);
        ASSERT_NE(words, c.key) << what << ": the table lacks the words";
        if (const size_t at = words.find("{0}"); at != std::string::npos) words.replace(at, 3, c.figure);
        EXPECT_EQ(m.text(c.label), words) << what;
        EXPECT_NE(m.text(c.label).find(c.figure), std::string::npos) << what;
    }
}

TEST(MissionEnd, MissionOnesDestroyedReactorAlsoSaysTheLessonIsDoneAndTheNextMissionOpen) {
    for (const char* language : {"en", "ru", "de", "fr"}) {
        Mission m(1);
        m.engine.localization().setLanguage(language);
        m.closeOpening();
        m.plant().TempReactor = m.plant().TempFuel = 3000;
        m.run(4);
        ASSERT_TRUE(m.shown("BadEnd")) << language;
        const std::string& said = m.text("BadEndReason");
        const std::string lesson = m.engine.localization().text("EndLessonDone");
        ASSERT_NE(lesson, "EndLessonDone") << language;
        EXPECT_NE(said.find("1507"), std::string::npos) << language << ": " << said;
        EXPECT_NE(said.find(lesson), std::string::npos) << language << ": " << said;
        EXPECT_NE(lesson.find('2'), std::string::npos) << language << ": the lesson names the next mission";
        // Another mission's destroyed reactor is a plain loss.
        Mission three(3);
        three.engine.localization().setLanguage(language);
        three.closeOpening();
        three.plant().TempReactor = three.plant().TempFuel = 3000;
        three.run(4);
        EXPECT_EQ(three.text("BadEndReason").find(lesson), std::string::npos) << language;
    }
}

}  // namespace
