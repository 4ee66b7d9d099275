// runner.h: playing a scenario in a fresh engine, as `fission run` does.
//
// The runner first checks every name and value of the scenario against the scene as the game
// builds it (in a throw-away engine, so nothing is written anywhere), then plays it: it stores
// the scenario's settings, scripts the random draws, loads the scene and runs frames of the fixed
// frame time until the duration. In each frame the actions that are due run after the frame's
// start and before its updates; trace lines follow the frame every `every` seconds, and one more
// at the end. The plant's record, when asked for, is written as the plant takes it. Without
// --prefs the settings live in memory only.
//
// Failures: a bad name or value throws ScenarioError (exit status 2); being unable to render a
// screenshot or open the window throws std::runtime_error (exit status 1).
// Depends on: scenario.h, targets.h, trace.h, account.h, plant_record.h, scenes,
// engine/platform (headless frame, window, screenshots, input).
#pragma once

#include <filesystem>
#include <ostream>

#include "app/scenario/scenario.h"

namespace app {

struct RunSettings {
    std::filesystem::path prefsFolder;   // empty: settings in memory only
    bool window = false;                 // play in a window (fixed frame time, paced to the clock)
    std::ostream* trace = nullptr;       // JSON lines, or nothing
    std::ostream* account = nullptr;     // the readable account, or nothing
    std::ostream* record = nullptr;      // the plant's recorder as JSON lines (plant_record.h), or nothing
    std::filesystem::path replayFolder;  // record the run as a replay there, as a play in the window is
    std::filesystem::path soundCache;    // keep the made sounds there between runs (clip_cache.h), or not
};

// Checks the scenario's names against its scene; throws ScenarioError.
void checkScenario(const Scenario& scenario);

// Checks and plays the scenario.
void runScenario(const Scenario& scenario, const RunSettings& settings);

}  // namespace app
