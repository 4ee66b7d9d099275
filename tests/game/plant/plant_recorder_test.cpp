// The plant's recorder: its memory stays the same over ten hours of steps, the last two minutes
// are kept whole, the whole run is thinned evenly and still ends at the latest step, the figures
// follow every sample, and the incidents are capped. Then through the real plant: a purchase and
// a burnt-out generator are marked at the steps where they happened.
#include "game/plant/plant_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "plant_fixture.h"

namespace {

using game::Incident;
using game::PlantRecorder;
using game::PlantSample;

PlantSample wave(int64_t step) {
    PlantSample s;
    s.reactorTemp = 500 + 400 * std::sin(static_cast<float>(step) * 0.001f);
    s.generatorTemp = static_cast<float>(step % 997);
    s.pressure = static_cast<float>(step % 101);
    s.income = static_cast<float>(step % 13);
    return s;
}

TEST(PlantRecorder, TenHoursKeepTheSameMemoryTheLastTwoMinutesAndAnEvenWholeRun) {
    PlantRecorder r;
    const int64_t steps = 10 * 3600 * 10;
    float highestReactor = 0, highestGenerator = 0;
    for (int64_t k = 0; k < steps; ++k) {
        const PlantSample s = wave(k);
        highestReactor = std::max(highestReactor, s.reactorTemp);
        highestGenerator = std::max(highestGenerator, s.generatorTemp);
        r.record(s);
        if (k % 1000 == 0) r.mark(Incident::Fire);
    }
    EXPECT_EQ(r.steps(), steps);

    const std::vector<PlantSample> recent = r.recent();
    ASSERT_EQ(recent.size(), PlantRecorder::kRecentSamples);
    for (size_t i = 0; i < recent.size(); ++i) {
        const int64_t step = steps - static_cast<int64_t>(recent.size()) + static_cast<int64_t>(i);
        ASSERT_EQ(recent[i].step, step);
        ASSERT_EQ(recent[i].generatorTemp, wave(step).generatorTemp);
    }
    EXPECT_EQ(r.recentSeconds(30).size(), 301u);

    const std::vector<PlantSample> whole = r.whole();
    ASSERT_GE(whole.size(), PlantRecorder::kWholeSamples / 2);
    ASSERT_LE(whole.size(), PlantRecorder::kWholeSamples + 1);
    EXPECT_EQ(whole.front().step, 0);
    EXPECT_EQ(whole.back().step, steps - 1);
    for (size_t i = 1; i + 1 < whole.size(); ++i) ASSERT_EQ(whole[i].step - whole[i - 1].step, r.wholeStride());
    EXPECT_GT(r.wholeStride(), 256);

    EXPECT_EQ(r.figures().highestReactorTemp, highestReactor);
    EXPECT_EQ(r.figures().highestGeneratorTemp, highestGenerator);
    EXPECT_DOUBLE_EQ(r.figures().seconds, steps * 0.1);

    EXPECT_EQ(r.incidents().size(), PlantRecorder::kMaxIncidents);
    EXPECT_EQ(r.incidents().capacity(), PlantRecorder::kMaxIncidents) << "the incidents' storage grew";
    EXPECT_EQ(r.incidentsDropped(), steps / 1000 - static_cast<int64_t>(PlantRecorder::kMaxIncidents));
}

TEST(PlantRecorder, ShortRunsAndClearing) {
    PlantRecorder r;
    EXPECT_TRUE(r.recent().empty());
    EXPECT_TRUE(r.whole().empty());
    int heard = 0;
    r.setListener({[&heard](const PlantSample&) { ++heard; }, {}});
    // Negative temperatures (emergency water on a cold plant) are the highest when nothing is higher.
    for (int k = 0; k < 5; ++k) {
        PlantSample s;
        s.reactorTemp = -10.0f + static_cast<float>(k);
        r.record(s);
    }
    EXPECT_EQ(r.figures().highestReactorTemp, -6.0f);
    EXPECT_EQ(r.recent().size(), 5u);
    EXPECT_EQ(r.whole().size(), 5u);
    r.mark(Incident::UpgradeBought, "Turbine");
    ASSERT_EQ(r.incidents().size(), 1u);
    EXPECT_EQ(r.incidents()[0].step, 5);
    EXPECT_EQ(r.incidents()[0].detail, "Turbine");
    r.clear();
    EXPECT_EQ(r.steps(), 0);
    EXPECT_TRUE(r.incidents().empty());
    EXPECT_TRUE(r.recent().empty());
    r.record({});
    EXPECT_EQ(heard, 6) << "clearing keeps the listener";
}

TEST(PlantRecorderInPlant, MarksPurchasesAndBurnOutsAtTheirSteps) {
    plant_test::PlantScene p;  // no mission: no slides stop the game
    auto& plant = p.plant();
    p.run(1);
    plant.Money = 5000;
    const int64_t before = plant.Recorder.steps();
    plant.SetUpgradeID("Turbine");
    plant.Purchase();
    p.run(0.5);
    // The sample after the purchase has the turbine's limits.
    const std::vector<PlantSample> recent = plant.Recorder.recent();
    ASSERT_GT(before, 5);
    ASSERT_GT(recent.size(), static_cast<size_t>(before));
    const PlantSample& after = recent[static_cast<size_t>(before)];
    EXPECT_EQ(after.maxGeneratorTemp, 700);
    EXPECT_EQ(recent[static_cast<size_t>(before - 1)].maxGeneratorTemp, 400);
    EXPECT_EQ(after.maxIncome, std::trunc(((700 * plant.KGenerator) * 2.5f) * 0.5f));

    plant.TempGenerat = 5000;  // the next step burns the generator out
    const int64_t burn = plant.Recorder.steps();
    p.run(0.2);
    const auto& marks = plant.Recorder.incidents();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].kind, Incident::UpgradeBought);
    EXPECT_EQ(marks[0].step, before);
    EXPECT_EQ(marks[1].kind, Incident::GeneratorBurntOut);
    EXPECT_EQ(marks[1].step, burn) << "marked during the step that burnt it";
    EXPECT_FALSE(plant.GeneratLogic);
}

}  // namespace
