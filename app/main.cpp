// main.cpp: the `fission` executable: the game, the scenario runner and the planet viewer.
#include <iostream>

#include "app/command_line.h"
#include "app/commands.h"

int main(int argc, char** argv) {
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
