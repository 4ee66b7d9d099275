/*
 * Records each play of the plant scene as a scenario that parseScenario() can read, with a trace
 * beside it. frameBegun() notices the scene change and starts a recording from the clock, settings
 * and seed; frame lengths, random draws, player actions and trace lines then gather in
 * m_recording. An end panel, another scene, the scene's end or the destructor leads to finish(),
 * which empties m_recording, writes both files and prunes old replays, so whichever comes first
 * ends the play.
 */
#include "app/scenario/replay_recorder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "app/scenario/trace.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/platform/input.h"
#include "game/settings_keys.h"
#include "scenes/scenes.h"

namespace app {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr double kEpsilon = 1e-9;  // as the runner compares frame times
constexpr const char* kSuffix = ".json";
constexpr const char* kTraceSuffix = ".trace.jsonl";

// Frame lengths with runs of one length as [length, count].
json compressedFrames(const std::vector<double>& frames) {
    // Lengths of 0.02, 0.02 and 0.5 become [[0.02, 2], 0.5]. Only exactly equal neighbours are
    // joined, so readFrames() restores the same sequence.
    json out = json::array();
    for (size_t i = 0; i < frames.size();) {
        size_t j = i + 1;
        while (j < frames.size() && frames[j] == frames[i]) ++j;
        if (j - i == 1) {
            out.push_back(frames[i]);
        } else {
            out.push_back(json::array({frames[i], j - i}));
        }
        i = j;
    }
    return out;
}

// The keys are the ones readTrace() accepts.
json planJson(const TracePlan& plan) {
    return {{"every", plan.every},
            {"fields", plan.fields},
            {"objects", plan.objects},
            {"transforms", plan.transforms},
            {"labels", plan.labels}};
}

// An object that is not in the scene counts as not shown.
bool shown(const engine::Scene& scene, const char* name) {
    const engine::SceneObject* o = scene.find(name);
    return o && o->activeInHierarchy();
}

// "2026-12-23_20-41-07", in UTC, so that names sort by the time they were made.
std::string stamp() {
    // The result is 19 characters long, which isReplayName() relies on.
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &utc);
    return text;
}

// The trace plan of replays, made once.
const TracePlan& plan() {
    static const TracePlan p = ReplayRecorder::tracePlan();
    return p;
}

bool isReplayName(const std::string& name) {
    // Position 19 is just after the time stamp. Trace files end in ".jsonl" and so do not match.
    return name.size() > 20 && name.find("_mission-") == 19 && name.ends_with(kSuffix);
}

}  // namespace

ReplayRecorder& ReplayRecorder::attach(engine::Engine& engine, Options options) {
    return engine.emplaceServiceAs<engine::ui::PlayerActionLog, ReplayRecorder>(engine, std::move(options));
}

ReplayRecorder::ReplayRecorder(engine::Engine& engine, Options options)
    : m_engine(engine), m_options(std::move(options)) {
    m_engine.addFrameObserver(*this);
}

ReplayRecorder::~ReplayRecorder() {
    // An exception leaving a destructor would end the program, so a failure to save is only
    // logged.
    try {
        finish();
    } catch (const std::exception& e) {
        engine::logMessage(std::string("replay: the last play is not kept: ") + e.what());
    }
    m_engine.removeFrameObserver(*this);
}

TracePlan ReplayRecorder::tracePlan() {
    TracePlan plan;
    plan.every = 1;
    for (const char* f : {"TempReactor", "TempGenerat", "Pressure", "Radiation", "Power", "Money", "FuelAmount",
                          "HPWorker", "KPump", "KSterj"}) {
        plan.fields.push_back(std::string("ReactorParametrsSqript.") + f);
    }
    plan.objects = {"WinPanel", "NoTimePanel", "BadEnd"};
    plan.transforms = {"Main Camera"};
    plan.labels = {"MoneyText"};
    return plan;
}

void ReplayRecorder::frameBegun(const engine::GameClock& before, double dt) {
    engine::Scene* active = m_engine.activeScene();
    // The comparison is by address, which is why sceneEnding() clears m_scene. The old play is
    // finished before the new scene's one starts.
    if (active != m_scene) {
        finish();
        m_scene = active;
        m_written = false;
        if (active && active->name() == scenes::kPlantScene) start(before);
    }
    if (!m_recording) return;
    // `t` is the start of the current frame, so the previous length is added before the new one is
    // stored: after 0.5 and 0.25, the third frame starts at 0.75.
    if (!m_recording->frames.empty()) m_recording->t += m_recording->frames.back();
    m_recording->frames.push_back(dt);
}

void ReplayRecorder::start(const engine::GameClock& before) {
    Recording& r = m_recording.emplace();
    r.clock = {before.gameTime(), before.unscaledTime(), before.timeScale()};
    for (const auto& [key, value] : m_engine.settings().entries()) {
        // Integers and strings are the two types that readPrefs() takes back.
        if (const auto* i = std::get_if<int32_t>(&value)) {
            r.prefs[key] = *i;
        } else {
            r.prefs[key] = std::get<std::string>(value);
        }
    }
    r.mission = m_engine.settings().getInt(game::settings_keys::kNextLevel);
    r.seed = m_engine.random().seed();
    // From here the generator writes into a vector inside m_recording, so finish() must detach it
    // before that is moved away.
    m_engine.random().logDraws(&r.draws);
}

void ReplayRecorder::addAction(json action) {
    // Clicks and sliders outside a recorded play, such as in a menu, are dropped here.
    if (!m_recording) return;
    action["t"] = m_recording->t;
    m_recording->actions.push_back(std::move(action));
}

