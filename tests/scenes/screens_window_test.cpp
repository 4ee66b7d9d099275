// The screens a player meets, in a real window under a private Xvfb at 1280x720 and 1920x1080, in
// English and in Russian, at the interface scales 100 % and 200 %: the menu, the plant, the shop,
// the pause menu and the settings screen (at 200 % also the next page of the shop and of the
// settings, turned by their page buttons), photographed by the game's own screenshots. Each picture is checked where
// the focus ring of the screen's default control is drawn (a bright frame after a Tab). FISSION_KEEP_SHOTS=<folder>
// keeps the pictures for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/window.h"
#include "engine/ui/button.h"
#include "engine/ui/interface_system.h"
#include "engine/ui/keyboard_focus.h"
#include "frontend/player_settings.h"
#include "scenes/menu_scene.h"
#include "scenes/scenes.h"
#include "tests/support/picture.h"
#include "tests/support/x_display.h"

namespace {

namespace fs = std::filesystem;

struct Size {
    int width, height;
};

using Look = std::tuple<Size, const char*, int>;  // window, language, interface scale in percent

class Screens : public ::testing::TestWithParam<Look> {
protected:
    void SetUp() override {
        const auto [size, language, scale] = GetParam();
        w = size.width;
        h = size.height;
        display = std::make_unique<test_support::XDisplay>(w, h);
        scenes::registerScenes(eng.scenes());
        eng.settings().setString("PrefsLang", language);
        eng.settings().setInt(std::string(frontend::settings_keys::kInterfaceScale), scale);
        folder = fs::temp_directory_path() / ("fission-screens-" + std::to_string(::getpid()));
        engine::platform::WindowOptions options;
        options.width = w;
        options.height = h;
        options.interfaceScaleKey = std::string(frontend::settings_keys::kInterfaceScale);
        window = std::make_unique<engine::platform::GameWindow>(eng, options);
    }
    void TearDown() override {
        test_support::keepShots(folder);
        fs::remove_all(folder);
        window.reset();
        display.reset();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng.frame(1.0 / 30);
    }
    engine::Scene& scene() { return *eng.activeScene(); }
    void press(const char* name) {
        ASSERT_TRUE(scene().find(name)->getComponent<engine::ui::Button>()->click()) << name;
        frames(3);
    }
    // Shows the focus (as a Tab does), photographs the window and checks that the ring is drawn
    // around the focused control: its colour just outside the control's top edge.
    void shoot(const std::string& name) {
        auto& ui = *eng.service<engine::ui::InterfaceSystem>();
        ui.moveFocus(scene(), engine::ui::FocusMove::Next, window->pixelSize());
        frames(2);
        const auto [size, language, scale] = GetParam();
        const fs::path path = folder / (name + "-" + language + "-" + std::to_string(w) + "x" + std::to_string(h) +
                                        "-" + std::to_string(scale) + ".png");
        ASSERT_TRUE(engine::platform::captureScreenshot(eng, path));
        frames(1);
        const test_support::Picture picture = test_support::loadPicture(path);
        ASSERT_EQ(picture.width, w) << path;
        engine::SceneObject* focused = ui.focusedControl(scene(), window->pixelSize());
        ASSERT_NE(focused, nullptr) << name;
        const auto bounds = ui.elementBounds(scene(), *focused, window->pixelSize());
        ASSERT_TRUE(bounds.has_value());
        const test_support::Rgb ring =
            picture.at(static_cast<int>(bounds->center().x), static_cast<int>(bounds->y) - 2);
        EXPECT_GT(ring.r, 220) << name << ": the focus ring above " << focused->name();
        EXPECT_GT(ring.g, 180) << name;
        EXPECT_LT(ring.b, 80) << name;
    }

    int w = 0, h = 0;
    std::unique_ptr<test_support::XDisplay> display;
    engine::Engine eng;
    std::unique_ptr<engine::platform::GameWindow> window;
    fs::path folder;
};

TEST_P(Screens, MenuPlantShopPauseAndSettings) {
    eng.scenes().loadScene(scenes::kMenuScene);
    frames(20);
    if (scene().find("LangPanel")->activeInHierarchy()) scene().find("LangPanel")->setActive(false);
    if (scene().find("WarnPanel")->activeInHierarchy()) press("ContinueButton");
    frames(5);
    shoot("menu");
    press("SettingsButton");
    shoot("settings");
    const bool large = std::get<2>(GetParam()) > 100;
    if (large) {
        press("SettingsNextPage");
        shoot("settings-page-2");
    }

    eng.settings().setInt("nextlevel", 13);
    eng.scenes().loadScene(scenes::kPlantScene);
    frames(30);
    shoot("plant");
    press("UpgradeButton");
    shoot("shop");
    if (large) {
        press("ShopNextPage");
        shoot("shop-page-2");
    }
    press("ShopClose");
    press("MenuButton");
    shoot("pause");
}

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, Screens,
                         ::testing::Combine(::testing::Values(Size{1280, 720}, Size{1920, 1080}),
                                            ::testing::Values("English", "Russian"), ::testing::Values(100, 200)),
                         [](const ::testing::TestParamInfo<Look>& param) {
                             return std::string(std::get<1>(param.param)) + "_" +
                                    std::to_string(std::get<0>(param.param).width) + "_" +
                                    std::to_string(std::get<2>(param.param));
                         });

}  // namespace
