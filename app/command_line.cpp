// command_line.cpp: the `fission` command line through CLI11.
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "app/man_page.h"

namespace app {

namespace {

// Both bounds are allowed values, and parseWindowSize builds its message from them, so a change
// here moves the check and the text together.
constexpr int kMinWindowSide = 64, kMaxWindowSide = 16384;
// The help text of --frames spells this number out by hand, so the two have to change together;
// planet() checks the count again against its own kMaxFrames.
constexpr int kMaxPlanetFrames = 10'000'000;
constexpr int kMaxPatchesPerFrame = 1'000'000;

// A whole number of [first, last) with nothing else; false when it is not one or does not fit.
bool wholeNumber(const char* first, const char* last, int& value) {
    // from_chars skips no spaces and takes no plus sign, and it stops at the first character that
    // is not a digit: "72a" leaves end before last and is refused. An empty range or a number too
    // big for int comes back as an error.
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last && first != last;
}

}  // namespace

std::string parseWindowSize(const std::string& text, int& width, int& height) {
    // The first x splits the text, so "1280x720x2" leaves "720x2" as the height, which wholeNumber
    // refuses.
    const size_t x = text.find_first_of("xX");
    int w = 0, h = 0;
    // The npos test has to stay first: the pointers after it are only valid once an x was found.
    if (x == std::string::npos || !wholeNumber(text.data(), text.data() + x, w) ||
        !wholeNumber(text.data() + x + 1, text.data() + text.size(), h) || w < kMinWindowSide || h < kMinWindowSide ||
        w > kMaxWindowSide || h > kMaxWindowSide) {
        return "--size takes WIDTHxHEIGHT, each " + std::to_string(kMinWindowSide) + " to " +
               std::to_string(kMaxWindowSide) + ", for example 1280x720; got \"" + text + "\"";
    }
    // Written only after both sides passed, so a refused size leaves the caller's values as they
    // were.
    width = w;
    height = h;
    return {};
}

CommandLine parseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CommandLine line;
    CLI::App cli{"Fission Control: run a nuclear power plant through twelve missions.", "fission"};
    cli.set_version_flag("--version", std::string("fission ") + FISSION_VERSION);
    // No subcommand at all is accepted too: `command` then keeps its default, Play.
    cli.require_subcommand(0, 1);
    bool man = false;
    // The empty group hides the flag from --help, and manPage leaves out options without a group
    // as well.
    cli.add_flag("--man", man, "Print the manual page (roff) made from these options")->group("");

    // Kept as text during parsing, because the two numbers are split and checked only afterwards.
    std::string size;
    bool windowed = false, fullscreenFlag = false;
    auto* playCmd = cli.add_subcommand("play", "Play the game in a window (the default)");
    playCmd->add_option("--mission", line.play.mission, "Start this mission (1 to 12) instead of the menu")
        ->check(CLI::Range(1, 12));
    playCmd->add_option("--lang", line.play.lang, "Language: en, ru, de or fr")
        ->check(CLI::IsMember({"en", "ru", "de", "fr"}));
    auto* fullscreen = playCmd->add_flag("--fullscreen", fullscreenFlag, "Full screen (remembered)");
    // Giving both flags is a parse error, so at most one of them is true further down.
    playCmd->add_flag("--windowed", windowed, "In a window (the default; remembered)")->excludes(fullscreen);
    playCmd->add_option("--size", size, "Window size, WIDTHxHEIGHT (default 1280x720)");

    RunOptions& run = line.run;
    auto* runCmd = cli.add_subcommand("run", "Play a scenario file headless (or in a window) and write a trace");
    runCmd->add_option("scenario", run.scenario, "Scenario JSON file")->required();
    runCmd->add_option("--trace", run.tracePath, "Write the trace (JSON lines) to this file");
    runCmd->add_option("--record", run.recordPath,
                       "Write the plant's record (one JSON line per 0.1 s step and per incident) to this file");
    runCmd->add_option("--prefs", run.prefsDir, "Settings folder to use (default: settings in memory only)");
    runCmd->add_flag("--window", run.window, "Play the scenario in a window");
    runCmd->add_flag("--describe", run.describe, "Print a readable account of the run");

    PlanetOptions& planet = line.planet;
    auto* planetCmd = cli.add_subcommand("planet", "The planet viewer; headless it flies a path and reports");
    planetCmd->add_flag("--headless", planet.headless, "Render offscreen and fly the path");
    planetCmd->add_option("--frames", planet.frames, "Frames to run (0 to 10000000)")
        ->check(CLI::Range(0, kMaxPlanetFrames));
    planetCmd->add_option("--path", planet.pathFile, "Camera path JSON file");
    planetCmd->add_option("--quality", planet.quality, "Patch and height-map quality")
        ->check(CLI::IsMember({"Minimum", "Low", "Standard", "High", "Maximum"}));
    planetCmd->add_option("--export-obj", planet.exportObj, "Write the final frame's leaf patches as OBJ");
    planetCmd->add_option("--stats", planet.statsFile, "Write one JSON line of statistics per frame");
    planetCmd
        ->add_option("--patches-per-frame", planet.patchesPerFrame,
                     "Terrain patches made per frame at most (0 to 1000000; 0: no limit; default: the viewer's 4)")
        ->check(CLI::Range(0, kMaxPatchesPerFrame));

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 also throws for --help and --version, so this path is not only for mistakes.
        line.command = CommandLine::Command::Exit;
        // cli.exit prints the help, version or error and returns CLI11's own code; whatever is not
        // 0 becomes 2, the status for bad input.
        line.exitStatus = cli.exit(e, out, err) == 0 ? 0 : 2;
        return line;
    }
    // Tested before the subcommands, so --man wins over a subcommand given with it.
    if (man) {
        out << manPage(cli, FISSION_VERSION);
        line.command = CommandLine::Command::Exit;
        line.exitStatus = 0;
    } else if (*runCmd) {
        line.command = CommandLine::Command::Run;
    } else if (*planetCmd) {
        line.command = CommandLine::Command::Planet;
    } else if (!size.empty()) {
        // Only play defines --size, so a filled `size` means that play was given.
        if (const std::string problem = parseWindowSize(size, line.play.width, line.play.height); !problem.empty()) {
            err << "fission play: " << problem << "\n";
            line.command = CommandLine::Command::Exit;
            line.exitStatus = 2;
        }
    }
    // With neither flag the optional stays empty, and play() then leaves the remembered setting
    // alone; --windowed stores false.
    if (fullscreenFlag || windowed) line.play.fullscreen = fullscreenFlag;
    return line;
}

}  // namespace app
