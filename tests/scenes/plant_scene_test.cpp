// The plant scene as built: every object the plant component drives is there under its field's
// name, names are unique, the 80 labels of the label binding show their keys' texts in the stored
// language, the panels' buttons do what they say, and the instrument panel's groups do not cover
// each other at common window shapes.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_system.h"
#include "frontend/pinch_zoom_camera.h"
#include "frontend/plant_labels.h"
#include "frontend/stored_language.h"
#include "tests/game/plant/plant_fixture.h"

namespace {

using plant_test::PlantScene;

// Builds the whole plant scene in each test and checks it from outside, through object names,
// button clicks, label texts and computed element bounds. Most steps follow one pattern: put the
// plant or the settings into a state, let frames run where the effect needs them, then read what
// is shown. The language and the mission are read when the scene loads, so a test that changes a
// setting loads the scene again. Layout and pointer tests use an interface system of their own
// with a given window size, so they need no real window.
TEST(PlantSceneObjects, EveryObjectOfThePlantIsThereUnderItsFieldsName) {
    PlantScene s;
    const auto& p = s.plant();
    // The plant's own field list is walked, so a new object field is covered without touching this
    // test, and fails it until the scene has an object of the same name.
    for (const engine::FieldInfo& f : p.type().fields()) {
        if (f.kind != engine::ValueKind::Object) continue;
        if (f.name == "MiddleEnd" || f.name == "GoodEnd") continue;  // no operation uses them
        // std::get throws when the value holds another type, so the kind has to be checked before
        // this line.
        const auto* o = std::get<engine::SceneObject*>(f.get(p));
        ASSERT_NE(o, nullptr) << f.name;
        EXPECT_EQ(o->name(), f.name);
    }
    EXPECT_NE(p.ReactorMat, nullptr);
    EXPECT_NE(p.GeneratMaterial, nullptr);
    EXPECT_EQ(s.object("Main Camera").getComponent<game::ReactorParametrsSqript>(), &p);
}

TEST(PlantSceneObjects, NamesAreUnique) {
    PlantScene s;
    std::map<std::string, int> seen;
    // Buttons, labels and panels are looked up by name throughout these tests, so a second object
    // of the same name would make it unclear which one is meant.
    for (const auto& o : s.scene().objects()) ++seen[o->name()];
    for (const auto& [name, count] : seen) EXPECT_EQ(count, 1) << name;
}

TEST(PlantSceneObjects, WhatAMissionOrAnIncidentShowsStartsHidden) {
    PlantScene s;
    for (const char* name :
         {"Scriptlvl1",       "Scriptlvl12", "BadEnd",       "SteamAway",    "ExplosionObject", "FireObj",
          "FireAlert",        "EarthAlert",  "EarthTablo",   "ButtonWorker", "GeneratorButton", "FireFightButton",
          "Klapan",           "ParKlapan",   "RadiationObj", "SelfObj",      "WaterObj",        "WaterGraphObj",
          "ReFuelObj",        "ReFuelObj2",  "Siren",        "StateOn",      "MusicHigh",       "VoiceOnceSterjni",
          "VoiceBadPressure", "WinPanel",    "NoTimePanel",  "ShopPanel",    "ConfirmDialog",   "PausePanel"}) {
        EXPECT_FALSE(s.shown(name)) << name;
    }
    for (const char* name : {"StateOff", "MusicLow", "WorkerHP", "Sterjni", "Nasos"})
        EXPECT_TRUE(s.shown(name)) << name;
    // These two are checked by their own flag, not by visibility: they are switched on but hidden
    // by the closed shop above them, so opening the shop is enough to show them.
    for (const char* entry : {"KlapanImage", "ReFuelGraph"}) {
        EXPECT_TRUE(s.object(entry).activeSelf()) << entry << " waits in the closed shop";
    }
    EXPECT_TRUE(s.object("lvl1").activeSelf()) << "shown under its hidden mission object";
    // Being a child of the mission object, the slide appears as soon as that object is activated,
    // without a switch of its own.
    EXPECT_EQ(s.object("lvl1").transform().parent(), &s.object("Scriptlvl1").transform());
}

TEST(PlantSceneText, TheEightyLabelsShowTheirKeysInTheStoredLanguage) {
    for (const char* stored : {"", "Germany", "Russian"}) {
        SCOPED_TRACE(*stored ? stored : "no stored language");
        // The expected texts come from a second engine set to the language directly, so a scene
        // that failed to apply the stored language cannot agree with itself.
        engine::Engine reference;
        reference.localization().setLanguage(*stored ? frontend::cultureCodeOf(stored) : "en");
        PlantScene s;
        if (*stored) {
            // A fresh engine with the language stored, as the menu leaves it.
            s.engine.settings().setString("PrefsLang", stored);
            // PlantScene has already built the scene before the language was stored, so it is
            // loaded once more to be filled in that language.
            s.engine.scenes().loadScene(scenes::kPlantScene);
            s.engine.frame(PlantScene::kFrame);
        }
        const auto* text = s.scene().findComponent<frontend::LoadAllText>();
        ASSERT_NE(text, nullptr);
        for (const auto& b : frontend::LoadAllText::kBindings) {
            // Each binding holds a pointer to a member of the label component; applied to this
            // instance it gives the object whose label is checked against the binding's key.
            const engine::SceneObject* o = text->*b.member;
            ASSERT_NE(o, nullptr) << b.field;
            const auto* label = o->getComponent<engine::ui::Label>();
            ASSERT_NE(label, nullptr) << b.field;
            EXPECT_EQ(label->text, reference.localization().text(b.key)) << b.field;
        }
        // From here on the object's name and its text key differ, as several labels share one
        // text.
        EXPECT_EQ(s.text("Transl5_3"), reference.localization().text("Transl5_1"));
        EXPECT_EQ(s.text("Replay3"), reference.localization().text("NextLevel"));
        EXPECT_EQ(s.text("ToMainMenu4"), reference.localization().text("ToMainMenu"));
        EXPECT_EQ(s.text("FuelTitle"), reference.localization().text("Fuel")) << "the scene's other captions too";
        EXPECT_NE(s.text("ReactorTempTitle"), s.text("ReactorTemp")) << "the caption and the reading are two labels";
    }
}

TEST(PlantScenePanels, PauseMenuStopsAndResumesTheGame) {
    PlantScene s;
    ASSERT_TRUE(s.click("MenuButton"));
    EXPECT_TRUE(s.shown("PausePanel"));
    EXPECT_EQ(s.engine.clock().timeScale(), 0);
    s.run(1);
    ASSERT_TRUE(s.click("ContinueGameButton"));
    EXPECT_FALSE(s.shown("PausePanel"));
    EXPECT_EQ(s.engine.clock().timeScale(), 1);
}

TEST(PlantScenePanels, EndPanelPlaysAgainOrGoesBackToTheMenu) {
    PlantScene s(4);
    s.plant().SetUnPause();  // past the mission's opening slide
    s.plant().TempReactor = 2000;
    s.run(4);
    ASSERT_TRUE(s.shown("BadEnd"));
    ASSERT_TRUE(s.click("BadEndReplay"));
    s.engine.frame(PlantScene::kFrame);
    EXPECT_EQ(s.scene().name(), "lvl1_2");
    // The plant is asked for again after the reload: a temperature below 2, against the 2000 set
    // before, shows that nothing of the lost game was carried over.
    EXPECT_EQ(s.plant().reactorDeath(), 0) << "a fresh plant";
    EXPECT_LT(s.plant().TempReactor, 2);
    EXPECT_FALSE(s.shown("BadEnd"));
    EXPECT_TRUE(s.shown("Scriptlvl4")) << "the same mission again";

    s.plant().TempReactor = 2000;
    // The reloaded mission starts paused behind its opening slide, and the reactor cannot fail
    // while the clock stands.
    s.engine.clock().setTimeScale(1);
    s.run(4);
    ASSERT_TRUE(s.click("BadEndMenu"));
    s.engine.frame(PlantScene::kFrame);
    EXPECT_EQ(s.scene().name(), "Main Menu");
    // The menu's start-up found "Replay" set, cleared it and skipped its warning panel.
    EXPECT_EQ(s.engine.settings().getString("Replay"), "false");
    EXPECT_EQ(s.engine.settings().getInt("nextlevel"), 4) << "a loss writes no progress";
}

TEST(PlantScenePanels, AlertsCloseAndResume) {
    for (const char* alert : {"EarthAlert", "FireAlert"}) {
        SCOPED_TRACE(alert);
        PlantScene s;
        s.object(alert).setActive(true);
        s.pause();
        ASSERT_TRUE(s.click(std::string(alert) + "Close"));
        EXPECT_FALSE(s.shown(alert));
        EXPECT_EQ(s.engine.clock().timeScale(), 1);
    }
}

TEST(PlantScenePanels, MovingTheRodsSliderPlaysTheRodsLineOnce) {
    PlantScene s;
    EXPECT_FALSE(s.shown("VoiceOnceSterjni"));
    s.slider("SterjniControl").setValue(0.3f);
    EXPECT_TRUE(s.shown("VoiceOnceSterjni"));
}

// The rods and the pump show their value in the frame they move, whoever moves them: the player
// (drag, keys) or code (a scenario, the plant).
TEST(PlantScenePanels, TheRodsAndPumpShowTheirValueAsTheyMove) {
    PlantScene s;
    // The readouts have to follow the sliders even while the plant is paused.
    s.pause();
    struct Case {
        const char* slider;
        float value;
        bool byPlayer;
        const char* shown;
    };
    // The values are rounded to whole percents: 0.334 gives 33 and 0.996 gives 100, where cutting
    // off the fraction would give 99.
    for (const Case& c : {Case{"SterjniControl", 0.6f, true, "60 %"}, Case{"SterjniControl", 0.0f, false, "0 %"},
                          Case{"PumpControl", 1.0f, true, "100 %"}, Case{"PumpControl", 0.334f, false, "33 %"},
                          Case{"PumpControl", 0.996f, false, "100 %"}}) {
        SCOPED_TRACE(std::string(c.slider) + " " + c.shown);
        auto& slider = s.slider(c.slider);
        if (c.byPlayer) {
            slider.setValueAsPlayer(c.value);
        } else {
            slider.setValue(c.value);
        }
        s.engine.frame(PlantScene::kFrame);
        EXPECT_EQ(s.text(std::string(c.slider) + "Value"), c.shown);
    }
    EXPECT_EQ(s.text("SterjniControlValue"), "0 %") << "each slider has its own readout";
}

// The groups of the instrument panel that are on screen together must not cover one another.
TEST(PlantScenePanels, ASpokenWarningShowsItsWordsAsASubtitle) {
    PlantScene s;
    EXPECT_FALSE(s.object("Subtitles").getComponent<engine::ui::Image>()->isActiveAndEnabled()) << "no words, no band";
    s.engine.settings().setString("PrefsLang", "Germany");
    s.engine.scenes().loadScene("lvl1_2");
    s.engine.frame(PlantScene::kFrame);
    EXPECT_EQ(s.text("Subtitles"), "");
    s.pause();
    s.plant().TempReactor = 1400;
    // The scripted number fixes the otherwise random choice between the lines, so that the words
    // can be compared.
    s.engine.random().script({0.9f});  // the first of the two reactor lines
    s.plant().VoiceAlert();
    s.engine.frame(PlantScene::kFrame);
    EXPECT_EQ(s.text("Subtitles"), s.engine.localization().text("VoiceHighReactor1Temp"));
    // The comparison above would also hold in the wrong language, since both sides come from the
    // same engine; the written-out German text rules that out.
    EXPECT_EQ(s.text("Subtitles"), "Achtung. Die Reaktortemperatur ist hoch.");
    auto* backdrop = s.object("Subtitles").getComponent<engine::ui::Image>();
    EXPECT_TRUE(backdrop->isActiveAndEnabled());
    s.run(10);  // subtitles run on unscaled time, so they end during the pause too
    EXPECT_EQ(s.text("Subtitles"), "");
    EXPECT_FALSE(backdrop->isActiveAndEnabled());
}

TEST(PlantSceneLayout, PanelGroupsStayApartAndOnScreen) {
    PlantScene s;
    // Several of these start hidden and appear only in certain situations. All are switched on
    // together to test the fullest panel a player could face.
    for (const char* extra : {"EarthTablo", "MissionHud", "WaterGraphObj", "ButtonWorker", "GeneratorButton",
                              "FireFightButton", "ReFuelObj", "TrendChart"}) {
        s.object(extra).setActive(true);
    }
    const char* groups[] = {"GaugeBoard",      "MoneyTitleBox",   "PowerBox",      "AlarmBox",
                            "EarthTablo",      "MissionHud",      "UpgradeButton", "MenuButton",
                            "ControlBoard",    "WaterGraphObj",   "BarsStrip",     "ButtonWorker",
                            "GeneratorButton", "FireFightButton", "TrendChart",    "ChartButton"};
    engine::ui::InterfaceSystem ui;
    for (const engine::Vec2 window :
         {engine::Vec2{1920, 1080}, engine::Vec2{1280, 720}, engine::Vec2{1280, 800}, engine::Vec2{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(window.x) + "x" + std::to_string(window.y));
        std::vector<engine::ui::WindowRect> rects;
        for (const char* g : groups) {
            const auto r = ui.elementBounds(s.scene(), s.object(g), window);
            ASSERT_TRUE(r.has_value()) << g;
            EXPECT_GE(r->x, 0) << g;
            EXPECT_GE(r->y, 0) << g;
            // Half a pixel of tolerance absorbs rounding in the scaled layout.
            EXPECT_LE(r->x + r->width, window.x + 0.5f) << g;
            EXPECT_LE(r->y + r->height, window.y + 0.5f) << g;
            rects.push_back(*r);
        }
        for (size_t i = 0; i < rects.size(); ++i) {
            // Starting at i + 1 compares each pair once and no group with itself: 16 groups make
            // 120 pairs for each window shape.
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const auto& a = rects[i];
                const auto& b = rects[j];
                // Two rectangles are apart when one ends before the other begins on either axis.
                // With a ending at 100, a neighbour starting at 99.6 still passes, as 100 is not
                // above 100.1, while one starting at 99 must be clear on another side.
                const bool apart = a.x + a.width <= b.x + 0.5f || b.x + b.width <= a.x + 0.5f ||
                                   a.y + a.height <= b.y + 0.5f || b.y + b.height <= a.y + 0.5f;
                EXPECT_TRUE(apart) << groups[i] << " covers " << groups[j];
            }
        }
    }
}

TEST(PlantSceneInterface, TheCameraKnowsWhenThePointerIsOverTheInterface) {
    PlantScene s;
    s.plant().SetUnPause();
    auto* camera = s.object("Main Camera").getComponent<frontend::CameraHandler>();
    ASSERT_NE(camera, nullptr);
    engine::ui::InterfaceSystem ui;
    const engine::Vec2 window{1280, 720};
    auto pointAt = [&](engine::Vec2 p, bool down = false) {
        engine::ui::PointerInput in;
        in.position = p;
        in.down = down;
        ui.handlePointer(s.scene(), in, window);
    };
    auto centreOf = [&](const char* name) { return ui.elementBounds(s.scene(), s.object(name), window)->center(); };
    struct Case {
        const char* over;  // an element of the interface, or "" for the plant in the middle of the view
        bool onInterface;
    };
    // The order alternates between interface and plant, so the flag has to be cleared as well as
    // set; going from the menu button to the bars checks that it stays set between two elements.
    for (const Case c : {Case{"GaugeBoard", true}, Case{"", false}, Case{"ControlBoard", true}, Case{"", false},
                         Case{"MenuButton", true}, Case{"BarsStrip", true}, Case{"", false}}) {
        pointAt(*c.over ? centreOf(c.over) : engine::Vec2{800, 430});
        EXPECT_EQ(camera->OnInterface, c.onInterface) << (*c.over ? c.over : "the plant");
    }
    // The buttons still answer: a click on the menu button opens the pause menu.
    const engine::Vec2 menu = centreOf("MenuButton");
    // A press and a release at the same point make the click.
    pointAt(menu, true);
    pointAt(menu, false);
    EXPECT_TRUE(s.shown("PausePanel"));
    EXPECT_TRUE(camera->OnInterface);
}

}  // namespace

