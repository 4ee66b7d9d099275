// The 0.1 s simulation step through the real plant scene: the worked examples, the clamps, the
// generator out of order, the emergency water, fuel and radiation, the relief valve, the controls'
// lock, the incidents the step triggers, the income and the per-frame motion of rods, pump and
// needles. The plant is paused (time scale 0) so that each test runs steps one at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "game/plant/plant_colors.h"
#include "tests/game/plant/plant_fixture.h"

namespace {

using plant_test::PlantScene;

// Whether `actual` agrees with a value written out with its significant digits ("80.095"): within
// half a unit of the last digit written.
::testing::AssertionResult agrees(double actual, const char* written) {
    // The tolerance comes from the text, which is why the expected values are strings: "80.095"
    // has three decimals and allows 0.0005, while "0.1000" allows 0.00005, because its trailing
    // zeros count. A float literal would lose them.
    const std::string w = written;
    const size_t dot = w.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(w.size() - dot - 1);
    const double want = std::stod(w), slack = 0.5 * std::pow(10.0, -decimals);
    // A NaN fails here, since any comparison with it is false.
    if (std::fabs(actual - want) <= slack) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << written;
}

// Each test gets a new scene, but the rows inside one test share it, so a row must set again
// whatever an earlier row's step changed. The plant reference is taken from the scene, so the
// scene must stay declared first.
struct StepTest : ::testing::Test {
    PlantScene s;
    game::ReactorParametrsSqript& p = s.plant();
    void SetUp() override { s.pause(); }
    // Tests that run a step move the sliders instead of writing KSterj and KPump, because
    // ParametrsShow() overwrites both fields from the sliders.
    void sliders(float rods, float pump) {
        s.slider("SterjniControl").setValue(rods);
        s.slider("PumpControl").setValue(pump);
    }
};

TEST_F(StepTest, WorkedExamples) {
    struct Case {
        float fuel, reactor, generator, rods, pump;
        const char *wantFuel, *wantReactor, *wantGenerator, *wantPower, *wantPressure;
    };
    // The first: a fresh plant at rest, to four significant digits.
    for (const Case c : {Case{1, 1, 1, 0, 0, "1.450", "1.0045", "0.1000", "0.003000", "0.08929"},
                         Case{1000, 900, 300, 1, 1, "1006.78", "901.068", "301.102", "9.0331", "80.095"}}) {
        SCOPED_TRACE("TempFuel " + std::to_string(c.fuel));
        // The step writes its results over its own inputs, so all of them are set for each row.
        // Second row traced: fuel 1000 + 0.45 + 13 - 10 * 601 / 901 = 1006.78; reactor 900 + 1% of
        // the gap of 106.78 = 901.068; generator 300 - 0.9 + 3 * 602.068 / 902.068 = 301.102;
        // power 0.03 of that; pressure 100 * 901.068 / 1500 * 4 / 3 = 80.095.
        p.TempFuel = c.fuel;
        p.TempReactor = c.reactor;
        p.TempGenerat = c.generator;
        p.FuelAmount = 100;
        sliders(c.rods, c.pump);
        p.ParametrsShow();
        EXPECT_TRUE(agrees(p.TempFuel, c.wantFuel));
        EXPECT_TRUE(agrees(p.TempReactor, c.wantReactor));
        EXPECT_TRUE(agrees(p.TempGenerat, c.wantGenerator));
        EXPECT_TRUE(agrees(p.Power, c.wantPower));
        EXPECT_TRUE(agrees(p.Pressure, c.wantPressure));
        EXPECT_FLOAT_EQ(p.KSterj, c.rods);
        EXPECT_FLOAT_EQ(p.KPump, c.pump);
    }
}

// The heat balance written out once more, term by term in 32-bit floats, as the documented
// grouping has it; the plant must give the very same bits.
struct Heat {
    float fuel, reactor, generator, power, pressure;
};
// Holds the balance alone, without the step's clamps and without its guard for a cold reactor.
// Callers must pass a fuel temperature of at least 0, a generator of at least 1 and a reactor
// above -1, or the two will rightly differ. The volatile locals force each named intermediate to
// be stored as a 32-bit float, so no extra precision carries over into the next statement.
Heat referenceHeat(float TF, float TR, float TG, float fuelAmount, float ks, float kp, float fus, float maxP,
                   float maxT, float kTurbine) {
    volatile float f = fuelAmount / 100.0f;
    volatile float F = (f * 0.45f) + (TF + ((ks * 13.0f) * f));
    volatile float pump = ((kp * -10.0f) * ((TR - TG) + 1.0f)) / (TR + 1.0f);
    // With fus at 1 the pump's term drops out of the fuel altogether.
    F = F + pump * (1.0f - fus);
    volatile float TR2 = TR + ((F - TR) * 0.01f);
    volatile float TG2 = (TG - 0.9f) + ((((TR2 - TG) + 1.0f) * (kp * 3.0f)) / (TR2 + 1.0f));
    // The pressure reaches its limit at three quarters of the reactor's: with the defaults, 1125
    // of 1500 gives exactly 100.
    return {F, TR2, TG2, (TG2 * 0.03f) * kTurbine, maxP * (((TR2 / maxT) * 4.0f) / 3.0f)};
}

TEST_F(StepTest, HeatBalanceIsBitExact) {
    struct Case {
        float fuel, reactor, generator, amount, rods, pump, fusushima;
    };
    // States on which a different grouping of the same terms gives other bits.
    for (const Case c : {Case{1319.9624f, 869.575195f, 47.7566299f, 67.6758728f, 0.650952339f, 0.625218332f, 0},
                         Case{972.493896f, 3.66524172f, 336.425629f, 82.404892f, 0.836897254f, 0.997305214f, 0},
                         Case{1726.58325f, 84.1543808f, 15.1932383f, 18.4084988f, 0.271037221f, 0.552848399f, 0},
                         Case{1, 1, 1, 100, 0, 0, 0}, Case{1000, 900, 300, 100, 1, 1, 0},
                         Case{733.3f, 1210.7f, 398.9f, 37.037f, 0.33f, 0.77f, 0}, Case{50, 20, 45, 5.5f, 0.9f, 1, 0},
                         Case{2400.5f, 2301.25f, 12.5f, 100, 0.123f, 0.456f, 1},
                         // Just above -1, where the pump's guard must not change a bit.
                         Case{0, -0.5f, 1, 100, 0, 1, 0}, Case{0, -0.999f, 3, 50, 0, 0.7f, 0},
                         Case{0, 3, 600, 0, 0, 1, 0}}) {  // last: its generator burns out
        // Each row with the default limits and with the reactor upgrade's, so that the pressure must
        // read the limit fields.
        for (const bool upgraded : {false, true}) {
            SCOPED_TRACE("TempFuel " + std::to_string(c.fuel) + ", TempReactor " + std::to_string(c.reactor) +
                         (upgraded ? ", upgraded limits" : ""));
            p.MaxReactorTemp = upgraded ? 2500 : 1500;
            p.MaxPressure = upgraded ? 150 : 100;
            // The last row burns the generator out in its first pass. Without this reset its
            // second pass would run with a dead generator and give 0 instead of the balance.
            p.GeneratLogic = true;
            p.TempFuel = c.fuel;
            p.TempReactor = c.reactor;
            p.TempGenerat = c.generator;
            p.FuelAmount = c.amount;
            p.Fusushima = c.fusushima;
            sliders(c.rods, c.pump);
            // At Fusushima 1 the step takes the pump as stopped whatever its slider says, so the
            // reference gets 0 for the generator's share too.
            const float pumpUsed = c.fusushima == 1 ? 0.0f : c.pump;
            // The reference is worked out before the step runs, from the same limits, and max()
            // repeats the step's own clamp of the generator to at least 1.
            const Heat want = referenceHeat(c.fuel, c.reactor, std::max(c.generator, 1.0f), c.amount, c.rods, pumpUsed,
                                            c.fusushima, p.MaxPressure, p.MaxReactorTemp, p.KTurbine);
            p.ParametrsShow();
            // Exact comparisons on purpose: EXPECT_FLOAT_EQ would let a regrouped formula pass.
            // They hold for the row that burns out as well, because the burn-out is decided after
            // the balance and leaves that step's temperature alone.
            EXPECT_EQ(p.TempFuel, want.fuel);
            EXPECT_EQ(p.TempReactor, want.reactor);
            EXPECT_EQ(p.TempGenerat, want.generator);
            EXPECT_EQ(p.Power, want.power);
            EXPECT_EQ(p.Pressure, want.pressure);
        }
    }
}

// The upgraded limit is tried below as well as around its edge: 600 would burn out a generator
// still held to 400, so that row shows that the step reads MaxGeneratorTemp.
TEST(PlantGenerator, BurnsOutJustPastItsLimitTheDefaultOrTheTurbines) {
    struct Case {
        float limit, generator;  // the generator's temperature before a step with the pump off
        bool burns;
    };
    // After the step the generator is 0.9 cooler; it burns out above its limit + 1.
    for (const Case c : {Case{400, 401.8f, false}, Case{400, 402.2f, true}, Case{700, 600, false},
                         Case{700, 701.8f, false}, Case{700, 702.2f, true}}) {
        SCOPED_TRACE("limit " + std::to_string(c.limit) + ", generator " + std::to_string(c.generator));
        // A new scene for each row, since a burnt-out generator stays out of order and would spoil
        // the rows after it.
        plant_test::PlantScene s;
        s.pause();
        auto& p = s.plant();
        p.MaxGeneratorTemp = c.limit;
        p.TempGenerat = c.generator;
        // The generator's gain is proportional to the pump, so at 0 only the cooling is left:
        // 401.8 ends at 400.9 and survives, 402.2 ends at 401.3 and burns.
        s.slider("PumpControl").setValue(0);
        p.ParametrsShow();
        EXPECT_EQ(!p.GeneratLogic, c.burns);
    }
}

// The expected values tell a clamp before the sums from one after them. Radiation -2 is raised to
// 0 and then decays to -0.01, which a later clamp would hide; 14 is cut to 10 and ends at 9.99.
// The last row, already in range, passes through unchanged.
TEST_F(StepTest, ClampsComeFirst) {
    struct Case {
        float fuel, generator, radiation;
        float fuelUsed, generatorUsed, radiationAfter;  // radiation after the clamp and the decay of 0.01
    };
    for (const Case c :
         {Case{-50, -3, -2, 0, 1, -0.01f}, Case{5, 0.5f, 14, 5, 1, 9.99f}, Case{5, 30, 10, 5, 30, 9.99f}}) {
        SCOPED_TRACE("TempFuel " + std::to_string(c.fuel));
        p.TempFuel = c.fuel;
        p.TempReactor = 1;
        p.TempGenerat = c.generator;
        p.Radiation = c.radiation;
        p.FuelAmount = 100;
        // With rods and pump at 0 the fuel only gains 0.45 and the generator only loses 0.9, so
        // what was clamped can be read straight from the results.
        sliders(0, 0);
        p.ParametrsShow();
        EXPECT_FLOAT_EQ(p.TempFuel, 0.45f + c.fuelUsed);
        EXPECT_FLOAT_EQ(p.TempGenerat, c.generatorUsed - 0.9f);
        EXPECT_FLOAT_EQ(p.Radiation, c.radiationAfter);
    }
}

TEST_F(StepTest, BurntOutGeneratorGivesNoPowerAndThePumpNoCooling) {
    p.GeneratLogic = false;
    p.TempFuel = 500;
    p.TempReactor = 400;
    // With these temperatures a working generator would let the pump take 10 * 101 / 401, about
    // 2.5, from the fuel, so the fuel check below can tell whether the pump's term is really gone.
    p.TempGenerat = 300;
    sliders(0.5f, 1);
    p.ParametrsShow();
    EXPECT_FLOAT_EQ(p.TempGenerat, 0);
    EXPECT_FLOAT_EQ(p.Power, 0);
    // Without the pump's term the fuel only gains 0.45 + 13 * 0.5.
    EXPECT_FLOAT_EQ(p.TempFuel, 500 + 0.45f + 6.5f);
    p.ParametrsShow();
    EXPECT_FLOAT_EQ(p.TempGenerat, 0) << "the step raises it to 1 and writes 0 again";
}

TEST_F(StepTest, GeneratorHotterThanTheReactorDipsBelowZeroForOneStep) {
    p.TempFuel = 0;
    p.TempReactor = 1;
    p.TempGenerat = 10;
    // Full pump with a generator 9 hotter than the reactor: the fuel rises to 40.45, the reactor
    // to 1.39, and the generator gets 9.1 - 3 * 7.61 / 2.39, about -0.43. The step clamps its
    // inputs and not its result, so the negative value stays until the next step.
    sliders(0, 1);
    p.ParametrsShow();
    EXPECT_LT(p.TempGenerat, 0);
    p.ParametrsShow();
    EXPECT_GT(p.TempGenerat, 0) << "raised to 1 before the next step";
}

TEST_F(StepTest, AReactorAtExactlyMinusOneKeepsEveryQuantityANumber) {
    // The pump's shares divide by the reactor temperature + 1; at exactly -1 they move no heat.
    p.TempFuel = 0;
    p.TempReactor = -1;
    p.TempGenerat = 1;
    sliders(0, 1);
    p.ParametrsShow();
    EXPECT_EQ(p.TempFuel, 0.45f);
    for (const float v : {p.TempFuel, p.TempReactor, p.TempGenerat, p.Power, p.Pressure}) EXPECT_TRUE(std::isfinite(v));
    // Money is a running sum, so a single NaN in Power would stay in it for the rest of the game;
    // that is why the income is run here too.
    p.MoneyShow();
    EXPECT_TRUE(std::isfinite(p.Money));
}

TEST_F(StepTest, AReactorBelowMinusOneNeverHeatsTheGenerator) {
    // Below -1 the pump's shares would change sign: a frozen reactor would heat the generator.
    for (const float reactor : {-1.0f, -1.0001f, -1.5f, -40.0f, -5000.0f}) {
        SCOPED_TRACE("TempReactor " + std::to_string(reactor));
        p.TempFuel = 0;
        p.TempReactor = reactor;
        // Starting at 1, the lowest value the clamp leaves, makes the bound below exact. For a
        // reactor at -40 the unguarded share would be 3 * -39.6 / -38.6, about +3.1, and the
        // generator would end near 3.2 instead of at most 0.1.
        p.TempGenerat = 1;
        p.GeneratLogic = true;
        sliders(0, 1);
        p.ParametrsShow();
        EXPECT_LE(p.TempGenerat, 1 - p.KCoolgenerat) << "no warmer than its own cooling leaves it";
        EXPECT_EQ(p.TempFuel, 0.45f) << "the pump takes no heat from the fuel either";
        for (const float v : {p.TempReactor, p.TempGenerat, p.Power, p.Pressure}) EXPECT_TRUE(std::isfinite(v));
        // The same bound carried through to the power, so that a frozen reactor cannot earn money
        // through the generator.
        EXPECT_LE(p.Power, (1 - p.KCoolgenerat) * p.KGenerator * p.KTurbine);
    }
}

TEST_F(StepTest, EmergencyWaterOnAFrozenPlantKeepsTheGeneratorCold) {
    // The way a player gets there: emergency water open on a cold reactor with the pump low takes
    // the reactor below -1; the pump then opened fully must not warm the generator.
    s.object("WaterGraphObj").setActive(true);
    p.TempFuel = 0;
    p.TempReactor = p.TempGenerat = 1;
    s.slider("WaterSlider").setValue(1);
    sliders(0, 0.1f);
    // An open valve costs a net 0.9 of the reserve a step, so 100 lasts about 106 steps. After
    // that water flows only in steps where the refill of 0.2 has lifted the reserve above 5 again.
    // 300 steps cover both phases.
    for (int step = 0; step < 300; ++step) p.ParametrsShow();
    ASSERT_LT(p.TempReactor, -1) << "the water did not take the reactor below -1";
    sliders(0, 1);
    for (int step = 0; step < 3000; ++step) {
        // Both temperatures are kept from before the step, because the step overwrites them and
        // the check needs what it started from.
        const float reactor = p.TempReactor;
        const float generator = std::max(p.TempGenerat, 1.0f);  // the step's clamp
        p.ParametrsShow();
        // Only steps that start below -1 are bound by this. Once the reactor is warmer than that,
        // the pump may heat the generator as usual.
        if (reactor < -1) {
            ASSERT_LE(p.TempGenerat, generator - p.KCoolgenerat) << "step " << step << ", reactor " << reactor;
        }
        ASSERT_TRUE(p.GeneratLogic) << "the generator burnt out at step " << step;
    }
}

// The rows sit on the edges of both conditions: a slider at 0.999 gives no water, a reserve of
// exactly 5 only refills to 5.2, and 5.5 still gives a full step of water and ends at 4.6. A full
// reserve is not refilled past 100.
TEST_F(StepTest, EmergencyWaterOnlyFullyOpenAndWhileMoreThanFiveIsLeft) {
    s.object("WaterGraphObj").setActive(true);
    struct Case {
        float slider, reserve;
        float wantReserve, fuelDrop;
    };
    for (const Case c : {Case{1, 100, 100 - 1.1f + 0.2f, 30}, Case{0.999f, 100, 100, 0}, Case{1, 5, 5.2f, 0},
                         Case{1, 5.5f, 5.5f - 1.1f + 0.2f, 30}, Case{0, 40, 40.2f, 0}}) {
        SCOPED_TRACE("slider " + std::to_string(c.slider) + ", reserve " + std::to_string(c.reserve));
        s.slider("WaterSlider").setValue(c.slider);
        // Reserve and fuel are set for each row, because the step before changed both.
        p.AvarWater = c.reserve;
        p.TempFuel = 100;
        p.TempReactor = 1;
        sliders(0, 0);
        p.ParametrsShow();
        EXPECT_FLOAT_EQ(p.AvarWater, c.wantReserve);
        EXPECT_FLOAT_EQ(p.TempFuel, 100 - c.fuelDrop + 0.45f);
        EXPECT_FLOAT_EQ(s.object("WaterPanel").transform().localScale().x, c.wantReserve / 100);
    }
}

TEST(PlantFuel, BurnsFromMissionFiveOn) {
    // Missions 4 and 5 pin the edge where burning begins; 0 stands for a plant without a mission.
    for (const int level : {0, 4, 5, 12}) {
        SCOPED_TRACE("nextlevel " + std::to_string(level));
        PlantScene s(level);
        s.pause();
        s.plant().FuelAmount = 50;
        s.plant().ParametrsShow();
        EXPECT_FLOAT_EQ(s.plant().FuelAmount, level >= 5 ? 50 - 0.037f : 50);
        // Less than one step's use of 0.037, so a plain subtraction would end at -0.027.
        s.plant().FuelAmount = 0.01f;
        s.plant().ParametrsShow();
        EXPECT_FLOAT_EQ(s.plant().FuelAmount, level >= 5 ? 0 : 0.01f) << "never below 0";
        EXPECT_FLOAT_EQ(s.object("ShkalaTopliva").transform().localScale().x, s.plant().FuelAmount / 100);
    }
}

TEST_F(StepTest, RadiationDecaysAndDosesTheWorkerUnlessProtected) {
    for (const bool protectedWorker : {false, true}) {
        SCOPED_TRACE(protectedWorker ? "protected" : "unprotected");
        // Set, this flag stops only the dose; the radiation decays the same in both passes.
        p.Radiationlogic = protectedWorker;
        p.Radiation = 5;
        p.HPWorker = 80;
        p.ParametrsShow();
        EXPECT_FLOAT_EQ(p.Radiation, 4.99f);
        // The dose is taken from the radiation after its decay: 4.99 / 50 = 0.0998, not 0.1.
        EXPECT_FLOAT_EQ(p.HPWorker, protectedWorker ? 80 : 80 - 4.99f / 50);
        EXPECT_FLOAT_EQ(s.object("WorkerHPValue").transform().localScale().x, p.HPWorker / 100);
    }
    p.Radiationlogic = false;
    p.Radiation = 0.005f;  // falls to -0.005: no dose
    p.HPWorker = 80;
    p.ParametrsShow();
    // A negative radiation must not count as a negative dose, which would heal the worker.
    EXPECT_FLOAT_EQ(p.HPWorker, 80);
}

TEST_F(StepTest, ReliefValveCapsThePressureAndVentsRadioactiveSteam) {
    p.KlapanLogic = true;
    // Hot enough that the pressure passes 95 of 100.
    p.TempFuel = 1300;
    p.TempReactor = 1300;
    p.Radiation = 1;
    // Uncapped, this step would give 100 * 1300 / 1500 * 4 / 3, about 115.6. The venting adds
    // 0.014 against the decay of 0.01, so the radiation rises by 0.004 a step while the valve is
    // open.
    p.ParametrsShow();
    EXPECT_FLOAT_EQ(p.Pressure, 0.95f * 100);
    EXPECT_FLOAT_EQ(p.Radiation, 1 - 0.01f + 0.014f);
    EXPECT_TRUE(s.shown("ParKlapan")) << "a pressure just capped equals the cap, so the steam stays";
    p.TempFuel = 10;
    p.TempReactor = 10;
    p.ParametrsShow();
    EXPECT_LT(p.Pressure, 95);
    EXPECT_FALSE(s.shown("ParKlapan"));

    // With the reactor upgrade the cap follows the raised pressure limit.
    p.MaxReactorTemp = 2500;
    p.MaxPressure = 150;
    p.TempFuel = 2400;
    p.TempReactor = 2400;
    // Uncapped this would be about 192. The cap is now 142.5, so a valve still holding to 95 would
    // fail.
    p.ParametrsShow();
    EXPECT_FLOAT_EQ(p.Pressure, 0.95f * 150);
    // Back to the default limits, so that the last part differs from the first only in the missing
    // valve.
    p.MaxReactorTemp = 1500;
    p.MaxPressure = 100;

    p.KlapanLogic = false;
    p.TempFuel = 1300;
    p.TempReactor = 1300;
    p.ParametrsShow();
    EXPECT_GT(p.Pressure, 95) << "without the valve nothing caps it";
}

// Automation (SelfLogic) lifts the quake's lock, while Fusushima and Chern lock the controls at 1.
// The row with 0.5 shows that a Fusushima above 0 is not enough.
TEST_F(StepTest, ControlsAnswerOnlyWithAFitWorkerOutsideQuakesAndTheMissionsEvents) {
    struct Case {
        bool worker, quake, self;
        float fusushima, chern;
        bool enabled;
    };
    for (const Case c : {Case{true, false, false, 0, 0, true}, Case{false, false, false, 0, 0, false},
                         Case{true, true, false, 0, 0, false}, Case{true, true, true, 0, 0, true},
                         Case{true, false, false, 1, 0, false}, Case{true, false, false, 0, 1, false},
                         Case{true, false, false, 0.5f, 0, true}}) {
        p.WorkerLogic = c.worker;
        // Full health in each row, so that WorkerLogic alone decides and no worker is lost during
        // the step.
        p.HPWorker = 100;
        p.Earthquakelogic = c.quake;
        p.SelfLogic = c.self;
        p.Fusushima = c.fusushima;
        p.Chern = c.chern;
        p.ParametrsShow();
        EXPECT_EQ(s.slider("SterjniControl").interactable, c.enabled);
        EXPECT_EQ(s.slider("PumpControl").interactable, c.enabled);
    }
}

TEST_F(StepTest, QuakesStopThePumpAndTheRodsUpgradeDrivesTheRodsIn) {
    sliders(1, 0.8f);
    p.Earthquakelogic = true;
    p.ParametrsShow();
    EXPECT_FLOAT_EQ(p.KPump, 0);
    EXPECT_FLOAT_EQ(s.slider("PumpControl").value(), 0.8f) << "the slider itself stays";
    EXPECT_FLOAT_EQ(s.slider("SterjniControl").value(), 1) << "no rods upgrade: the rods stay";

    p.RodsSafelogic = true;
    p.ParametrsShow();
    EXPECT_FLOAT_EQ(p.KSterj, 1) << "read before the lowering";
    EXPECT_FLOAT_EQ(s.slider("SterjniControl").value(), 0.99f);
    // The rods come down 0.01 a step, so 99 more steps would reach 0; the remaining 21 show that
    // the lowering stops there.
    for (int i = 0; i < 120; ++i) p.ParametrsShow();
    EXPECT_FLOAT_EQ(s.slider("SterjniControl").value(), 0) << "from 1 to 0 in 10 s, and no lower";

    // The quake and the rods upgrade both stay on, so only the automation can explain that pump
    // and rods now keep their settings.
    p.SelfLogic = true;  // automation: the quake changes nothing
    sliders(0.7f, 0.6f);
    p.ParametrsShow();
    EXPECT_FLOAT_EQ(p.KPump, 0.6f);
    EXPECT_FLOAT_EQ(s.slider("SterjniControl").value(), 0.7f);

    // Automation and quake are both cleared, which leaves Fusushima as the only reason for the
    // pump to stop; its slider still stands at 0.6.
    p.SelfLogic = false;
    p.Earthquakelogic = false;
    p.Fusushima = 1;
    p.ParametrsShow();
    EXPECT_FLOAT_EQ(p.KPump, 0) << "mission 11's pump loss";
}

TEST_F(StepTest, WorkerLostBelowZeroHealth) {
    // Less health than one dose: 0.01 - 4.99 / 50 is about -0.09, so the worker is lost within
    // this very step.
    p.HPWorker = 0.01f;
    p.Radiation = 5;
    p.ParametrsShow();
    EXPECT_LT(p.HPWorker, 0);
    EXPECT_FALSE(p.WorkerLogic);
    EXPECT_FALSE(s.shown("WorkerHP"));
    EXPECT_TRUE(s.shown("ButtonWorker"));
    const auto& pose = s.object("Worker").transform();
    // Exact equality, because the fallen worker's pose is a fixed one and not an offset from where
    // the worker stood.
    EXPECT_EQ(pose.localEulerAngles(), engine::Vec3(0, 0, 87.1f));
    EXPECT_EQ(pose.localPosition(), engine::Vec3(-38.62f, 144.2f, 22));
    EXPECT_FALSE(s.slider("SterjniControl").interactable) << "the same step locks the controls";
}

// Besides the flag, this checks what the player sees of a burn-out: the repair button, the
// explosion and the material's colour. 401.9 cools to about 401, which is not above the limit + 1,
// while 402.0 cools to 401.1.
TEST_F(StepTest, GeneratorBurnsOutAboveItsLimitPlusOne) {
    struct Case {
        float generator;
        bool burns;
    };
    // The step first cools by 0.9; with the pump off the generator ends at the start minus 0.9.
    for (const Case c : {Case{401.9f, false}, Case{402.0f, true}}) {
        SCOPED_TRACE("TempGenerat " + std::to_string(c.generator));
        PlantScene fresh;
        fresh.pause();
        auto& q = fresh.plant();
        q.TempReactor = 1;
        q.TempGenerat = c.generator;
        q.ParametrsShow();
        EXPECT_EQ(!q.GeneratLogic, c.burns);
        EXPECT_EQ(fresh.shown("GeneratorButton"), c.burns);
        EXPECT_EQ(fresh.shown("GeneratorExplosion"), c.burns);
        EXPECT_EQ(q.GeneratMaterial->color(), c.burns ? game::kGeneratorBurnt : game::kGeneratorOrange);
    }
}

// The gain is cut towards zero and not rounded down: 9.0331 gives 4.5 and pays 4, and -3 gives
// -1.5 and takes 1, where rounding down would take 2.
TEST(PlantIncome, MoneyGrowsByTheWholePartOfHalfThePower) {
    struct Case {
        float power, gain;
    };
    for (const Case c : {Case{1.9f, 0}, Case{2, 1}, Case{9.0331f, 4}, Case{-3, -1}, Case{0, 0}}) {
        SCOPED_TRACE("Power " + std::to_string(c.power));
        PlantScene s;
        s.pause();
        s.plant().Money = 10;
        // Power is written directly, since MoneyShow() uses it as it stands and no step runs in
        // between to replace it.
        s.plant().Power = c.power;
        s.plant().MoneyShow();
        EXPECT_FLOAT_EQ(s.plant().Money, 10 + c.gain);
    }
}

TEST(PlantFrame, RodsClose4PercentOfTheGapEveryFrameAndThePumpTurnsAndHums) {
    PlantScene s;
    s.pause();  // the per-frame work goes on while paused
    auto& p = s.plant();
    auto& rods = s.object("Sterjni").transform();
    const engine::Vec3 start = rods.position();
    // KSterj and KPump are written directly here: no step runs while paused, so nothing copies the
    // sliders over them before the frame reads them.
    p.KSterj = 1;
    p.KPump = 0.5f;
    s.engine.frame(PlantScene::kFrame);
    EXPECT_FLOAT_EQ(rods.position().y, start.y + (1.32f - start.y) * 0.04f);
    EXPECT_EQ(rods.position().x, start.x);
    EXPECT_EQ(rods.position().z, start.z);
    // After 400 frames the gap left is 0.96 to the power of 400, below a ten-millionth of the
    // first one, so the rods are at their target to within float precision.
    for (int i = 0; i < 400; ++i) s.engine.frame(PlantScene::kFrame);
    EXPECT_NEAR(rods.position().y, 1.32f, 1e-4f);

    auto& pump = s.object("Nasos").transform();
    const engine::Quat before = pump.localRotation();
    s.engine.frame(PlantScene::kFrame);
    // The turn is measured between the two rotations, because the pump has already been turning
    // for the frames above and its absolute angle says nothing about one frame.
    const float turned = glm::degrees(glm::angle(glm::inverse(before) * pump.localRotation()));
    EXPECT_NEAR(turned, 5, 1e-3f);
    const auto* hum = s.object("Nasos").getComponent<engine::audio::AudioSource>();
    EXPECT_FLOAT_EQ(hum->pitch, 0.4f + 0.25f);
    EXPECT_FLOAT_EQ(hum->volume, 0.25f);
}

// A needle stands at 114 degrees for 0 and at -110 for its limit, a sweep of 224. A pressure of 50
// of 100 gives 114 - 112 = 2, and a reactor at 2250 of 1500 gives 114 - 336 = -222, so the needle
// is not stopped at the end of its scale.
TEST(PlantFrame, NeedlesFollowTheirReadingsPastTheLimit) {
    struct Case {
        const char* needle;
        // A pointer to member lets each row name the plant's field that its needle reads.
        float game::ReactorParametrsSqript::*reading;
        float value, degrees;
    };
    using R = game::ReactorParametrsSqript;
    PlantScene s;
    s.pause();
    for (const Case c :
         {Case{"StrelkaTempReactor", &R::TempReactor, 0, 114}, Case{"StrelkaTempReactor", &R::TempReactor, 1500, -110},
          Case{"StrelkaTempReactor", &R::TempReactor, 2250, -222},
          Case{"StrelkaTempGenerat", &R::TempGenerat, 400, -110}, Case{"StrelkaPressure", &R::Pressure, 50, 2},
          Case{"StrelkaRadiation", &R::Radiation, 10, -110}, Case{"StrelkaRadiation", &R::Radiation, 0, 114}}) {
        SCOPED_TRACE(std::string(c.needle) + " at " + std::to_string(c.value));
        // The value survives until the frame draws it because the plant is paused, so no step
        // recomputes the reading.
        s.plant().*c.reading = c.value;
        s.engine.frame(PlantScene::kFrame);
        EXPECT_FLOAT_EQ(s.object(c.needle).transform().localEulerAngles().z, c.degrees);
    }
}

}  // namespace
