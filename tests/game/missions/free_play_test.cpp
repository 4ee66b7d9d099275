// Free play, the thirteenth level: only a win of mission 12 opens its tile, the tile asks for the
// incident risk and starts the plant with it; no risk is exactly the plant that level 13 always
// ran; the normal risk switches fires and earthquakes on with the plant's own draws and the high
// one draws twice as often; the best income of a minute is kept in the settings and shown on the
// tile.
#include "game/missions/free_play.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene_manager.h"
#include "game/missions/energy_mission_script.h"
#include "tests/game/missions/mission_fixture.h"

namespace {

using game::FreePlay;

struct FreeRun {
    std::vector<float> draws;
    std::vector<game::IncidentMark> incidents;
    float tempReactor = 0, money = 0;
    int best = 0;
};

// Level 13 for `seconds` of game time with the given risk (-1: the setting missing), the FreePlay
// object kept or taken out of the scene before it starts, and the rods at `rods`; alerts are
// closed and fires fought as a player would.
FreeRun play(int risk, double seconds, bool keepFreePlay = true, const std::vector<float>& scripted = {},
             float rods = 0.2f) {
    engine::Engine engine(engine::EngineOptions{});
    scenes::registerScenes(engine.scenes());
    engine.settings().setInt("nextlevel", FreePlay::kLevel);
    if (risk >= 0) engine.settings().setInt(FreePlay::kRiskSetting, risk);
    FreeRun run;
    engine.random().script(scripted);
    engine.random().logDraws(&run.draws);
    engine.scenes().loadScene(scenes::kPlantScene);
    engine.scenes().applyPending();
    engine::Scene& scene = *engine.activeScene();
    if (!keepFreePlay) scene.find("FreePlay")->setActive(false);
    auto& plant = *scene.findComponent<game::ReactorParametrsSqript>();
    const auto press = [&scene](const char* name) {
        if (auto* o = scene.find(name); o && o->activeInHierarchy()) o->getComponent<engine::ui::Button>()->click();
    };
    engine.frame(0.02);
    scene.find("SterjniControl")->getComponent<engine::ui::Slider>()->setValue(rods);
    scene.find("PumpControl")->getComponent<engine::ui::Slider>()->setValue(0.8f);
    plant.Money = 400;
    plant.SetUpgradeID("Fire");
    plant.Purchase();
    // Game time: the alerts stop it until they are closed.
    for (long k = 0; k < 100000 && engine.clock().gameTime() < seconds; ++k) {
        engine.frame(0.02);
        press("EarthAlertClose");
        if (scene.find("FireAlert")->activeInHierarchy()) {
            press("FireAlertClose");
            press("FireFightButton");
        }
    }
    engine.random().logDraws(nullptr);
    run.incidents = plant.Recorder.incidents();
    run.tempReactor = plant.TempReactor;
    run.money = plant.Money;
    run.best = engine.settings().getInt(FreePlay::kBestSetting);
    return run;
}

size_t count(const FreeRun& run, game::Incident kind) {
    size_t n = 0;
    for (const auto& m : run.incidents) n += m.kind == kind;
    return n;
}

TEST(FreePlay, NoRiskIsExactlyThePlantLevelThirteenAlwaysRan) {
    const FreeRun without = play(-1, 200, false);
    for (const int risk : {-1, 0, 7}) {
        SCOPED_TRACE(risk);
        const FreeRun none = play(risk, 200);
        EXPECT_EQ(none.draws, without.draws);
        EXPECT_EQ(none.tempReactor, without.tempReactor);
        EXPECT_EQ(none.money, without.money);
        EXPECT_EQ(none.incidents.size(), 1u) << "only the purchase";
    }
}

TEST(FreePlay, TheRiskDecidesWhatTheDrawsDo) {
    // Every draw a hit: what each check draws decides at once.
    const std::vector<float> hits(400, 0.0f);
    const FreeRun none = play(0, 200, true, hits);
    const FreeRun normal = play(1, 200, true, hits);
    const FreeRun high = play(2, 200, true, hits);
    EXPECT_EQ(count(none, game::Incident::Earthquake) + count(none, game::Incident::Fire), 0u);
    EXPECT_GE(count(normal, game::Incident::Earthquake), 1u);
    EXPECT_GE(count(normal, game::Incident::Fire), 1u);
    // The plant's own checks draw as often with fires and earthquakes on as off (an earthquake's
    // onset draws its length too); the high risk adds a second check of each, half an interval
    // later.
    for (const FreeRun* r : {&none, &normal, &high}) {
        EXPECT_EQ(count(*r, game::Incident::ReactorLost), 0u) << "the plant came through";
    }
    EXPECT_EQ(normal.draws.size(), none.draws.size() + count(normal, game::Incident::Earthquake));
    const size_t highChecks = high.draws.size() - count(high, game::Incident::Earthquake);
    EXPECT_GE(highChecks + 2, 2 * none.draws.size());
    EXPECT_GT(count(high, game::Incident::Earthquake), count(normal, game::Incident::Earthquake));
    EXPECT_GT(count(high, game::Incident::Fire), count(normal, game::Incident::Fire));
}

TEST(FreePlay, TheBestIncomeOfAMinuteIsKept) {
    const FreeRun short_ = play(0, 50, true, {}, 0.5f);
    EXPECT_EQ(short_.best, 0) << "no whole minute yet";
    const FreeRun run = play(0, 190, true, {}, 0.5f);
    EXPECT_GT(run.best, 0);
    EXPECT_LE(run.best, run.money + 400) << "no more than was earned in all";
}

}  // namespace
