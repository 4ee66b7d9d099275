// Incidents through the real plant scene: the worker and the generator lost and paid for,
// earthquakes and fires with scripted draws, fire fighting, and the reactor's loss with its steam,
// explosion and end panel; the earthquake's dust kept shown exactly while the plant shakes.
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/animator.h"
#include "engine/anim/effects.h"
#include "engine/core/reflection.h"
#include "engine/gfx/light.h"
#include "game/plant/plant_colors.h"
#include "tests/game/plant/plant_fixture.h"

namespace {

using plant_test::PlantScene;

// Stands in for mission 1's script on the object the plant's `lvl1` points at.
class SetWinCounter : public engine::Component {
public:
    // The count is kept on the object rather than as a flag, so a test can tell one win from a win
    // reported again on each later check.
    int wins = 0;
    void SetWin() { ++wins; }
    const engine::ComponentType& type() const override {
        // SetWinCounter sits in this file's unnamed namespace, so code outside the file cannot
        // name the class; it reaches SetWin through the operation registered here, which makes the
        // string "SetWin" part of the contract. The static local builds the description once and
        // shares it between instances.
        static const engine::ComponentType t =
            engine::TypeBuilder<SetWinCounter>("SetWinCounter").operation("SetWin", &SetWinCounter::SetWin).build();
        return t;
    }
};

// The scene must be declared before the plant reference, because members are initialised in
// declaration order and `p` is taken from `s`. GoogleTest constructs the fixture anew for each
// test, so no plant state carries over. Time scale is 0 after SetUp; a test that wants to see an
// incident stop the clock first sets it back to 1.
struct IncidentTest : ::testing::Test {
    PlantScene s;
    game::ReactorParametrsSqript& p = s.plant();
    void SetUp() override { s.pause(); }
    // Only drops the health below zero; it is the simulation step that notices this and clears
    // WorkerLogic. A failed ASSERT here leaves this helper alone, and the calling test carries on.
    void loseWorker() {
        p.HPWorker = -1;
        p.ParametrsShow();
        ASSERT_FALSE(p.WorkerLogic);
    }
};

// The cases share one plant, and the worker is lost again at the start of each, so the order of
// the cases does not matter.
TEST_F(IncidentTest, WorkerIsRestoredOnlyWithMoreThan300) {
    struct Case {
        float money;
        bool restored;
        float left;
    };
    // The price is 300 and the comparison is strict: exactly 300 buys nothing and stays 300, while
    // 300.5 pays and leaves 0.5.
    for (const Case c : {Case{300, false, 300}, Case{300.5f, true, 0.5f}, Case{1000, true, 700}}) {
        SCOPED_TRACE("Money " + std::to_string(c.money));
        loseWorker();
        p.Money = c.money;
        p.RestoreWorker();
        EXPECT_EQ(p.WorkerLogic, c.restored);
        EXPECT_FLOAT_EQ(p.Money, c.left);
        EXPECT_EQ(s.shown("ButtonWorker"), !c.restored);
        EXPECT_EQ(s.shown("WorkerHP"), c.restored);
        // The pose tells the two outcomes apart on screen: a lost worker stays tipped 87.1 degrees
        // about z, a restored one has zero rotation at the fixed standing position.
        const auto& pose = s.object("Worker").transform();
        if (c.restored) {
            EXPECT_FLOAT_EQ(p.HPWorker, 100);
            EXPECT_EQ(pose.localEulerAngles(), engine::Vec3(0, 0, 0));
            EXPECT_EQ(pose.localPosition(), engine::Vec3(-66, 128.8f, 22));
            p.ParametrsShow();
            EXPECT_TRUE(s.slider("SterjniControl").interactable) << "the controls answer again";
        } else {
            EXPECT_EQ(pose.localEulerAngles(), engine::Vec3(0, 0, 87.1f));
        }
    }
}

// A repair costs 250 under the same strict rule as the worker's: 250 is refused, 250.5 leaves 0.5.
// The material goes back to the colour matching KTurbine, orange at 1 and blue at 2.5, or stays
// burnt when the repair is refused.
TEST_F(IncidentTest, GeneratorIsRepairedOnlyWithMoreThan250InTheTurbinesColour) {
    struct Case {
        float money, turbine;
        bool repaired;
        engine::Color colour;
    };
    for (const Case c : {Case{250, 1, false, game::kGeneratorBurnt}, Case{250.5f, 1, true, game::kGeneratorOrange},
                         Case{400, 2.5f, true, game::kGeneratorBlue}}) {
        SCOPED_TRACE("Money " + std::to_string(c.money) + ", KTurbine " + std::to_string(c.turbine));
        p.KTurbine = c.turbine;
        // Five degrees past the limit makes the following step burn the generator out; the flag is
        // not cleared by hand, so the burnt colour and the repair button come from the plant's own
        // path.
        p.TempGenerat = p.MaxGeneratorTemp + 5;
        p.ParametrsShow();
        ASSERT_FALSE(p.GeneratLogic);
        p.Money = c.money;
        p.RestoreGener();
        EXPECT_EQ(p.GeneratLogic, c.repaired);
        EXPECT_FLOAT_EQ(p.Money, c.repaired ? c.money - 250 : c.money);
        EXPECT_EQ(p.GeneratMaterial->color(), c.colour);
        EXPECT_EQ(s.shown("GeneratorButton"), !c.repaired);
        // After a refused repair the generator is still broken. Setting the flag again makes the
        // next case's ASSERT prove that its own step burnt the generator, not that an earlier case
        // had.
        p.GeneratLogic = true;
    }
}

// Uses a running clock instead of the paused fixture, so the check and the countdown come from the
// plant's own timers. The countdown's calls fall at 30, 31 and 32 s, then, after the alert is
// closed, at 33, 34 and 35 s of game time.
TEST(PlantEarthquake, DrawnWithUZeroItLastsSixSecondsAndStopsTheGameAtTheThird) {
    PlantScene s;
    auto& p = s.plant();
    p.EnableEarth = true;
    // The first number is held against the 0.17 chance, the second is u, which sets the length.
    // The lengths expected in these tests fit 6 + 22u seconds: 6 for u = 0, 17 for 0.5 and 28 for
    // 1.
    s.engine.random().script({0.1f, 0.0f});  // the check at 30 s hits; u = 0
    // The fixture has already run 0.02 s, so this ends at 29.52 s, just short of the first check.
    s.run(29.5);
    EXPECT_FALSE(p.Earthquakelogic);
    s.run(1);  // 30.5 s: the check at 30 s, then the countdown's first second
    EXPECT_TRUE(p.Earthquakelogic);
    EXPECT_FLOAT_EQ(p.EarthMax, 6);
    EXPECT_FLOAT_EQ(p.End, 5);
    EXPECT_FLOAT_EQ(p.EarthTimer, 0);
    EXPECT_EQ(s.object("EarthAnimaton").getComponent<engine::anim::Animator>()->playing(), "Earthquake");
    EXPECT_FALSE(s.shown("EarthAlert"));
    s.run(1);
    EXPECT_FALSE(s.shown("EarthAlert"));
    EXPECT_FALSE(s.slider("PumpControl").interactable) << "the controls are locked";
    s.run(1);  // 32.5 s: the third call
    EXPECT_TRUE(s.shown("EarthAlert"));
    EXPECT_TRUE(s.shown("EarthTablo"));
    EXPECT_EQ(s.text("EarthAlertText"), "3");
    EXPECT_EQ(s.engine.clock().timeScale(), 0);
    // These five seconds are unscaled time. With the time scale at 0 they add nothing to game
    // time, so End stays at 3 until the alert is closed.
    s.run(5);
    EXPECT_FLOAT_EQ(p.End, 3) << "the game waits on the alert";
    s.click("EarthAlertClose");
    EXPECT_EQ(s.engine.clock().timeScale(), 1);
    EXPECT_FALSE(s.shown("EarthAlert"));
    s.run(2);
    EXPECT_TRUE(p.Earthquakelogic) << "two more calls: End is 1";
    s.run(1);  // the sixth call
    EXPECT_FALSE(p.Earthquakelogic);
    EXPECT_FALSE(s.shown("EarthTablo"));
    EXPECT_EQ(s.text("EarthTimerText"), "0");
}

// Calls the check directly on a paused plant, so each scripted number can be matched to the call
// that uses it.
TEST_F(IncidentTest, OnlyOneEarthquakeAtATimeAndNoneWhenDisabled) {
    p.EnableEarth = false;
    s.engine.random().script({0.1f});
    p.EarthquakeChance();
    EXPECT_FALSE(p.Earthquakelogic);
    EXPECT_EQ(s.engine.random().scriptedLeft(), 0u) << "the number is drawn on every call";

    p.EnableEarth = true;
    s.engine.random().script({0.17f});
    p.EarthquakeChance();
    EXPECT_FALSE(p.Earthquakelogic) << "0.17 is not below 0.17";

    s.engine.random().script({0.16f, 1.0f});
    p.EarthquakeChance();
    ASSERT_TRUE(p.Earthquakelogic);
    EXPECT_FLOAT_EQ(p.EarthMax, 28);
    // Here 0.0 would be a hit and 0.5 would give a quake of 17 s. EarthMax staying at 28 and one
    // number left over show that the running quake stops the check before it draws a length.
    s.engine.random().script({0.0f, 0.5f});
    p.EarthquakeChance();
    EXPECT_FLOAT_EQ(p.EarthMax, 28) << "a hit during a quake changes nothing";
    EXPECT_FLOAT_EQ(p.End, 28);
    EXPECT_EQ(s.engine.random().scriptedLeft(), 1u) << "and draws no duration";

    // Each call takes one second off End, so 28 calls bring it from 28 to 0. Calling Timer
    // directly also gets past the alert, which stops only the clock.
    for (int i = 0; i < 28; ++i) p.Timer();
    EXPECT_FALSE(p.Earthquakelogic);
    p.EarthquakeChance();  // the 0.5 left over: no hit
    EXPECT_FALSE(p.Earthquakelogic);
    s.engine.random().script({0.05f, 0.5f});
    p.EarthquakeChance();
    EXPECT_TRUE(p.Earthquakelogic) << "after the quake a new one may start";
    EXPECT_FLOAT_EQ(p.EarthMax, 17);
}

// The random numbers are read in order, one for each FireChance call: 0.25 sits on the strict
// bound and misses, 0.24 hits.
TEST_F(IncidentTest, FireBreaksOutHeatsTheFuelAndHurtsTheWorkerUntilFought) {
    p.EnableFire = true;
    s.engine.random().script({0.25f, 0.24f});
    // The fixture paused the clock, so it must run again here; otherwise the time scale of 0
    // checked below would not show that the fire's alert stopped the game.
    s.engine.clock().setTimeScale(1);
    p.FireChance();
    EXPECT_FALSE(p.Firelogic) << "0.25 is not below 0.25";
    p.FireChance();
    EXPECT_TRUE(p.Firelogic);
    EXPECT_TRUE(s.shown("FireAlert"));
    EXPECT_TRUE(s.shown("FireObj"));
    EXPECT_EQ(s.engine.clock().timeScale(), 0);

    // A burning fire adds 42 to the fuel temperature on each Timer call and takes 3 from the
    // worker's health, unless Radiationlogic is set; the fuel heats up either way.
    for (const bool protectedWorker : {false, true}) {
        p.Radiationlogic = protectedWorker;
        p.TempFuel = 100;
        p.HPWorker = 50;
        p.Timer();
        EXPECT_FLOAT_EQ(p.TempFuel, 142);
        EXPECT_FLOAT_EQ(p.HPWorker, protectedWorker ? 50 : 47);
    }
    // The loop above ended with Radiationlogic set, so these calls do not cost the worker any
    // health. Neither ParametrsShow nor EndSearcher is called, so the growing fuel heat does not
    // lead to the reactor's loss here.
    for (int i = 0; i < 100; ++i) p.Timer();
    EXPECT_TRUE(p.Firelogic) << "without fire fighting a fire never goes out";

    p.FireFight();
    EXPECT_TRUE(s.shown("FireFightWater"));
    // The fire goes out on the sixth call after the latest press and the water disappears on the
    // eighth. The second press comes after call 3 and is followed by three extra calls, so from
    // call 4 on `call` again equals the number of calls since that press. Without the restart, the
    // third extra call would be the sixth and put the fire out.
    for (int call = 1; call <= 8; ++call) {
        p.Timer();
        EXPECT_EQ(p.Firelogic, call < 6) << "call " << call;
        EXPECT_EQ(s.shown("FireObj"), call < 6) << "call " << call;
        EXPECT_EQ(s.shown("FireFightWater"), call < 8) << "call " << call;
        if (call == 3) {
            p.FireFight();  // pressed again: the count restarts
            p.Timer();
            p.Timer();
            p.Timer();
            EXPECT_TRUE(p.Firelogic) << "three calls after the second press";
        }
    }
    EXPECT_FALSE(p.FireFightlogic);
}

TEST_F(IncidentTest, SecondFireDoesNotBreakOutWhileOneBurnsAndNoneWhenDisabled) {
    s.engine.random().script({0.0f});
    p.FireChance();
    EXPECT_FALSE(p.Firelogic) << "fires are off until a mission allows them";
    p.EnableFire = true;
    // Sets the flag directly instead of through FireChance, which would raise the alert and stop
    // the clock, the two things that must be seen not to happen. The 0.0 scripted next would be a
    // hit if no fire were burning.
    p.Firelogic = true;
    s.engine.clock().setTimeScale(1);
    s.engine.random().script({0.0f});
    p.FireChance();
    EXPECT_EQ(s.engine.clock().timeScale(), 1) << "a burning fire does not raise a second alert";
    EXPECT_FALSE(s.shown("FireAlert"));
}

// The loss comes strictly beyond the limit plus 7 degrees or plus 3 units of pressure: 1507 and
// 103 by default, 2507 and 153 after the upgrade.
TEST_F(IncidentTest, ReactorFailsJustPastItsLimits) {
    struct Case {
        float reactor, pressure;
        bool fails;
    };
    // The default limits and those of the reactor upgrade.
    for (const auto& [maxTemp, maxPressure] : {std::pair{1500.0f, 100.0f}, std::pair{2500.0f, 150.0f}}) {
        const float t = maxTemp + 7, q = maxPressure + 3;
        // std::nextafter gives the very next float above the bound, so each pair of cases pins
        // both the figure and the strictness of the comparison. The reading not under test is kept
        // low, so just one of them can cause the loss.
        for (const Case c : {Case{t, 0, false}, Case{std::nextafter(t, 1e9f), 0, true}, Case{1, q, false},
                             Case{1, std::nextafter(q, 1e9f), true}}) {
            SCOPED_TRACE("limits " + std::to_string(maxTemp) + "/" + std::to_string(maxPressure) + ", reactor " +
                         std::to_string(c.reactor) + ", pressure " + std::to_string(c.pressure));
            // A new scene for each case, because a lost reactor stays lost. EndSearcher is called
            // without a simulation step before it, so it judges exactly the readings set here.
            PlantScene fresh;
            fresh.pause();
            fresh.plant().MaxReactorTemp = maxTemp;
            fresh.plant().MaxPressure = maxPressure;
            fresh.plant().TempReactor = c.reactor;
            fresh.plant().Pressure = c.pressure;
            fresh.plant().EndSearcher();
            EXPECT_EQ(fresh.plant().reactorAlreadyDeath(), c.fails);
            EXPECT_EQ(fresh.shown("SteamAway"), c.fails);
            EXPECT_EQ(fresh.plant().reactorDeath(), c.fails ? 1 : 0);
        }
    }
}

// Unlike the test of the limits, the pressure here is worked out by the step from the reactor's
// temperature. At 1160 the heat is far below 1507, so that loss is due to pressure; with the valve
// the same reactor survives, and only heat past 1507 destroys it.
TEST(PlantLoss, PressureDestroysAReactorWithoutTheValveAbove1158Degrees) {
    struct Case {
        float reactor;
        bool valve, fails;
    };
    for (const Case c : {Case{1158, false, false}, Case{1160, false, true}, Case{1160, true, false},
                         Case{1506, true, false}, Case{1508, true, true}}) {
        SCOPED_TRACE("reactor " + std::to_string(c.reactor) + (c.valve ? " with the valve" : ""));
        PlantScene s;
        s.pause();
        auto& p = s.plant();
        p.KlapanLogic = c.valve;
        p.TempFuel = c.reactor;  // the step keeps the reactor where it is
        p.TempReactor = c.reactor;
        p.ParametrsShow();
        p.EndSearcher();
        EXPECT_EQ(p.reactorAlreadyDeath(), c.fails);
    }
}

// reactorDeath() counts the checks since the failure, the failing one included, and that count
// drives the stages. It goes on rising after the reactor has cooled.
TEST_F(IncidentTest, SteamAtTheFailureExplosionAtTheFifthCheckEndPanelAtTheSeventh) {
    p.TempReactor = 2000;
    s.engine.clock().setTimeScale(1);
    auto* light = s.object("ExplosionObject").getComponent<engine::gfx::Light>();
    const float range = light->range, intensity = light->intensity;
    for (int check = 1; check <= 7; ++check) {
        // The check comes first so that Explosion sees the new count. Its calls leave the light
        // alone until the fifth check, then add 1 to range and intensity each time: +1, +2 and +3
        // at checks 5, 6 and 7.
        p.EndSearcher();
        p.Explosion();
        if (check == 2) p.TempReactor = 1;  // cooling again undoes nothing
        EXPECT_EQ(p.reactorDeath(), check);
        EXPECT_EQ(s.shown("ExplosionObject"), check >= 5) << "check " << check;
        EXPECT_EQ(s.shown("BadEnd"), check >= 7) << "check " << check;
        EXPECT_EQ(s.shown("SteamAway"), check < 7) << "check " << check;
        EXPECT_FLOAT_EQ(light->range, range + static_cast<float>(std::max(0, check - 4)));
        EXPECT_FLOAT_EQ(light->intensity, intensity + static_cast<float>(std::max(0, check - 4)));
    }
    EXPECT_EQ(s.engine.clock().timeScale(), 0);
    EXPECT_FALSE(s.shown("Siren"));
    EXPECT_TRUE(s.shown("VoiceBadPressure")) << "the reactor had cooled below its limit + 15";
    EXPECT_FALSE(s.shown("VoiceBadOverHeated"));
}

// Both temperatures are past 1507, so the reactor is lost either way. The voice uses a second
// bound, the limit plus 15: exactly 1515 still blames pressure, 1515.1 blames heat.
TEST_F(IncidentTest, EndVoiceSaysWhyTheReactorWasLost) {
    struct Case {
        float reactor;
        const char* voice;
    };
    for (const Case c : {Case{1515, "VoiceBadPressure"}, Case{1515.1f, "VoiceBadOverHeated"}}) {
        SCOPED_TRACE(c.voice);
        PlantScene fresh;
        fresh.pause();
        fresh.plant().TempReactor = c.reactor;
        // Seven checks are needed because the voice comes with the end panel, not with the
        // failure.
        for (int i = 0; i < 7; ++i) fresh.plant().EndSearcher();
        EXPECT_TRUE(fresh.shown(c.voice));
        EXPECT_EQ(fresh.shown("VoiceBadOverHeated"), std::string(c.voice) == "VoiceBadOverHeated");
    }
}

// At 1600 each of the three checks reports a win. The fourth runs after cooling to 1 and adds
// none, although the reactor is already lost: the win follows the current reading, not the
// remembered loss.
TEST(PlantLoss, MissionOneIsWonOnEveryCheckFromTheFailure) {
    for (const int level : {1, 2}) {
        SCOPED_TRACE("nextlevel " + std::to_string(level));
        PlantScene s(level);
        s.pause();
        auto& script = s.scene().createObject("TestMission1").addComponent<SetWinCounter>();
        s.plant().lvl1 = &script.sceneObject();
        s.plant().EndSearcher();
        EXPECT_EQ(script.wins, 0);
        s.plant().TempReactor = 1600;
        for (int i = 0; i < 3; ++i) s.plant().EndSearcher();
        s.plant().TempReactor = 1;
        s.plant().EndSearcher();
        EXPECT_EQ(script.wins, level == 1 ? 3 : 0) << "only while the limit is passed, only in mission 1";
    }
}

// Nothing is forced here except the rods: the plant's own timers heat the reactor, detect the loss
// between about 16 and 18 s and run the seven checks. The end panel then stops the clock, so
// further frames leave both the game time and the count unchanged.
TEST(PlantLoss, MissionLessPlantRunToDestructionStopsForGood) {
    PlantScene s;
    s.slider("SterjniControl").setValue(1);
    s.run(16);
    EXPECT_FALSE(s.plant().reactorAlreadyDeath());
    s.run(2);
    ASSERT_TRUE(s.plant().reactorAlreadyDeath());
    s.run(10);
    EXPECT_TRUE(s.shown("BadEnd"));
    EXPECT_TRUE(s.shown("ExplosionObject"));
    EXPECT_EQ(s.plant().reactorDeath(), 7);
    const double stoppedAt = s.engine.clock().gameTime();
    s.run(5);
    EXPECT_EQ(s.engine.clock().gameTime(), stoppedAt);
    EXPECT_EQ(s.plant().reactorDeath(), 7);
}

}  // namespace

