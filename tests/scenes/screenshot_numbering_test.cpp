// The game's screenshots through its real scenes, drawn offscreen (EGL): every scene and every
// start counts from Screenshot7.png again, but a number whose picture exists is passed over, so a
// player's earlier pictures are never replaced; the notice says where each picture went, or that
// it could not be saved, and goes away after a few seconds.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/headless_frame.h"
#include "frontend/screenshot.h"
#include "tests/game/plant/plant_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using plant_test::PlantScene;
using test_support::TempFolder;

// The player's data folder for the test's length.
struct DataHome {
    TempFolder dir;
    DataHome() { ::setenv("XDG_DATA_HOME", dir.path.c_str(), 1); }
    ~DataHome() { ::unsetenv("XDG_DATA_HOME"); }
    fs::path shots() const { return dir.path / "fission-control" / "screenshots"; }
};

// Asks the scene's screenshot component for a picture and runs the frame that takes it and the
// one after, in which the notice appears.
void takePicture(PlantScene& s) {
    s.scene().findComponent<frontend::Screenshot>()->request();
    s.engine.frame(PlantScene::kFrame);
    s.engine.frame(PlantScene::kFrame);
}

TEST(Screenshots, APictureNeverReplacesAnotherAcrossScenesAndStarts) {
    DataHome home;
    fs::create_directories(home.shots());
    // Pictures of an earlier session: 7 and 9 are taken.
    std::ofstream(home.shots() / "Screenshot7.png") << "earlier seven";
    std::ofstream(home.shots() / "Screenshot9.png") << "earlier nine";
    {
        PlantScene s;
        engine::platform::HeadlessFrame frames(s.engine, 64, 48,
                                               engine::platform::HeadlessFrame::Drawing::OnlyForScreenshots);
        s.pause();
        // The pause menu's "Share" asks for the picture.
        ASSERT_TRUE(s.click("MenuButton"));
        ASSERT_TRUE(s.click("Ads1"));
        s.engine.frame(PlantScene::kFrame);
        s.engine.frame(PlantScene::kFrame);
        EXPECT_TRUE(fs::exists(home.shots() / "Screenshot8.png"));
        takePicture(s);
        EXPECT_TRUE(fs::exists(home.shots() / "Screenshot10.png"));
        // The scene again: its new component starts from 6, and passes 7 to 10.
        s.engine.scenes().loadScene(scenes::kPlantScene);
        s.engine.frame(PlantScene::kFrame);
        takePicture(s);
        EXPECT_TRUE(fs::exists(home.shots() / "Screenshot11.png"));
    }
    // A new start of the game, in the menu.
    {
        PlantScene s;
        engine::platform::HeadlessFrame frames(s.engine, 64, 48,
                                               engine::platform::HeadlessFrame::Drawing::OnlyForScreenshots);
        s.engine.scenes().loadScene("Main Menu");
        s.engine.frame(PlantScene::kFrame);
        takePicture(s);
        EXPECT_TRUE(fs::exists(home.shots() / "Screenshot12.png"));
    }
    EXPECT_EQ(home.dir.read("fission-control/screenshots/Screenshot7.png"), "earlier seven");
    EXPECT_EQ(home.dir.read("fission-control/screenshots/Screenshot9.png"), "earlier nine");
    EXPECT_FALSE(fs::exists(home.shots() / "Screenshot13.png"));
}

TEST(Screenshots, InAnEmptyFolderTheFirstPictureIsStillSevenAndTheNoticeSaysWhereItWent) {
    DataHome home;
    PlantScene s;
    engine::platform::HeadlessFrame frames(s.engine, 64, 48,
                                           engine::platform::HeadlessFrame::Drawing::OnlyForScreenshots);
    s.engine.localization().setLanguage("de");
    EXPECT_FALSE(s.shown("ScreenshotNotice"));
    takePicture(s);
    const fs::path seven = home.shots() / "Screenshot7.png";
    ASSERT_TRUE(fs::exists(seven));
    ASSERT_TRUE(s.shown("ScreenshotNotice"));
    const std::string& said = s.text("ScreenshotNotice");
    EXPECT_NE(said.find(seven.string()), std::string::npos) << said;
    EXPECT_NE(said.find("gespeichert"), std::string::npos) << said;
    takePicture(s);
    EXPECT_TRUE(fs::exists(home.shots() / "Screenshot8.png"));
    EXPECT_NE(s.text("ScreenshotNotice").find("Screenshot8.png"), std::string::npos);
    // The notice goes after a few seconds of real time, also while the game is paused.
    s.pause();
    s.run(frontend::Screenshot::kNoticeSeconds - 0.2);
    EXPECT_TRUE(s.shown("ScreenshotNotice"));
    s.run(0.4);
    EXPECT_FALSE(s.shown("ScreenshotNotice"));
}

TEST(Screenshots, AFailedWriteOrNothingToDrawTheFrameIsSaidSo) {
    struct Case {
        const char* name;
        bool frameSource;
        bool blockFolder;  // a file where the screenshot folder should be
    };
    for (const Case c : {Case{"folder cannot be made", true, true}, Case{"nothing draws the frame", false, false}}) {
        DataHome home;
        if (c.blockFolder) {
            fs::create_directories(home.shots().parent_path());
            std::ofstream(home.shots()) << "not a folder";
        }
        PlantScene s;
        std::optional<engine::platform::HeadlessFrame> frames;
        if (c.frameSource) {
            frames.emplace(s.engine, 64, 48, engine::platform::HeadlessFrame::Drawing::OnlyForScreenshots);
        }
        engine::LogCapture log;
        takePicture(s);
        ASSERT_TRUE(s.shown("ScreenshotNotice")) << c.name;
        const std::string failed = s.engine.localization().text("ScreenshotNotSaved");
        const std::string said = s.text("ScreenshotNotice");
        EXPECT_EQ(said.substr(0, failed.find("{0}")), failed.substr(0, failed.find("{0}"))) << c.name << ": " << said;
        EXPECT_NE(said.find("Screenshot7.png"), std::string::npos) << c.name << ": " << said;
        EXPECT_TRUE(log.contains("Screenshot7.png")) << c.name << ": the reason is logged";
    }
}

}  // namespace