namespace {

TEST(PlantSceneAdvertisement, ThePlantStandsStillBehindTheAdAndGetsItsTimeScaleBack) {
    // A scale of 0.5 shows that the earlier value is restored and not simply 1, and 0 that a plant
    // already paused stays paused after the advertisement closes.
    for (const float before : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE("time scale " + std::to_string(before));
        PlantScene s;
        s.run(2.5);  // the advertisement has loaded
        s.engine.clock().setTimeScale(before);
        ASSERT_TRUE(s.click("Ads"));
        ASSERT_NE(s.scene().find("HouseAd"), nullptr);
        EXPECT_EQ(s.engine.clock().timeScale(), 0);
        const double gameTime = s.engine.clock().gameTime();
        const float reactor = s.plant().TempReactor;
        s.run(3);
        // Exact equality is meant: with the clock stopped, game time must not move at all.
        EXPECT_EQ(s.engine.clock().gameTime(), gameTime) << "the plant ran behind the advertisement";
        EXPECT_EQ(s.plant().TempReactor, reactor);
        ASSERT_TRUE(s.click("HouseAdClose"));
        s.run(0.1);
        EXPECT_EQ(s.scene().find("HouseAd"), nullptr);
        EXPECT_EQ(s.engine.clock().timeScale(), before);
    }
}

}  // namespace