namespace {

// The earthquake's dust is shown exactly while the plant shakes. Between the shake's start and end
// the component that keeps it so sleeps, and wakes when something else shows or hides the dust.
TEST(QuakeDust, ShownWhileThePlantShakesAndPutRightWhenSomethingElseMovesIt) {
    // The clock is left running, since the animation has to play. The first five frames give the
    // keeper time to fall asleep before the dust is disturbed.
    PlantScene s;
    s.run(0.1);
    engine::SceneObject& world = s.object("EarthAnimaton");
    engine::SceneObject& dust = s.object("QuakeDust");
    const auto* keeper = world.getComponent<engine::anim::ShowWhilePlaying>();
    ASSERT_NE(keeper, nullptr);
    EXPECT_FALSE(dust.activeSelf());
    EXPECT_TRUE(keeper->asleep());

    struct Step {
        const char* what;
        std::function<void()> change;
        bool shown;
    };
    // The steps build on each other in one scene: the last two need the shake started by the
    // second. It is started through the animator's trigger, so the plant's own quake countdown
    // plays no part.
    const Step steps[] = {
        {"something else shows it while all is calm", [&] { dust.setActive(true); }, false},
        {"the shake starts", [&] { world.getComponent<engine::anim::Animator>()->setTrigger("Earthquake"); }, true},
        {"something else hides it during the shake", [&] { dust.setActive(false); }, true},
        {"the shake goes on", [] {}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // One frame is all the keeper gets to put the dust right. The two frames after it must let
        // it fall asleep again without changing the result.
        s.run(0.02);
        EXPECT_EQ(dust.activeSelf(), step.shown);
        s.run(0.04);
        EXPECT_TRUE(keeper->asleep());
        EXPECT_EQ(dust.activeSelf(), step.shown);
    }
    s.run(8);  // the shake lasts 8 s
    EXPECT_FALSE(dust.activeSelf()) << "the shake is over";
    EXPECT_TRUE(keeper->asleep());
}

}  // namespace
