// `fission run` run as the program itself: hostile input ends with a message and exit status 2
// (never a crash, never a run without end), a failed write of the trace with status 1, and neither
// leaves anything under the trace's name.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/fission_command.h"

namespace {

using test_support::Outcome;

class RunCommandTest : public test_support::FissionCommandTest {
protected:
    // Runs `fission run ARGUMENTS` ($ is the test's folder); a run that does not end within a
    // minute is stopped (status 124).
    Outcome fission(const std::string& arguments) { return FissionCommandTest::fission("run", arguments, 60); }
};

TEST_F(RunCommandTest, HostileScenariosEndWithStatus2AndLeaveTheTraceAsItWas) {
    write("overflow.json", R"({"scene": "lvl1_2", "duration": 1e999})");
    write("tiny_every.json", R"({"scene": "lvl1_2", "duration": 5, "trace": {"every": 1e-300}})");
    write("wrapped.json", R"({"scene": "lvl1_2", "duration": 1, "prefs": {"nextlevel": 18446744073709551615}})");
    write("no_scene.json", R"({"scene": "lvl99", "duration": 1})");
    write("big.json", std::string((16 << 20) + 1, ' '));
    struct Case {
        const char* name;
        std::string arguments;
        std::string message;
    };
    const Case cases[] = {
        {"a number too large for a double", "$/overflow.json",
         "overflow.json:1:33: not valid JSON (number overflow parsing '1e999'"},
        {"a trace interval too small", "$/tiny_every.json", "tiny_every.json: trace.every: must be 0"},
        {"an integer of 2^64 - 1", "$/wrapped.json", "wrapped.json: prefs.nextlevel: must be a 32-bit integer"},
        {"a scene that does not exist", "$/no_scene.json", "no_scene.json: scene: there is no scene named"},
        {"a file without end", "/dev/zero", "the scenario file /dev/zero is larger than the limit of 16 MiB"},
        {"a file over the limit", "$/big.json", "big.json is larger than the limit of 16 MiB"},
        {"a missing file", "$/missing.json", "missing.json cannot be read (No such file or directory)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write("trace.jsonl", "the previous trace\n");
        const Outcome run = fission(c.arguments + " --trace $/trace.jsonl");
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        EXPECT_EQ(contentOf("trace.jsonl"), "the previous trace\n");
    }
    expectNoPartialFiles();
}

TEST_F(RunCommandTest, AFailedTraceWriteEndsWithStatus1NamingThePath) {
    write("run.json", R"({"scene": "lvl1_2", "duration": 1, "trace": {"every": 0.02}})");
    const Outcome full = fission("$/run.json --trace /dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.errors.find("cannot write /dev/full (No space left on device)"), std::string::npos) << full.errors;

    // A file-size limit cuts the trace short as a full disk would; the old trace stays whole.
    write("trace.jsonl", "the previous trace\n");
    const Outcome cut = fissionWithFilesCutShort("run", "$/run.json --trace $/trace.jsonl");
    EXPECT_EQ(cut.status, 1);
    EXPECT_NE(cut.errors.find("trace.jsonl (File too large); nothing was left under that name"), std::string::npos)
        << cut.errors;
    EXPECT_EQ(contentOf("trace.jsonl"), "the previous trace\n");
    expectNoPartialFiles();

    const Outcome good = fission("$/run.json --trace $/trace.jsonl");
    EXPECT_EQ(good.status, 0) << good.errors;
    EXPECT_NE(contentOf("trace.jsonl").find("\"t\": 1,"), std::string::npos);
}

}  // namespace
