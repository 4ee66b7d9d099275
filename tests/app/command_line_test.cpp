// Reading the `fission` command line: the subcommand and its options, and every number checked for
// its range and kind (a bad one ends with status 2 and a message that names the option).
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// What one parse gave: the parsed line and the text written to each stream, kept apart so that a
// test can tell normal output from an error.
struct Read {
    app::CommandLine line;
    std::string out, err;
};

Read readLine(std::vector<std::string> words) {
    // The program's name takes argv[0], so tests list just the words after it. It must go in
    // before the pointers are collected, since inserting moves the strings.
    words.insert(words.begin(), "fission");
    std::vector<const char*> argv;
    argv.reserve(words.size());
    // These pointers lead into `words`, which has to stay unchanged until the parse is done.
    for (const std::string& w : words) argv.push_back(w.c_str());
    std::ostringstream out, err;
    Read r;
    r.line = app::parseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

TEST(CommandLine, ReadsEachSubcommandsOptions) {
    const Read play = readLine({"play", "--mission", "12", "--lang", "de", "--size", "800x600"});
    EXPECT_EQ(play.line.command, app::CommandLine::Command::Play);
    EXPECT_EQ(play.line.play.mission, 12);
    EXPECT_EQ(play.line.play.lang, "de");
    EXPECT_EQ(play.line.play.width, 800);
    EXPECT_EQ(play.line.play.height, 600);

    const Read run = readLine({"run", "demo.json", "--trace", "t.jsonl", "--describe"});
    EXPECT_EQ(run.line.command, app::CommandLine::Command::Run);
    EXPECT_EQ(run.line.run.scenario, "demo.json");
    EXPECT_EQ(run.line.run.tracePath, "t.jsonl");
    EXPECT_TRUE(run.line.run.describe);

    // 10000000 is the largest frame count accepted; the next test shows 10000001 refused.
    const Read planet = readLine({"planet", "--headless", "--frames", "10000000", "--quality", "Low"});
    EXPECT_EQ(planet.line.command, app::CommandLine::Command::Planet);
    EXPECT_EQ(planet.line.planet.frames, 10000000);
    EXPECT_EQ(planet.line.planet.quality, "Low");

    // Exit covers success too: status 0 here with the text on `out`, status 2 for a bad line.
    const Read version = readLine({"--version"});
    EXPECT_EQ(version.line.command, app::CommandLine::Command::Exit);
    EXPECT_EQ(version.line.exitStatus, 0);
    EXPECT_NE(version.out.find("fission "), std::string::npos);
}

TEST(CommandLine, NumbersOutOfRangeOrOfTheWrongKindEndWithStatus2) {
    struct Case {
        std::vector<std::string> words;
        std::string message;
    };
    // Several values sit just past an edge: missions run from 1 to 12, and a side of 63 is one
    // short. The huge ones catch overflow: 9223372036854775808 is 2^63, one more than a signed
    // 64-bit integer holds, 1e999 is beyond a double, and 18446744073709551617 is 2^64 + 1, which
    // would wrap round to the valid mission 1.
    const Case cases[] = {
        {{"planet", "--frames", "10000001"}, "--frames"},
        {{"planet", "--frames", "-1"}, "--frames"},
        {{"planet", "--frames", "9223372036854775808"}, "--frames"},
        {{"planet", "--frames", "1e999"}, "--frames"},
        {{"planet", "--frames", "ten"}, "--frames"},
        {{"play", "--mission", "13"}, "--mission"},
        {{"play", "--mission", "0"}, "--mission"},
        {{"play", "--mission", "18446744073709551617"}, "--mission"},
        {{"play", "--size", "99999999999x720"}, "--size takes WIDTHxHEIGHT, each 64 to 16384"},
        {{"play", "--size", "1280x-720"}, "--size takes WIDTHxHEIGHT"},
        {{"play", "--size", "63x720"}, "--size takes WIDTHxHEIGHT"},
        {{"play", "--size", "1280x720x5"}, "--size takes WIDTHxHEIGHT"},
        {{"play", "--size", "1280 x720"}, "--size takes WIDTHxHEIGHT"},
        {{"play", "--size", "x"}, "--size takes WIDTHxHEIGHT"},
        {{"run"}, "scenario"},
        {{"planet", "--quality", "Ultra"}, "--quality"},
    };
    for (const Case& c : cases) {
        std::string words;
        for (const std::string& w : c.words) words += w + " ";
        // Names the command line in a failure, as every case runs through the same three checks.
        SCOPED_TRACE(words);
        const Read r = readLine(c.words);
        EXPECT_EQ(r.line.command, app::CommandLine::Command::Exit);
        EXPECT_EQ(r.line.exitStatus, 2);
        // Looks for a part of the message, so the wording around it may change.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

// Calls the size parser directly, with both limits in one text and a capital X as the separator.
// Both sides start at 0, so the checks also prove that they were written.
TEST(CommandLine, TheSmallestAndLargestWindowSizesAreAllowed) {
    int w = 0, h = 0;
    EXPECT_EQ(app::parseWindowSize("64X16384", w, h), "");
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 16384);
}

}  // namespace
