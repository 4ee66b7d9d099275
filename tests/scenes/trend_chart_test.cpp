// The plant scene's trend chart: hidden at first, shown and hidden by its button and by the T key
// and remembered across a new start of the scene; its strips follow the plant's numbers against
// the limits of the moment (which move when an upgrade raises them), in the stored language, and
// after more than two minutes it shows exactly the last two.
#include "scenes/trend_chart.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/input.h"
#include "engine/ui/plot.h"
#include "game/plant/scene_refs.h"
#include "scenes/chart_toggle.h"
#include "tests/game/plant/plant_fixture.h"

namespace {

using plant_test::PlantScene;
using scenes::TrendChart;

const engine::ui::Plot& plotOf(const PlantScene& s, int strip) {
    return *s.object("TrendChartStripsStrip" + std::to_string(strip) + "Plot").getComponent<engine::ui::Plot>();
}

// The strip's lines: the limit first, then the reading.
const engine::ui::Plot::Line& limitLine(const PlantScene& s, int strip) { return plotOf(s, strip).lines.at(0); }
const engine::ui::Plot::Line& readingLine(const PlantScene& s, int strip) { return plotOf(s, strip).lines.at(1); }

TEST(TrendChartToggle, ButtonAndTKeyShowAndHideItAndTheChoiceIsKept) {
    PlantScene s;
    auto& input = s.engine.emplaceService<engine::platform::Input>();
    EXPECT_FALSE(s.shown("TrendChart"));
    EXPECT_TRUE(s.shown("ChartButton"));

    input.keysPressed.insert(scenes::ChartToggle::kKeyT);
    s.engine.frame(PlantScene::kFrame);
    input.keysPressed.clear();
    EXPECT_TRUE(s.shown("TrendChart"));
    EXPECT_EQ(s.engine.settings().getInt(scenes::ChartToggle::kSetting), 1);
    s.engine.frame(PlantScene::kFrame);
    EXPECT_TRUE(s.shown("TrendChart")) << "a key held down toggles once";

    // A new start of the scene (play again, the next mission) keeps it.
    s.engine.scenes().loadScene(scenes::kPlantScene);
    s.engine.frame(PlantScene::kFrame);
    EXPECT_TRUE(s.shown("TrendChart"));

    ASSERT_TRUE(s.click("ChartButton"));
    EXPECT_FALSE(s.shown("TrendChart"));
    EXPECT_EQ(s.engine.settings().getInt(scenes::ChartToggle::kSetting), 0);
    // The key works while the game is paused too.
    s.pause();
    input.keysPressed.insert(scenes::ChartToggle::kKeyT);
    s.engine.frame(PlantScene::kFrame);
    EXPECT_TRUE(s.shown("TrendChart"));
}

TEST(TrendChartStrips, FollowThePlantAgainstTheLimitsOfTheMoment) {
    PlantScene s;
    s.engine.settings().setInt(scenes::ChartToggle::kSetting, 1);
    s.engine.scenes().loadScene(scenes::kPlantScene);
    s.engine.frame(PlantScene::kFrame);
    auto& plant = s.plant();
    s.slider("SterjniControl").setValue(0.4f);
    s.slider("PumpControl").setValue(0.5f);
    s.run(20);

    ASSERT_TRUE(s.shown("TrendChart"));
    for (int q = 0; q < TrendChart::kQuantities; ++q) {
        SCOPED_TRACE(q);
        const auto& reading = readingLine(s, q).points;
        ASSERT_EQ(reading.size(), static_cast<size_t>(plant.Recorder.steps()));
        EXPECT_FLOAT_EQ(reading.front().x, 0);
        EXPECT_LT(reading.back().x, 0.2f) << "twenty seconds fill a sixth of two minutes";
        for (const auto& point : limitLine(s, q).points) EXPECT_FLOAT_EQ(point.y, 0.8f);
    }
    const float reactorHeight = readingLine(s, TrendChart::ReactorTemp).points.back().y;
    EXPECT_FLOAT_EQ(reactorHeight, TrendChart::heightOf(plant.TempReactor, plant.MaxReactorTemp));
    EXPECT_GT(reactorHeight, 0.05f);
    EXPECT_EQ(s.text("TrendChartStripsStrip0Reading"),
              s.engine.localization().text("ReactorTemp") + "   " + game::integerText(plant.TempReactor) + " / 1500");

    // The reactor upgrade raises the reactor's and the pressure's limits: the chart rescales to the
    // new limit and shows the old one as a step below it.
    plant.Money = 1000;
    plant.SetUpgradeID("Reactor");
    plant.Purchase();
    s.run(1);
    for (const int q : {TrendChart::ReactorTemp, TrendChart::Pressure}) {
        const auto& limit = limitLine(s, q).points;
        EXPECT_FLOAT_EQ(limit.front().y, q == TrendChart::ReactorTemp ? 0.8f * 1500 / 2500 : 0.8f * 100 / 150);
        EXPECT_FLOAT_EQ(limit.back().y, 0.8f);
    }
    for (const auto& point : limitLine(s, TrendChart::GeneratorTemp).points) EXPECT_FLOAT_EQ(point.y, 0.8f);
    EXPECT_NE(s.text("TrendChartStripsStrip0Reading").find("/ 2500"), std::string::npos);

    // Past two minutes the chart scrolls: it spans exactly the last 120 s, right edge the present.
    s.run(110);
    const auto& reading = readingLine(s, TrendChart::GeneratorTemp).points;
    ASSERT_GT(plant.Recorder.steps(), 1250) << "the plant ran on";
    EXPECT_EQ(reading.size(), 1201u);
    EXPECT_FLOAT_EQ(reading.front().x, 0);
    EXPECT_FLOAT_EQ(reading.back().x, 1);
}

TEST(TrendChartStrips, HeightsAgainstTheLimit) {
    struct Case {
        float value, limit, height;
    };
    for (const Case c : {Case{0, 1500, 0}, Case{750, 1500, 0.4f}, Case{1500, 1500, 0.8f}, Case{1875, 1500, 1},
                         Case{9000, 1500, 1}, Case{-40, 1500, 0}, Case{5, 0, 0}}) {
        EXPECT_FLOAT_EQ(TrendChart::heightOf(c.value, c.limit), c.height) << c.value << " of " << c.limit;
    }
}

TEST(TrendChartStrips, TitlesInTheStoredLanguage) {
    PlantScene s;
    s.engine.settings().setString("PrefsLang", "Germany");
    s.engine.settings().setInt(scenes::ChartToggle::kSetting, 1);
    s.engine.scenes().loadScene(scenes::kPlantScene);
    s.engine.frame(PlantScene::kFrame);
    EXPECT_EQ(s.text("TrendChartStripsStrip3Reading").rfind("Einnahmen pro Sekunde", 0), 0u)
        << s.text("TrendChartStripsStrip3Reading");
    EXPECT_EQ(s.text("TrendChartTitle"), "Die letzten zwei Minuten");
    EXPECT_EQ(s.text("ChartButtonText"), "Verlauf (T)");
}

}  // namespace
