// The keyboard and the wheel in the plant scene, in a real window under a private Xvfb, pressed
// and turned through xdotool: Esc pauses and resumes, F11 fills the screen and comes back (and
// is remembered), F12 writes a screenshot, the wheel zooms inside the camera's box, Tab shows a
// focus and Enter confirms a purchase in the shop's dialog.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/platform/window.h"
#include "engine/ui/button.h"
#include "engine/ui/interface_system.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "scenes/scenes.h"
#include "tests/support/x_display.h"

namespace {

namespace fs = std::filesystem;

constexpr int kScreenW = 1280, kScreenH = 720;
constexpr int kWindowW = 960, kWindowH = 540;

class PlantKeys : public ::testing::Test {
protected:
    void SetUp() override {
        home = fs::temp_directory_path() / ("fission-keys-window-" + std::to_string(::getpid()));
        fs::remove_all(home);
        ::setenv("XDG_DATA_HOME", home.c_str(), 1);
        display = std::make_unique<test_support::XDisplay>(kScreenW, kScreenH);
        scenes::registerScenes(eng.scenes());
        eng.scenes().loadScene(scenes::kPlantScene);
        engine::platform::WindowOptions options;
        options.title = "Fission Control keys test";
        options.width = kWindowW;
        options.height = kWindowH;
        options.fullscreenKey = "Fullscreen";
        window = std::make_unique<engine::platform::GameWindow>(eng, options);
        frames(5);
        // Keys go to the window under the pointer (no window manager runs).
        ASSERT_EQ(xdotool({"mousemove", "--sync", "20", "20"}), 0);
    }
    void TearDown() override {
        window.reset();
        display.reset();
        fs::remove_all(home);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) eng.frame(1.0 / 60);
    }
    // Runs xdotool while the window keeps drawing frames; its exit status.
    int xdotool(const std::vector<std::string>& arguments) {
        const int status = test_support::xdotoolWhileDrawing(
            arguments, [this] { frames(1); }, 2000);
        frames(10);
        return status;
    }
    int key(const std::string& name) { return xdotool({"key", "--delay", "40", name}); }

    engine::Scene& scene() { return *eng.activeScene(); }
    bool shown(const char* name) { return scene().find(name)->activeInHierarchy(); }
    game::ReactorParametrsSqript& plant() {
        return *scene().find("Main Camera")->getComponent<game::ReactorParametrsSqript>();
    }

    fs::path home;
    std::unique_ptr<test_support::XDisplay> display;
    engine::Engine eng;
    std::unique_ptr<engine::platform::GameWindow> window;
};

TEST_F(PlantKeys, EscapePausesAndResumesThePlant) {
    ASSERT_FALSE(shown("PausePanel"));
    ASSERT_GT(eng.clock().timeScale(), 0.0f);
    ASSERT_EQ(key("Escape"), 0);
    EXPECT_TRUE(shown("PausePanel"));
    EXPECT_EQ(eng.clock().timeScale(), 0.0f);
    ASSERT_EQ(key("Escape"), 0);
    EXPECT_FALSE(shown("PausePanel"));
    EXPECT_EQ(eng.clock().timeScale(), 1.0f);
}

TEST_F(PlantKeys, F11FillsTheScreenAndComesBackAndIsRemembered) {
    ASSERT_EQ(window->pixelSize(), engine::Vec2(kWindowW, kWindowH));
    ASSERT_EQ(key("F11"), 0);
    EXPECT_TRUE(window->isFullscreen());
    EXPECT_EQ(window->pixelSize(), engine::Vec2(kScreenW, kScreenH));
    EXPECT_EQ(eng.settings().getInt("Fullscreen"), 1);
    ASSERT_EQ(key("alt+Return"), 0);
    EXPECT_FALSE(window->isFullscreen());
    EXPECT_EQ(window->pixelSize(), engine::Vec2(kWindowW, kWindowH));
    EXPECT_EQ(eng.settings().getInt("Fullscreen"), 0);
    EXPECT_FALSE(shown("PausePanel")) << "Alt+Enter is not a press";
}

TEST_F(PlantKeys, F12WritesAScreenshotOfThePlant) {
    const fs::path folder = home / "fission-control" / "screenshots";
    ASSERT_FALSE(fs::exists(folder));
    ASSERT_EQ(key("F12"), 0);
    ASSERT_TRUE(fs::exists(folder));
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".png");
    EXPECT_GT(fs::file_size(files[0]), 10000u) << "a picture of the plant, not an empty file";
}

TEST_F(PlantKeys, TheWheelZoomsAlongTheViewInsideTheBox) {
    engine::Transform& camera = scene().find("Main Camera")->transform();
    const float farthest = camera.position().z;
    ASSERT_NEAR(farthest, -13.34f, 1e-3);
    ASSERT_EQ(xdotool({"mousemove", "--sync", "480", "200", "click", "--repeat", "3", "--delay", "60", "4"}), 0);
    EXPECT_NEAR(camera.position().z, farthest + 3 * 0.6f, 1e-3) << "three notches forward";
    ASSERT_EQ(xdotool({"click", "--repeat", "25", "--delay", "20", "4"}), 0);
    EXPECT_NEAR(camera.position().z, -6.5f, 1e-4) << "no nearer than the box allows";
    ASSERT_EQ(xdotool({"click", "--repeat", "30", "--delay", "20", "5"}), 0);
    EXPECT_NEAR(camera.position().z, -13.34f, 1e-4) << "no farther either";
}

TEST_F(PlantKeys, TabShowsTheFocusAndEnterConfirmsAPurchase) {
    auto& p = plant();
    p.Money = 1000;
    ASSERT_EQ(key("Tab"), 0);
    engine::ui::InterfaceSystem& ui = *eng.service<engine::ui::InterfaceSystem>();
    EXPECT_NE(ui.focusedControl(scene(), window->pixelSize()), nullptr) << "Tab shows a focus over the plant";

    scene().find("UpgradeButton")->getComponent<engine::ui::Button>()->click();
    frames(2);
    scene().find("KlapanImage")->getComponent<engine::ui::Button>()->click();
    frames(2);
    ASSERT_TRUE(shown("ConfirmDialog"));
    ASSERT_FALSE(p.KlapanLogic);
    ASSERT_EQ(key("Return"), 0);
    EXPECT_FALSE(shown("ConfirmDialog"));
    EXPECT_TRUE(p.KlapanLogic) << "Enter pressed the dialog's Yes";
    EXPECT_LT(p.Money, 1000.0f);
    ASSERT_EQ(key("Escape"), 0);
    EXPECT_FALSE(shown("ShopPanel")) << "Esc closes the shop";
    EXPECT_FALSE(shown("PausePanel"));
}

}  // namespace
