// Warnings that do not rely on colour: a symbol of its own on each warning light and on the
// alarm, the generator's state in words in the player's language, and the colour-blind-safe
// palette chosen in the settings (the game's own colours stay the default).
#include "game/plant/warning_cues.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/image.h"
#include "game/settings_keys.h"
#include "tests/game/plant/plant_fixture.h"

namespace {

using plant_test::PlantScene;

TEST(WarningCues, EachLightAndTheAlarmCarryASymbolOfTheirOwn) {
    PlantScene s;
    std::set<std::string> symbols;
    for (const char* light : {"SignalReactor", "SignalGenerator", "SignalPressure", "SignalRadiation"}) {
        const std::string symbol = s.text(std::string(light) + "Symbol");
        EXPECT_FALSE(symbol.empty()) << light;
        EXPECT_EQ(s.text(std::string(light) + "GlassSymbol"), symbol) << light << ": the dark glass shows it too";
        EXPECT_EQ(s.object(std::string(light) + "Symbol").transform().parent(), &s.object(light).transform());
        symbols.insert(symbol);
    }
    symbols.insert(s.text("StateOnSymbol"));
    symbols.insert(s.text("StateOffSymbol"));
    EXPECT_EQ(symbols.size(), 6u) << "every warning and the all-clear differ";
}

TEST(WarningCues, TheGeneratorsStateIsSaidInWords) {
    PlantScene s(4);
    s.run(0.02);
    EXPECT_EQ(s.text("GeneratorState"), "Generator working");
    s.plant().TempGenerat = s.plant().MaxGeneratorTemp + 5;  // the next step burns it out
    s.plant().ParametrsShow();
    ASSERT_FALSE(s.plant().GeneratLogic);
    s.run(0.02);
    EXPECT_EQ(s.text("GeneratorState"), "Generator burnt out");
    s.engine.localization().setLanguage("ru");
    s.run(0.02);
    EXPECT_EQ(s.text("GeneratorState"), "Генератор сгорел");
    s.plant().Money = 1000;
    s.plant().RestoreGener();
    s.run(0.02);
    EXPECT_EQ(s.text("GeneratorState"), "Генератор работает");

    // Between changes the words sleep; a write of the plant's flag from outside wakes them too.
    EXPECT_TRUE(s.object("GeneratorGauge").getComponent<game::GeneratorStateText>()->asleep());
    s.plant().GeneratLogic = false;
    s.run(0.02);
    EXPECT_EQ(s.text("GeneratorState"), "Генератор сгорел");
}

TEST(WarningCues, TheSafePaletteRecoloursTheLightsAndTheGamesColoursStayTheDefault) {
    PlantScene s(4);
    auto colour = [&](const char* name) { return s.object(name).getComponent<engine::ui::Image>()->color; };
    const engine::Color red{1, 0.2f, 0.12f, 1}, alarm{1, 0.15f, 0.1f, 1}, green{0.15f, 0.75f, 0.3f, 1};
    EXPECT_EQ(colour("SignalReactor"), red);
    EXPECT_EQ(colour("StateOn"), alarm);
    EXPECT_EQ(colour("StateOff"), green);

    s.engine.settings().setInt(game::settings_keys::kColourPalette, 1);  // on the settings screen, paused
    s.pause();
    s.run(0.02);
    const engine::Color warning = colour("SignalRadiation");
    EXPECT_EQ(colour("SignalReactor"), warning);
    EXPECT_EQ(colour("StateOn"), warning);
    EXPECT_NE(warning, red);
    EXPECT_GT(warning.r, warning.b);                        // orange warnings ...
    EXPECT_GT(colour("StateOff").b, colour("StateOff").r);  // ... and a blue all-clear

    s.engine.settings().setInt(game::settings_keys::kColourPalette, 0);
    s.run(0.02);
    EXPECT_EQ(colour("SignalReactor"), red);
    EXPECT_EQ(colour("StateOff"), green);
}

}  // namespace
