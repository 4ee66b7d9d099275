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

// Bounds on what a scenario may ask for: seconds of a run and of any time in it, the fixed frame
// time (the shortest trace interval too) and the file's size; kMaxFrames below bounds the frames.
constexpr double kMaxSeconds = 1e6;
constexpr double kMinFrameSeconds = 1e-4;
constexpr size_t kMaxScenarioBytes = size_t{16} << 20;

struct Action {
    enum class Kind { Call, Slider, Click, Set, Touches, Place, Screenshot, Scroll };
    double t = 0;
    Kind kind = Kind::Call;
    std::string where;     // "actions[3]", for messages
    std::string target;    // "Component.Operation", "Component.Field", an object's name or a file
    nlohmann::json value;  // call: the argument (null when none); slider, set: the value; touches:
                           // [[x, y, dx, dy], ...]; place: [x, y, z]; scroll: [x, y]
};

const char* actionKindName(Action::Kind kind);

struct TracePlan {
    double every = 0;                     // 0: no periodic lines, only the final one; else kMinFrameSeconds or more
    std::vector<std::string> fields;      // "Component.Field"
    std::vector<std::string> objects;     // reported under "shown"
    std::vector<std::string> transforms;  // object names
    std::vector<std::string> labels;      // object names
};

// Where the game clock stood when the scene began (a replay starts where its play started).
struct ClockStart {
    double gameTime = 0;
    double unscaledTime = 0;
    float timeScale = 1;
};

struct Scenario {
    std::string file;                    // as given on the command line, for messages
    std::optional<std::string> version;  // the game version that recorded it (replays)
    std::string scene;
    std::vector<std::pair<std::string, std::variant<int32_t, std::string>>> prefs;
    std::optional<uint64_t> seed;
    std::vector<float> random;
    std::optional<ClockStart> clock;
    double frameDt = 0.02;
    double duration = 0;
    std::vector<double> frames;   // when not empty, each frame's length, in place of frameDt
    std::vector<Action> actions;  // sorted by t, file order kept for equal times
    TracePlan trace;

    bool hasScreenshots() const;
};

// The most frames a scenario may list (about two days of play at 60 frames a second).
constexpr size_t kMaxFrames = 10'000'000;

// The game version that this build writes into replays and accepts from them.
const std::string& gameVersion();

// Reads a scenario from JSON text. Throws ScenarioError naming `file` and the place of the first
// problem: bad JSON (with line and column), a missing or unknown key, a value of the wrong kind
// or out of range.
Scenario parseScenario(const std::string& text, const std::string& file);

}  // namespace app
