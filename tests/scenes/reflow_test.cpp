// The screens that reflow with the interface scale, laid out headless at 1280x720: at 100 % they
// keep their reference layout, at 200 % they stay inside the window, the settings rows and the
// shop's entries turn pages by buttons the keyboard focus reaches, the pause menu puts the keys
// beside its entries and the plant's top row wraps the earthquake board under the money.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/interface_system.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/ui_rect.h"
#include "scenes/menu_scene.h"
#include "scenes/scenes.h"

namespace {

using engine::Vec2;
using engine::ui::WindowRect;

// Drives real scenes by object name and compares the rectangles the interface system reports for
// their elements, all measured against this one window size. Each test gets its own engine from
// the fixture, loads a scene at a scale, presses buttons and then measures. The steps share the
// engine's active scene, so load() has to come before any lookup or press. A change of scale or of
// an object's active state is followed by frames() before anything is measured, because page
// counts are written while drawing.
constexpr Vec2 kWindow{1280, 720};

struct Reflow : ::testing::Test {
    engine::Engine eng;
    // Borrowed from the engine, which holds the service; null until SetUp has run.
    engine::ui::InterfaceSystem* ui = nullptr;

    // Scenes are registered before load() asks for one by name, and the language is fixed first so
    // that measured labels do not depend on a default.
    void SetUp() override {
        ui = &eng.emplaceService<engine::ui::InterfaceSystem>();
        scenes::registerScenes(eng.scenes());
        eng.settings().setString("PrefsLang", "English");
    }
    // The scale is a factor, 1 for 100 % and 2 for 200 %. It is set before the scene loads, so the
    // first layout already uses it. Settings the scene needs must be written before this call.
    void load(const char* name, float scale) {
        ui->setScale(scale, 14);
        eng.scenes().loadScene(name);
        frames(5);
    }
    // Each round updates first and draws second, so page counts written by one draw can reach the
    // scene's own code only in the following round. A change that affects paging therefore needs
    // two rounds.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            eng.frame(1.0 / 30);
            ui->draw(scene(), kWindow);  // the layout writes the flows' page counts as the window would
        }
    }
    engine::Scene& scene() { return *eng.activeScene(); }
    // Throws instead of returning null, so a renamed object fails the test with its name in the
    // message.
    engine::SceneObject& object(const std::string& name) {
        engine::SceneObject* o = scene().find(name);
        if (!o) throw std::runtime_error("no object named " + name);
        return *o;
    }
    // The ASSERT leaves only this helper: after a refused click the failure is recorded, no frames
    // run, and the calling test carries on.
    void press(const std::string& name) {
        ASSERT_TRUE(object(name).getComponent<engine::ui::Button>()->click()) << name;
        frames(2);
    }
    // Empty when the element is not shown, which is how the tests tell the rows of the current
    // page from those on other pages.
    std::optional<WindowRect> where(const std::string& name) {
        return ui->elementBounds(scene(), object(name), kWindow);
    }
    // Every element shown under `root` lies inside the window.
    void expectInside(const std::string& root) {
        // Walks the tree with its own stack. Children are pushed before the element itself is
        // judged, so skipping a parent never skips what lies under it.
        std::vector<engine::SceneObject*> todo{&object(root)};
        while (!todo.empty()) {
            engine::SceneObject* o = todo.back();
            todo.pop_back();
            for (engine::Transform* c : o->transform().children()) todo.push_back(&c->sceneObject());
            const auto r = ui->elementBounds(scene(), *o, kWindow);
            if (!r || o->getComponent<engine::ui::UiRect>() == nullptr) continue;
            if (o->getComponent<engine::ui::UiRect>()->fillParent) continue;  // backdrops
            // Half a pixel is allowed for rounding: a right edge at 1280.4 passes, one at 1281
            // fails. EXPECT keeps the walk going, so one run names every element that sticks out.
            EXPECT_TRUE(r->x >= -0.5f && r->y >= -0.5f && r->x + r->width <= kWindow.x + 0.5f &&
                        r->y + r->height <= kWindow.y + 0.5f)
                << root << ": " << o->name() << " at " << r->x << "," << r->y << " " << r->width << "x" << r->height;
        }
    }
    // Tabs until `name` has the focus; false when the focus went round without reaching it.
    bool tabTo(const std::string& name) {
        // The focus moves before it is compared, so a control that already has it is found only
        // after a full turn. The limit of 40 ends the search when the name is never reached.
        for (int i = 0; i < 40; ++i) {
            ui->moveFocus(scene(), engine::ui::FocusMove::Next, kWindow);
            const engine::SceneObject* f = ui->focusedControl(scene(), kWindow);
            if (f && f->name() == name) return true;
        }
        return false;
    }
};

const char* const kSettingsRows[] = {
    "MusicVolumeSlider",           "EffectsVolumeSlider",    "VoiceVolumeSlider",
    "SettingsSubtitlesButton",     "SettingsDisplayButton",  "SettingsInterfaceScaleButton",
    "SettingsColourPaletteButton", "SettingsLanguageButton", "SettingsResetButton"};

