// The shipped mission scenarios, played as `fission run` plays them: missions 2, 4 and 5 won by
// play alone (slider moves, clicks and purchases, no field written), and mission 6 left to run out
// of time. Their traces show the panels, the time scale and the progress keys.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/paths.h"
#include "tests/app/player_scenario.h"

using nlohmann::json;

namespace {

std::vector<json> play(const std::string& name) {
    return apptest::traceLines(apptest::readPlayerScenario(engine::dataDir() / "assets" / "scenarios" / name, name));
}

struct Outcome {
    const char* file;
    int mission;
    const char* panel;  // the panel shown at the end
    const char* other;  // the panel that must not be
    int nextlevel, lvlunlocked;
};

class MissionScenario : public ::testing::TestWithParam<Outcome> {};

TEST_P(MissionScenario, EndsWithItsPanelTheGameStoppedAndItsKeys) {
    const Outcome o = GetParam();
    const std::vector<json> trace = play(o.file);
    ASSERT_GE(trace.size(), 2u);
    const json& first = trace.front();
    const json& last = trace.back();
    EXPECT_EQ(first["prefs"]["nextlevel"], o.mission);
    EXPECT_EQ(first["shown"][o.panel], false);
    EXPECT_EQ(last["shown"][o.panel], true) << last.dump();
    EXPECT_EQ(last["shown"][o.other], false) << last.dump();
    EXPECT_FALSE(last["shown"].value("BadEnd", false)) << "the reactor came through";
    EXPECT_EQ(last["time_scale"], 0);
    EXPECT_EQ(last["prefs"]["nextlevel"], o.nextlevel);
    EXPECT_EQ(last["prefs"]["lvlunlocked"], o.lvlunlocked);
    // The game ran: it stopped on the panel, not behind the opening slides.
    EXPECT_GT(last["game_time"].get<double>(), 60.0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, MissionScenario,
                         ::testing::Values(Outcome{"mission2_win.json", 2, "WinPanel", "BadEnd", 3, 3},
                                           Outcome{"mission4_win.json", 4, "WinPanel", "BadEnd", 5, 5},
                                           Outcome{"mission5_win.json", 5, "WinPanel", "NoTimePanel", 6, 6},
                                           Outcome{"mission6_timeout.json", 6, "NoTimePanel", "WinPanel", 6, 6}),
                         [](const auto& param) { return "Mission" + std::to_string(param.param.mission); });

TEST(MissionScenarioStory, MissionFiveRefuelsAfterItsLowFuelSlide) {
    const std::vector<json> trace = play("mission5_win.json");
    bool slideSeen = false, refuelled = false;
    double lowest = 100;
    for (const json& line : trace) {
        const double fuel = line["fields"]["ReactorParametrsSqript.FuelAmount"];
        slideSeen = slideSeen || line["shown"]["Mission5Slide3"] == true;
        if (slideSeen) lowest = std::min(lowest, fuel);
        refuelled = refuelled || (slideSeen && fuel > lowest + 20);
    }
    EXPECT_TRUE(slideSeen);
    EXPECT_LT(lowest, 30);
    EXPECT_TRUE(refuelled) << "the fuel rose again after the purchase";
    EXPECT_GT(trace.back()["fields"]["lvl1_script5.Energy"].get<double>(), 2820);
}

}  // namespace
