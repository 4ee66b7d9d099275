// The menu's services: the interstitial advertisement, the screenshot trigger and the outside
// pages of the build.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/platform/headless_frame.h"
#include "engine/platform/links.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "frontend/ads.h"
#include "frontend/build_settings.h"
#include "frontend/screenshot.h"

namespace fs = std::filesystem;

namespace {

// These tests run the advertisement and screenshot components in a scene of their own, and check
// file names and page addresses without an engine. start() builds a menu scene holding just the
// requested component, runs one frame and returns a reference into that scene, which is good only
// while the scene is loaded. Time passes only through the frames a test runs, so waiting for an ad
// to load means running a hundred frames of 0.02 s.
struct ServicesTest : ::testing::Test {
    engine::Engine eng;
    template <class T>
    T& start() {
        // The scene builder writes through a reference to this local, so it has to run before
        // start() returns; loading the scene and running a frame here sees to that.
        T* c = nullptr;
        eng.scenes().registerScene("Main Menu",
                                   [&c](engine::Scene& s) { c = &s.createObject("Main Camera").addComponent<T>(); });
        eng.scenes().loadScene("Main Menu");
        eng.frame(0.02);
        return *c;
    }
    // The ad is an object in the active scene, found by name, and after closing it the lookup
    // gives null again.
    bool adShown() const { return eng.activeScene()->find("HouseAd") != nullptr; }
};

TEST_F(ServicesTest, AnAdShowsOnlyOnceLoadedAndOnlyOncePerRequest) {
    auto& ads = start<frontend::Ads>();
    ASSERT_TRUE(ads.interstitial);
    ads.ShowAd();  // still loading: nothing, and no retry later
    eng.frame(0.02);
    EXPECT_FALSE(adShown());
    for (int i = 0; i < 100; ++i) eng.frame(0.02);  // two seconds: loaded
    // The request made while loading must not be remembered: the ad is ready now and still waits
    // for a new ShowAd().
    EXPECT_FALSE(adShown());
    ads.ShowAd();
    eng.frame(0.02);
    ASSERT_TRUE(adShown());
    // The house ad carries the game's own words, not the engine's wordless card.
    EXPECT_EQ(eng.activeScene()->find("HouseAdTitle")->getComponent<engine::ui::Label>()->text, "Fission Control");
    eng.activeScene()->find("HouseAdClose")->getComponent<engine::ui::Button>()->click();
    eng.frame(0.02);
    EXPECT_FALSE(adShown());
    ads.ShowAd();  // a second press after one load shows nothing
    // As long a wait as the first load took, so an ad that arrived late would be seen.
    for (int i = 0; i < 100; ++i) eng.frame(0.02);
    EXPECT_FALSE(adShown());
}

// The house ad's words come from the language tables, in the language of the moment it shows.
TEST_F(ServicesTest, TheHouseAdSpeaksThePlayersLanguage) {
    auto& ads = start<frontend::Ads>();
    // The language changes after the component has started and before the ad is shown, so words
    // fetched at start-up would come out wrong.
    eng.localization().setLanguage("ru");
    for (int i = 0; i < 100; ++i) eng.frame(0.02);
    ads.ShowAd();
    eng.frame(0.02);
    ASSERT_TRUE(adShown());
    auto words = [&](const char* name) -> std::string {
        return eng.activeScene()->find(name)->getComponent<engine::ui::Label>()->text;
    };
    EXPECT_EQ(words("HouseAdBadge"), "Реклама");
    EXPECT_EQ(words("HouseAdLine1"), eng.localization().text("AdText"));
    EXPECT_EQ(words("HouseAdLine2"), "Девять улучшений, от клапана до новой турбины");
    // The check against the table would also pass if the table gave back English words, so the
    // English word is ruled out separately.
    EXPECT_EQ(words("HouseAdLine1").find("Twelve"), std::string::npos);
}

TEST_F(ServicesTest, ConsecutiveRequestsWriteConsecutivelyNumberedFiles) {
    // mkdtemp writes the folder's unique name over the X's, so it needs a string it can modify.
    std::string tmpl = (fs::temp_directory_path() / "fission-shots-XXXXXX").string();
    const fs::path home = ::mkdtemp(tmpl.data());
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    // The data folder is redirected before the component starts, so the shots land in the
    // temporary folder and not in the user's own.
    auto& shot = start<frontend::Screenshot>();
    engine::platform::HeadlessFrame frames(eng, 64, 48, engine::platform::HeadlessFrame::Drawing::OnlyForScreenshots);
    shot.request();
    eng.frame(0.02);
    EXPECT_FALSE(shot.requested());
    shot.request();
    eng.frame(0.02);
    // A frame without a request must write nothing, which is why Screenshot9.png has to be
    // missing.
    eng.frame(0.02);
    const fs::path folder = home / "fission-control" / "screenshots";
    EXPECT_TRUE(fs::exists(folder / "Screenshot7.png"));
    EXPECT_TRUE(fs::exists(folder / "Screenshot8.png"));
    EXPECT_FALSE(fs::exists(folder / "Screenshot9.png"));
    // The counter ends at the number of the last file written, not at the next free one.
    EXPECT_EQ(shot.i, 8.0f);
    ::unsetenv("XDG_DATA_HOME");
    fs::remove_all(home);
}

TEST(ScreenshotNames, WholeCountersHaveNoFraction) {
    EXPECT_EQ(frontend::Screenshot::fileName(7), "Screenshot7.png");
    EXPECT_EQ(frontend::Screenshot::fileName(12), "Screenshot12.png");
    EXPECT_EQ(frontend::Screenshot::fileName(7.5f), "Screenshot7.5.png");
}

TEST(BuildSettings, EveryOutsidePageIsOneTheGameWillOpen) {
    for (const char* page :
         {frontend::build::kVkPage, frontend::build::kFacebookPage, frontend::build::kDonatePage,
          frontend::build::kHelpPage, frontend::build::kStorePage, frontend::build::kOtherGamePage}) {
        // An empty text means that the page has no problem; otherwise the failure shows the reason
        // and the page.
        EXPECT_EQ(engine::platform::linkProblem(page), "") << page;
    }
}

}  // namespace
