// Replays: a mission played is recorded through the code the window uses (the recorder watching
// the engine's frames and the player's presses and slides), and `fission run` of the replay
// reproduces the play's own trace bit for bit; frame lengths that vary, a clock that did not
// start at zero, damaged and foreign replays, a full disk and the fifty kept.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenario/replay_recorder.h"
#include "app/scenario/runner.h"
#include "app/scenario/scenario.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "frontend/watch_replay.h"
#include "game/settings_keys.h"
#include "scenes/chart_toggle.h"
#include "scenes/menu_scene.h"
#include "scenes/scenes.h"
#include "tests/app/recording_game.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using test_support::readFile;

std::vector<fs::path> replaysIn(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.ends_with(".json")) found.push_back(e.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string traceName(const fs::path& replay) {
    std::string s = replay.string();
    return s.substr(0, s.size() - 5) + ".trace.jsonl";
}

// The trace of `fission run` of a replay's text.
std::string replayedText(const std::string& text, const std::string& file) {
    std::ostringstream trace;
    app::RunSettings settings;
    settings.trace = &trace;
    app::runScenario(app::parseScenario(text, file), settings);
    return trace.str();
}

// The trace of `fission run` of the replay file.
std::string replayed(const fs::path& replay) { return replayedText(readFile(replay), replay.string()); }

TEST(Replay, EveryMissionScenarioPlayedIsReproducedByItsReplay) {
    struct Case {
        const char* file;
        const char* result;
    };
    for (const Case& c : {Case{"mission2_win.json", "won"}, Case{"mission4_win.json", "won"},
                          Case{"mission5_win.json", "won"}, Case{"mission6_timeout.json", "timeout"}}) {
        SCOPED_TRACE(c.file);
        test_support::TempFolder replays;
        app::RunSettings settings;
        settings.replayFolder = replays.path;
        const std::string text = readFile(engine::dataDir() / "assets" / "scenarios" / c.file);
        app::runScenario(app::parseScenario(text, c.file), settings);

        const std::vector<fs::path> written = replaysIn(replays.path);
        ASSERT_EQ(written.size(), 1u);
        EXPECT_NE(written[0].filename().string().find(std::string("_") + c.result + ".json"), std::string::npos)
            << written[0];
        const std::string played = readFile(traceName(written[0]));
        ASSERT_FALSE(played.empty());
        EXPECT_EQ(replayed(written[0]), played);
    }
}

// A play as the window makes it: the menu first (so the clock does not start at zero), then the
// plant, frames of changing length, presses, slides, touches and wheel turns through the player's
// own paths.
TEST(Replay, APlayWithVaryingFramesAndALateStartIsReproducedExactly) {
    test_support::TempFolder replays;
    {
        engine::Engine game({.seed = 977});
        app::ReplayRecorder& recorder = apptest::recordPlays(game, replays.path, 4);
        auto& input = *game.service<engine::platform::Input>();
        game.settings().setString("PrefsLang", "Russian");
        game.scenes().loadScene(scenes::kMenuScene);
        for (int k = 0; k < 37; ++k) game.frame(0.0173);
        game.scenes().loadScene(scenes::kPlantScene);

        const double lengths[] = {0.0166, 0.0334, 0.021, 0.0167, 0.049, 0.0166};
        auto find = [&](const char* name) { return game.activeScene()->find(name); };
        for (int k = 0; k < 6000; ++k) {
            input.touches.clear();
            input.scroll = {0, 0};
            game.beginFrame(lengths[k % 6] + (k % 7) * 1e-5);
            if (k == 12) find("Mission4OpeningButton")->getComponent<engine::ui::Button>()->press();
            if (k == 20) find("SterjniControl")->getComponent<engine::ui::Slider>()->setValueAsPlayer(1.0f);
            if (k == 20) find("PumpControl")->getComponent<engine::ui::Slider>()->setValueAsPlayer(0.7f);
            if (k >= 40 && k < 46) input.touches = {{0, {400, 300}, {-6, 0}}, {1, {800, 300}, {6, 0}}};
            if (k == 50) input.scroll = {0, 2};
            if (k == 700) find("SterjniControl")->getComponent<engine::ui::Slider>()->setValueAsPlayer(0.2f);
            game.endFrame();
        }
        recorder.finish();
    }
    const std::vector<fs::path> written = replaysIn(replays.path);
    ASSERT_EQ(written.size(), 1u);
    const json doc = json::parse(readFile(written[0]));
    EXPECT_GT(doc["clock"]["unscaled_time"].get<double>(), 0.6);
    EXPECT_GT(doc["frames"].size(), 1000u);  // lengths that change from frame to frame
    EXPECT_EQ(doc["prefs"]["PrefsLang"], "Russian");
    int touches = 0;
    for (const json& a : doc["actions"]) touches += a.contains("touches");
    EXPECT_EQ(touches, 6);

    const std::string played = readFile(traceName(written[0]));
    ASSERT_GT(played.size(), 1000u);
    EXPECT_EQ(replayed(written[0]), played);
}

// Started straight in a mission, the window's first frame (the one that loads the plant) lasts well
// under a microsecond, and the second is cut to the longest frame the window runs: the replay lists
// both as they were and plays them again.
TEST(Replay, APlayStartedInItsMissionWithANearlyInstantFirstFrameIsReproduced) {
    test_support::TempFolder replays;
    {
        engine::Engine game({.seed = 12});
        scenes::registerScenes(game.scenes());
        game.emplaceService<engine::platform::Input>();
        app::ReplayRecorder& recorder = app::ReplayRecorder::attach(game, {.folder = replays.path});
        game.settings().setInt("nextlevel", 1);
        game.scenes().loadScene(scenes::kPlantScene);
        game.frame(1.2999953469261527e-07);
        game.frame(0.25);
        for (int k = 0; k < 200; ++k) {
            game.beginFrame(0.0455 + (k % 5) * 1e-4);
            if (k == 3) game.activeScene()->find("Mission1OpeningButton")->getComponent<engine::ui::Button>()->press();
            if (k == 9)
                game.activeScene()->find("SterjniControl")->getComponent<engine::ui::Slider>()->setValueAsPlayer(1);
            game.endFrame();
        }
        recorder.finish();
    }
    const std::vector<fs::path> written = replaysIn(replays.path);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(json::parse(readFile(written[0]))["frames"][0].get<double>(), 1.2999953469261527e-07);
    const std::string played = readFile(traceName(written[0]));
    ASSERT_GT(played.size(), 1000u);
    EXPECT_EQ(replayed(written[0]), played);
}

// The T key closes the chart and opens it again during a play: the replay shows and hides it on the
// very frames the play did, and its trace (which carries the settings, the chart's among them)
// matches the play's.
TEST(Replay, TheChartKeyIsReplayedOnTheFramesItWasPressed) {
    test_support::TempFolder replays;
    const double lengths[] = {0.0166, 0.0334, 0.021, 0.0167};
    const int keyFrames[] = {30, 90, 200};
    std::vector<bool> shownInPlay;
    {
        engine::Engine game({.seed = 31});
        app::ReplayRecorder& recorder = apptest::recordPlays(game, replays.path, 4);
        auto& input = *game.service<engine::platform::Input>();
        game.settings().setInt(game::settings_keys::kShowChart, 1);
        game.scenes().loadScene(scenes::kPlantScene);
        auto find = [&](const char* name) { return game.activeScene()->find(name); };
        for (int k = 0; k < 260; ++k) {
            input.keysPressed.clear();
            game.beginFrame(lengths[k % 4]);
            if (k == 12) find("Mission4OpeningButton")->getComponent<engine::ui::Button>()->press();
            for (int key : keyFrames) {
                if (k == key) input.keysPressed.insert(scenes::ChartToggle::kKeyT);
            }
            game.endFrame();
            shownInPlay.push_back(find("TrendChart")->activeInHierarchy());
        }
        recorder.finish();
        EXPECT_EQ(game.settings().getInt(game::settings_keys::kShowChart), 0);
    }
    // The play itself: open, closed at the first press, open at the second, closed at the third.
    ASSERT_EQ(shownInPlay.size(), 260u);
    EXPECT_TRUE(shownInPlay[keyFrames[0] - 1]);
    EXPECT_FALSE(shownInPlay[keyFrames[0]]);
    EXPECT_FALSE(shownInPlay[keyFrames[1] - 1]);
    EXPECT_TRUE(shownInPlay[keyFrames[1]]);
    EXPECT_TRUE(shownInPlay[keyFrames[2] - 1]);
    EXPECT_FALSE(shownInPlay[keyFrames[2]]);

    const std::vector<fs::path> written = replaysIn(replays.path);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(replayed(written[0]), readFile(traceName(written[0])));

    // The same replay traced on every frame, the chart among what it reports.
    json doc = json::parse(readFile(written[0]));
    doc["trace"]["every"] = app::kMinFrameSeconds;
    doc["trace"]["objects"].push_back("TrendChart");
    std::istringstream lines(replayedText(doc.dump(), written[0].string()));
    std::vector<bool> shownInReplay;
    for (std::string line; std::getline(lines, line);) {
        shownInReplay.push_back(json::parse(line)["shown"]["TrendChart"].get<bool>());
    }
    EXPECT_EQ(shownInReplay, shownInPlay);
}

// The window lost its focus during a play (the game paused under its menu) and the player came
// back and carried on from the menu: the replay pauses and resumes on the same frames, so the plant
// comes out the same.
TEST(Replay, APauseForTheWindowLosingItsFocusIsReplayed) {
    test_support::TempFolder replays;
    {
        engine::Engine game({.seed = 44});
        app::ReplayRecorder& recorder = apptest::recordPlays(game, replays.path, 4);
        auto& input = *game.service<engine::platform::Input>();
        game.scenes().loadScene(scenes::kPlantScene);
        auto find = [&](const char* name) { return game.activeScene()->find(name); };
        bool pausedAway = false;
        for (int k = 0; k < 400; ++k) {
            input.windowFocused = k < 100 || k >= 160;
            game.beginFrame(0.02);
            if (k == 5) find("Mission4OpeningButton")->getComponent<engine::ui::Button>()->press();
            if (k == 10) find("SterjniControl")->getComponent<engine::ui::Slider>()->setValueAsPlayer(0.8f);
            if (k == 200) find("ContinueGameButton")->getComponent<engine::ui::Button>()->press();
            game.endFrame();
            if (k == 150) pausedAway = game.clock().timeScale() == 0 && find("PausePanel")->activeInHierarchy();
        }
        EXPECT_TRUE(pausedAway);
        EXPECT_EQ(game.clock().timeScale(), 1);
        recorder.finish();
    }
    const std::vector<fs::path> written = replaysIn(replays.path);
    ASSERT_EQ(written.size(), 1u);
    const std::string played = readFile(traceName(written[0]));
    ASSERT_GT(played.size(), 1000u);
    EXPECT_EQ(replayed(written[0]), played);
}

TEST(Replay, DamagedAndForeignReplaysAreRefusedNamingTheFile) {
    test_support::TempFolder replays;
    app::RunSettings settings;
    settings.replayFolder = replays.path;
    app::runScenario(app::parseScenario(readFile(engine::dataDir() / "assets" / "scenarios" / "mission4_win.json"),
                                        "mission4_win.json"),
                     settings);
    const std::string good = readFile(replaysIn(replays.path).at(0));

    json foreign = json::parse(good);
    foreign["version"] = "0.0.1";
    json unknownAction = json::parse(good);
    unknownAction["actions"][0]["click"] = "NoSuchButton";
    struct Case {
        std::string text;
        std::string fragment;
    };
    for (const Case& c :
         {Case{good.substr(0, good.size() / 2), "not valid JSON"},
          Case{foreign.dump(), "version: was recorded by version 0.0.1"}, Case{unknownAction.dump(), "NoSuchButton"}}) {
        SCOPED_TRACE(c.fragment);
        try {
            app::checkScenario(app::parseScenario(c.text, "replays/old.json"));
            ADD_FAILURE() << "accepted";
        } catch (const app::ScenarioError& e) {
            EXPECT_NE(std::string(e.what()).find("replays/old.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

TEST(Replay, FrameListsAreCheckedAndReplaceTheFixedFrame) {
    const std::string head = R"({"scene": "lvl1_2", )";
    struct Case {
        std::string rest;
        std::string fragment;  // "" when it must be accepted
    };
    for (const Case& c :
         {Case{R"("frames": [0.02, [0.03, 3]]})", ""},
          Case{R"("frames": [0.02], "duration": 1})", "must not be given too"},
          Case{R"("frames": []})", "frames: must be a list"},
          Case{R"("frames": [[0.02, 0]]})", "frames[0][1]: must be from 1"},
          Case{R"("frames": [[0.02, 1.5]]})", "whole number"}, Case{R"("frames": [-0.02]})", "frames[0]: must be from"},
          Case{R"("frames": [[0.02, 20000000]]})", "frames[0][1]: must be from 1 to"}}) {
        SCOPED_TRACE(c.rest);
        try {
            const app::Scenario s = app::parseScenario(head + c.rest, "r.json");
            EXPECT_EQ(c.fragment, "");
            EXPECT_EQ(s.frames, (std::vector<double>{0.02, 0.03, 0.03, 0.03}));
            EXPECT_DOUBLE_EQ(s.duration, 0.02 + 0.03 + 0.03);  // the start of the last frame
        } catch (const app::ScenarioError& e) {
            EXPECT_NE(c.fragment, "") << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

// A replay that cannot be written (here: the file size limit of a full disk) is dropped whole,
// with one log line.
TEST(Replay, AReplayThatCannotBeWrittenIsDroppedWithOneLogLine) {
    test_support::TempFolder replays;
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    {
        engine::LogCapture log;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        app::RunSettings settings;
        settings.replayFolder = replays.path;
        app::runScenario(app::parseScenario(readFile(engine::dataDir() / "assets" / "scenarios" / "mission4_win.json"),
                                            "mission4_win.json"),
                         settings);
        ::setrlimit(RLIMIT_FSIZE, &old);
        EXPECT_EQ(log.count("the replay is dropped"), 1);
    }
    EXPECT_TRUE(fs::is_empty(replays.path));
}

TEST(Replay, OnlyTheNewestFiftyAreKept) {
    test_support::TempFolder replays;
    for (int i = 0; i < 55; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "2020-01-01_00-00-%02d_mission-03_lost", i);
        std::ofstream(replays.path / (std::string(name) + ".json")) << "{}";
        std::ofstream(replays.path / (std::string(name) + ".trace.jsonl")) << "{}";
    }
    std::ofstream(replays.path / "notes.json") << "{}";  // not a replay: left alone
    app::RunSettings settings;
    settings.replayFolder = replays.path;
    app::runScenario(app::parseScenario(readFile(engine::dataDir() / "assets" / "scenarios" / "mission4_win.json"),
                                        "mission4_win.json"),
                     settings);
    std::vector<fs::path> left = replaysIn(replays.path);
    ASSERT_EQ(left.size(), 51u);  // fifty replays and notes.json
    EXPECT_EQ(left.front().filename(), "2020-01-01_00-00-06_mission-03_lost.json");
    EXPECT_FALSE(fs::exists(replays.path / "2020-01-01_00-00-05_mission-03_lost.trace.jsonl"));
    EXPECT_TRUE(fs::exists(replays.path / "notes.json"));
    EXPECT_NE(left[49].filename().string().find("_mission-04_won"), std::string::npos);
}

}  // namespace

namespace {

struct CountingViewer : frontend::ReplayViewer {
    explicit CountingViewer(const app::ReplayRecorder& r) : recorder(r) {}
    bool ready() const override { return recorder.replayWritten(); }
    void watch() override { watched.push_back(recorder.lastReplay()); }
    const app::ReplayRecorder& recorder;
    std::vector<fs::path> watched;
};

// Mission 4 won by play, frame by frame: the replay is written the moment the end panel shows, and
// only then does the panel offer it.
TEST(Replay, TheEndPanelOffersTheReplayOnceTheMissionEnds) {
    test_support::TempFolder replays;
    engine::Engine game({.seed = 4});
    scenes::registerScenes(game.scenes());
    game.emplaceService<engine::platform::Input>();
    app::ReplayRecorder& recorder = app::ReplayRecorder::attach(game, {.folder = replays.path});
    auto& viewer = game.emplaceServiceAs<frontend::ReplayViewer, CountingViewer>(recorder);
    game.settings().setInt("nextlevel", 4);
    game.settings().setInt("lvlunlocked", 4);
    game.scenes().loadScene(scenes::kPlantScene);
    auto find = [&](const char* name) { return game.activeScene()->find(name); };
    game.frame(0.02);  // the scene loads in the first frame

    bool offeredEarly = false;
    int frame = 0;
    for (; frame < 11000 && !find("WinPanel")->activeInHierarchy(); ++frame) {
        game.beginFrame(0.02);
        if (frame == 5) find("Mission4OpeningButton")->getComponent<engine::ui::Button>()->press();
        if (frame == 10) find("SterjniControl")->getComponent<engine::ui::Slider>()->setValueAsPlayer(1);
        if (frame == 10) find("PumpControl")->getComponent<engine::ui::Slider>()->setValueAsPlayer(1);
        if (frame == 610) find("SterjniControl")->getComponent<engine::ui::Slider>()->setValueAsPlayer(0.2f);
        game.endFrame();
        offeredEarly |= find("WinPanelWatchReplay")->activeInHierarchy();
    }
    ASSERT_TRUE(find("WinPanel")->activeInHierarchy()) << "mission 4 was not won by frame " << frame;
    EXPECT_FALSE(offeredEarly);
    ASSERT_EQ(replaysIn(replays.path).size(), 1u);  // written while the scene is still up
    game.frame(0.02);
    auto* watch = find("WinPanelWatchReplay");
    ASSERT_TRUE(watch->activeInHierarchy());
    ASSERT_TRUE(watch->getComponent<engine::ui::Button>()->press());
    ASSERT_EQ(viewer.watched.size(), 1u);
    EXPECT_EQ(viewer.watched[0], replaysIn(replays.path)[0]);
    EXPECT_EQ(replayed(viewer.watched[0]), readFile(traceName(viewer.watched[0])));
}

// The plant loaded again while a play runs (as the pause menu's restart does): each play gets a
// replay of its own, the first written when its scene is replaced, the second when the engine
// goes (as when the window closes), and each is reproduced by its run down to its last line,
// which falls between two traced seconds.
TEST(Replay, EachLoadOfThePlantIsAPlayOfItsOwn) {
    test_support::TempFolder replays;
    {
        engine::Engine game({.seed = 5});
        scenes::registerScenes(game.scenes());
        game.emplaceService<engine::platform::Input>();
        app::ReplayRecorder::attach(game, {.folder = replays.path});
        game.settings().setInt("nextlevel", 5);
        game.settings().setInt("lvlunlocked", 5);
        for (int play = 0; play < 2; ++play) {
            game.scenes().loadScene(scenes::kPlantScene);
            for (int f = 0; f < 157; ++f) {  // the last frame at 3.12 s
                game.beginFrame(0.02);
                if (f == 5 + play) {  // the opening slide closed, so that the plant runs
                    game.activeScene()->find("Mission5OpeningButton")->getComponent<engine::ui::Button>()->press();
                }
                game.endFrame();
            }
        }
    }
    const std::vector<fs::path> written = replaysIn(replays.path);
    ASSERT_EQ(written.size(), 2u);
    for (const fs::path& replay : written) {
        SCOPED_TRACE(replay.filename().string());
        const std::string played = readFile(traceName(replay));
        EXPECT_EQ(std::count(played.begin(), played.end(), '\n'), 5) << "seconds 0 to 3 and the end:\n" << played;
        EXPECT_NE(played.find("{\"t\": 3.12, "), std::string::npos) << played;
        EXPECT_EQ(replayed(replay), played);
    }
}

// Headless runs keep no viewer: the button never shows.
TEST(Replay, WithoutAViewerTheEndPanelOffersNoReplay) {
    std::ostringstream trace;
    app::RunSettings settings;
    settings.trace = &trace;
    std::string text = readFile(engine::dataDir() / "assets" / "scenarios" / "mission4_win.json");
    json doc = json::parse(text);
    doc["trace"]["objects"].push_back("WinPanel");
    doc["trace"]["objects"].push_back("WinPanelWatchReplay");
    app::runScenario(app::parseScenario(doc.dump(), "mission4_win.json"), settings);
    const std::string all = trace.str();
    const json last = json::parse(all.substr(all.rfind('\n', all.size() - 2) + 1));
    EXPECT_EQ(last["shown"]["WinPanel"], true);
    EXPECT_EQ(last["shown"]["WinPanelWatchReplay"], false);
}

}  // namespace
