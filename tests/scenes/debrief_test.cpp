// The debrief: every end panel opens it; it shows the run's figures and incidents from the plant's
// recorder with their times, and its whole-run chart with a mark per incident; closing it goes
// back to the end panel. Saving draws the frame offscreen (EGL) into Debrief<N>.png next to the
// screenshots, with the first N not taken, so an earlier picture is never replaced; without
// anything to draw the frame it says that the picture could not be saved.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/headless_frame.h"
#include "engine/ui/plot.h"
#include "game/plant/scene_refs.h"
#include "scenes/debrief_panel.h"
#include "scenes/trend_chart.h"
#include "tests/game/plant/plant_fixture.h"
#include "tests/support/picture.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using plant_test::PlantScene;

// A plant without a mission that buys the valve, burns its generator out and repairs it, then
// loses its reactor.
void playToTheEnd(PlantScene& s) {
    auto& plant = s.plant();
    plant.Money = 2000;
    s.slider("SterjniControl").setValue(0.5f);
    s.slider("PumpControl").setValue(0.9f);
    s.run(3);
    plant.SetUpgradeID("Klapan");
    plant.Purchase();
    s.run(2);
    plant.TempGenerat = 5000;
    s.run(1);
    ASSERT_TRUE(s.click("GeneratorButton"));
    s.slider("SterjniControl").setValue(1);
    s.slider("PumpControl").setValue(0);
    for (int i = 0; i < 200 && !s.shown("BadEnd"); ++i) s.run(1);
    ASSERT_TRUE(s.shown("BadEnd"));
}

TEST(Debrief, EveryEndPanelOpensIt) {
    PlantScene s;
    for (const char* end : {"BadEnd", "WinPanel", "NoTimePanel", "GameCompletedPanel"}) {
        SCOPED_TRACE(end);
        s.object(end).setActive(true);
        EXPECT_FALSE(s.shown("Debrief"));
        ASSERT_TRUE(s.click(std::string(end) + "Debrief"));
        EXPECT_TRUE(s.shown("Debrief"));
        ASSERT_TRUE(s.click("DebriefClose"));
        EXPECT_FALSE(s.shown("Debrief"));
        EXPECT_TRUE(s.shown(end)) << "closing goes back to the end panel";
        s.object(end).setActive(false);
    }
}

TEST(Debrief, ShowsTheRunsFiguresIncidentsAndWholeChart) {
    PlantScene s;
    playToTheEnd(s);
    const auto& r = s.plant().Recorder;
    ASSERT_TRUE(s.click("BadEndDebrief"));
    s.engine.frame(PlantScene::kFrame);

    const game::RunFigures& f = r.figures();
    const std::string figures = s.text("DebriefFigures");
    EXPECT_NE(figures.find("Time: " + scenes::DebriefPanel::clockText(f.seconds)), std::string::npos) << figures;
    EXPECT_NE(figures.find("Highest reactor temperature: " + game::integerText(f.highestReactorTemp)),
              std::string::npos)
        << figures;
    EXPECT_NE(figures.find("Money earned: " + game::integerText(static_cast<float>(f.moneyEarned))), std::string::npos);
    EXPECT_GT(f.highestReactorTemp, s.plant().MaxReactorTemp) << "the reactor was lost past its limit";
    EXPECT_GE(f.highestGeneratorTemp, 401.0f) << "the generator burnt out";

    // In the order they happened, each at its time.
    ASSERT_GE(r.incidents().size(), 4u);
    const char* expected[] = {"Upgrade: Relief valve", "Generator burnt out", "Generator repaired", "Reactor lost"};
    for (size_t i = 0; i < 4; ++i) {
        const std::string line = s.text("DebriefIncident" + std::to_string(i));
        EXPECT_EQ(line, scenes::DebriefPanel::clockText(r.incidents()[i].time()) + "  " + expected[i]);
    }
    EXPECT_EQ(s.text("DebriefIncident4"), "");

    // The chart spans the whole run and has one upright mark per incident before its two lines.
    const auto& plot = *s.object("DebriefStripsStrip0Plot").getComponent<engine::ui::Plot>();
    ASSERT_EQ(plot.lines.size(), r.incidents().size() + 2);
    const float burnX = plot.lines[1].points[0].x;
    EXPECT_NEAR(burnX, r.incidents()[1].time() / (r.latest().time()), 1e-4);
    EXPECT_EQ(plot.lines[1].points[0].x, plot.lines[1].points[1].x);
    const auto& reading = plot.lines.back().points;
    EXPECT_FLOAT_EQ(reading.front().x, 0);
    EXPECT_FLOAT_EQ(reading.back().x, 1);
}

TEST(Debrief, ATableOfClockTexts) {
    struct Case {
        double seconds;
        const char* text;
    };
    for (const Case c : {Case{0, "0:00"}, Case{9.95, "0:09"}, Case{60, "1:00"}, Case{187.4, "3:07"},
                         Case{36000, "600:00"}, Case{-3, "0:00"}}) {
        EXPECT_EQ(scenes::DebriefPanel::clockText(c.seconds), c.text) << c.seconds;
    }
}

TEST(DebriefPicture, WithoutAFrameToDrawItSaysItCouldNotSave) {
    PlantScene s;
    test_support::TempFolder folder;
    auto* debrief = s.scene().findComponent<scenes::DebriefPanel>();
    debrief->Folder = folder.path;
    debrief->Open();
    ASSERT_TRUE(s.click("DebriefSave"));
    EXPECT_EQ(s.text("DebriefSaveStatus"), "The picture could not be saved");
    EXPECT_TRUE(fs::is_empty(folder.path));
}

TEST(DebriefPicture, SavedOffscreenNextToTheOthersWithoutReplacingAny) {
    PlantScene s;
    std::unique_ptr<engine::platform::HeadlessFrame> frame;
    try {
        frame = std::make_unique<engine::platform::HeadlessFrame>(
            s.engine, 640, 360, engine::platform::HeadlessFrame::Drawing::OnlyForScreenshots);
    } catch (const std::exception& e) {
        GTEST_SKIP() << "no headless GL: " << e.what();
    }
    test_support::TempFolder folder;
    { std::ofstream(folder.path / "Debrief1.png") << "an earlier picture"; }
    auto* debrief = s.scene().findComponent<scenes::DebriefPanel>();
    debrief->Folder = folder.path;
    playToTheEnd(s);
    ASSERT_TRUE(s.click("BadEndDebrief"));
    for (const char* expected : {"Debrief2.png", "Debrief3.png"}) {
        ASSERT_TRUE(s.click("DebriefSave"));
        s.engine.frame(PlantScene::kFrame);  // drawn and written
        s.engine.frame(PlantScene::kFrame);  // reported
        EXPECT_EQ(s.text("DebriefSaveStatus"), std::string("Saved as ") + expected);
        const test_support::Picture picture = test_support::loadPicture(folder.path / expected);
        ASSERT_EQ(picture.width, 640) << expected;
        EXPECT_EQ(picture.height, 360);
        // The middle of the picture is the debrief's dark panel, not the bright plant hall.
        const test_support::Rgb mid = picture.at(320, 180);
        EXPECT_LT(mid.r + mid.g + mid.b, 3 * 90);
    }
    std::ifstream first(folder.path / "Debrief1.png");
    std::stringstream kept;
    kept << first.rdbuf();
    EXPECT_EQ(kept.str(), "an earlier picture");
}

}  // namespace
