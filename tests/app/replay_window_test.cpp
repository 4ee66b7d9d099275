// A replay watched in a window of its own under a private Xvfb, as "Watch the replay" shows it: the
// viewer turning to another window halfway through (xdotool gives the focus to the screen's root)
// pauses nothing, the viewer's clicks, keys and drags over the window change nothing, and the
// replay's trace is still the play's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "app/scenario/replay_recorder.h"
#include "app/scenario/runner.h"
#include "app/scenario/scenario.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "scenes/scenes.h"
#include "tests/app/recording_game.h"
#include "tests/support/temp_folder.h"
#include "tests/support/x_display.h"

namespace fs = std::filesystem;

namespace {

using test_support::readFile;

// Six seconds of mission 4 with the rods raised, recorded as the game records a play.
fs::path recordPlay(const fs::path& folder) {
    engine::Engine game({.seed = 8});
    app::ReplayRecorder& recorder = apptest::recordPlays(game, folder, 4);
    game.scenes().loadScene(scenes::kPlantScene);
    auto find = [&](const char* name) { return game.activeScene()->find(name); };
    for (int k = 0; k < 300; ++k) {
        game.beginFrame(0.02);
        if (k == 5) find("Mission4OpeningButton")->getComponent<engine::ui::Button>()->press();
        if (k == 10) find("SterjniControl")->getComponent<engine::ui::Slider>()->setValueAsPlayer(1);
        game.endFrame();
    }
    recorder.finish();
    return recorder.lastReplay();
}

// Plays `replay` in a window and returns its trace; `viewer` (a shell script of xdotool calls) runs
// beside it and must end with status 0. `keepFd`, if given, is left open for the script and closed
// here once it runs.
std::string watch(const fs::path& replay, const std::string& viewer, int keepFd = -1) {
    const pid_t acts = test_support::spawn({"sh", "-c", viewer}, keepFd);
    if (keepFd >= 0) ::close(keepFd);
    std::ostringstream trace;
    app::RunSettings settings;
    settings.window = true;
    settings.trace = &trace;
    app::runScenario(app::parseScenario(readFile(replay), replay.string()), settings);
    int status = test_support::exitStatus(acts);
    for (int i = 0; i < 100 && status < 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        status = test_support::exitStatus(acts);
    }
    if (status < 0) {
        ::kill(acts, SIGKILL);
        ::waitpid(acts, nullptr, 0);
    }
    EXPECT_EQ(status, 0) << "the viewer's xdotool calls failed: " << viewer;
    return trace.str();
}

std::string traceOfPlay(const fs::path& replay) {
    const std::string name = replay.string();
    return readFile(name.substr(0, name.size() - 5) + ".trace.jsonl");
}

TEST(ReplayWindow, TheViewersClicksKeysAndDragsChangeNothing) {
    test_support::XDisplay display(1280, 720);
    test_support::TempFolder replays;
    const fs::path replay = recordPlay(replays.path);
    ASSERT_FALSE(replay.empty());
    // Two seconds in: a click on the menu button (it would pause the plant), the chart key, Esc,
    // and the rods dragged down (the play holds them up).
    const std::string viewer =
        "sleep 2; xdotool mousemove 1215 31 click 1 && sleep 0.3 && xdotool key t Escape && sleep 0.3 && "
        "xdotool mousemove 1111 140 mousedown 1 mousemove 1111 260 sleep 0.2 mousemove 1111 370 mouseup 1";
    EXPECT_EQ(watch(replay, viewer), traceOfPlay(replay));
}

TEST(ReplayWindow, TurningToAnotherWindowWhileItPlaysPausesNothing) {
    test_support::XDisplay display(1280, 720);
    test_support::TempFolder replays;
    const fs::path replay = recordPlay(replays.path);
    ASSERT_FALSE(replay.empty());
    const std::string played = traceOfPlay(replay);
    ASSERT_NE(played.find("\"time_scale\": 1"), std::string::npos) << "the play itself ran";

    // Three seconds into the replay, the root window takes the focus; the name of the window that
    // had it just before comes back through a pipe, to show that it was the replay's.
    int names[2];
    ASSERT_EQ(::pipe(names), 0);
    const std::string script = "sleep 3; xdotool getwindowfocus getwindowname >&" + std::to_string(names[1]) +
                               "; exec xdotool search --maxdepth 0 '' windowfocus";
    const std::string watched = watch(replay, script, names[1]);
    std::string focused;
    char c;
    while (::read(names[0], &c, 1) == 1) focused += c;
    ::close(names[0]);
    ASSERT_EQ(focused, "Fission Control\n") << "the replay's window did not have the focus";
    EXPECT_EQ(watched, played);
}

}  // namespace
