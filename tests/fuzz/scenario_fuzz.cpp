// scenario_fuzz.cpp: any bytes as a scenario file. A problem must come out as a ScenarioError;
// anything else thrown, and any crash or undefined behaviour, is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/scenario/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const app::Scenario s = app::parseScenario(text, "fuzz.json");
        (void)s.hasScreenshots();
    } catch (const app::ScenarioError&) {
    }
    return 0;
}
