/*
 * Plays a scenario in two passes through the same handle(). The first pass builds the scene in a
 * scratch engine and resolves every action and trace name with `act` false, so a bad name ends the
 * run before anything is played. The second builds the real engine, sets it up in a fixed order
 * (settings, random draws, input, window or offscreen frame, recorder, clock, scene) and then
 * steps frame by frame. In each frame the due actions run between beginFrame and endFrame, and the
 * account, the trace and the pacing follow.
 */
#include "app/scenario/runner.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <thread>

#include "app/scenario/account.h"
#include "app/scenario/plant_record.h"
#include "app/scenario/replay_recorder.h"
#include "app/scenario/targets.h"
#include "app/scenario/trace.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/platform/headless_frame.h"
#include "engine/platform/input.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/window.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "frontend/app_icon.h"
#include "game/plant/plant_field_limits.h"
#include "game/plant/plant_sounds.h"
#include "scenes/scenes.h"

namespace app {

namespace {

constexpr double kEpsilon = 1e-9;  // frame times are sums of the frame time; compare with slack
constexpr int kShotWidth = 1280, kShotHeight = 720;

// `heard`: the run has a window, whose sounds are played; without one only the sounds' lengths
// matter, and those come from the sound cache without reading or making any sound.
void prepare(engine::Engine& engine, const Scenario& scenario, bool heard) {
    if (!heard) engine::audio::SoundBank::of(engine).keepLengthsOnly();
    scenes::registerScenes(engine.scenes());
    // Both callers load the scene after this, so the stored settings are already there when the
    // scene is built.
    for (const auto& [key, value] : scenario.prefs) {
        if (const auto* i = std::get_if<int32_t>(&value)) {
            engine.settings().setInt(key, *i);
        } else {
            engine.settings().setString(key, std::get<std::string>(value));
        }
    }
}

// Joins the names for an error message: scenes A and B give "A", "B", each in quotes, with the
// comma put before every name but the first.
std::string sceneList(engine::Engine& engine) {
    std::string list;
    for (const std::string& name : engine.scenes().sceneNames()) {
        list += (list.empty() ? "\"" : ", \"") + name + "\"";
    }
    return list;
}

// Checks one action's names and values, or carries it out (`act`). Returns what made a player's
// action do nothing, or "".
std::string handle(const Action& a, const Targets& targets, engine::Engine& engine, bool act) {
    // Names the place in messages, as in actions[3].call. Problems with the value itself point to
    // .arg or .value instead.
    const std::string at = a.where + "." + actionKindName(a.kind);
    switch (a.kind) {
        case Action::Kind::Call: {
            engine::Component& c = targets.component(a.target, at);
            // Lookups and conversions run whatever `act` is, so the check and the play refuse the
            // same things with the same words.
            const engine::OperationInfo& op = targets.operation(c, a.target, at);
            // A missing argument is refused here because Targets::value() would accept null for an
            // object argument and turn it into a null pointer. A Set action has no such test, so
            // it can clear an object field with null.
            if (op.argument != engine::ValueKind::None && a.value.is_null()) {
                targets.fail(a.where, a.target + " needs an \"arg\" (" + engine::valueKindName(op.argument) + ")");
            }
            const engine::Value arg = targets.value(a.value, op.argument, a.target, a.where + ".arg");
            if (act) op.invoke(c, arg);
            return {};
        }
        case Action::Kind::Set: {
            engine::Component& c = targets.component(a.target, at);
            const engine::FieldInfo& f = targets.field(c, a.target, at);
            const engine::Value v = targets.value(a.value, f.kind, a.target, a.where + ".value");
            // Values that would turn the plant's quantities infinite or NaN are refused.
            if (const float* number = std::get_if<float>(&v); number && c.type().name() == "ReactorParametrsSqript") {
                // The limits are tested on the converted float, in the check as well as in the
                // play, so a refused value stops the run before its first frame.
                if (const std::string problem = game::plantFieldProblem(f.name, *number); !problem.empty()) {
                    targets.fail(a.where + ".value",
                                 a.target + " = " + a.value.dump() + " is refused: the field " + problem);
                }
            }
            if (act) {
                f.set(c, v);
                c.wake();  // what it slept until may be this field
            }
            return {};
        }
        case Action::Kind::Slider: {
            auto& slider = targets.widget<engine::ui::Slider>(a.target, at, "slider");
            if (!act) return {};
            // A hidden or disabled slider is no error: the text goes back as the outcome, the
            // value stays as it was and the run goes on, as it would for a player.
            if (!slider.isActiveAndEnabled()) return "nothing happened, the slider is hidden";
            if (!slider.interactable) return "nothing happened, the slider is disabled";
            slider.setValueAsPlayer(a.value.get<float>());
            return {};
        }
        case Action::Kind::Click: {
            auto& button = targets.widget<engine::ui::Button>(a.target, at, "button");
            // Testing `act` first keeps the check from pressing anything. A press that has no
            // effect is reported as an outcome, not thrown.
            if (act && !button.press()) return "nothing happened, the button is hidden or disabled";
            return {};
        }
        case Action::Kind::Place: {
            engine::SceneObject& o = targets.object(a.target, at);
            if (act)
                o.transform().setPosition({a.value[0].get<float>(), a.value[1].get<float>(), a.value[2].get<float>()});
            return {};
        }
        case Action::Kind::Touches: {
            if (!act) return {};
            auto* input = engine.service<engine::platform::Input>();
            // The list is replaced, not extended: of two touch actions due in the same frame only
            // the later one counts. Fingers that touch together belong in one action, where they
            // are numbered 0, 1, 2 in list order.
            input->touches.clear();
            int finger = 0;
            for (const auto& t : a.value) {
                input->touches.push_back(
                    {finger++, {t[0].get<float>(), t[1].get<float>()}, {t[2].get<float>(), t[3].get<float>()}});
            }
            return {};
        }
        case Action::Kind::Scroll: {
            // Assigned, not added up, so a second scroll in the same frame replaces the first.
            if (act)
                engine.service<engine::platform::Input>()->scroll = {a.value[0].get<float>(), a.value[1].get<float>()};
            return {};
        }
        case Action::Kind::Screenshot:
            // This catches a screenshot that is refused at once. One that fails later is picked up
            // by runScenario() after endFrame().
            if (act && !engine::platform::captureScreenshot(engine, a.target)) {
                throw std::runtime_error(a.where + ": the screenshot " + a.target + " cannot be taken (see above)");
            }
            return {};
    }
    return {};
}

}  // namespace

// Names are looked up in the scene as first built, with no frame run and no action carried out. A
// target must therefore exist at that point, even if its action is due much later.
void checkScenario(const Scenario& scenario) {
    engine::Engine scratch;  // settings in memory: nothing is written while checking
    prepare(scratch, scenario, false);
    // Tested before loading, so that a wrong name gets a message listing the scenes there are.
    if (!scratch.scenes().hasScene(scenario.scene)) {
        throw ScenarioError(scenario.file + ": scene: there is no scene named \"" + scenario.scene +
                            "\" (scenes: " + sceneList(scratch) + ")");
    }
    scratch.scenes().loadScene(scenario.scene);
    // Carries out the requested load at once, since no frame runs here. The active scene is read
    // right after.
    scratch.scenes().applyPending();
    engine::Scene& scene = *scratch.activeScene();
    const Targets targets(scenario, scene);
    for (const Action& a : scenario.actions) handle(a, targets, scratch, false);
    for (size_t i = 0; i < scenario.trace.fields.size(); ++i) {
        const std::string& path = scenario.trace.fields[i];
        const std::string where = "trace.fields[" + std::to_string(i) + "]";
        targets.field(targets.component(path, where), path, where);
    }
    for (size_t i = 0; i < scenario.trace.objects.size(); ++i) {
        targets.object(scenario.trace.objects[i], "trace.objects[" + std::to_string(i) + "]");
    }
    for (size_t i = 0; i < scenario.trace.transforms.size(); ++i) {
        targets.object(scenario.trace.transforms[i], "trace.transforms[" + std::to_string(i) + "]");
    }
    for (size_t i = 0; i < scenario.trace.labels.size(); ++i) {
        targets.widget<engine::ui::Label>(scenario.trace.labels[i], "trace.labels[" + std::to_string(i) + "]", "label");
    }
}

void runScenario(const Scenario& scenario, const RunSettings& settings) {
    // Set before the check, because the check's scratch engine prepares a sound bank too.
    if (!settings.soundCache.empty())
        engine::audio::SoundBank::useDiskCache(settings.soundCache, game::sounds::kSoundsVersion);
    // Throws before the engine with the real settings folder exists and before a window opens.
    checkScenario(scenario);

    engine::EngineOptions options;
    options.settingsFolder = settings.prefsFolder;
    if (scenario.seed) options.seed = *scenario.seed;
    engine::Engine engine(options);
    prepare(engine, scenario, settings.window);
    // Scripted before the scene is loaded, so draws made while it is being built come from the
    // list too.
    engine.random().script(scenario.random);
    auto& input = engine.emplaceService<engine::platform::Input>();

    std::unique_ptr<engine::platform::GameWindow> window;
    std::unique_ptr<engine::platform::HeadlessFrame> offscreen;
    // A run has a window or an offscreen frame, not both. The offscreen one is made only if the
    // scenario takes screenshots, so other runs without a window work where nothing can be
    // rendered.
    if (settings.window) {
        window = std::make_unique<engine::platform::GameWindow>(
            engine, engine::platform::WindowOptions{.icon = frontend::drawAppIcon(frontend::kWindowIconSize),
                                                    .iconSize = frontend::kWindowIconSize,
                                                    .scriptedInput = true});
    } else if (scenario.hasScreenshots()) {
        try {
            offscreen = std::make_unique<engine::platform::HeadlessFrame>(
                engine, kShotWidth, kShotHeight, engine::platform::HeadlessFrame::Drawing::OnlyForScreenshots);
        } catch (const std::exception& e) {
            throw std::runtime_error(std::string("screenshots cannot be rendered offscreen: ") + e.what());
        }
    }

    // The engine owns the recorder; this pointer only serves to call finish() while the engine is
    // still alive. Attaching it before the scene loads lets it see the first frame.
    ReplayRecorder* recorder = nullptr;
    if (!settings.replayFolder.empty()) recorder = &ReplayRecorder::attach(engine, {.folder = settings.replayFolder});

    // Restored before the scene loads, so the scene starts at that time. The loop's own `t` still
    // counts from 0.
    if (scenario.clock)
        engine.clock().restore(scenario.clock->gameTime, scenario.clock->unscaledTime, scenario.clock->timeScale);
    engine.scenes().loadScene(scenario.scene);
    std::optional<PlantRecordWriter> record;
    if (settings.record) record.emplace(*settings.record, engine);
    std::optional<RunAccount> account;
    if (settings.account) account.emplace(*settings.account);
    // A replay lists every frame's length; other scenarios run frames of one length.
    const bool listed = !scenario.frames.empty();
    // The frame at the end time is included: 1 s at 0.02 s runs frames 0 to 50, and a duration of
    // 0 runs one frame. The slack matters because 0.3 / 0.1 comes out just below 3 and would
    // otherwise lose its last frame.
    const long lastFrame = listed ? static_cast<long>(scenario.frames.size()) - 1
                                  : static_cast<long>(std::floor(scenario.duration / scenario.frameDt + kEpsilon));
    const auto wallStart = std::chrono::steady_clock::now();
    size_t next = 0;
    double nextTrace = 0;
    bool tracedLastFrame = false;
    double t = 0;
    for (long k = 0; k <= lastFrame; ++k) {
        const double dt = listed ? scenario.frames[static_cast<size_t>(k)] : scenario.frameDt;
        if (listed) {
            // `t` is the start of the frame, the sum of the lengths before it: lengths 0.016,
            // 0.020 and 0.017 start at 0, 0.016 and 0.036.
            if (k > 0) t += scenario.frames[static_cast<size_t>(k) - 1];
        } else {
            // Multiplied rather than summed, so rounding errors do not pile up over a long run.
            t = static_cast<double>(k) * scenario.frameDt;
        }
        engine.beginFrame(dt);
        if (k == 0 && account) account->started(scenario, engine);
        if (record) record->follow(*engine.activeScene());
        if (!window) {
            input.touches.clear();  // scripted touches and wheel turns last one frame
            input.scroll = {0, 0};
        }
        // Made anew in each frame, after beginFrame(), because it holds a reference to the active
        // scene and that scene can change during the run.
        const Targets targets(scenario, *engine.activeScene());
        // `next` only moves forward, which relies on the actions being sorted by time. With frames
        // of 0.02 s an action at 0.05 waits for the frame at 0.06. Actions later than the last
        // frame do not run.
        for (; next < scenario.actions.size() && scenario.actions[next].t <= t + kEpsilon; ++next) {
            const Action& a = scenario.actions[next];
            const std::string outcome = handle(a, targets, engine, true);
            if (account) account->action(t, a, outcome);
        }
        engine.endFrame();
        if (auto* shots = engine.service<engine::platform::ScreenshotService>()) {
            if (const auto failed = shots->takeFailures(); !failed.empty()) {
                throw std::runtime_error("the screenshot " + failed.front());
            }
        }
        if (account) account->frame(t, engine);
        tracedLastFrame = false;
        // At most one line per frame, at the first frame that reaches the due time. With frames of
        // 0.02 s and a line every 0.05 s the lines fall at 0, 0.06, 0.10 and 0.16. The inner loop
        // steps past every due time that a long frame has covered.
        if (settings.trace && scenario.trace.every > 0 && t + kEpsilon >= nextTrace) {
            *settings.trace << traceLine(scenario.trace, engine, t) << "\n";
            while (nextTrace <= t + kEpsilon) nextTrace += scenario.trace.every;
            tracedLastFrame = true;
        }
        if (window) {
            if (!window->isOpen()) break;
            // The deadline counts from the start of the run, not from the previous frame, so
            // oversleeping does not add up and a late frame is caught up by shorter waits.
            std::this_thread::sleep_until(wallStart + std::chrono::duration<double>(t + dt));
        }
    }
    // Makes the trace end with the final state, without repeating a line that the last frame
    // already wrote. This also holds when the window was closed early.
    if (settings.trace && !tracedLastFrame) *settings.trace << traceLine(scenario.trace, engine, t) << "\n";
    if (account) account->finished(t, engine);
    if (recorder) recorder->finish();
}

}  // namespace app
