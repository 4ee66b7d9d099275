// Language buttons and label bindings: the stored choice, its flush, and labels written from keys.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/label.h"
#include "frontend/language_buttons.h"
#include "frontend/menu_labels.h"
#include "frontend/self_translating_label.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using engine::Scene;
using engine::SceneObject;
using engine::ui::Label;

namespace {

TEST(LanguageButtons, EachButtonSwitchesStoresAndFlushesItsLanguage) {
    struct Case {
        // A pointer to the button's handler, so one test body can press each of the four.
        void (frontend::MyLocalizedScripts::*press)();
        const char* code;
        // The name kept in the settings differs from the language code, and for German and French
        // it is a country's name. It is compared exactly as stored.
        const char* stored;
    };
    for (Case c : {Case{&frontend::MyLocalizedScripts::PressEngButton, "en", "English"},
                   Case{&frontend::MyLocalizedScripts::PressRusButton, "ru", "Russian"},
                   Case{&frontend::MyLocalizedScripts::PressGerButton, "de", "Germany"},
                   Case{&frontend::MyLocalizedScripts::PressFreButton, "fr", "France"}}) {
        // A new folder for each case, so a settings file left by the previous button cannot
        // satisfy the checks. Declared before the engine, it also outlives it.
        test_support::TempFolder dir;
        engine::Engine eng({.settingsFolder = dir.path});
        frontend::MyLocalizedScripts* buttons = nullptr;
        eng.scenes().registerScene(
            "menu", [&](Scene& s) { buttons = &s.createObject("lang").addComponent<frontend::MyLocalizedScripts>(); });
        eng.scenes().loadScene("menu");
        eng.frame(0.02);
        // Starts the other languages from English, so that the code found after the press must
        // come from the button.
        if (std::string(c.code) != "en") eng.localization().setLanguage("en");
        // The flag is static and would still be true from the previous case.
        frontend::MyLocalizedScripts::LanguageChanged = false;
        // Leaves a change waiting in memory. With no file present before the press, whatever is
        // read afterwards was written by the button.
        eng.settings().setInt("nextlevel", 4);
        EXPECT_FALSE(fs::exists(dir.path / "settings.json")) << "an ordinary write is not flushed";
        (buttons->*c.press)();
        EXPECT_EQ(eng.localization().language(), c.code);
        EXPECT_TRUE(frontend::MyLocalizedScripts::LanguageChanged);
        // Searches the raw text of the file, so it also relies on a single space after the colon.
        EXPECT_NE(dir.read("settings.json").find(std::string("\"PrefsLang\": \"") + c.stored + "\""), std::string::npos)
            << "written to the file at once: " << dir.read("settings.json");
    }
}

struct BindingTest : ::testing::Test {
    engine::Engine eng;
    // Runs one frame after loading so that the components have started. Settings and language must
    // be set before this call to have any effect on that start.
    void load(std::function<void(Scene&)> build) {
        eng.scenes().registerScene("s", std::move(build));
        eng.scenes().loadScene("s");
        eng.frame(0.02);
    }
};

TEST_F(BindingTest, MenuLabelsTakeTheStoredLanguageBeforeAnyLabelIsWritten) {
    eng.settings().setString("PrefsLang", "Germany");
    load([](Scene& s) {
        auto& binding = s.createObject("texts").addComponent<frontend::LoadAllText1>();
        // Holds the addresses of the binding's fields in the same order as the names below, so the
        // loop can create each object and bind it. The fields are filled after the component is
        // added, so it must not rely on them before the scene is built.
        SceneObject** fields[] = {&binding.Warning,   &binding.DangerArea,  &binding.NuclearPlant, &binding.Fukushima,
                                  &binding.Chernobyl, &binding.Chooselevel, &binding.ChooseSeason};
        const char* names[] = {"Warning",   "DangerArea",  "NuclearPlant", "Fukushima",
                               "Chernobyl", "Chooselevel", "ChooseSeason"};
        for (int i = 0; i < 7; ++i) {
            SceneObject& o = s.createObject(names[i]);
            // A placeholder that shows whether the binding really wrote the label.
            o.addComponent<Label>().text = "unset";
            *fields[i] = &o;
        }
    });
    EXPECT_EQ(eng.localization().language(), "de");
    Scene& s = *eng.activeScene();
    EXPECT_EQ(s.find("Warning")->getComponent<Label>()->text, "Warnung");
    EXPECT_EQ(s.find("Chooselevel")->getComponent<Label>()->text, "Wähle eine Mission");
    EXPECT_EQ(s.find("ChooseSeason")->getComponent<Label>()->text, "Wähle eine Staffel");
}

TEST_F(BindingTest, AnUnknownStoredLanguageLeavesTheServiceAsItIs) {
    // French rather than the default, so a fall back to the default language would be noticed.
    eng.localization().setLanguage("fr");
    eng.settings().setString("PrefsLang", "Klingon");
    load([](Scene& s) {
        auto& binding = s.createObject("texts").addComponent<frontend::LoadAllText1>();
        // Only one field is bound; the binding has to cope with the others being left as they are.
        binding.Warning = &s.createObject("Warning");
        binding.Warning->addComponent<Label>();
    });
    EXPECT_EQ(eng.localization().language(), "fr");
    EXPECT_EQ(eng.activeScene()->find("Warning")->getComponent<Label>()->text, "Attention");
}

TEST_F(BindingTest, ASelfTranslatingLabelUsesItsTextAsTheKey) {
    eng.localization().setLanguage("ru");
    load([](Scene& s) {
        SceneObject& o = s.createObject("menu button");
        o.addComponent<Label>().text = "Menu";
        o.addComponent<frontend::LoadText>();
    });
    auto* lt = eng.activeScene()->findComponent<frontend::LoadText>();
    lt->FLoadText();
    // The component finds the label on its own object; nothing in the test assigns txt.
    EXPECT_EQ(lt->txt, eng.activeScene()->find("menu button")->getComponent<Label>());
    EXPECT_EQ(lt->txt->text, "Меню");
}

}  // namespace