// The window losing its focus (or being minimised) pauses the plant behind the pause menu; coming
// back leaves it paused there until the player continues. The input arrives after the plant has
// run headless for a while, as the watcher of the focus slept all along.
TEST(PlantScenePauseMenu, LosingTheWindowsFocusOpensThePauseMenuAndComingBackKeepsIt) {
    PlantScene s;
    s.run(1);
    auto& input = s.engine.emplaceService<engine::platform::Input>();
    // A frame with the focus still there comes first, so the panel seen later is due to the loss
    // of focus and not to the arrival of the input.
    s.engine.frame(PlantScene::kFrame);
    ASSERT_FALSE(s.shown("PausePanel"));
    input.windowFocused = false;
    s.engine.frame(PlantScene::kFrame);
    EXPECT_TRUE(s.shown("PausePanel"));
    EXPECT_EQ(s.engine.clock().timeScale(), 0.0f);
    input.windowFocused = true;
    // Several frames pass with the focus back, as the game must not resume by itself in any of
    // them.
    for (int i = 0; i < 10; ++i) s.engine.frame(PlantScene::kFrame);
    EXPECT_TRUE(s.shown("PausePanel"));
    EXPECT_EQ(s.engine.clock().timeScale(), 0.0f);
    ASSERT_TRUE(s.object("ContinueGameButton").getComponent<engine::ui::Button>()->click());
    EXPECT_EQ(s.engine.clock().timeScale(), 1.0f);
}

