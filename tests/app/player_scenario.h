// player_scenario.h: reads a shipped scenario that plays as a player does (only clicks, slider
// moves, touches and the wheel; a write of a field or a call of an operation fails the test) and
// plays it headless, giving its trace lines. Shared by the mission and literal-player tests.
// Depends on: app/scenario, GoogleTest, nlohmann/json.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenario/runner.h"
#include "app/scenario/scenario.h"

namespace apptest {

inline app::Scenario readPlayerScenario(const std::filesystem::path& file, const std::string& name) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    app::Scenario scenario = app::parseScenario(text.str(), name);
    for (const app::Action& a : scenario.actions) {
        // A player has the pointer and the keys, nothing else.
        EXPECT_NE(a.kind, app::Action::Kind::Set) << name << ": " << a.where << " writes a field";
        EXPECT_NE(a.kind, app::Action::Kind::Call) << name << ": " << a.where << " calls an operation";
    }
    return scenario;
}

inline std::vector<nlohmann::json> traceLines(const app::Scenario& scenario) {
    std::ostringstream trace;
    app::RunSettings settings;
    settings.trace = &trace;
    app::runScenario(scenario, settings);
    std::vector<nlohmann::json> lines;
    std::istringstream in(trace.str());
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

}  // namespace apptest