void ReplayRecorder::pressed(engine::SceneObject& button) { addAction({{"click", button.name()}}); }

void ReplayRecorder::slid(engine::SceneObject& slider, float value) {
    addAction({{"slider", slider.name()}, {"value", value}});
}

void ReplayRecorder::frameEnded() {
    if (!m_recording || !m_scene) return;
    Recording& r = *m_recording;
    if (const auto* input = m_engine.service<engine::platform::Input>()) {
        if (!input->touches.empty()) {
            // Stored per frame as [x, y, dx, dy], the shape readAction() expects.
            json list = json::array();
            for (const auto& t : input->touches)
                list.push_back({t.position.x, t.position.y, t.deltaPosition.x, t.deltaPosition.y});
            addAction({{"touches", list}});
        }
        if (input->scroll.x != 0 || input->scroll.y != 0) addAction({{"scroll", {input->scroll.x, input->scroll.y}}});
    }
    if (shown(*m_scene, "WinPanel")) {
        r.result = "won";
    } else if (shown(*m_scene, "NoTimePanel")) {
        r.result = "timeout";
    } else if (shown(*m_scene, "BadEnd")) {
        r.result = r.mission == 1 ? "won" : "lost";  // the first lesson is won by losing the reactor
    }
    // With the next line due at 1, a frame at 0.98 writes nothing and is marked as an untraced
    // end. One at 3.2 writes a single line and moves the next to 4, so a long frame does not cause
    // several lines.
    r.untracedEnd = r.t + kEpsilon < r.nextTrace;
    if (!r.untracedEnd) {
        r.traceLines.push_back(traceLine(plan(), m_engine, r.t));
        while (r.nextTrace <= r.t + kEpsilon) r.nextTrace += plan().every;
    }
    // Once an end panel shows, only its own buttons act: the mission is over, and so is its replay.
    if (r.result != "unfinished") finish();
}

void ReplayRecorder::sceneEnding(engine::Scene& scene) {
    if (&scene != m_scene) return;
    // Must come before m_scene is cleared, as finish() reads the last trace line from that scene.
    finish();
    m_scene = nullptr;  // the next scene may be built where this one was
}

void ReplayRecorder::finish() {
    if (!m_recording) return;
    m_engine.random().logDraws(nullptr);
    Recording r = std::move(*m_recording);
    // Emptied before writing, so a second finish() does nothing even if write() throws.
    m_recording.reset();
    // The trace ends with the state the play ended in, read while the scene is still there.
    if (r.untracedEnd && m_scene && m_engine.activeScene() == m_scene) {
        r.traceLines.push_back(traceLine(plan(), m_engine, r.t));
    }
    // A play without frames is not kept, since readFrames() refuses an empty list.
    if (!r.frames.empty()) write(r);
}

void ReplayRecorder::write(Recording& r) {
    json doc = {
        {"version", gameVersion()},
        {"scene", scenes::kPlantScene},
        {"prefs", r.prefs},
        {"seed", r.seed},
        {"random", r.draws},
        {"clock",
         {{"game_time", r.clock.gameTime}, {"unscaled_time", r.clock.unscaledTime}, {"time_scale", r.clock.timeScale}}},
        {"frames", compressedFrames(r.frames)},
        {"actions", r.actions},
        {"trace", planJson(tracePlan())}};
    std::string trace;
    for (const std::string& line : r.traceLines) trace += line + "\n";

    std::error_code ec;
    fs::create_directories(m_options.folder, ec);
    char mission[32];
    std::snprintf(mission, sizeof mission, "_mission-%02d_", r.mission);
    const std::string base = stamp() + mission + r.result;
    std::string name = base;
    // Two plays ending alike within the same second get different names: the second has "-2"
    // added.
    for (int n = 2; fs::exists(m_options.folder / (name + kSuffix), ec); ++n) name = base + "-" + std::to_string(n);
    const fs::path file = m_options.folder / (name + kSuffix);
    const fs::path traceFile = m_options.folder / (name + kTraceSuffix);

    using Links = engine::OutputFile::Links;
    std::string why = ec ? "cannot write " + file.string() + " (" + ec.message() + ")"
                         : engine::writeWholeFile(traceFile, trace, Links::Refuse);
    // The scenario is written only after its trace succeeded, and a failure here removes the trace
    // again.
    if (why.empty()) why = engine::writeWholeFile(file, doc.dump(1) + "\n", Links::Refuse);
    if (!why.empty()) {
        fs::remove(traceFile, ec);
        engine::logMessage("replay: " + why + "; the replay is dropped");
        return;
    }
    m_lastReplay = file;
    m_written = true;
    prune();
}

void ReplayRecorder::prune() const {
    std::vector<std::string> names;
    std::error_code ec;
    // With an error code the iterator does not throw; a folder that cannot be opened simply yields
    // no entries.
    for (const auto& entry : fs::directory_iterator(m_options.folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && isReplayName(name)) names.push_back(name);
    }
    if (names.size() <= m_options.keep) return;
    // Names begin with the time stamp, so the oldest come first.
    std::sort(names.begin(), names.end());
    // With 12 replays and `keep` at 10, indexes 0 and 1 are removed, each with its trace. Adding
    // on the left avoids an unsigned subtraction.
    for (size_t i = 0; i + m_options.keep < names.size(); ++i) {
        const std::string stem = names[i].substr(0, names[i].size() - std::strlen(kSuffix));
        fs::remove(m_options.folder / names[i], ec);
        fs::remove(m_options.folder / (stem + kTraceSuffix), ec);
    }
}

}  // namespace app
