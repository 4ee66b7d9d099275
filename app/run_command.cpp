// run_command.cpp: `fission run`, the scenario runner: reads the scenario file, plays it (see
// runner.h), writes the trace, the plant's record and the readable account.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <tuple>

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
    std::ofstream record;
    if (!options.recordPath.empty()) {
        record.open(options.recordPath, std::ios::binary | std::ios::trunc);
        if (!record) {
            std::fprintf(stderr, "fission run: cannot write the record file %s\n", options.recordPath.c_str());
            return 2;
        }
    }
    RunSettings settings;
    settings.prefsFolder = options.prefsDir;
    settings.window = options.window;
    settings.trace = trace.is_open() ? &trace : nullptr;
    settings.record = record.is_open() ? &record : nullptr;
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
    int status = 0;
    for (auto [file, path, what] :
         {std::tuple{&trace, &options.tracePath, "trace"}, std::tuple{&record, &options.recordPath, "record"}}) {
        if (!file->is_open()) continue;
        file->close();
        if (file->fail()) {
            std::fprintf(stderr, "fission run: the %s file %s could not be written completely\n", what, path->c_str());
            status = 1;
        }
    }
    return status;
}

}  // namespace app
