// The plant scene in a real window under a private Xvfb, photographed by the game's own
// screenshots at rest, hot, in an earthquake and destroyed, and each picture checked where a
// player would look: the reactor's colour, the alarm and warning lamps, the locked controls, the
// fireball and the end panel. FISSION_KEEP_SHOTS=<folder> keeps the pictures for a person to see.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/forward_renderer.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/window.h"
#include "engine/ui/interface_system.h"
#include "engine/ui/slider.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "scenes/scenes.h"
#include "tests/support/picture.h"
#include "tests/support/x_display.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec2;
using engine::Vec3;

constexpr int kWidth = 960, kHeight = 540;

using test_support::Picture;
using test_support::Rgb;

class PlantWindow : public ::testing::Test {
protected:
    void SetUp() override {
        display = std::make_unique<test_support::XDisplay>(kWidth, kHeight);
        scenes::registerScenes(eng.scenes());
        eng.scenes().loadScene(scenes::kPlantScene);
        engine::platform::WindowOptions options;
        options.title = "Fission Control plant window test";
        options.width = kWidth;
        options.height = kHeight;
        window = std::make_unique<engine::platform::GameWindow>(eng, options);
        folder = fs::temp_directory_path() / ("fission-plant-window-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        frames(3);
    }
    void TearDown() override {
        test_support::keepShots(folder);
        fs::remove_all(folder);
        window.reset();
        display.reset();
    }

    void frames(int n, double seconds = 0.02) {
        for (int i = 0; i < n; ++i) eng.frame(seconds);
    }
    Picture shoot(const std::string& name) {
        const fs::path path = folder / (name + ".png");
        EXPECT_TRUE(engine::platform::captureScreenshot(eng, path));
        frames(1);
        Picture p = test_support::loadPicture(path);
        EXPECT_EQ(p.width, kWidth) << name;
        return p;
    }
    engine::Scene& scene() { return *eng.activeScene(); }
    game::ReactorParametrsSqript& plant() {
        return *scene().find("Main Camera")->getComponent<game::ReactorParametrsSqript>();
    }
    // Where a world point lands in the window.
    Vec2 onScreen(Vec3 world) {
        engine::SceneObject& cam = *scene().find("Main Camera");
        const auto* lens = cam.getComponent<engine::gfx::Camera>();
        const engine::Mat4 m =
            engine::gfx::projectionMatrix(lens->fieldOfView, float(kWidth) / kHeight, lens->nearClip, lens->farClip) *
            engine::gfx::viewMatrix(cam.transform().position(), cam.transform().rotation());
        const engine::Vec4 c = m * engine::Vec4(world, 1);
        return {(c.x / c.w * 0.5f + 0.5f) * kWidth, (0.5f - c.y / c.w * 0.5f) * kHeight};
    }
    // The centre of an interface element in the window.
    Vec2 centreOf(const char* name) {
        const auto bounds = ui.elementBounds(scene(), *scene().find(name), {kWidth, kHeight});
        EXPECT_TRUE(bounds.has_value()) << name;
        return bounds ? bounds->center() : Vec2{};
    }

    std::unique_ptr<test_support::XDisplay> display;
    engine::Engine eng;
    std::unique_ptr<engine::platform::GameWindow> window;
    engine::ui::InterfaceSystem ui;
    fs::path folder;
};

TEST_F(PlantWindow, AtRestHotInAnEarthquakeAndDestroyed) {
    ASSERT_TRUE(window->isOpen());
    auto& p = plant();
    const Vec2 vessel = onScreen({-6.5f, 3.0f, 0.9f});  // the vessel's front
    scene().find("PumpControl")->getComponent<engine::ui::Slider>()->setValue(0.5f);
    frames(5);

    // At rest: a white reactor, the alarm's green lamp.
    const Picture rest = shoot("rest");
    const Rgb cold = rest.around(vessel);
    EXPECT_GT(cold.r, 140);
    EXPECT_LT(std::abs(cold.r - cold.g), 25) << "white, not red";
    const Rgb calm = rest.around(centreOf("StateOff"));
    EXPECT_GT(calm.g, calm.r + 60) << "green alarm lamp";
    const Vec2 pumpHandle = centreOf("PumpControl");
    const Rgb handleFree = rest.around(pumpHandle);

    // Hot: the relief valve bought, the reactor near its limit and held there.
    p.KlapanLogic = true;
    scene().find("Klapan")->setActive(true);
    p.TempFuel = p.TempReactor = 1450;
    p.ParametrsShow();
    p.Signals();
    p.Alert();
    p.TextShow();
    p.SetPause();
    frames(3);
    const Picture hot = shoot("hot");
    const Rgb red = hot.around(vessel);
    EXPECT_GT(red.r, red.g + 50) << "the vessel reddens with heat";
    const Rgb alarm = hot.around(centreOf("StateOn"));
    EXPECT_GT(alarm.r, alarm.g + 80) << "red alarm lamp";
    const Rgb lamp = hot.around(centreOf("SignalReactor"));
    EXPECT_GT(lamp.r, 200) << "the reactor's warning light is lit";

    // An earthquake: the plant shakes, dust falls, the controls are locked and drawn greyed.
    p.SetUnPause();
    p.TempFuel = p.TempReactor = 600;
    p.EnableEarth = true;
    eng.random().script({0.1f, 0.0f});
    p.EarthquakeChance();
    ASSERT_TRUE(p.Earthquakelogic);
    const Vec3 restPlace = scene().find("EarthAnimaton")->transform().localPosition();
    frames(6, 0.05);
    EXPECT_TRUE(scene().find("QuakeDust")->activeInHierarchy());
    EXPECT_NE(scene().find("EarthAnimaton")->transform().localPosition(), restPlace) << "the plant shakes";
    const Picture quake = shoot("earthquake");
    const Rgb handleLocked = quake.around(pumpHandle);
    EXPECT_LT(handleLocked.r, handleFree.r - 40) << "the locked pump slider is drawn greyed";

    // Destroyed: the reactor fails, explodes and the end panel stops the game.
    p.TempReactor = 2000;
    for (int i = 0; i < 7; ++i) {
        p.EndSearcher();
        p.Explosion();
    }
    ASSERT_TRUE(scene().find("BadEnd")->activeInHierarchy());
    frames(15, 0.1);  // the fireball grows on real time
    const Picture end = shoot("destroyed");
    const Rgb panel = end.around(centreOf("BadEnd"));
    EXPECT_GT(panel.r, panel.g + 15) << "the dark red end panel";
    EXPECT_LT(panel.r, 130);
    // The fireball fills the reactor's place beside the panel.
    const auto panelBounds = ui.elementBounds(scene(), *scene().find("BadEnd"), {kWidth, kHeight});
    ASSERT_TRUE(panelBounds.has_value());
    const Vec2 blast = onScreen({-6.5f, 4, 0.6f});
    int fiery = 0;
    for (const Vec2 offset : {Vec2{-60, 0}, Vec2{-40, 60}, Vec2{-40, -60}, Vec2{0, 90}, Vec2{0, -90}}) {
        const Vec2 at = blast + offset;
        if (at.x > panelBounds->x && at.x < panelBounds->x + panelBounds->width && at.y > panelBounds->y &&
            at.y < panelBounds->y + panelBounds->height) {
            continue;
        }
        const Rgb c = end.around(at);
        fiery += (c.r > 200 && c.g > 60 && c.b < c.g) ? 1 : 0;
    }
    EXPECT_GE(fiery, 1) << "an orange fireball around the reactor";
}

}  // namespace
