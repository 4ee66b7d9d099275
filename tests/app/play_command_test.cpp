// `fission play` run as a program where it cannot show a window: it ends with status 1 and a
// message that names the missing display and points at `fission run`, instead of playing unseen
// on SDL's offscreen driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/fission_command.h"

namespace {

namespace fs = std::filesystem;
using test_support::Outcome;

struct Case {
    const char* what;
    const char* environment;  // for env(1): what to unset and set
    const char* cause;        // in the message
};

class NoDisplay : public test_support::FissionCommandTest, public ::testing::WithParamInterface<Case> {};

TEST_P(NoDisplay, PlayEndsAtOnceWithStatusOneNamingTheCauseAndFissionRun) {
    const Case& c = GetParam();
    // timeout(1) only keeps a regression from hanging the suite: it used to run forever.
    const Outcome run = shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(c.environment) +
                              " XDG_CONFIG_HOME=" + (folder / "config").string() +
                              " SDL_AUDIODRIVER=dummy timeout 120 " FISSION_EXECUTABLE " play");
    ASSERT_NE(run.status, -1);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find(c.cause), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("fission run"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("demo.json"), std::string::npos) << run.errors;
    EXPECT_FALSE(fs::exists(folder / "config" / "fission-control" / "settings.json")) << "the game started";
}

INSTANTIATE_TEST_SUITE_P(Play, NoDisplay,
                         ::testing::Values(Case{"NoneNamed", "", "neither DISPLAY nor WAYLAND_DISPLAY is set"},
                                           Case{"NamedButAbsent", "DISPLAY=fission.invalid:0",
                                                "DISPLAY=fission.invalid:0 could not be opened"},
                                           Case{"WaylandNamedButAbsent", "WAYLAND_DISPLAY=fission-none",
                                                "WAYLAND_DISPLAY=fission-none"}),
                         [](const auto& p) { return std::string(p.param.what); });

}  // namespace
