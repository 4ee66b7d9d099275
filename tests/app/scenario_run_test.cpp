// Playing scenarios in the process, as `fission run` does: the checks that name what a scenario
// gets wrong, the settings it may and may not touch, the trace of a plant driven to destruction
// and of an earthquake drawn with u = 0, scripted input, and the readable account.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenario/runner.h"
#include "app/scenario/scenario.h"
#include "engine/core/paths.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// What one run produced, in the forms the tests need: the trace as raw text, where the digits
// written matter, the same trace parsed, and the readable account. lines[i] and trace[i] are the
// same line of output.
struct Played {
    std::vector<std::string> lines;  // the trace as written
    std::vector<json> trace;
    std::string account;
};

// Parses and runs a scenario in this process and collects its output from string streams. The
// settings are taken by value, so the pointers to the local streams set here do not reach the
// caller's copy. Exceptions from parsing or running pass through, and then no partial result is
// returned.
Played play(const std::string& text, app::RunSettings settings = {}) {
    std::ostringstream trace, account;
    // Replaces whatever stream the caller had set; a test chooses other settings, such as the
    // prefs folder, and reads the output from the result.
    settings.trace = &trace;
    settings.account = &account;
    app::runScenario(app::parseScenario(text, "demo.json"), settings);
    Played r;
    std::istringstream lines(trace.str());
    for (std::string line; std::getline(lines, line);) {
        r.lines.push_back(line);
        // Throws on a line that is not a complete JSON value by itself, so each use of play also
        // checks that the trace is one value per line.
        r.trace.push_back(json::parse(line));
    }
    r.account = account.str();
    return r;
}

