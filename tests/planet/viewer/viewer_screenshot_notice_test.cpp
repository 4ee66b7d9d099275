// The viewer's F12 screenshot, drawn offscreen through EGL: the picture is numbered like every
// other screenshot of the game, and a notice low in the view says where it went, in the player's
// language, and is drawn in the next pictures; a write that fails says so.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/localization.h"
#include "engine/core/scene.h"
#include "engine/platform/headless_frame.h"
#include "engine/platform/input.h"
#include "engine/platform/screenshot.h"
#include "engine/ui/label.h"
#include "planet/terrain/patch_quality.h"
#include "scenes/planet_scene.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 640, kHeight = 400;

class ViewerScreenshotNotice : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", home.path.c_str(), 1);
        input = &eng.emplaceService<engine::platform::Input>();
    }
    void TearDown() override { ::unsetenv("XDG_DATA_HOME"); }

    void load() {
        scenes::PlanetSceneOptions options;
        options.patchQuality = planet::en_PatchQuality::Low;
        options.normalQuality = planet::en_NormalQuality::Low;
        eng.scenes().registerScene(scenes::kPlanetScene, scenes::planetSceneBuilder(options));
        eng.scenes().loadScene(scenes::kPlanetScene);
        eng.frame(1.0 / 60);
    }
    // F12 down for one frame, then the frame that writes the picture and the one that reports it.
    void pressF12() {
        input->keysPressed.insert(engine::platform::Input::kKeyF12);
        eng.frame(1.0 / 60);
        input->keysPressed.clear();
        eng.frame(1.0 / 60);
        eng.frame(1.0 / 60);
    }
    fs::path shots() const { return home.path / "fission-control" / "screenshots"; }
    engine::SceneObject& notice() { return *eng.activeScene()->find("ScreenshotNotice"); }
    const std::string& said() { return notice().getComponent<engine::ui::Label>()->text; }

    test_support::TempFolder home;
    engine::Engine eng;
    engine::platform::HeadlessFrame frame{eng, kWidth, kHeight,
                                          engine::platform::HeadlessFrame::Drawing::OnlyForScreenshots};
    engine::platform::Input* input = nullptr;
};

TEST_F(ViewerScreenshotNotice, SaysWhereThePictureWentAndShowsInTheNextPicture) {
    fs::create_directories(shots());
    std::ofstream(shots() / "Screenshot7.png") << "an earlier picture";
    eng.settings().setString("PrefsLang", "Russian");
    load();
    ASSERT_FALSE(notice().activeInHierarchy());
    pressF12();
    const fs::path eight = shots() / "Screenshot8.png";
    ASSERT_TRUE(fs::exists(eight)) << "the next free number";
    EXPECT_EQ(home.read("fission-control/screenshots/Screenshot7.png"), "an earlier picture");
    ASSERT_TRUE(notice().activeInHierarchy());
    EXPECT_NE(said().find(eight.string()), std::string::npos) << said();
    EXPECT_NE(said().find("сохранён"), std::string::npos) << "in the stored language: " << said();

    // While it shows, the notice is drawn: pale letters on its dark band low in the middle, where
    // the far planet leaves only black space.
    const fs::path look = home.path / "look.png";
    ASSERT_TRUE(engine::platform::captureScreenshot(eng, look));
    eng.frame(1.0 / 60);
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(look.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    const auto paleIn = [&](int y0, int y1) {
        int pale = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = w / 4; x < 3 * w / 4; ++x) {
                const stbi_uc* p = pixels + (static_cast<size_t>(y) * w + x) * 4;
                pale += (p[0] > 150 && p[1] > 150 && p[2] > 110) ? 1 : 0;
            }
        }
        return pale;
    };
    EXPECT_GT(paleIn(h - 32, h - 8), 40) << "letters of the notice";
    EXPECT_EQ(paleIn(8, 32), 0) << "nothing pale at the top of the view";
    stbi_image_free(pixels);

    // It goes after a few seconds.
    for (int i = 0; i < 5 * 60; ++i) eng.frame(1.0 / 60);
    EXPECT_FALSE(notice().activeInHierarchy());
}

TEST_F(ViewerScreenshotNotice, AWriteThatFailsIsSaidSo) {
    fs::create_directories(shots().parent_path());
    std::ofstream(shots()) << "a file where the folder should be";
    load();
    pressF12();
    ASSERT_TRUE(notice().activeInHierarchy());
    const std::string failed = eng.localization().text("ScreenshotNotSaved");
    EXPECT_EQ(said().substr(0, failed.find("{0}")), failed.substr(0, failed.find("{0}"))) << said();
    EXPECT_NE(said().find("Screenshot7.png"), std::string::npos) << said();
}

}  // namespace
