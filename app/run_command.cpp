// run_command.cpp: `fission run`, the scenario runner: reads the scenario file, plays it (see
// runner.h), writes the trace and the readable account.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/commands.h"
#include "app/scenario/runner.h"
#include "app/scenario/scenario.h"

namespace app {

int run(const RunOptions& options) {
    std::ifstream in(options.scenario, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "fission run: cannot read the scenario file %s\n", options.scenario.c_str());
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();

    std::ofstream trace;
    if (!options.tracePath.empty()) {
        trace.open(options.tracePath, std::ios::binary | std::ios::trunc);
        if (!trace) {
            std::fprintf(stderr, "fission run: cannot write the trace file %s\n", options.tracePath.c_str());
            return 2;
        }
    }
    RunSettings settings;
    settings.prefsFolder = options.prefsDir;
    settings.window = options.window;
    settings.trace = trace.is_open() ? &trace : nullptr;
    settings.account = options.describe ? &std::cout : nullptr;
    try {
        runScenario(parseScenario(text.str(), options.scenario), settings);
    } catch (const ScenarioError& e) {
        std::fprintf(stderr, "fission run: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fission run: %s\n", e.what());
        return 1;
    }
    if (!trace.is_open()) return 0;
    trace.close();
    if (trace.fail()) {
        std::fprintf(stderr, "fission run: the trace file %s could not be written completely\n",
                     options.tracePath.c_str());
        return 1;
    }
    return 0;
}

}  // namespace app