// A scenario of assets/scenarios.
std::string scenarioFile(const std::string& name) {
    // A file that cannot be opened is not noticed here; the returned text is then empty.
    std::ifstream file(engine::dataDir() / "assets" / "scenarios" / name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the scenario as well as parsing it, because whether an object, component or field exists
// can only be told against the scene. As only ScenarioError is caught, a failure of another kind,
// such as a screenshot that cannot be written, is not taken for a mistake in the file.
std::string problemIn(const std::string& text) {
    try {
        play(text);
    } catch (const app::ScenarioError& e) {
        return e.what();
    }
    return "(no problem found)";
}

// The first trace line at which `object` is shown; null when it never is.
const json* firstShown(const Played& r, const std::string& object) {
    // The result points into r.trace, so the Played must outlive it. The time found is that of a
    // trace line, so it is only as fine as the trace interval.
    for (const json& line : r.trace) {
        // The line is const, so a missing key is not added but is undefined behaviour to ask for:
        // the object has to be among those the scenario traces.
        if (line["shown"][object] == true) return &line;
    }
    return nullptr;
}

TEST(ScenarioRun, NamesThatTheSceneLacksAreReportedWithTheirPlace) {
    struct Case {
        // Put in after a comma, so it must be one or more complete members without the outer
        // braces.
        const char* body;  // inside {"scene": "lvl1_2", "duration": 1, ...}
        const char* message;
    };
    for (const Case c : {
             // The three clicks ahead of the bad call are valid, so the index 3 shows that the
             // message names the action at fault and not merely the first. "Yes" passes although
             // its button may be hidden: this check asks whether the object is there and is a
             // button, not whether it can be pressed now.
             Case{R"("actions": [{"t": 0, "click": "Yes"}, {"t": 0, "click": "Yes"}, {"t": 0, "click": "Yes"},
                                 {"t": 0, "call": "ReactorParametrsSqript.Foo"}])",
                  "demo.json: actions[3].call: ReactorParametrsSqript has no operation \"Foo\""},
             Case{R"("actions": [{"t": 0, "call": "Reactor.SetPause"}])",
                  "demo.json: actions[0].call: scene \"lvl1_2\" has no component Reactor"},
             Case{R"("actions": [{"t": 0, "set": "ReactorParametrsSqript.Cash", "value": 5}])",
                  "demo.json: actions[0].set: ReactorParametrsSqript has no field \"Cash\""},
             Case{R"("actions": [{"t": 0, "set": "ReactorParametrsSqript.Money", "value": "lots"}])",
                  "demo.json: actions[0].value: ReactorParametrsSqript.Money takes a number, not \"lots\""},
             Case{R"("actions": [{"t": 0, "set": "ReactorParametrsSqript.MaxReactorTemp", "value": 0}])",
                  "demo.json: actions[0].value: ReactorParametrsSqript.MaxReactorTemp = 0 is refused: the field must "
                  "be between 1 and 1e+06"},
             Case{R"("actions": [{"t": 0, "set": "ReactorParametrsSqript.TempFuel", "value": 1e30}])",
                  "demo.json: actions[0].value: ReactorParametrsSqript.TempFuel = 1e+30 is refused: the field must "
                  "be between -1e+06 and 1e+06"},
             Case{R"("actions": [{"t": 0, "set": "ReactorParametrsSqript.EnableFire", "value": 1}])",
                  "demo.json: actions[0].value: ReactorParametrsSqript.EnableFire takes a boolean, not 1"},
             Case{R"("actions": [{"t": 0, "set": "ReactorParametrsSqript.Sterjni", "value": "Nowhere"}])",
                  "demo.json: actions[0].value: scene \"lvl1_2\" has no object named \"Nowhere\""},
             Case{R"("actions": [{"t": 0, "call": "ReactorParametrsSqript.SetUpgradeID"}])",
                  "demo.json: actions[0]: ReactorParametrsSqript.SetUpgradeID needs an \"arg\" (string)"},
             Case{R"("actions": [{"t": 0, "call": "ReactorParametrsSqript.SetUpgradeID", "arg": 3}])",
                  "demo.json: actions[0].arg: ReactorParametrsSqript.SetUpgradeID takes a string, not 3"},
             Case{R"("actions": [{"t": 0, "call": "ReactorParametrsSqript.SetPause", "arg": 3}])",
                  "demo.json: actions[0].arg: ReactorParametrsSqript.SetPause takes no argument"},
             Case{R"("actions": [{"t": 0, "click": "Nope"}])",
                  "demo.json: actions[0].click: scene \"lvl1_2\" has no object named \"Nope\""},
             Case{R"("actions": [{"t": 0, "click": "PumpControl"}])",
                  "demo.json: actions[0].click: object \"PumpControl\" is not a button"},
             Case{R"("actions": [{"t": 0, "slider": "Yes", "value": 1}])",
                  "demo.json: actions[0].slider: object \"Yes\" is not a slider"},
             Case{R"("actions": [{"t": 0, "place": "Camera", "pos": [0, 0, 0]}])",
                  "demo.json: actions[0].place: scene \"lvl1_2\" has no object named \"Camera\""},
             Case{R"("trace": {"fields": ["ReactorParametrsSqript.Heat"]})",
                  "demo.json: trace.fields[0]: ReactorParametrsSqript has no field \"Heat\""},
             Case{R"("trace": {"objects": ["BadEnd", "GoodEnd"]})",
                  "demo.json: trace.objects[1]: scene \"lvl1_2\" has no object named \"GoodEnd\""},
             Case{R"("trace": {"labels": ["Sterjni"]})",
                  "demo.json: trace.labels[0]: object \"Sterjni\" is not a label"},
             // Whole numbers of 2^63 and more must not wrap into the field's range (2^64 - 1 would
             // be -1, 2^64 - 6 would be -6).
             Case{R"("actions": [{"t": 0, "call": "LoadLevel.LoadFunction", "arg": 18446744073709551615}])",
                  "demo.json: actions[0].arg: LoadLevel.LoadFunction takes an integer, not "
                  "18446744073709551615 (from -2147483648 to 2147483647)"},
             Case{R"("actions": [{"t": 0, "call": "LoadLevel.LoadFunction", "arg": 18446744073709551610}])",
                  "demo.json: actions[0].arg: LoadLevel.LoadFunction takes an integer, not "
                  "18446744073709551610 (from -2147483648 to 2147483647)"},
             Case{R"("actions": [{"t": 0, "call": "LoadLevel.LoadFunction", "arg": -2147483649}])",
                  "demo.json: actions[0].arg: LoadLevel.LoadFunction takes an integer, not "
                  "-2147483649 (from -2147483648 to 2147483647)"},
             Case{R"("actions": [{"t": 0, "set": "ReactorParametrsSqript.Money", "value": 1e300}])",
                  "demo.json: actions[0].value: ReactorParametrsSqript.Money takes a number, not 1e+300 (from "
                  "-3.4e+38 to 3.4e+38)"},
         }) {
        // The whole message is compared here, so a change to its wording, range or number format
        // has to be made in the table too.
        EXPECT_EQ(problemIn(std::string(R"({"scene": "lvl1_2", "duration": 1, )") + c.body + "}"), c.message);
    }
    // Stands apart from the table because the table's scenarios all name lvl1_2. Only the
    // beginning is compared, so what follows the scene's name is left open.
    EXPECT_EQ(
        problemIn(R"({"scene": "lvl9", "duration": 1})").rfind("demo.json: scene: there is no scene named \"lvl9\"", 0),
        0u);
}

