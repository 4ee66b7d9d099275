// Interstitials from the house-ad network: nothing shows before the load has finished, the load
// finishes after its delay of unscaled frame time, a show puts the full-screen panel up, its close
// button takes it down, and one load shows once.
#include "engine/platform/advertising.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/house_ads.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace {

using engine::Engine;
using engine::Scene;
using engine::platform::Advertising;
using engine::platform::HouseAds;
using engine::platform::Interstitial;

// There is a single text line, which is why the panel test expects HouseAdLine1 to exist and
// HouseAdLine2 to be absent.
const engine::platform::HouseAdContent kWords{"Advert", "Test Plant", {"Twelve missions"}, "Shut"};

struct AdsTest : ::testing::Test {
    Engine engine;
    // Declared after the engine so that it is destroyed first, while the engine and its
    // advertising service still exist.
    std::unique_ptr<Interstitial> ad;

    AdsTest() {
        engine.scenes().registerScene("Main Menu", [](Scene& s) { s.createObject("Main Camera"); });
        engine.scenes().loadScene("Main Menu");
        engine.frame(0.02);
        // The house network is attached before the first Advertising::of call, which is what makes
        // it the one that serves the interstitial below.
        engine.emplaceService<Advertising>(std::make_unique<HouseAds>(engine, [] { return kWords; }));
        ad = Advertising::of(engine).createInterstitial("house-unit-1");
    }
    // Looked up on each call, because a test may load another scene and a kept reference would
    // then be stale.
    Scene& scene() { return *engine.activeScene(); }
    void run(double seconds, double dt = 0.02) {
        // The small slack keeps rounding in the summed steps from adding a frame: 0.1 seconds at
        // 0.02 is meant to be five frames.
        for (double t = 0; t < seconds - 1e-9; t += dt) engine.frame(dt);
    }
    int panels() const {
        int n = 0;
        // A closed panel can stay in the object list until its destruction is carried out, so
        // those pending are left out. Each match adds 1, which also reveals a second panel.
        for (const auto& o : engine.activeScene()->objects()) n += o->name() == "HouseAd" && !o->destroyPending();
        return n;
    }
};

TEST_F(AdsTest, ShowBeforeTheLoadHasFinishedDoesNothingAndIsNotRetried) {
    ad->show();  // nothing loaded at all
    EXPECT_EQ(panels(), 0);
    ad->load(Advertising::defaultRequest());
    run(HouseAds::kLoadSeconds / 2);
    EXPECT_FALSE(ad->isLoaded());
    ad->show();
    // With the half run before it this makes one and a half delays, so the load has surely
    // finished and a remembered early show would have put up its panel.
    run(HouseAds::kLoadSeconds);
    EXPECT_TRUE(ad->isLoaded());
    EXPECT_EQ(panels(), 0) << "an early show is not kept for later";
}

TEST_F(AdsTest, LoadsAfterItsDelayOfRealTimeEvenWhileTheGameIsPaused) {
    EXPECT_EQ(ad->adUnitId(), "house-unit-1");
    // Scaled time now stands still while frames still pass real time. The load is checked 0.1
    // seconds before its delay ends and again once those last five frames have run.
    engine.clock().setTimeScale(0);
    ad->load(Advertising::defaultRequest());
    run(HouseAds::kLoadSeconds - 0.1);
    EXPECT_FALSE(ad->isLoaded());
    run(0.1);
    EXPECT_TRUE(ad->isLoaded());
}

