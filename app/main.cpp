// main.cpp: the `fission` executable: the game, the scenario runner and the planet viewer.
#include <cstdio>
#include <exception>
#include <iostream>

#include "app/command_line.h"
#include "app/commands.h"
#include "engine/platform/large_blocks.h"

namespace {

// Reads the command line and runs its subcommand; the exit status.
int runCommandLine(int argc, char** argv) {
    const app::CommandLine line = app::parseCommandLine(argc, argv, std::cout, std::cerr);
    switch (line.command) {
        case app::CommandLine::Command::Exit:
            return line.exitStatus;
        case app::CommandLine::Command::Run:
            return app::run(line.run);
        case app::CommandLine::Command::Planet:
            return app::planet(line.planet);
        case app::CommandLine::Command::Play:
            break;
    }
    return app::play(line.play);
}

}  // namespace

// What no subcommand catches (running out of memory, a broken file system) ends the program with
// its message rather than an abort.
int main(int argc, char** argv) {
    // The planet's images come and go in large blocks: each of them goes back to the system when
    // it is freed instead of leaving a resident hole in the heap.
    engine::platform::mapLargeBlocksApart();
    try {
        return runCommandLine(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fission: %s\n", e.what());
        return 1;
    }
}