TEST(ScenarioRun, SettingsStayInMemoryUnlessAFolderIsGiven) {
    test_support::TempFolder home;
    // Only the path is made, not the folder, so that its later existence would prove that a run
    // wrote there. With XDG_CONFIG_HOME pointing to it, such a write would also miss the real
    // settings of whoever runs the test.
    const std::string config = (home.path / "config").string();
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    const std::string text = R"({"scene": "lvl1_2", "prefs": {"nextlevel": 13, "PrefsLang": "France"}, "duration": 1,
                                "trace": {"every": 1}})";
    const Played memory = play(text);
    EXPECT_FALSE(fs::exists(config)) << "nothing is written to the player's settings";
    // Equality of the whole object shows that both preferences arrived with their types, an
    // integer and a string, and that the run added no others.
    EXPECT_EQ(memory.trace.back()["prefs"], json::parse(R"({"nextlevel": 13, "PrefsLang": "France"})"));

    test_support::TempFolder prefs;
    app::RunSettings settings;
    settings.prefsFolder = prefs.path;
    // The output is dropped; what counts is the file left in the folder once the run has returned.
    play(text, settings);
    std::ifstream stored(prefs.path / "settings.json");
    ASSERT_TRUE(stored) << "with a folder the store is that folder's";
    // Compared as parsed JSON, so key order and spacing in the file do not matter.
    EXPECT_EQ(json::parse(stored), json::parse(R"({"nextlevel": 13, "PrefsLang": "France"})"));
    EXPECT_FALSE(fs::exists(config));
    ::unsetenv("XDG_CONFIG_HOME");

    // Asks only that a problem is reported when preferences are given too; the wording for a
    // missing object is checked in the table of the test above.
    EXPECT_NE(problemIn(R"({"scene": "lvl1_2", "prefs": {"nextlevel": 1}, "duration": 1,
                            "actions": [{"t": 0, "click": "Nowhere"}]})"),
              "(no problem found)");
}