namespace {

TEST(PlantSceneLayout, AWorkerHiredAfterTheRadiationUpgradeDoesNotCoverTheFuelBar) {
    PlantScene s;
    engine::ui::InterfaceSystem ui;
    const engine::Vec2 window{1280, 720};
    auto& p = s.plant();
    p.Money = 5000;
    // The upgrade has to be chosen before Purchase(), which takes no argument and buys the chosen
    // one.
    p.SetUpgradeID("Radiation");
    p.Purchase();
    // Health below zero makes the plant lose its worker within the next frames, which is what
    // brings up the button to hire another.
    p.HPWorker = -1;
    s.run(0.2);
    ASSERT_FALSE(p.WorkerLogic);
    ASSERT_TRUE(s.click("ButtonWorker"));
    s.run(0.1);
    ASSERT_TRUE(s.shown("WorkerHP"));
    ASSERT_TRUE(s.shown("FuelGroup"));
    const auto worker = ui.elementBounds(s.scene(), s.object("WorkerHPValueTrack"), window);
    const auto fuel = ui.elementBounds(s.scene(), s.object("ShkalaToplivaTrack"), window);
    const auto strip = ui.elementBounds(s.scene(), s.object("BarsStrip"), window);
    ASSERT_TRUE(worker && fuel && strip);
    // Only the horizontal extents are compared, because the bars stand side by side in the strip;
    // either may be the left one.
    const bool apart = worker->x >= fuel->x + fuel->width || fuel->x >= worker->x + worker->width;
    EXPECT_TRUE(apart) << "worker bar at x " << worker->x << ", fuel bar at x " << fuel->x;
    EXPECT_LE(worker->x + worker->width, strip->x + strip->width + 0.5f) << "the worker's bar leaves the strip";
}

}  // namespace
