// scenario.h: a scripted run of a scene, as `fission run` reads it from a JSON file.
//
// A scenario names the scene, the settings to store before it loads, the random draws to script,
// the frame time and the length of the run, the actions to take at given times (unscaled seconds
// since the scene started; equal times keep the file's order) and what to trace. The file format
// is the public contract of `fission run` (assets/scenarios/README.md).
// Depends on: nlohmann-json.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace app {

// A problem with a scenario: its message names the file and the place ("demo.json: actions[3].call:
// ReactorParametrsSqript has no operation \"Foo\"").
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Action {
    enum class Kind { Call, Slider, Click, Set, Touches, Place, Screenshot };
    double t = 0;
    Kind kind = Kind::Call;
    std::string where;     // "actions[3]", for messages
    std::string target;    // "Component.Operation", "Component.Field", an object's name or a file
    nlohmann::json value;  // call: the argument (null when none); slider, set: the value; touches:
                           // [[x, y, dx, dy], ...]; place: [x, y, z]
};

const char* actionKindName(Action::Kind kind);

struct TraceSpec {
    double every = 0;                     // 0: no periodic lines, only the final one
    std::vector<std::string> fields;      // "Component.Field"
    std::vector<std::string> objects;     // reported under "shown"
    std::vector<std::string> transforms;  // object names
    std::vector<std::string> labels;      // object names
};

struct Scenario {
    std::string file;  // as given on the command line, for messages
    std::string scene;
    std::vector<std::pair<std::string, std::variant<int32_t, std::string>>> prefs;
    std::optional<uint64_t> seed;
    std::vector<float> random;
    double frameDt = 0.02;
    double duration = 0;
    std::vector<Action> actions;  // sorted by t, file order kept for equal times
    TraceSpec trace;

    bool hasScreenshots() const;
};

// Reads a scenario from JSON text. Throws ScenarioError naming `file` and the place of the first
// problem: bad JSON (with line and column), a missing or unknown key, a value of the wrong kind
// or out of range.
Scenario parseScenario(const std::string& text, const std::string& file);

}  // namespace app
