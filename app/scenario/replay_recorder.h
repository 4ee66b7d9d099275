// replay_recorder.h: every mission played is kept as a replay, a scenario that plays it again.
//
// The recorder watches the frames of an engine. When the plant scene begins it starts a
// recording: the settings and the game clock as they stood, the generator's seed, and from then
// on every random draw, the length of every frame and each input of the player at the frame it
// happened (buttons pressed, sliders moved, touches, wheel turns). When the mission ends (its end
// panel shows) or the scene ends first (another scene loads, the run ends, the window closes) it
// writes the recording to
// <folder>/<date>_mission-<NN>_<result>.json, a scenario of `fission run` that reproduces the
// play bit for bit on the same version of the game, beside the trace that the play itself wrote
// (<name>.trace.jsonl), and keeps only the newest `keep` replays. Files are written whole or not
// at all: a replay that cannot be written is dropped with one log line.
// Depends on: scenario.h, trace.h, engine/core (Engine, FrameObserver), engine/ui/player_actions.h.
#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/scenario/scenario.h"
#include "engine/core/engine.h"
#include "engine/ui/player_actions.h"

namespace app {

// One mission being recorded (replay_recorder.cpp writes it as a scenario).
struct ReplayRecording {
    nlohmann::json prefs = nlohmann::json::object();
    ClockStart clock;
    uint64_t seed = 0;
    std::vector<float> draws;
    std::vector<double> frames;
    nlohmann::json actions = nlohmann::json::array();
    std::vector<std::string> traceLines;
    bool untracedEnd = false;  // the latest frame ended without a trace line: the end writes one
    double t = 0;              // the current frame's time since the scene began
    double nextTrace = 0;
    int mission = 0;
    std::string result = "unfinished";
};

class ReplayRecorder : public engine::FrameObserver, public engine::ui::PlayerActionLog {
public:
    struct Options {
        std::filesystem::path folder;  // where replays are kept
        size_t keep = 50;              // the newest replays kept; older ones are removed
    };

    // Attaches a recorder to `engine` (as its player action log, owned by the engine).
    static ReplayRecorder& attach(engine::Engine& engine, Options options);

    ReplayRecorder(engine::Engine& engine, Options options);
    ~ReplayRecorder() override;
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Ends the recording of the scene being played, if any, and writes it.
    void finish();

    // The replay written last, or an empty path.
    const std::filesystem::path& lastReplay() const { return m_lastReplay; }
    // Whether the mission of the scene being played has ended and its replay is written.
    bool replayWritten() const { return m_written; }

    // The trace that replays write: what a player would check of a play.
    static TracePlan tracePlan();

    void frameBegun(const engine::GameClock& before, double dt) override;
    void frameEnded() override;
    void sceneEnding(engine::Scene& scene) override;
    void pressed(engine::SceneObject& button) override;
    void slid(engine::SceneObject& slider, float value) override;

private:
    using Recording = ReplayRecording;

    void start(const engine::GameClock& before);
    void addAction(nlohmann::json action);
    void write(Recording& r);
    void prune() const;

    engine::Engine& m_engine;
    Options m_options;
    engine::Scene* m_scene = nullptr;  // the scene being recorded
    std::optional<Recording> m_recording;
    std::filesystem::path m_lastReplay;
    bool m_written = false;  // lastReplay is the replay of m_scene
};

}  // namespace app
