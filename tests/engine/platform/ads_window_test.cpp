// The house advertisement and the exit in a real window under a private Xvfb: the panel covers
// the game in the game's own screenshot, blocks a real click on the game's button below it, goes
// away on a real click on its close button, and a real click on the game's exit button then ends
// the window loop with the settings written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "demo_scene.h"
#include "engine/core/engine.h"
#include "engine/platform/advertising.h"
#include "engine/platform/house_ads.h"
#include "engine/platform/quit.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/window.h"
#include "tests/support/x_display.h"

namespace {

namespace fs = std::filesystem;
using namespace platformtest;
using namespace test_support;

// Window pixels of what the test looks at in a 640x480 window. The panel's canvas is 1920x1080
// reference pixels fitted to the window (a third of a pixel each).
constexpr Box ExitButton{10, 410, 210, 470};
constexpr Box OpenCorner{250, 400, 400, 470};  // the game's background, under the panel's backdrop
constexpr Box CloseButton{545, 17, 622, 46};   // inside the panel's close button
constexpr Box Title{110, 140, 530, 183};       // the panel's title line

bool isGreen(Rgb p) { return p.g > 150 && p.r < 90 && p.b < 90; }
bool isDark(Rgb p) { return p.r < 40 && p.g < 50 && p.b < 70; }
bool isAmber(Rgb p) { return p.r > 200 && p.g > 130 && p.g < 225 && p.b < 100; }

void buildGame(engine::Scene& scene) {
    using namespace engine;
    scene.createObject("Main Camera").addComponent<gfx::Camera>().background = Color(0.1f, 0.8f, 0.2f, 1);
    SceneObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<ui::Canvas>().referenceResolution = Vec2(ViewWidth, ViewHeight);
    SceneObject& exit = element(scene, "Exit", canvas, {0, 0}, {200, 60}, {10, 10});
    exit.addComponent<ui::Image>().color = Color(0.8f, 0.8f, 0.8f, 1);
    exit.addComponent<ui::Button>().addListener([&scene] { engine::platform::quitGame(scene.engine()); });
}

class AdsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(folder);
        display = std::make_unique<XDisplay>(ViewWidth, ViewHeight);
        eng.scenes().registerScene("Main Menu", buildGame);
        eng.scenes().loadScene("Main Menu");
        engine::platform::WindowOptions options;
        options.title = "Fission Control ads test";
        options.width = ViewWidth;
        options.height = ViewHeight;
        window = std::make_unique<engine::platform::GameWindow>(eng, options);
    }
    void TearDown() override {
        test_support::keepShots(folder / "shots");
        window.reset();
        display.reset();
        fs::remove_all(folder);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng.frame(1.0 / 60);
    }
    Picture shot(const std::string& name) {
        const fs::path path = folder / "shots" / name;
        EXPECT_TRUE(engine::platform::captureScreenshot(eng, path));
        frames(1);
        return loadPicture(path);
    }
    // A real click at the box's centre while the window keeps drawing; true when xdotool succeeded.
    bool click(const Box& box) {
        const auto frame = [this] {
            if (eng.quitRequested())
                ::usleep(16000);  // a game that is leaving draws no more frames
            else
                eng.frame(1.0 / 60);
        };
        const int status = xdotoolWhileDrawing(
            {"mousemove", "--sync", std::to_string(box.centerX()), std::to_string(box.centerY()), "click", "1"}, frame,
            1000);  // at most about 16 s
        if (!eng.quitRequested()) frames(5);
        return status == 0;
    }

    fs::path folder = fs::temp_directory_path() / ("fission-ads-window-" + std::to_string(::getpid()));
    std::unique_ptr<XDisplay> display;
    engine::Engine eng{engine::EngineOptions{.settingsFolder = folder / "settings"}};
    std::unique_ptr<engine::platform::GameWindow> window;
};

TEST_F(AdsWindowTest, ThePanelCoversTheGameUntilClosedAndTheExitButtonThenEndsTheLoop) {
    frames(3);
    const Picture game = shot("game.png");
    const int cornerArea = (OpenCorner.x1 - OpenCorner.x0) * (OpenCorner.y1 - OpenCorner.y0);
    EXPECT_EQ(game.count(OpenCorner, isGreen), cornerArea);

    eng.emplaceService<engine::platform::Advertising>(std::make_unique<engine::platform::HouseAds>(eng, [] {
        return engine::platform::HouseAdContent{"Advertisement", "Fission Control", {"Twelve missions"}, "Close"};
    }));
    auto ad = engine::platform::Advertising::of(eng).createInterstitial("house-menu");
    ad->load(engine::platform::Advertising::defaultRequest());
    frames(static_cast<int>(engine::platform::HouseAds::kLoadSeconds * 60) + 2);
    ASSERT_TRUE(ad->isLoaded());
    ad->show();
    frames(2);
    const Picture covered = shot("ad.png");
    EXPECT_EQ(covered.count(OpenCorner, isDark), cornerArea);
    EXPECT_GT(covered.count(CloseButton, isRed),
              (CloseButton.x1 - CloseButton.x0) * (CloseButton.y1 - CloseButton.y0) / 2);
    EXPECT_GT(covered.count(Title, isAmber), 300) << "the title is written in amber";

    eng.settings().setString("PrefsLang", "Germany");
    ASSERT_TRUE(click(ExitButton));
    EXPECT_FALSE(eng.quitRequested()) << "the game's button under the panel took the click";
    ASSERT_TRUE(click(CloseButton));
    EXPECT_EQ(eng.activeScene()->find("HouseAd"), nullptr);
    EXPECT_EQ(shot("closed.png").count(OpenCorner, isGreen), cornerArea);

    ASSERT_TRUE(click(ExitButton));
    EXPECT_TRUE(eng.quitRequested());
    window->run();  // returns at once: the loop has been asked to stop
    EXPECT_TRUE(window->isOpen());
    std::ifstream settings(folder / "settings" / "settings.json");
    std::string written((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find("\"Germany\""), std::string::npos) << written;
}

}  // namespace
