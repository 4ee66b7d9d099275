// Start-up of the plant component in the real plant scene: defaults, the first step, the mission
// object that "nextlevel" activates, the time scale, and the schedule of its repeating timers.
#include <gtest/gtest.h>

#include "engine/core/timer_queue.h"
#include "game/plant/plant_colors.h"
#include "tests/game/plant/plant_fixture.h"

namespace {

using plant_test::PlantScene;

TEST(PlantStartup, FreshPlantHasItsDefaultsAndHasTakenOneStep) {
    PlantScene s;
    const auto& p = s.plant();
    // One step from TempFuel = TempReactor = TempGenerat = 1 with both sliders at 0.
    EXPECT_FLOAT_EQ(p.TempFuel, 1.45f);
    EXPECT_FLOAT_EQ(p.TempReactor, 1.0045f);
    EXPECT_FLOAT_EQ(p.FuelAmount, 100);
    EXPECT_FLOAT_EQ(p.Money, 0);
    EXPECT_FLOAT_EQ(p.HPWorker, 100);
    EXPECT_FLOAT_EQ(p.AvarWater, 100);
    EXPECT_FLOAT_EQ(p.MaxReactorTemp, 1500);
    EXPECT_FLOAT_EQ(p.MaxGeneratorTemp, 400);
    EXPECT_FLOAT_EQ(p.MaxPressure, 100);
    EXPECT_FLOAT_EQ(p.KTurbine, 1);
    EXPECT_FLOAT_EQ(p.EarthTimer, 100);
    EXPECT_TRUE(p.WorkerLogic);
    EXPECT_TRUE(p.GeneratLogic);
    EXPECT_FALSE(p.EnableFire);
    EXPECT_FALSE(p.EnableEarth);
    EXPECT_EQ(p.reactorDeath(), 0);
    EXPECT_EQ(p.GeneratMaterial->color(), game::kGeneratorOrange);
    EXPECT_EQ(s.engine.clock().timeScale(), 1);
}

TEST(PlantStartup, RegistersItsTwelveTimers) {
    PlantScene s;
    for (const char* op : {"TextShow", "MoneyShow", "ParametrsShow", "Alert", "Signals", "MusicChange", "VoiceAlert",
                           "EndSearcher", "Explosion", "EarthquakeChance", "FireChance", "Timer"}) {
        EXPECT_TRUE(s.engine.timers().isInvoking(&s.plant(), op)) << op;
    }
}

TEST(PlantStartup, NextLevelPicksTheMissionObjectAndTheFirstFireCheck) {
    struct Case {
        int level;
        const char* mission;  // null: no mission object is shown
        float fireStart;
    };
    for (const Case c :
         {Case{0, nullptr, 40}, Case{1, "Scriptlvl1", 40}, Case{9, "Scriptlvl9", 40}, Case{10, "Scriptlvl10", 160},
          Case{12, "Scriptlvl12", 40}, Case{13, nullptr, 40}, Case{-1, nullptr, 40}}) {
        SCOPED_TRACE("nextlevel " + std::to_string(c.level));
        PlantScene s(c.level);
        EXPECT_FLOAT_EQ(s.plant().FireStart, c.fireStart);
        for (int n = 1; n <= 12; ++n) {
            const std::string name = "Scriptlvl" + std::to_string(n);
            EXPECT_EQ(s.shown(name), c.mission && name == c.mission) << name;
        }
    }
}

TEST(PlantStartup, WithoutAMissionTheGameRunsAtOnceAndTheQuakeCountdownFallsFromZero) {
    PlantScene s(13);
    EXPECT_EQ(s.engine.clock().timeScale(), 1);
    s.run(3);
    // Timer fires at 1, 2 and 3 s.
    EXPECT_FLOAT_EQ(s.plant().End, -3);
    EXPECT_EQ(s.text("EarthTimerText"), "-3");
}

// The first fire check is at FireStart; every earthquake check before it draws one number, so the
// draw that decides the fire is scripted after them.
TEST(PlantStartup, FirstFireCheckComesAtFireStart) {
    struct Case {
        int level;
        double fireAt;
        int quakeChecksBefore;  // at 30, 52, 74, ... s
    };
    for (const Case c : {Case{0, 40, 1}, Case{10, 160, 6}}) {
        SCOPED_TRACE("nextlevel " + std::to_string(c.level));
        PlantScene s(c.level);
        s.plant().SetUnPause();  // past the mission's opening slide
        s.plant().EnableFire = true;
        std::vector<float> draws(static_cast<size_t>(c.quakeChecksBefore), 0.99f);
        draws.push_back(0.1f);
        s.engine.random().script(draws);
        s.run(c.fireAt - 0.1);
        EXPECT_FALSE(s.shown("FireAlert"));
        s.run(0.14);
        EXPECT_TRUE(s.shown("FireAlert"));
        EXPECT_EQ(s.engine.random().scriptedLeft(), 0u);
    }
}

}  // namespace
