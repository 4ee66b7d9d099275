// The planet viewer in a real window under a private Xvfb: a mouse drag (through xdotool) turns
// the camera around the planet, the wheel brings it nearer, and the screenshots the game takes
// before and after show the planet from the new place, larger.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/window.h"
#include "scenes/planet_scene.h"
#include "tests/support/picture.h"
#include "tests/support/x_display.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 640, kHeight = 480;

// Share of the pixels of a PNG brighter than space; -1 when it is not a whole window's picture.
double litShare(const fs::path& path) {
    const test_support::Picture picture = test_support::loadPicture(path);
    if (picture.width != kWidth || picture.height != kHeight) return -1;
    return picture.share({0, 0, kWidth, kHeight}, [](test_support::Rgb p) { return p.r + p.g + p.b > 45; });
}

class ViewerWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        display = std::make_unique<test_support::XDisplay>(kWidth, kHeight);
        scenes::PlanetSceneOptions options;
        options.patchQuality = planet::en_PatchQuality::Low;
        options.normalQuality = planet::en_NormalQuality::Low;
        eng.scenes().registerScene(scenes::kPlanetScene, scenes::planetSceneBuilder(options));
        eng.scenes().loadScene(scenes::kPlanetScene);
        engine::platform::WindowOptions window;
        window.title = "Fission Control planet window test";
        window.width = kWidth;
        window.height = kHeight;
        game = std::make_unique<engine::platform::GameWindow>(eng, window);
        folder = fs::temp_directory_path() / ("fission-planet-window-" + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override {
        test_support::keepShots(folder);
        fs::remove_all(folder);
        game.reset();
        display.reset();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) eng.frame(1.0 / 60);
    }

    // Runs xdotool while the window keeps drawing frames; its exit status.
    int xdotool(const std::vector<std::string>& arguments) {
        const int status = test_support::xdotoolWhileDrawing(
            arguments, [this] { frames(1); }, 2000);
        frames(5);
        return status;
    }

    fs::path shot(const std::string& name) {
        const fs::path file = folder / name;
        EXPECT_TRUE(engine::platform::captureScreenshot(eng, file));
        eng.frame(1.0 / 60);
        return file;
    }

    std::unique_ptr<test_support::XDisplay> display;
    engine::Engine eng;
    std::unique_ptr<engine::platform::GameWindow> game;
    fs::path folder;
};

TEST_F(ViewerWindowTest, DraggingTurnsTheCameraAndTheWheelBringsItNearer) {
    frames(20);
    ASSERT_TRUE(game->isOpen());
    auto* rig = eng.activeScene()->find("Main Camera")->getComponent<planet::viewer::PlanetCameraRig>();
    ASSERT_NE(rig, nullptr);
    const fs::path before = shot("before.png");
    const float yaw = rig->yaw, distance = rig->distance;

    ASSERT_EQ(xdotool({"mousemove", "--sync", "200", "240", "mousedown", "1", "sleep", "0.6", "mousemove", "--sync",
                       "360", "240", "sleep", "0.6", "mouseup", "1"}),
              0);
    // 160 pixels to the right turn the planet with the pointer: a quarter of a degree per pixel.
    EXPECT_NEAR(rig->yaw, yaw - 40, 8);
    EXPECT_EQ(rig->distance, distance);

    ASSERT_EQ(xdotool({"click", "--repeat", "4", "--delay", "60", "4"}), 0);  // wheel up, four notches
    const float height = distance - rig->planetRadius;
    EXPECT_NEAR(rig->distance - rig->planetRadius, height * std::pow(0.85f, 4.0f), height * 0.05f);

    frames(30);
    const fs::path after = shot("after.png");
    const double litBefore = litShare(before), litAfter = litShare(after);
    ASSERT_GT(litBefore, 0.05);
    EXPECT_GT(litAfter, litBefore * 1.5);  // nearer, the planet fills more of the view
}

}  // namespace
