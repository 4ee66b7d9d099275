// run_command.cpp: `fission run`, the scenario runner: reads the scenario file, plays it (see
// runner.h), writes the trace, the plant's record and the readable account.
//
// The trace and the record appear under their names only when the run is complete and every write
// succeeded; a bad scenario (exit status 2) and a failed run or write (exit status 1) leave
// whatever was there.
#include <cstdio>
#include <iostream>
#include <tuple>

#include "app/commands.h"
#include "app/scenario/runner.h"
#include "app/scenario/scenario.h"
#include "engine/core/file_io.h"
#include "engine/core/paths.h"

namespace app {

int run(const RunOptions& options) {
    std::string text;
    if (const std::string problem = engine::readFileLimited(options.scenario, kMaxScenarioBytes, text);
        !problem.empty()) {
        std::fprintf(stderr, "fission run: the scenario file %s %s\n", options.scenario.c_str(), problem.c_str());
        return 2;
    }
    engine::OutputFile trace, record;
    try {
        const Scenario scenario = parseScenario(text, options.scenario);
        for (auto [file, path, what] :
             {std::tuple{&trace, &options.tracePath, "trace"}, std::tuple{&record, &options.recordPath, "record"}}) {
            if (path->empty()) continue;
            if (const std::string problem = file->open(*path); !problem.empty()) {
                std::fprintf(stderr, "fission run: the %s file: %s\n", what, problem.c_str());
                return 2;
            }
        }
        RunSettings settings;
        settings.prefsFolder = options.prefsDir;
        settings.window = options.window;
        settings.soundCache = engine::userCacheDir() / "sounds";
        settings.trace = trace.isOpen() ? &trace.stream() : nullptr;
        settings.record = record.isOpen() ? &record.stream() : nullptr;
        settings.account = options.describe ? &std::cout : nullptr;
        runScenario(scenario, settings);
    } catch (const ScenarioError& e) {
        std::fprintf(stderr, "fission run: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fission run: %s\n", e.what());
        return 1;
    }
    int status = 0;
    for (auto [file, what] : {std::tuple{&trace, "trace"}, std::tuple{&record, "record"}}) {
        if (const std::string problem = file->commit(); !problem.empty()) {
            std::fprintf(stderr, "fission run: the %s file: %s\n", what, problem.c_str());
            status = 1;
        }
    }
    std::cout.flush();
    if (options.describe && !std::cout) {
        std::fprintf(stderr, "fission run: the account could not be written to the standard output\n");
        status = 1;
    }
    return status;
}

}  // namespace app