TEST(ScenarioRun, MissionLessPlantDrivenToDestruction) {
    const Played r = play(scenarioFile("destruction.json"));  // the rods pulled all the way out
    // 30 s at two lines a second, plus the line for t = 0, makes 61. The test stops here on a
    // wrong count, as lines are indexed below.
    ASSERT_EQ(r.trace.size(), 61u) << "t = 0, 0.5, ... 30";
    // One step with the rods out: 1 + (14.45 - 1) * 0.01, written with nine digits, which read back
    // as the same 32-bit number.
    EXPECT_NE(r.lines[0].find("\"ReactorParametrsSqript.TempReactor\": 1.13450003,"), std::string::npos) << r.lines[0];
    // The trace is read back as a double, 1.13450003, which differs from 1.1345; narrowing it to a
    // float gives the plant's own number again. The line for t = 0 therefore already includes the
    // first step.
    EXPECT_EQ(static_cast<float>(r.trace[0]["fields"]["ReactorParametrsSqript.TempReactor"].get<double>()), 1.1345f);
    // These objects mark the stages of the destruction in order: steam escapes, the reactor
    // explodes two seconds later, and the end panel follows one second after that.
    const json* failure = firstShown(r, "SteamAway");
    const json* explosion = firstShown(r, "ExplosionObject");
    const json* end = firstShown(r, "BadEnd");
    // All three are dereferenced below, so a stage that never came has to end the test here.
    ASSERT_TRUE(failure && explosion && end);
    const double failedAt = (*failure)["t"];
    // Only a window is given for the failure, and the later stages are measured from it, so tuning
    // of the plant may move the moment a little without upsetting the rest.
    EXPECT_GT(failedAt, 15);
    EXPECT_LT(failedAt, 20);
    EXPECT_GT((*failure)["fields"]["ReactorParametrsSqript.Pressure"].get<double>(), 103) << "the pressure limit";
    EXPECT_DOUBLE_EQ((*explosion)["t"].get<double>(), failedAt + 2);
    EXPECT_DOUBLE_EQ((*end)["t"].get<double>(), failedAt + 3);
    EXPECT_EQ((*end)["shown"]["Siren"], false);
    EXPECT_EQ((*end)["shown"]["SteamAway"], false);
    // The game's clock and the scenario's clock part here: "t" goes on to 30 s, while "game_time"
    // must keep the value it had when the end panel came up.
    const double stoppedAt = (*end)["game_time"];
    for (const json& line : r.trace) {
        // Skips the lines before the end panel; its first line is itself checked.
        if (line["t"].get<double>() < failedAt + 3) continue;
        EXPECT_EQ(line["time_scale"], 0) << "t " << line["t"];
        EXPECT_EQ(line["game_time"], stoppedAt) << "t " << line["t"];
        EXPECT_EQ(line["shown"]["BadEnd"], true);
    }
    EXPECT_NE(r.account.find("steam escaping from the reactor"), std::string::npos) << r.account;
    EXPECT_NE(r.account.find("reactor explodes"), std::string::npos);
    EXPECT_NE(r.account.find("reactor destroyed: end panel shown"), std::string::npos);
    EXPECT_NE(r.account.find("game paused"), std::string::npos);
}

TEST(ScenarioRun, EarthquakeDrawnWithUZero) {
    // The check at 30 s draws 0.1 (a hit) and then u = 0; the pump is pushed during the quake and
    // the alert closed at 33 s.
    const Played r = play(scenarioFile("earthquake.json"));
    auto at = [&](double t) -> const json& { return r.trace.at(static_cast<size_t>(t * 2)); };
    // The lines on either side of the check at 30 s, so the quake is seen to start there and not
    // before.
    EXPECT_EQ(at(29.5)["fields"]["ReactorParametrsSqript.Earthquakelogic"], false);
    EXPECT_EQ(at(30.5)["fields"]["ReactorParametrsSqript.Earthquakelogic"], true);
    EXPECT_EQ(at(30.5)["fields"]["ReactorParametrsSqript.EarthMax"], 6);
    EXPECT_EQ(at(30.5)["fields"]["ReactorParametrsSqript.KPump"], 0) << "the pump stops";
    EXPECT_EQ(at(31.5)["shown"]["EarthAlert"], false);
    const json& alert = at(32.5);
    EXPECT_EQ(alert["shown"]["EarthAlert"], true) << "the third call";
    EXPECT_EQ(alert["shown"]["EarthTablo"], true);
    // Three of the six calls have been made, at 30, 31 and 32 s, which leaves 3 on the alert.
    EXPECT_EQ(alert["labels"]["EarthAlertText"], "3");
    // The alert pauses the game, which holds up the countdown until it is closed.
    EXPECT_EQ(alert["time_scale"], 0);
    EXPECT_EQ(at(33)["time_scale"], 1) << "closed at 33 s";
    EXPECT_NE(r.account.find("slider PumpControl = 1: nothing happened, the slider is disabled"), std::string::npos)
        << r.account;
    // Six calls of the countdown in all; the game stood still from 32 to 33 s.
    EXPECT_EQ(at(35.5)["fields"]["ReactorParametrsSqript.Earthquakelogic"], true);
    // With the pause, the calls fall at 30, 31, 32, 34, 35 and 36 s. The quake is thus still on at
    // 35.5 s and over at 36.5 s, although it lasts 6 s by name.
    const json& over = at(36.5);
    EXPECT_EQ(over["fields"]["ReactorParametrsSqript.Earthquakelogic"], false);
    EXPECT_EQ(over["shown"]["EarthTablo"], false);
    EXPECT_EQ(over["labels"]["EarthTimerText"], "0");
    EXPECT_NE(r.account.find("earthquake begins, lasting 6 s"), std::string::npos);
    EXPECT_NE(r.account.find("earthquake over"), std::string::npos);
}

