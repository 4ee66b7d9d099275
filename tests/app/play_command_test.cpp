// `fission play` run as a program where it cannot show a window: it ends with status 1 and a
// message that names the missing display and points at `fission run`, instead of playing unseen
// on SDL's offscreen driver.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Case {
    const char* what;
    const char* environment;  // for env(1): what to unset and set
    const char* cause;        // in the message
};

class NoDisplay : public ::testing::TestWithParam<Case> {};

TEST_P(NoDisplay, PlayEndsAtOnceWithStatusOneNamingTheCauseAndFissionRun) {
    const Case& c = GetParam();
    const fs::path folder = fs::temp_directory_path() / ("fission-play-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path errors = folder / "stderr.txt";
    // timeout(1) only keeps a regression from hanging the suite: it used to run forever.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(c.environment) +
                                " XDG_CONFIG_HOME=" + (folder / "config").string() +
                                " SDL_AUDIODRIVER=dummy timeout 120 " FISSION_EXECUTABLE " play 2> " + errors.string();
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find(c.cause), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("fission run"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("demo.json"), std::string::npos) << text.str();
    EXPECT_FALSE(fs::exists(folder / "config" / "fission-control" / "settings.json")) << "the game started";
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Play, NoDisplay,
                         ::testing::Values(Case{"NoneNamed", "", "neither DISPLAY nor WAYLAND_DISPLAY is set"},
                                           Case{"NamedButAbsent", "DISPLAY=fission.invalid:0",
                                                "DISPLAY=fission.invalid:0 could not be opened"},
                                           Case{"WaylandNamedButAbsent", "WAYLAND_DISPLAY=fission-none",
                                                "WAYLAND_DISPLAY=fission-none"}),
                         [](const auto& p) { return std::string(p.param.what); });

}  // namespace