TEST_F(AdsTest, ShowPutsAFullScreenPanelAboveTheGameThatItsCloseButtonTakesDown) {
    ad->load(Advertising::defaultRequest());
    run(HouseAds::kLoadSeconds);
    ad->show();
    // No frame runs after show(), so the panel must exist as soon as the call returns. The ASSERT
    // also guards the lookups below, which dereference what they find.
    ASSERT_EQ(panels(), 1);
    engine::SceneObject* panel = scene().find("HouseAd");
    EXPECT_TRUE(panel->activeInHierarchy());
    ASSERT_NE(panel->getComponent<engine::ui::Canvas>(), nullptr);
    EXPECT_EQ(panel->getComponent<engine::ui::Canvas>()->sortOrder, engine::platform::kHouseAdSortOrder);
    engine::SceneObject* backdrop = scene().find("HouseAdBackdrop");
    EXPECT_TRUE(backdrop->getComponent<engine::ui::UiRect>()->fillParent);
    EXPECT_TRUE(backdrop->getComponent<engine::ui::Image>()->blocksPointer);
    EXPECT_EQ(scene().find("HouseAdTitle")->getComponent<engine::ui::Label>()->text, "Test Plant");
    EXPECT_EQ(scene().find("HouseAdLine1")->getComponent<engine::ui::Label>()->text, "Twelve missions");
    EXPECT_EQ(scene().find("HouseAdLine2"), nullptr);
    EXPECT_EQ(scene().find("HouseAdCloseText")->getComponent<engine::ui::Label>()->text, "Shut");
    EXPECT_FALSE(ad->isLoaded()) << "an advertisement shows once";

    engine.frame(0.02);
    ASSERT_TRUE(scene().find("HouseAdClose")->getComponent<engine::ui::Button>()->click());
    engine.frame(0.02);
    EXPECT_EQ(scene().find("HouseAd"), nullptr);
    // The button must go together with the panel, while the game's own camera stays.
    EXPECT_EQ(scene().find("HouseAdClose"), nullptr);
    EXPECT_NE(scene().find("Main Camera"), nullptr);
}

TEST_F(AdsTest, ASecondShowWithoutANewLoadShowsNothingAndANewLoadShowsAgain) {
    ad->load(Advertising::defaultRequest());
    run(HouseAds::kLoadSeconds);
    ad->show();
    // The first show used up the load, so this one must not stack a second panel. The show after
    // closing must fail for the same reason, not merely because a panel is up.
    ad->show();
    EXPECT_EQ(panels(), 1);
    scene().find("HouseAdClose")->getComponent<engine::ui::Button>()->click();
    engine.frame(0.02);
    ad->show();
    EXPECT_EQ(panels(), 0);

    ad->load(Advertising::defaultRequest());
    run(HouseAds::kLoadSeconds);
    ad->show();
    EXPECT_EQ(panels(), 1);
}

TEST_F(AdsTest, AnInterstitialWithoutAnAdUnitNeverLoads) {
    engine::LogCapture log;
    auto unnamed = Advertising::of(engine).createInterstitial("");
    unnamed->load(Advertising::defaultRequest());
    // Loading twice while expecting one message checks that the complaint is not repeated on each
    // call.
    unnamed->load(Advertising::defaultRequest());
    run(HouseAds::kLoadSeconds * 2);
    EXPECT_FALSE(unnamed->isLoaded());
    EXPECT_EQ(log.count("without an ad unit id"), 1);
}

TEST_F(AdsTest, APanelUpWhenTheSceneChangesGoesWithTheScene) {
    ad->load(Advertising::defaultRequest());
    run(HouseAds::kLoadSeconds);
    ad->show();
    // The panel lives among the objects of the scene that was active at show(), so replacing that
    // scene has to remove it without a click on its button.
    engine.scenes().registerScene("lvl1_2", [](Scene& s) { s.createObject("Main Camera"); });
    engine.scenes().loadScene("lvl1_2");
    engine.frame(0.02);
    EXPECT_EQ(scene().name(), "lvl1_2");
    EXPECT_EQ(panels(), 0);
}

// A network attached before first use serves the game instead of the house ads.
class CountingNetwork : public engine::platform::AdNetwork {
public:
    std::vector<std::string> asked;
    std::unique_ptr<Interstitial> createInterstitial(std::string adUnitId) override {
        asked.push_back(std::move(adUnitId));
        // A null result is easy to recognise: the test below expects it back unchanged, which
        // shows that the request reached this network.
        return nullptr;
    }
};

TEST(Advertising, ANetworkAttachedBeforeFirstUseIsTheOneUsed) {
    Engine engine;
    auto network = std::make_unique<CountingNetwork>();
    // The reference is taken before ownership moves to the engine. Moving the pointer leaves the
    // object where it is, so asked can still be read while the engine lives.
    CountingNetwork& counting = *network;
    engine.emplaceService<Advertising>(std::move(network));
    EXPECT_EQ(Advertising::of(engine).createInterstitial("unit-7"), nullptr);
    EXPECT_EQ(counting.asked, std::vector<std::string>{"unit-7"});
}

}  // namespace
