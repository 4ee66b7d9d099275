// The game in a real window under a private Xvfb: a lit box, a Russian and a German label, a
// button and a slider; a real click (xdotool) on the button changes the German label, a real drag
// moves the slider, and the screenshot the game writes shows the box and the labels in their
// colours.
#include "engine/platform/window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "demo_scene.h"
#include "engine/core/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/screenshot.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "tests/support/x_display.h"

namespace {

namespace fs = std::filesystem;
using namespace platformtest;
using namespace test_support;

// A 16 x 16 icon: opaque red above, opaque blue below.
constexpr int kIconSide = 16;
std::vector<uint8_t> iconPattern() {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < kIconSide; ++y) {
        for (int x = 0; x < kIconSide; ++x) {
            const bool top = y < kIconSide / 2;
            rgba.insert(rgba.end(), {uint8_t(top ? 255 : 0), 0, uint8_t(top ? 0 : 255), 255});
        }
    }
    return rgba;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        display = std::make_unique<XDisplay>(ViewWidth, ViewHeight);
        eng.scenes().registerScene("demo", buildDemoScene);
        eng.scenes().loadScene("demo");
        engine::platform::WindowOptions options;
        options.title = "Fission Control window test";
        options.width = ViewWidth;
        options.height = ViewHeight;
        options.icon = iconPattern();
        options.iconSize = kIconSide;
        window = std::make_unique<engine::platform::GameWindow>(eng, options);
        folder = fs::temp_directory_path() / ("fission-window-test-" + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override {
        test_support::keepShots(folder);
        fs::remove_all(folder);
        window.reset();
        display.reset();
    }

    // Runs xdotool with these arguments while the window keeps drawing frames; then a few more
    // frames so the game has seen all of it. Returns xdotool's exit status.
    int xdotool(const std::vector<std::string>& arguments) {
        // 1000 frames: 16 s of game time
        const int status = xdotoolWhileDrawing(
            arguments, [this] { eng.frame(1.0 / 60); }, 1000);
        for (int frame = 0; frame < 5; ++frame) eng.frame(1.0 / 60);
        return status;
    }

    engine::Scene& scene() { return *eng.activeScene(); }

    std::unique_ptr<XDisplay> display;
    engine::Engine eng;
    std::unique_ptr<engine::platform::GameWindow> window;
    fs::path folder;
};

TEST_F(WindowTest, ARealClickChangesTheLabelAndTheGamesScreenshotShowsIt) {
    for (int frame = 0; frame < 3; ++frame) eng.frame(1.0 / 60);
    ASSERT_TRUE(window->isOpen());
    EXPECT_EQ(window->pixelSize(), engine::Vec2(ViewWidth, ViewHeight));
    auto* german = scene().find("German")->getComponent<engine::ui::Label>();
    ASSERT_EQ(german->text, "Ventil geschlossen");

    const fs::path before = folder / "before.png";
    ASSERT_TRUE(engine::platform::captureScreenshot(eng, before));
    eng.frame(1.0 / 60);

    ASSERT_EQ(xdotool({"mousemove", "--sync", std::to_string(ToggleButton.centerX()),
                       std::to_string(ToggleButton.centerY()), "click", "1"}),
              0);
    EXPECT_EQ(german->text, "Ventil offen");
    // The engine's input service saw the pointer where xdotool put it.
    const auto* input = eng.service<engine::platform::Input>();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->pointer, engine::Vec2(ToggleButton.centerX(), ToggleButton.centerY()));

    const fs::path after = folder / "after.png";
    ASSERT_TRUE(engine::platform::captureScreenshot(eng, after));
    eng.frame(1.0 / 60);

    const Picture first = loadPicture(before), second = loadPicture(after);
    ASSERT_EQ(first.width, ViewWidth);
    ASSERT_EQ(second.width, ViewWidth);
    for (const Picture* png : {&first, &second}) {
        EXPECT_GT(png->count(RedBox, isRed), (RedBox.x1 - RedBox.x0) * (RedBox.y1 - RedBox.y0) * 9 / 10);
        EXPECT_GT(png->count(RussianLabel, isYellow), 200);
    }
    EXPECT_GT(first.count(GermanLabel, isYellow), 200);
    EXPECT_EQ(first.count(GermanLabel, isGreen), 0);
    EXPECT_EQ(second.count(GermanLabel, isYellow), 0);
    EXPECT_GT(second.count(GermanLabel, isGreen), 150);
}

