// commands.h: the subcommands of the `fission` executable.
//
// main.cpp parses the command line with CLI11 into these option records and calls one command;
// each returns the process's exit status (0 success, 1 a failure while running, 2 bad input).
// Depends on: nothing but the standard library.
#pragma once

#include <optional>
#include <string>

namespace app {

struct PlayOptions {
    std::optional<int> mission;       // start this mission (1 to 12) instead of the menu
    std::optional<std::string> lang;  // "en", "ru", "de" or "fr"
    std::optional<bool> fullscreen;   // given: --fullscreen or --windowed (and remembered)
    int width = 1280, height = 720;
};
int play(const PlayOptions& options);

struct RunOptions {
    std::string scenario;    // path of the scenario JSON file
    std::string tracePath;   // "" = no trace file
    std::string recordPath;  // "" = no record of the plant
    std::string prefsDir;    // "" = settings in memory only
    bool window = false;     // play it in a window instead of headless
    bool describe = false;   // print a readable account of the run on stdout
};
int run(const RunOptions& options);

struct PlanetOptions {
    bool headless = false;
    int frames = 0;  // 0 = until the window closes (headless: the path's last key frame)
    std::string pathFile, quality, exportObj, statsFile;
    int patchesPerFrame = -1;  // patches made per frame at most; 0 = no limit, -1 = the viewer's own
};
int planet(const PlanetOptions& options);

}  // namespace app
