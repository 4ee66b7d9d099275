// main.cpp: the `fission` executable: the game, the scenario runner and the planet viewer.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "app/commands.h"
#include "app/man_page.h"

namespace {

// Parses "WxH" into two positive sizes.
std::string parseSize(const std::string& text, int& w, int& h) {
    int a = 0, b = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &a, &x, &b, &rest) != 3 || (x != 'x' && x != 'X') || a < 64 || b < 64 ||
        a > 16384 || b > 16384) {
        return "--size takes WIDTHxHEIGHT, each 64 to 16384, for example 1280x720; got \"" + text + "\"";
    }
    w = a;
    h = b;
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Fission Control: run a nuclear power plant through twelve missions.", "fission"};
    cli.set_version_flag("--version", std::string("fission ") + FISSION_VERSION);
    cli.require_subcommand(0, 1);
    bool man = false;
    cli.add_flag("--man", man, "Print the manual page (roff) made from these options")->group("");

    app::PlayOptions play;
    std::string size;
    bool windowed = false;
    auto* playCmd = cli.add_subcommand("play", "Play the game in a window (the default)");
    playCmd->add_option("--mission", play.mission, "Start this mission (1 to 12) instead of the menu")
        ->check(CLI::Range(1, 12));
    playCmd->add_option("--lang", play.lang, "Language: en, ru, de or fr")
        ->check(CLI::IsMember({"en", "ru", "de", "fr"}));
    auto* fullscreen = playCmd->add_flag("--fullscreen", play.fullscreen, "Full screen");
    playCmd->add_flag("--windowed", windowed, "In a window (the default)")->excludes(fullscreen);
    playCmd->add_option("--size", size, "Window size, WIDTHxHEIGHT (default 1280x720)");

    app::RunOptions run;
    auto* runCmd = cli.add_subcommand("run", "Play a scenario file headless (or in a window) and write a trace");
    runCmd->add_option("scenario", run.scenario, "Scenario JSON file")->required();
    runCmd->add_option("--trace", run.tracePath, "Write the trace (JSON lines) to this file");
    runCmd->add_option("--record", run.recordPath,
                       "Write the plant's record (one JSON line per 0.1 s step and per incident) to this file");
    runCmd->add_option("--prefs", run.prefsDir, "Settings folder to use (default: settings in memory only)");
    runCmd->add_flag("--window", run.window, "Play the scenario in a window");
    runCmd->add_flag("--describe", run.describe, "Print a readable account of the run");

    app::PlanetOptions planet;
    auto* planetCmd = cli.add_subcommand("planet", "The planet viewer; headless it flies a path and reports");
    planetCmd->add_flag("--headless", planet.headless, "Render offscreen and fly the path");
    planetCmd->add_option("--frames", planet.frames, "Frames to run")->check(CLI::NonNegativeNumber);
    planetCmd->add_option("--path", planet.pathFile, "Camera path JSON file");
    planetCmd->add_option("--quality", planet.quality, "Patch and height-map quality")
        ->check(CLI::IsMember({"Minimum", "Low", "Standard", "High", "Maximum"}));
    planetCmd->add_option("--export-obj", planet.exportObj, "Write the final frame's leaf patches as OBJ");
    planetCmd->add_option("--stats", planet.statsFile, "Write one JSON line of statistics per frame");
    planetCmd
        ->add_option("--patches-per-frame", planet.patchesPerFrame,
                     "Terrain patches made per frame at most (0: no limit; default: the viewer's 4)")
        ->check(CLI::NonNegativeNumber);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = cli.exit(e);
        return code == 0 ? 0 : 2;
    }

    if (man) {
        std::fputs(app::manPage(cli, FISSION_VERSION).c_str(), stdout);
        return 0;
    }
    if (*runCmd) return app::run(run);
    if (*planetCmd) return app::planet(planet);
    if (!size.empty()) {
        if (std::string problem = parseSize(size, play.width, play.height); !problem.empty()) {
            std::fprintf(stderr, "fission play: %s\n", problem.c_str());
            return 2;
        }
    }
    return app::play(play);
}
