// The plant's record as `fission run --record` writes it, checked against the trace of the same
// run: the shipped demo (an upgrade bought, an earthquake, a fire fought, the generator burnt out
// and repaired, the reactor lost) traced every frame. Each sample must carry exactly the numbers
// the trace shows after the frame in which it was taken, and each incident must sit in the frame
// where the trace sees it happen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenario/runner.h"
#include "app/scenario/scenario.h"
#include "engine/core/paths.h"

using nlohmann::json;

namespace {

const char* const kFields[] = {"TempReactor",      "TempGenerat",  "Pressure",    "Power",      "MaxReactorTemp",
                               "MaxGeneratorTemp", "MaxPressure",  "KGenerator",  "KTurbine",   "Earthquakelogic",
                               "Firelogic",        "GeneratLogic", "KlapanLogic", "WorkerLogic"};

struct DemoRun {
    std::vector<json> trace, samples, incidents;
    std::map<double, size_t> lineAt;  // game time -> trace line
};

DemoRun playDemo() {
    std::ifstream file(engine::dataDir() / "assets" / "scenarios" / "demo.json");
    std::ostringstream text;
    text << file.rdbuf();
    json demo = json::parse(text.str());
    demo["trace"]["every"] = demo["frame_dt"];
    demo["trace"]["fields"] = json::array();
    for (const char* f : kFields) demo["trace"]["fields"].push_back(std::string("ReactorParametrsSqript.") + f);

    std::ostringstream trace, record;
    app::RunSettings settings;
    settings.trace = &trace;
    settings.record = &record;
    app::runScenario(app::parseScenario(demo.dump(), "demo.json"), settings);

    DemoRun run;
    std::istringstream traceLines(trace.str()), recordLines(record.str());
    for (std::string line; std::getline(traceLines, line);) {
        run.trace.push_back(json::parse(line));
        run.lineAt[run.trace.back()["game_time"].get<double>()] = run.trace.size() - 1;
    }
    for (std::string line; std::getline(recordLines, line);) {
        json j = json::parse(line);
        (j.contains("incident") ? run.incidents : run.samples).push_back(std::move(j));
    }
    return run;
}

const DemoRun& demo() {
    static const DemoRun run = playDemo();
    return run;
}

float field(const json& line, const char* name) {
    const json& v = line["fields"][std::string("ReactorParametrsSqript.") + name];
    return v.is_boolean() ? (v.get<bool>() ? 1.0f : 0.0f) : v.get<float>();
}

TEST(PlantRecord, EverySampleEqualsTheTraceOfItsFrame) {
    const DemoRun& run = demo();
    // 85 s of frames at 0.02 s with the game stopped on the alerts and the end: far more than a
    // handful of steps, and never two in one frame.
    ASSERT_GT(run.samples.size(), 400u);
    for (size_t i = 0; i < run.samples.size(); ++i) {
        const json& s = run.samples[i];
        ASSERT_EQ(s["step"], i) << "samples are numbered from 0 without gaps";
        EXPECT_DOUBLE_EQ(s["t"].get<double>(), 0.1 * static_cast<double>(i));
        const auto at = run.lineAt.find(s["game_time"].get<double>());
        ASSERT_NE(at, run.lineAt.end()) << s.dump();
        const json& line = run.trace[at->second];
        const float power = field(line, "Power");
        EXPECT_EQ(s["reactor_temp"].get<float>(), field(line, "TempReactor")) << s.dump();
        EXPECT_EQ(s["generator_temp"].get<float>(), field(line, "TempGenerat")) << s.dump();
        EXPECT_EQ(s["pressure"].get<float>(), field(line, "Pressure")) << s.dump();
        EXPECT_EQ(s["income"].get<float>(), std::trunc(power * 0.5f)) << s.dump();
        EXPECT_EQ(s["max_reactor_temp"].get<float>(), field(line, "MaxReactorTemp"));
        EXPECT_EQ(s["max_generator_temp"].get<float>(), field(line, "MaxGeneratorTemp"));
        EXPECT_EQ(s["max_pressure"].get<float>(), field(line, "MaxPressure"));
        const float maxIncome = std::trunc(
            ((field(line, "MaxGeneratorTemp") * field(line, "KGenerator")) * field(line, "KTurbine")) * 0.5f);
        EXPECT_EQ(s["max_income"].get<float>(), maxIncome);
    }
    // The steps only run while the game does: one sample per 0.1 s of game time.
    const double gameTime = run.trace.back()["game_time"].get<double>();
    EXPECT_NEAR(static_cast<double>(run.samples.size()) * 0.1, gameTime, 0.11);
}

// For each flag the trace shows switching, the incident the record must mark in that frame.
struct Switch {
    const char* field;
    bool to;
    const char* incident;
};

TEST(PlantRecord, IncidentsSitInTheFramesWhereTheTraceSeesThem) {
    const DemoRun& run = demo();
    const Switch switches[] = {{"Earthquakelogic", true, "earthquake"},
                               {"Firelogic", true, "fire"},
                               {"Firelogic", false, "fire_out"},
                               {"GeneratLogic", false, "generator_burnt_out"},
                               {"GeneratLogic", true, "generator_repaired"},
                               {"KlapanLogic", true, "upgrade"}};
    std::multimap<std::string, double> seen;  // incident -> game time of the switch in the trace
    for (size_t i = 1; i < run.trace.size(); ++i) {
        for (const Switch& sw : switches) {
            const bool before = field(run.trace[i - 1], sw.field) != 0, after = field(run.trace[i], sw.field) != 0;
            if (before != after && after == sw.to) seen.emplace(sw.incident, run.trace[i]["game_time"].get<double>());
        }
    }
    std::multimap<std::string, double> marked;
    for (const json& m : run.incidents) {
        marked.emplace(m["incident"].get<std::string>(), m["game_time"].get<double>());
    }
    for (const Switch& sw : switches) {
        std::vector<double> a, b;
        for (auto [it, end] = seen.equal_range(sw.incident); it != end; ++it) a.push_back(it->second);
        for (auto [it, end] = marked.equal_range(sw.incident); it != end; ++it) b.push_back(it->second);
        if (std::string(sw.incident) == "upgrade") b.resize(std::min<size_t>(b.size(), 1));  // the valve comes first
        EXPECT_FALSE(a.empty()) << "the demo shows no " << sw.incident;
        EXPECT_EQ(a, b) << sw.incident;
    }
    // The demo buys the valve, then fire fighting, fights its fire and ends with the reactor lost.
    std::vector<std::string> upgrades, kinds;
    for (const json& m : run.incidents) {
        kinds.push_back(m["incident"]);
        if (m["incident"] == "upgrade") upgrades.push_back(m["detail"]);
    }
    EXPECT_EQ(upgrades, (std::vector<std::string>{"Klapan", "Fire"}));
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "fire_fighting"), kinds.end());
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "reactor_lost");
    // Each incident is numbered with the samples taken before it.
    for (const json& m : run.incidents) {
        const int64_t step = m["step"];
        ASSERT_LE(step, static_cast<int64_t>(run.samples.size()));
        if (step > 0) {
            EXPECT_LE(run.samples[static_cast<size_t>(step - 1)]["game_time"].get<double>(),
                      m["game_time"].get<double>() + 1e-9);
        }
    }
}

}  // namespace