TEST(ScenarioRun, ScriptedInputAsThePlayerWouldGiveIt) {
    const Played r = play(R"({"scene": "lvl1_2", "duration": 1,
        "actions": [{"t": 0.2, "touches": [[100, 200, -10, 0], [300, 200, 10, 0]]},
                    {"t": 0.4, "click": "Yes"},
                    {"t": 0.5, "click": "MenuButton"},
                    {"t": 0.6, "place": "Main Camera", "pos": [-1.97, 7.2, -20]}],
        "trace": {"every": 0.1, "transforms": ["Main Camera"], "objects": ["PausePanel"]}})");
    // The trace interval is 0.1 s, so z(i) is the camera's depth at i tenths of a second: z(1)
    // comes before the touches at 0.2 s, z(2) with them.
    auto z = [&](size_t i) { return r.trace.at(i)["transforms"]["Main Camera"]["pos"][2].get<double>(); };
    EXPECT_NEAR(z(1), -13.34, 1e-6);
    // A touch gives its position after the move, so the earlier one is the position less the
    // delta: 100 + 10 = 110 and 300 - 10 = 290, 180 px apart. Now 200 apart, they move the camera
    // by 20 * 0.01 = 0.2, from -13.34 to -13.14.
    EXPECT_NEAR(z(2), -13.14, 1e-5) << "fingers 180 px apart, then 200: 20 px forward at 0.01 a pixel";
    EXPECT_NEAR(z(3), -13.14, 1e-5) << "touches last one frame";
    // The button exists, so the scenario is accepted; a click that has no effect is told in the
    // account and does not end the run.
    EXPECT_NE(r.account.find("click Yes: nothing happened, the button is hidden or disabled"), std::string::npos);
    EXPECT_EQ(r.trace.at(5)["shown"]["PausePanel"], true);
    EXPECT_EQ(r.trace.at(5)["time_scale"], 0);
    // Also shows that the camera is kept in its box while the game is paused, since MenuButton
    // stopped time at 0.5 s.
    EXPECT_NEAR(z(6), -13.34, 1e-5) << "placed beyond the camera's box, it is brought back";
    EXPECT_EQ(r.trace.at(6)["transforms"]["Main Camera"]["euler"], json::parse("[0, 0, 0]"));
}

// The demo that `make run` plays without a display stays playable as the scene changes.
TEST(ScenarioRun, TheHeadlessDemoPlaysItsStoryToTheEnd) {
    const Played r = play(scenarioFile("demo.json"));
    // Each event is looked for by itself, so this list does not check their order.
    for (const char* event : {"upgrade bought: relief valve", "upgrade bought: fire fighting", "earthquake begins",
                              "fire is out", "generator repaired", "reactor destroyed: end panel shown"}) {
        EXPECT_NE(r.account.find(event), std::string::npos) << event << "\n" << r.account;
    }
    // The one move that does nothing is the pump slider during the earthquake, which locks it.
    const std::string lockedPump = "slider PumpControl = 1: nothing happened, the slider is disabled";
    const size_t locked = r.account.find(lockedPump);
    ASSERT_NE(locked, std::string::npos) << r.account;
    EXPECT_LT(locked, r.account.find("earthquake over"));
    // The first "nothing happened" of the account must be the one inside the locked pump's line,
    // 24 characters into it. With the search after that line below, this proves there is exactly
    // one.
    EXPECT_EQ(r.account.find("nothing happened"), locked + lockedPump.find("nothing"));
    EXPECT_EQ(r.account.find("nothing happened", locked + lockedPump.size()), std::string::npos) << r.account;
    EXPECT_EQ(r.trace.back()["time_scale"], 0);
}

