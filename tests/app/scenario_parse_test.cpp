// Reading scenario files: every kind of mistake is reported with the file and the place, and a
// good file keeps its actions in time order (file order for equal times).
#include <gtest/gtest.h>

#include <string>

#include "app/scenario/scenario.h"

namespace {

// Turns the outcome of a parse into one string, so that good and bad texts can be compared the
// same way: the message of the ScenarioError, or a fixed phrase when the text is accepted. Only
// ScenarioError is caught; another exception leaves the function and fails the test that called
// it.
std::string problemIn(const std::string& text) {
    try {
        // The parsed Scenario is dropped, since only the throw matters here. The second argument
        // is the name that messages begin with, which is why the expected texts start with
        // "x.json".
        app::parseScenario(text, "x.json");
    } catch (const app::ScenarioError& e) {
        return e.what();
    }
    return "(no problem found)";
}

// The cases are of two kinds, with two kinds of place. A text that is not JSON, or holds a number
// no double can hold, is reported by line and column; well-formed JSON with wrong content is
// reported by the path of the key, such as actions[0].t or random[1], with list indices counted
// from 0.
TEST(ScenarioFile, MistakesAreReportedWithTheirPlace) {
    struct Case {
        const char* text;
        // The start of the expected message, not necessarily the whole of it: some cases stop
        // early, for instance before the JSON library's own wording.
        const char* message;
    };
    // The two keys a scenario must have, without the braces, which the check after the table adds.
    const std::string ok = R"("scene": "lvl1_2", "duration": 10)";
    for (const Case c : {
             // Lines and columns count from 1. On the second line the space is column 1, the
             // quoted key takes 2 to 11, the colon 12 and the next space 13, so the brace found in
             // place of a value is column 14.
             Case{"{\"scene\": \"lvl1_2\",\n \"duration\": }", "x.json:2:14: not valid JSON (syntax error"},
             Case{"[1, 2]", "x.json: must hold a JSON object, not a list"},
             Case{R"({"duration": 10})", "x.json: has no \"scene\" (the name of the scene to play)"},
             Case{R"({"scene": "lvl1_2"})", "x.json: has no \"duration\" (seconds to run)"},
             Case{R"({"scene": "lvl1_2", "duration": 10, "actons": []})", "x.json: unknown key \"actons\""},
             Case{R"({"scene": 5, "duration": 10})", "x.json: scene: must be a string, not the number 5"},
             Case{R"({"scene": "lvl1_2", "duration": -1})", "x.json: duration: must be from 0 to 1e+06, not -1"},
             Case{R"({"scene": "lvl1_2", "duration": 10, "frame_dt": 0})", "x.json: frame_dt: must be from 0.0001"},
             Case{R"({"scene": "lvl1_2", "duration": 10, "seed": -3})", "x.json: seed: must be a whole number"},
             Case{R"({"scene": "lvl1_2", "duration": 10, "random": [0.5, 2]})",
                  "x.json: random[1]: must be from 0 to 1, not 2"},
             Case{R"({"scene": "lvl1_2", "duration": 10, "prefs": {"nextlevel": 2.5}})",
                  "x.json: prefs.nextlevel: must be a 32-bit integer or a string, not the number 2.5"},
             Case{R"({"scene": "lvl1_2", "duration": 10, "actions": [{"click": "Yes"}]})",
                  "x.json: actions[0]: has no \"t\""},
             Case{R"({"scene": "lvl1_2", "duration": 10, "actions": [{"t": 1}]})",
                  "x.json: actions[0]: says nothing to do"},
             Case{R"({"scene": "lvl1_2", "duration": 10, "actions": [{"t": 1, "click": "Yes", "slider": "A"}]})",
                  "x.json: actions[0]: has both \"slider\" and \"click\"; one action does one thing"},
             Case{
                 R"({"scene": "lvl1_2", "duration": 10, "actions": [{"t": 0, "slider": "PumpControl", "value": 1.5}]})",
                 "x.json: actions[0].value: must be from 0 to 1, not 1.5"},
             Case{R"({"scene": "lvl1_2", "duration": 10, "actions": [{"t": 0, "slider": "PumpControl"}]})",
                  "x.json: actions[0]: has no \"value\" (0 to 1) for the slider"},
             Case{R"({"scene": "lvl1_2", "duration": 10, "actions": [{"t": 11, "click": "Yes"}]})",
                  "x.json: actions[0].t: is 11 s, after the end of the run (duration 10 s)"},
             Case{R"({"scene": "lvl1_2", "duration": 10, "actions": [{"t": 1, "call": "SetPause"}]})",
                  "x.json: actions[0].call: must be \"Component.Name\", not \"SetPause\""},
             Case{R"({"scene": "lvl1_2", "duration": 10, "actions": [{"t": 1, "click": "Yes", "arg": 3}]})",
                  "x.json: actions[0]: unknown key \"arg\""},
             Case{R"({"scene": "lvl1_2", "duration": 10, "actions": [{"t": 1, "touches": [[1, 2, 3]]}]})",
                  "x.json: actions[0].touches[0]: must be [x, y, dx, dy] in pixels"},
             Case{R"({"scene": "lvl1_2", "duration": 10, "actions": [{"t": 1, "place": "A", "pos": [1, 2]}]})",
                  "x.json: actions[0].pos: must be [x, y, z]"},
             Case{R"({"scene": "lvl1_2", "duration": 10, "actions": [{"t": 1, "screenshot": "a.jpg"}]})",
                  "x.json: actions[0].screenshot: must name a .png file, not \"a.jpg\""},
             Case{R"({"scene": "lvl1_2", "duration": 10, "trace": {"every": 1, "fields": ["Money"]}})",
                  "x.json: trace.fields[0]: must be \"Component.Name\", not \"Money\""},
             Case{R"({"scene": "lvl1_2", "duration": 10, "trace": {"objects": "BadEnd"}})",
                  "x.json: trace.objects: must be a list of names, not the string \"BadEnd\""},
             Case{R"({"scene": "lvl1_2", "duration": 10, "trace": {"shown": []}})",
                  "x.json: trace: unknown key \"shown\""},
             // Numbers beyond what the file's readers hold: too large for a double, 2^63 and more
             // (which a signed 64-bit reading would wrap to negative numbers).
             Case{"{\"scene\": \"lvl1_2\",\n \"duration\": 1e999}",
                  "x.json:2:14: not valid JSON (number overflow parsing '1e999'"},
             Case{R"({"scene": "lvl1_2", "duration": 10, "actions": [{"t": -1e999, "click": "Yes"}]})",
                  "x.json:1:55: not valid JSON (number overflow parsing '-1e999'"},
             Case{R"({"scene": "lvl1_2", "duration": 10, "prefs": {"nextlevel": 18446744073709551615}})",
                  "x.json: prefs.nextlevel: must be a 32-bit integer or a string, not the number "
                  "18446744073709551615 (integers from -2147483648 to 2147483647)"},
             Case{R"({"scene": "lvl1_2", "duration": 10, "prefs": {"nextlevel": 9223372036854775813}})",
                  "x.json: prefs.nextlevel: must be a 32-bit integer or a string"},
             Case{R"({"scene": "lvl1_2", "duration": 10, "seed": 1e30})", "x.json: seed: must be a whole number"},
             // Bounds on how much work and output a run makes.
             Case{R"({"scene": "lvl1_2", "duration": 10, "trace": {"every": 1e-300}})",
                  "x.json: trace.every: must be 0 (only the final line) or from 0.0001 to 1e+06, not 1e-300"},
             Case{R"({"scene": "lvl1_2", "duration": 10, "trace": {"every": 2e6}})",
                  "x.json: trace.every: must be from 0 to 1e+06, not 2000000.0"},
             Case{R"({"scene": "lvl1_2", "duration": 1e6, "frame_dt": 0.0001})",
                  "x.json: duration: makes 1e+10 frames of 0.0001 s; a run has at most 10000000 frames"},
             Case{R"({"scene": "lvl1_2", "duration": 1e7})", "x.json: duration: must be from 0 to 1e+06, not 10000000"},
         }) {
        const std::string got = problemIn(c.text);
        // A backward search that starts at position 0 can only match there, so the result is 0
        // exactly when the message begins with the expected text, and npos otherwise. The case's
        // text is printed on failure because the loop has no other label for it.
        EXPECT_EQ(got.rfind(c.message, 0), 0u) << "for " << c.text << "\n  got: " << got;
    }
    // The counterpart to the table: with only the two required keys the text is accepted, so the
    // other keys tried above are optional.
    EXPECT_EQ(problemIn("{" + ok + "}"), "(no problem found)");
    // 1000 s in frames of 0.0001 s makes 10000000 frames, exactly the most a run may have, and
    // 0.0001 is also the lowest frame_dt and the lowest trace interval other than 0. The
    // comparisons in the parser must therefore let equality through.
    EXPECT_EQ(problemIn(R"({"scene": "lvl1_2", "duration": 1000, "frame_dt": 0.0001, "trace": {"every": 0.0001}})"),
              "(no problem found)")
        << "the bounds themselves are allowed";
}

TEST(ScenarioFile, ATextLargerThanTheLimitIsRefusedUnread) {
    // The padding alone fills the limit, so the JSON in front of it takes the total over by its
    // own 34 characters.
    const std::string padding(app::kMaxScenarioBytes, ' ');
    // The text is a complete scenario followed by spaces, which JSON allows, so its size is the
    // only reason to refuse it. Without the size check the result would be "(no problem found)".
    EXPECT_EQ(problemIn(R"({"scene": "lvl1_2", "duration": 1})" + padding),
              "x.json: is larger than the limit of 16 MiB");
}

// The times in the file are 5, 0, 5, 0. Sorted with ties kept in file order, the indices become 1,
// 3, 0, 2; a sort that is not stable could swap either pair.
TEST(ScenarioFile, ActionsRunInTimeOrderAndFileOrderForEqualTimes) {
    const app::Scenario s = app::parseScenario(R"({
        "scene": "lvl1_2", "prefs": {"nextlevel": 5, "PrefsLang": "Germany"}, "seed": 7, "random": [0.1, 0.9],
        "frame_dt": 0.05, "duration": 60,
        "actions": [
            {"t": 5, "click": "Yes"},
            {"t": 0, "call": "ReactorParametrsSqript.SetUnPause"},
            {"t": 5, "call": "ReactorParametrsSqript.SetUpgradeID", "arg": "Klapan"},
            {"t": 0, "slider": "SterjniControl", "value": 1}
        ],
        "trace": {"every": 2, "fields": ["ReactorParametrsSqript.Money"], "labels": ["MoneyText"]}})",
                                               "good.json");
    // Stops the test on a wrong count, because the lines below index up to 3.
    ASSERT_EQ(s.actions.size(), 4u);
    // The place recorded in an action is its index in the file, not its position after sorting, so
    // a later message still points to what the author wrote.
    EXPECT_EQ(s.actions[0].where, "actions[1]");
    EXPECT_EQ(s.actions[1].where, "actions[3]");
    EXPECT_EQ(s.actions[2].where, "actions[0]");
    EXPECT_EQ(s.actions[3].where, "actions[2]");
    // The "arg" of a call ends up in the action's value; this is the SetUpgradeID call, last
    // because it comes second among the actions at 5 s.
    EXPECT_EQ(s.actions[3].value, "Klapan");
    // An exact comparison, which holds only if the number never passed through a float: 0.05 as a
    // float is a different number.
    EXPECT_EQ(s.frameDt, 0.05);
    EXPECT_EQ(s.seed, 7u);
    EXPECT_EQ(s.random, (std::vector<float>{0.1f, 0.9f}));
    ASSERT_EQ(s.prefs.size(), 2u);
    EXPECT_EQ(s.trace.every, 2);
    EXPECT_FALSE(s.hasScreenshots());
}

}  // namespace
