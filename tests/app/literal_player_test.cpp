// The literal players (assets/scenarios/literal/): each file plays one mission doing only what the
// mission's slides, hints and goal line say, when a player reading them would do it. Each must win:
// a text that leads such a player to a loss fails here, under the file's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/paths.h"
#include "tests/app/player_scenario.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

fs::path literalFolder() { return engine::dataDir() / "assets" / "scenarios" / "literal"; }

std::vector<std::string> literalFiles() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(literalFolder(), ec))
        if (e.path().extension() == ".json") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The end panels, traced whatever the file itself asks to trace.
constexpr const char* kPanels[] = {"WinPanel", "BadEnd", "NoTimePanel", "GameCompletedPanel"};

std::vector<json> play(const std::string& name) {
    app::Scenario scenario = apptest::readPlayerScenario(literalFolder() / name, name);
    for (const char* panel : kPanels)
        if (std::find(scenario.trace.objects.begin(), scenario.trace.objects.end(), panel) ==
            scenario.trace.objects.end()) {
            scenario.trace.objects.emplace_back(panel);
        }
    return apptest::traceLines(scenario);
}

// The panel that says mission `n` was won: mission 1 is won by losing its reactor (its panel says
// the lesson is done), the last mission's win is the end of the game.
const char* winningPanel(int n) {
    if (n == 1) return "BadEnd";
    return n == 12 ? "GameCompletedPanel" : "WinPanel";
}

class LiteralPlayer : public ::testing::TestWithParam<std::string> {};

TEST_P(LiteralPlayer, WinsTheMissionByDoingWhatItsTextsSay) {
    const std::string& name = GetParam();
    const std::vector<json> trace = play(name);
    ASSERT_GE(trace.size(), 2u) << name << ": trace every few seconds, so that the start is seen";
    const json& first = trace.front();
    const json& last = trace.back();
    ASSERT_TRUE(first["prefs"].contains("nextlevel")) << name << ": the prefs name the mission (nextlevel)";
    const int mission = first["prefs"]["nextlevel"];
    const char* won = winningPanel(mission);
    EXPECT_EQ(first["shown"][won], false) << name << ": the mission was over before it began";
    EXPECT_EQ(last["shown"][won], true) << name << " did not win mission " << mission << ": " << last.dump();
    for (const char* panel : kPanels)
        if (std::string(panel) != won) {
            EXPECT_EQ(last["shown"][panel], false) << name << " ends on " << panel;
        }
    EXPECT_EQ(last["time_scale"], 0) << name << ": the game stops on the panel";
    if (mission < 12) {  // the win opens the next mission and makes it the one to play
        const int next = mission + 1;
        EXPECT_EQ(last["prefs"]["nextlevel"], next) << name;
        EXPECT_GE(last["prefs"]["lvlunlocked"].get<int>(), next) << name << ": the next mission is open";
    }
}

std::string testName(const ::testing::TestParamInfo<std::string>& info) {
    std::string stem = fs::path(info.param).stem().string();
    std::replace_if(
        stem.begin(), stem.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return stem;
}

INSTANTIATE_TEST_SUITE_P(Missions, LiteralPlayer, ::testing::ValuesIn(literalFiles()), testName);

}  // namespace