TEST_F(Reflow, SettingsRowsAllShowAt100AndTurnPagesByKeyboardAt200) {
    load(scenes::kMenuScene, 1);
    object("LangPanel").setActive(false);
    object("WarnPanel").setActive(false);
    press("SettingsButton");
    for (const char* row : kSettingsRows) EXPECT_TRUE(where(row)) << row << " at 100 %";
    EXPECT_FALSE(object("SettingsNextPage").activeSelf()) << "one page at 100 %";
    // The first row where it always was: 540 reference pixels in from the card's left, 150 down.
    const auto card = where("SettingsCard");
    const auto first = where("MusicVolumeSlider");
    ASSERT_TRUE(card && first);
    // The reference layout is 1080 high, so k is 720 / 1080 = 2/3: 540 becomes 360 pixels and 150
    // becomes 100. Offsets are taken from the card, so its own place does not matter.
    const float k = kWindow.y / 1080;
    EXPECT_NEAR(first->x - card->x, 540 * k, 0.01f);
    EXPECT_NEAR(first->y - card->y, 150 * k, 0.01f);

    // The scale changes while the screen is open, so the rows have to reflow in place rather than
    // in a freshly loaded scene.
    ui->setScale(2, 14);
    frames(2);
    expectInside("SettingsCard");
    std::set<std::string> seen;
    int pages = 0;
    // Stops once all nine rows were seen, or after ten rounds if the pages never turn. The button
    // is pressed in the last round too: with three pages the presses go 1, 2, 3 and back to 1,
    // which the final check relies on.
    for (; pages < 10 && seen.size() < std::size(kSettingsRows); ++pages) {
        int onPage = 0;
        for (const char* row : kSettingsRows) {
            if (!where(row)) continue;
            ++onPage;
            // If the button did not turn the page, the same rows would come up again and fail
            // here.
            EXPECT_TRUE(seen.insert(row).second) << row << " on two pages";
        }
        EXPECT_GT(onPage, 0) << "page " << pages + 1 << " is empty";
        expectInside("SettingsCard");
        ASSERT_TRUE(tabTo("SettingsNextPage")) << "the keyboard reaches the next page's button";
        ASSERT_TRUE(ui->pressFocused(scene(), kWindow));
        frames(2);
    }
    EXPECT_EQ(seen.size(), std::size(kSettingsRows));
    EXPECT_GT(pages, 1);
    EXPECT_TRUE(where("MusicVolumeSlider")) << "past the last page comes the first";
}

TEST_F(Reflow, TheShopShowsEveryEntryOnOnePageAndBoughtOnesLeaveAGap) {
    eng.settings().setInt("nextlevel", 13);
    load(scenes::kPlantScene, 2);
    press("UpgradeButton");
    const char* const entries[] = {"KlapanImage",  "RodsGraph", "WaterGraph",     "FireGraph",  "TurbineGraph",
                                   "ReactorGraph", "SelfGraph", "RadiationGraph", "ReFuelGraph"};
    ASSERT_TRUE(object("ShopNextPage").activeSelf());
    std::set<std::string> seen;
    // Nine entries fill at most nine pages when none is empty, so nine rounds are enough.
    for (int page = 0; page < 9 && seen.size() < std::size(entries); ++page) {
        expectInside("ShopPanel");
        for (const char* e : entries) {
            if (where(e)) {
                EXPECT_TRUE(seen.insert(e).second) << e << " on two pages";
            }
        }
        press("ShopNextPage");
    }
    EXPECT_EQ(seen.size(), std::size(entries));
    // A bought entry keeps its place empty: the one after it stays where it was.
    while (!where("KlapanImage")) press("ShopNextPage");
    // Kept by value, so it still holds the old place after the layout runs again.
    const auto rods = where("RodsGraph");
    ASSERT_TRUE(rods) << "the second entry shares the first one's page";
    // Switching the object off leaves the same empty place as a purchase, without needing money.
    // If the gap closed, RodsGraph would move up and the comparisons below would fail.
    object("KlapanImage").setActive(false);
    frames(1);
    ASSERT_TRUE(where("RodsGraph"));
    EXPECT_NEAR(where("RodsGraph")->x, rods->x, 0.01f);
    EXPECT_NEAR(where("RodsGraph")->y, rods->y, 0.01f);
}

TEST_F(Reflow, ThePauseMenuPutsTheKeysBesideItsEntriesWhenShort) {
    eng.settings().setInt("nextlevel", 13);
    // Loads the plant anew for each scale, so the pause menu opened in the first round is not
    // carried into the second.
    for (const float scale : {1.0f, 2.0f}) {
        load(scenes::kPlantScene, scale);
        press("MenuButton");
        const auto entry = where("ContinueGameButton");
        const auto keys = where("KeysHelp");
        ASSERT_TRUE(entry && keys);
        if (scale == 1) {
            EXPECT_GT(keys->y, entry->y + entry->height) << "under the entries at 100 %";
        } else {
            EXPECT_GT(keys->x, entry->x + entry->width) << "beside them at 200 %";
        }
        expectInside("PausePanel");
    }
}

TEST_F(Reflow, TheTopRowWrapsTheEarthquakeBoardUnderTheMoney) {
    eng.settings().setInt("nextlevel", 13);
    for (const float scale : {1.0f, 2.0f}) {
        load(scenes::kPlantScene, scale);
        // The board is shown by hand, so no earthquake has to happen; the frame after it lays the
        // row out again.
        object("EarthTablo").setActive(true);
        frames(1);
        const auto money = where("MoneyTitleBox");
        const auto alarm = where("AlarmBox");
        const auto earth = where("EarthTablo");
        const auto shop = where("UpgradeButton");
        ASSERT_TRUE(money && alarm && earth && shop);
        if (scale == 1) {
            // An equal top edge means the same line. At 200 % an equal left edge with the money,
            // and a top below its bottom, mean a second line.
            EXPECT_NEAR(earth->y, alarm->y, 0.01f) << "beside the alarm at 100 %";
            EXPECT_GT(earth->x, alarm->x + alarm->width);
        } else {
            EXPECT_NEAR(earth->x, money->x, 0.01f) << "under the money at 200 %";
            EXPECT_GT(earth->y, money->y + money->height);
        }
        EXPECT_LT(earth->x + earth->width, shop->x) << "clear of the shop's button";
        EXPECT_LT(alarm->x + alarm->width, shop->x);
        expectInside("Panel");
    }
}

}  // namespace
