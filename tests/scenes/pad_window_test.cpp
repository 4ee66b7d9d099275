// A game controller in the plant scene, in a real window under a private Xvfb: a virtual pad of
// SDL's standard layout plugged in while the game runs, driving the focus, pressing, going back,
// moving a slider with the triggers (finer with a shoulder button), zooming with the right stick,
// the pause menu's hints following the device used last, and pulled out and in again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/ui/interface_system.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "scenes/scenes.h"
#include "tests/support/x_display.h"

namespace {

namespace fs = std::filesystem;

class PlantPad : public ::testing::Test {
protected:
    void SetUp() override {
        home = fs::temp_directory_path() / ("fission-pad-window-" + std::to_string(::getpid()));
        fs::remove_all(home);
        ::setenv("XDG_DATA_HOME", home.c_str(), 1);
        display = std::make_unique<test_support::XDisplay>(1280, 720);
        scenes::registerScenes(eng.scenes());
        eng.scenes().loadScene(scenes::kPlantScene);
        engine::platform::WindowOptions options;
        options.title = "Fission Control pad test";
        options.width = 640;  // small, so that the many frames stay quick on a software renderer
        options.height = 360;
        window = std::make_unique<engine::platform::GameWindow>(eng, options);
        frames(5);
        plug();
    }
    void TearDown() override {
        if (pad) SDL_JoystickDetachVirtual(index);
        window.reset();
        display.reset();
        fs::remove_all(home);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) eng.frame(1.0 / 60);
    }
    void plug() {
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        frames(3);  // the window opens it as SDL announces it
        pad = SDL_JoystickFromPlayerIndex(0);
        if (!pad) pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        ASSERT_NE(pad, nullptr);
        ASSERT_TRUE(input().pad.connected);
    }
    void unplug() {
        SDL_JoystickDetachVirtual(index);
        pad = nullptr;
        frames(3);
    }
    // A press and release of a button, a few frames each.
    void tap(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(pad, button, 1);
        frames(3);
        SDL_JoystickSetVirtualButton(pad, button, 0);
        frames(3);
    }
    void pull(SDL_GameControllerAxis axis, int16_t value) {
        SDL_JoystickSetVirtualAxis(pad, axis, value);
        frames(3);
    }

    engine::platform::Input& input() { return *eng.service<engine::platform::Input>(); }
    engine::Scene& scene() { return *eng.activeScene(); }
    bool shown(const char* name) { return scene().find(name)->activeInHierarchy(); }
    engine::SceneObject* focused() {
        return eng.service<engine::ui::InterfaceSystem>()->focusedControl(scene(), window->pixelSize());
    }

    fs::path home;
    std::unique_ptr<test_support::XDisplay> display;
    engine::Engine eng;
    std::unique_ptr<engine::platform::GameWindow> window;
    int index = -1;
    SDL_Joystick* pad = nullptr;
};

TEST_F(PlantPad, StartPausesAPressesTheFocusMovesAndBGoesBack) {
    tap(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(shown("PausePanel"));
    EXPECT_EQ(eng.clock().timeScale(), 0.0f);
    tap(SDL_CONTROLLER_BUTTON_A);  // with no focus shown: the menu's default button, Continue
    EXPECT_FALSE(shown("PausePanel"));
    EXPECT_EQ(eng.clock().timeScale(), 1.0f);

    tap(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(shown("PausePanel"));
    EXPECT_EQ(focused(), nullptr) << "the focus shows only once the player moves it";
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    engine::SceneObject* first = focused();
    ASSERT_NE(first, nullptr);
    pull(SDL_CONTROLLER_AXIS_LEFTY, 32767);  // the stick moves it too
    pull(SDL_CONTROLLER_AXIS_LEFTY, 0);
    EXPECT_NE(focused(), first);
    tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(shown("PausePanel"));
    EXPECT_EQ(eng.clock().timeScale(), 1.0f);
}

TEST_F(PlantPad, TheTriggersMoveTheFocusedSliderFinerWithAShoulderButton) {
    auto* interface = eng.service<engine::ui::InterfaceSystem>();
    auto slider = [&] { return interface->focusedSlider(scene(), window->pixelSize()); };
    // Over to the controls on the right, then down onto a slider.
    for (int i = 0; i < 12; ++i) tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    for (int i = 0; i < 6 && !slider(); ++i) tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    engine::ui::Slider* focusedSlider = slider();
    ASSERT_NE(focusedSlider, nullptr) << "a slider of the plant takes the focus";
    focusedSlider->setValue(0.5f);
    pull(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    pull(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    EXPECT_NEAR(focusedSlider->value(), 0.55f, 1e-6);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1);
    pull(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    pull(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0);
    EXPECT_NEAR(focusedSlider->value(), 0.54f, 1e-6);
}

TEST_F(PlantPad, TheRightStickZoomsInsideTheBox) {
    engine::Transform& camera = scene().find("Main Camera")->transform();
    const float farthest = camera.position().z;
    pull(SDL_CONTROLLER_AXIS_RIGHTY, -32767);  // pushed up: nearer
    frames(10);
    EXPECT_GT(camera.position().z, farthest);
    frames(100);
    EXPECT_NEAR(camera.position().z, -6.5f, 1e-4) << "no nearer than the box allows";
    pull(SDL_CONTROLLER_AXIS_RIGHTY, 32767);
    frames(100);
    pull(SDL_CONTROLLER_AXIS_RIGHTY, 0);
    EXPECT_NEAR(camera.position().z, farthest, 1e-4) << "no farther either";
}

TEST_F(PlantPad, ThePauseMenusHintsFollowTheDeviceUsedLast) {
    tap(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(shown("PausePanel"));
    const std::string& hints = scene().find("KeysHelp")->getComponent<engine::ui::Label>()->text;
    EXPECT_EQ(hints, eng.localization().text("PadHelp"));
    ASSERT_EQ(test_support::xdotoolWhileDrawing(
                  {"mousemove", "--sync", "300", "300"}, [this] { frames(1); }, 2000),
              0);
    frames(5);
    EXPECT_EQ(hints, eng.localization().text("KeysHelp"));
}

TEST_F(PlantPad, APadPulledOutAndPluggedInAgainWorks) {
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1);
    frames(3);
    unplug();
    EXPECT_FALSE(input().pad.connected);
    EXPECT_TRUE(input().pad.held.empty()) << "nothing stays held on a pad that is gone";
    frames(10);
    plug();
    tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(shown("PausePanel"));
}

}  // namespace