TEST(ScenarioRun, TheAccountGoesOnSafelyAfterThePlantSceneIsGone) {
    // The plant scene unloads at the start of the frame after the call; the account must not read
    // the plant (or any object of it) after that. Under AddressSanitizer this was a use after free.
    const Played r = play(R"({"scene": "lvl1_2", "duration": 1.5, "trace": {"every": 0.5},
        "actions": [{"t": 0.5, "call": "LoadLevel.LoadFunction", "arg": 0},
                    {"t": 0.52, "touches": [[10, 10, 0, 0]]}]})");
    // The touches come in the first frame of the menu, before the account has seen the new scene.
    const size_t gone = r.account.find("t=0.52 s 1 touches");
    ASSERT_NE(gone, std::string::npos) << r.account;
    // Searches backwards from the touches, so the call found was made before them, and the text
    // after it shows that the plant was still being read then.
    EXPECT_NE(r.account.rfind("call LoadLevel.LoadFunction(0); reactor ", gone), std::string::npos)
        << "the plant's readings while it is there:\n"
        << r.account;
    // Everything from the first menu frame to the end of the run.
    const std::string after = r.account.substr(gone);
    EXPECT_EQ(after.find("reactor"), std::string::npos) << "no plant readings once the plant is gone:\n" << after;
    // Comes after the touches because the account notices the new scene only once that frame has
    // begun.
    EXPECT_NE(after.find("scene \"Main Menu\" loaded"), std::string::npos) << after;
    EXPECT_NE(after.find("end of run"), std::string::npos) << after;
}

TEST(ScenarioRun, AScreenshotNeverFollowsASymbolicLinkAndAFailedOneEndsTheRun) {
    test_support::TempFolder out;
    const fs::path target = out.path / "precious.txt";
    std::ofstream(target) << "kept";
    // The name ends in .png because the parser refuses others, and the run would then never reach
    // the write.
    const fs::path link = out.path / "shot.png";
    fs::create_symlink(target, link);
    // The path goes into the JSON unescaped, so it must hold no quotes or backslashes.
    const std::string text =
        R"({"scene": "lvl1_2", "duration": 0.3, "actions": [{"t": 0.1, "screenshot": ")" + link.string() + R"("}]})";
    try {
        play(text);
        // Reached only when play returned normally. Handlers are tried in order, so a
        // ScenarioError is ruled out before the general runtime_error is taken as the failure
        // expected.
        ADD_FAILURE() << "the run went on as if the screenshot had been written";
    } catch (const app::ScenarioError&) {
        ADD_FAILURE() << "a failed write is not a mistake in the file";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(link.string() + ": " + link.string() + " is a symbolic link"),
                  std::string::npos)
            << e.what();
    }
    std::ifstream kept(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
    // The link must also still be a link, since writing a new file and renaming it over the name
    // would spare the target but replace the link.
    EXPECT_TRUE(fs::is_symlink(link));
}

// A field written by name wakes the component it belongs to: the plant's screenshot trigger, asleep
// with nothing asked for, takes the request that a scenario sets and raises its counter.
TEST(ScenarioRun, AFieldSetByNameWakesTheComponentThatSleepsUntilItChanges) {
    // A folder of its own for user data, so that a screenshot taken by the trigger does not land
    // in the real one.
    test_support::TempFolder home;
    ::setenv("XDG_DATA_HOME", home.path.c_str(), 1);
    const Played r = play(R"({"scene": "lvl1_2", "duration": 1,
        "actions": [{"t": 0.5, "set": "Screenshot.screen", "value": true}],
        "trace": {"every": 0.25, "fields": ["Screenshot.i"]}})");
    ::unsetenv("XDG_DATA_HOME");
    auto counter = [&](size_t i) { return r.trace.at(i)["fields"]["Screenshot.i"].get<double>(); };
    EXPECT_EQ(counter(1), 6) << "nothing asked for yet";
    EXPECT_EQ(counter(3), 7) << "the request was taken";
}

TEST(ScenarioRun, ScreenshotIsRenderedOffscreen) {
    test_support::TempFolder out;
    const fs::path shot = out.path / "plant.png";
    play(R"({"scene": "lvl1_2", "duration": 0.5, "actions": [{"t": 0.2, "screenshot": ")" + shot.string() + R"("}]})");
    std::ifstream png(shot, std::ios::binary);
    ASSERT_TRUE(png) << "no screenshot written";
    char magic[8] = {};
    png.read(magic, 8);
    // A PNG file opens with an eight-byte signature whose second to fourth bytes are the letters
    // "PNG". The array starts zeroed, so a file that is too short fails here instead of comparing
    // stray memory.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_GT(fs::file_size(shot), 10000u) << "a picture of the plant, not an empty frame";
}

}  // namespace
