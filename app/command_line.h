// command_line.h: reading the `fission` command line into one subcommand and its options.
//
// Kept apart from main() so that the tests and the command-line fuzzer read command lines without
// running anything. Every number is checked for its range here (--mission 1 to 12, --frames 0 to
// 10 000 000, --size 64 to 16384 a side).
// Depends on: commands.h, CLI11.
#pragma once

#include <ostream>
#include <string>

#include "app/commands.h"

namespace app {

struct CommandLine {
    enum class Command { Play, Run, Planet, Exit };
    Command command = Command::Play;
    int exitStatus = 0;  // for Exit: 0 after --help, --version or --man, 2 for a bad command line
    PlayOptions play;
    RunOptions run;
    PlanetOptions planet;
};

// Reads argv[1..argc-1]; help, the version, the manual page and messages about a bad command line go to `out` and
// `err`.
CommandLine parseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// Parses "WxH" into two sizes of 64 to 16384. Returns "" or the problem.
std::string parseWindowSize(const std::string& text, int& width, int& height);

}  // namespace app
