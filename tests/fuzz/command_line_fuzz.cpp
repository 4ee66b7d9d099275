// command_line_fuzz.cpp: any bytes as a `fission` command line, its words separated by NUL bytes.
// Reading it never throws; a bad line ends with status 2, and the numbers it accepts are in their
// ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words{"fission"};
    std::string word;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (!word.empty()) words.push_back(word);
    std::vector<const char*> argv;
    for (const std::string& w : words) argv.push_back(w.c_str());
    std::ostringstream out, err;
    const app::CommandLine line = app::parseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    using Command = app::CommandLine::Command;
    if (line.command == Command::Exit && line.exitStatus != 0 && line.exitStatus != 2) std::abort();
    if (line.command == Command::Planet && (line.planet.frames < 0 || line.planet.frames > 10'000'000)) std::abort();
    if (line.command == Command::Play) {
        if (line.play.mission && (*line.play.mission < 1 || *line.play.mission > 12)) std::abort();
        if (line.play.width < 64 || line.play.width > 16384 || line.play.height < 64 || line.play.height > 16384) {
            std::abort();
        }
    }
    return 0;
}
