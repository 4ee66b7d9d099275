// fission_command.h: the `fission` program run as a player runs it, for the tests of its
// subcommands: a fresh folder per test, files written into it, a command line run through the
// shell with its standard error kept, and the checks every command test makes of what it left.
// The test target defines FISSION_EXECUTABLE, the path of the program.
// Depends on: GoogleTest, temp_folder.h, POSIX (system, wait status).
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"

#ifndef FISSION_EXECUTABLE
#error "the test target defines FISSION_EXECUTABLE"
#endif

namespace test_support {

struct Outcome {
    int status = -1;  // the exit status; -1 when the program did not exit
    std::string errors;
};

class FissionCommandTest : public ::testing::Test {
protected:
    // Runs a shell command line with its standard error in the folder's stderr.txt.
    Outcome shell(const std::string& command) {
        const int raw = std::system((command + " 2> " + (folder / "stderr.txt").string()).c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, contentOf("stderr.txt")};
    }
    // `fission SUBCOMMAND ARGUMENTS`, every $ in the arguments standing for the folder; one that
    // has not ended after `seconds` (when given) is stopped with status 124.
    Outcome fission(const std::string& subcommand, const std::string& arguments, int seconds = 0) {
        const std::string limit = seconds > 0 ? "timeout " + std::to_string(seconds) + " " : "";
        return shell(limit + FISSION_EXECUTABLE + " " + subcommand + " " + inFolder(arguments));
    }
    // The same under a file-size limit of 4 KiB, which cuts every write past it short as a full
    // disk would.
    Outcome fissionWithFilesCutShort(const std::string& subcommand, const std::string& arguments) {
        return shell("sh -c \"trap '' XFSZ; ulimit -f 4; " FISSION_EXECUTABLE " " + subcommand + " " +
                     inFolder(arguments) + "\"");
    }
    // `arguments` with every $ replaced by the folder.
    std::string inFolder(std::string arguments) const {
        for (size_t at; (at = arguments.find('$')) != std::string::npos;) arguments.replace(at, 1, folder.string());
        return arguments;
    }

    std::filesystem::path write(const std::string& name, const std::string& text) {
        const std::filesystem::path p = folder / name;
        std::ofstream(p) << text;
        return p;
    }
    std::string contentOf(const std::string& name) const { return temp.read(name); }
    // No file that was being written is left in the folder under its temporary name.
    void expectNoPartialFiles() const {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            EXPECT_EQ(entry.path().filename().string().find(".part-"), std::string::npos) << entry.path();
        }
    }

    TempFolder temp;
    const std::filesystem::path& folder = temp.path;
};

}  // namespace test_support
