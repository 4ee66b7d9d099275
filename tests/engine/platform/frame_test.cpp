// The headless frame source and screenshots: a scene drawn offscreen through EGL and captured by
// the game to a PNG with the object and labels where they belong; drawing only for screenshots;
// requests that cannot be served and files that cannot be written are reported.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "demo_scene.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/gfx/device.h"
#include "engine/platform/headless_frame.h"
#include "engine/platform/screenshot.h"

namespace {

namespace fs = std::filesystem;
using engine::platform::HeadlessFrame;
using namespace platformtest;

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("fission-frame-test-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        eng.scenes().registerScene("demo", buildDemoScene);
        eng.scenes().loadScene("demo");
    }
    void TearDown() override {
        // FISSION_KEEP_SHOTS=DIR keeps the screenshots for a person to look at.
        test_support::keepShots(folder);
        fs::remove_all(folder);
    }

    engine::Engine eng;
    fs::path folder;
};

TEST_F(FrameTest, AScreenshotOfTheHeadlessFrameShowsTheObjectAndTheLabels) {
    HeadlessFrame frame(eng, ViewWidth, ViewHeight);
    eng.frame(0.02);
    const fs::path shot = folder / "shots" / "demo.png";  // the folder does not exist yet
    ASSERT_TRUE(engine::platform::captureScreenshot(eng, shot));
    EXPECT_FALSE(fs::exists(shot));  // taken after the next frame is drawn
    eng.frame(0.02);
    ASSERT_TRUE(fs::exists(shot));
    const Picture png = loadPicture(shot);
    ASSERT_EQ(png.width, ViewWidth);
    ASSERT_EQ(png.height, ViewHeight);
    EXPECT_EQ(png.count(RedBox, isRed), (RedBox.x1 - RedBox.x0) * (RedBox.y1 - RedBox.y0));
    EXPECT_GT(png.count(RussianLabel, isYellow), 200);
    EXPECT_GT(png.count(GermanLabel, isYellow), 200);
    // The background between them is the camera's dark grey.
    const Rgb gap = png.at(320, 100);
    EXPECT_NEAR(gap.r, 0.1 * 255, 2);
    EXPECT_NEAR(gap.b, 0.12 * 255, 2);
    // The button's light grey, around its black caption.
    const Rgb button = png.at(ToggleButton.x0 + 4, ToggleButton.y0 + 4);
    EXPECT_NEAR(button.r, 0.8 * 255, 2);
}

TEST_F(FrameTest, DrawingOnlyForScreenshotsDrawsJustThoseFrames) {
    HeadlessFrame frame(eng, 64, 48, HeadlessFrame::Drawing::OnlyForScreenshots);
    for (int i = 0; i < 3; ++i) eng.frame(0.02);
    EXPECT_EQ(frame.framesDrawn(), 0);
    EXPECT_EQ(frame.device().frameWidth(), 0);  // no frame images until one is drawn
    ASSERT_TRUE(engine::platform::captureScreenshot(eng, folder / "a.png"));
    ASSERT_TRUE(engine::platform::captureScreenshot(eng, folder / "b.png"));
    eng.frame(0.02);
    eng.frame(0.02);
    EXPECT_EQ(frame.framesDrawn(), 1);
    EXPECT_EQ(loadPicture(folder / "a.png").width, 64);
    EXPECT_EQ(loadPicture(folder / "b.png").height, 48);
}

TEST_F(FrameTest, RequestsThatCannotBeServedOrWrittenAreReported) {
    engine::LogCapture log;
    // No frame source at all: refused at once.
    EXPECT_FALSE(engine::platform::captureScreenshot(eng, folder / "never.png"));
    EXPECT_TRUE(log.contains("never.png not taken"));

    HeadlessFrame frame(eng, 32, 32);
    fs::create_directories(folder);
    std::ofstream(folder / "plain-file") << "x";
    ASSERT_TRUE(engine::platform::captureScreenshot(eng, folder / "plain-file" / "inside.png"));
    ASSERT_TRUE(engine::platform::captureScreenshot(eng, folder / "fine.png"));
    eng.frame(0.02);
    EXPECT_TRUE(log.contains("inside.png not written: cannot create the folder"));
    EXPECT_TRUE(fs::exists(folder / "fine.png"));  // one failure does not stop the others
}

TEST_F(FrameTest, ThePlayersScreenshotFolderFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    EXPECT_EQ(engine::platform::screenshotPath("Screenshot7.png"),
              folder / "fission-control" / "screenshots" / "Screenshot7.png");
    if (old)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