TEST_F(WindowTest, ARealDragMovesTheSlider) {
    for (int frame = 0; frame < 3; ++frame) eng.frame(1.0 / 60);
    auto* slider = scene().find("Rods")->getComponent<engine::ui::Slider>();
    ASSERT_EQ(slider->value(), 0.0f);
    const std::string y = std::to_string(RodsSlider.centerY());
    ASSERT_EQ(xdotool({"mousemove", "--sync", std::to_string(RodsSlider.x0 + 12), y, "mousedown", "1", "mousemove",
                       "--sync", std::to_string(RodsSlider.x1 - 12), y, "mouseup", "1"}),
              0);
    EXPECT_GT(slider->value(), 0.9f);
}

TEST_F(WindowTest, AResizedWindowIsDrawnAndCapturedAtItsNewSize) {
    for (int frame = 0; frame < 3; ++frame) eng.frame(1.0 / 60);
    ASSERT_EQ(xdotool({"search", "--name", "Fission Control window test", "windowsize", "--sync", "320", "240"}), 0);
    EXPECT_EQ(window->pixelSize(), engine::Vec2(320, 240));
    const fs::path shot = folder / "small.png";
    ASSERT_TRUE(engine::platform::captureScreenshot(eng, shot));
    eng.frame(1.0 / 60);
    const Picture png = loadPicture(shot);
    ASSERT_EQ(png.width, 320);
    ASSERT_EQ(png.height, 240);
    // The box stays in the middle; the labels shrink with the canvas into the top corners.
    EXPECT_TRUE(isRed(png.at(160, 120)));
    EXPECT_GT(png.count({5, 5, 155, 35}, isYellow), 50);
    EXPECT_GT(png.count({165, 5, 315, 35}, isYellow), 50);
}

TEST_F(WindowTest, TheWindowCarriesTheIconItWasOpenedWith) {
    for (int frame = 0; frame < 3; ++frame) eng.frame(1.0 / 60);
    // xprop prints the icon as its width, its height, then one ARGB number per pixel.
    FILE* out = ::popen("xprop -name 'Fission Control window test' -notype 32c _NET_WM_ICON 2>&1", "r");
    ASSERT_NE(out, nullptr);
    std::string text;
    char chunk[4096];
    while (size_t n = std::fread(chunk, 1, sizeof chunk, out)) text.append(chunk, n);
    ASSERT_EQ(::pclose(out), 0) << text;
    std::vector<unsigned long> values;
    const size_t equals = text.find('=');
    ASSERT_NE(equals, std::string::npos) << text;
    std::istringstream numbers(text.substr(equals + 1));
    for (std::string item; std::getline(numbers, item, ',');) values.push_back(std::stoul(item));
    ASSERT_EQ(values.size(), 2u + kIconSide * kIconSide) << text;
    EXPECT_EQ(values[0], unsigned(kIconSide));
    EXPECT_EQ(values[1], unsigned(kIconSide));
    EXPECT_EQ(values[2], 0xFFFF0000ul) << "the top left pixel is not opaque red";
    EXPECT_EQ(values.back(), 0xFF0000FFul) << "the bottom right pixel is not opaque blue";
}

// Asks the engine to quit in its third frame and records every frame's real elapsed time.
class QuitOnThirdFrame : public engine::Component {
public:
    std::vector<float> deltas;

protected:
    void update() override {
        deltas.push_back(engine().clock().unscaledDeltaTime());
        if (deltas.size() == 3) engine().requestQuit();
    }
};

TEST_F(WindowTest, TheLoopRunsRealTimeFramesUntilTheEngineIsAskedToQuit) {
    eng.frame(1.0 / 60);
    auto& quitter = scene().createObject("Quitter").addComponent<QuitOnThirdFrame>();
    ::usleep(400000);  // a stall longer than a frame may last
    window->run();
    ASSERT_EQ(quitter.deltas.size(), 3u);
    EXPECT_GT(quitter.deltas[0], 0.0f);
    for (float dt : quitter.deltas) EXPECT_LE(dt, engine::platform::GameWindow::MaxFrameSeconds);
    EXPECT_TRUE(window->isOpen());
}

}  // namespace
