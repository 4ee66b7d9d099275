// menu_scene.cpp: the menu scene "Main Menu".
//
// Layout, in reference pixels of a 1920 x 1080 canvas over a slowly turning model of the plant:
//   the title, the main menu (play, language, links, quit),
//   the level selection (twelve missions and a free-play slot, each behind a lock until unlocked;
//   free play asks for its incident risk first and shows its best income of a minute),
//   the warning panel and the language panel, which a first start shows over everything,
//   the settings screen (settings_screen.h), opened from the main menu,
//   a start panel that the menu's start-up hides.
// Every button replays the click sound. The language buttons store the choice and rewrite every
// label of the menu at once.
#include "scenes/menu_scene.h"

#include <array>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/light.h"
#include "engine/gfx/resource_holder.h"
#include "engine/ui/canvas.h"
#include "frontend/ads.h"
#include "frontend/caption_binder.h"
#include "frontend/language_buttons.h"
#include "frontend/level_buttons.h"
#include "frontend/level_locks.h"
#include "frontend/menu_labels.h"
#include "frontend/menu_startup.h"
#include "frontend/outside_links.h"
#include "frontend/quit_button.h"
#include "frontend/screenshot.h"
#include "frontend/screenshot_key.h"
#include "game/missions/free_play.h"
#include "game/settings_keys.h"
#include "scenes/menu_backdrop.h"
#include "scenes/settings_screen.h"
#include "scenes/ui_kit.h"

namespace scenes {

namespace {

using engine::ui::Button;
using engine::ui::Label;
using engine::ui::TextAlign;

// Anchors an element to the middle of its parent's top edge. Offsets from it go down as negative
// y, so the title's {0, -40} sits 40 pixels below the edge.
constexpr Vec2 kTop{0.5f, 1.0f};

// What the builder functions share. It is a local of buildMenuScene and is gone once the scene is
// built, so a button's action must never capture it; actions take pointers or references to the
// scene's objects instead.
struct Menu {
    engine::Scene& scene;
    SceneObject& canvas;
    SceneObject& click;  // plays the click sound when shown
    // Holds labels by caption key; apply() writes them again after a change of language.
    frontend::CaptionBinder& captions;
    // Has one named field per label. The builders fill the fields in, and SetText() writes the
    // words.
    frontend::LoadAllText1& texts;
};

// Presses make the click sound before doing their work.
Button& menuButton(Menu& m, SceneObject& parent, std::string name, const Place& place, Color color, const char* key,
                   std::function<void()> action, int sizeGroup = 0) {
    // Taken out of `m` now, because the press happens long after `m` is gone.
    SceneObject* click = &m.click;
    Button& b = button(parent, std::move(name), place, color, [click, action = std::move(action)] {
        // The sound plays when the object is switched on. It stays on after a press, so it has to
        // go off first or a second press would be silent.
        click->setActive(false);
        click->setActive(true);
        // An empty action is allowed: the button then only clicks.
        if (action) action();
    });
    // A null key leaves the button without a caption, and the caller adds one that no change of
    // language rewrites, such as a level number or a language's own name.
    if (key) {
        auto& words = caption(b.sceneObject(), b.sceneObject().name() + " Caption", key, 40);
        words.sizeGroup = sizeGroup;
        m.captions.add(words.sceneObject(), key);
    }
    return b;
}

// The large title is fixed text. Only the plant's name below it is handed to LoadAllText1, so only
// that line follows the language.
SceneObject& buildTitle(Menu& m) {
    SceneObject& title = element(m.canvas, "Title", at(kTop, {0, -40}, {1400, 260}));
    label(title, "Game Title", at(kTop, {0, 0}, {1400, 150}), "Fission Control", 120, {1.0f, 0.82f, 0.3f, 1});
    Label& plant =
        label(title, "NuclearPlant", at({0.5f, 0}, {0, 0}, {1400, 90}), "NuclearPlant", 48, palette::kTextDim);
    m.texts.NuclearPlant = &plant.sceneObject();
    return title;
}

// Fills the panel that buildMenuScene made empty. The other panels come in as arguments because
// the buttons show them, so they must exist before this runs. The actions also keep references to
// components added to `menu`, which must therefore stay on it.
void fillMainMenu(Menu& m, SceneObject& menu, SceneObject& levels, SceneObject& langPanel, SceneObject& settings) {
    // Back from a game, the way to the level selection passes the interstitial advertisement.
    auto& ads = menu.addComponent<frontend::Ads>();
    // Read once while the scene is built, and the play button keeps the result. Any stored text
    // other than "true" counts as not coming from a game.
    const bool backFromGame = m.scene.engine().settings().getString(game::settings_keys::kReplay) == "true";
    // The level selection is already shown when the advertisement is asked for, so the player has
    // it in front of them afterwards.
    Button& play = menuButton(m, menu, "PlayButton", centred({0, 230}, {520, 100}), palette::kButtonWarm, "Play",
                              [&menu, &levels, &ads, backFromGame] {
                                  menu.setActive(false);
                                  levels.setActive(true);
                                  if (backFromGame) ads.ShowAd();
                              });
    // The paired buttons line up with the wide ones: centres at -132 and 132 with a width of 256
    // cover -260 to -4 and 4 to 260, which is the 520 of the play button with a gap of 8.
    menuButton(
        m, menu, "LanguageButton", centred({-132, 110}, {256, 88}), palette::kButton, "Language",
        [&langPanel] { langPanel.setActive(true); }, size_groups::kMenuPairs);
    // The main menu is not hidden here; the settings screen lies on a canvas sorted above it.
    menuButton(
        m, menu, "SettingsButton", centred({132, 110}, {256, 88}), palette::kButton, "Settings",
        [&settings] { settings.setActive(true); }, size_groups::kMenuPairs);

    auto& pages = menu.addComponent<frontend::RateUs>();
    auto& store = menu.addComponent<frontend::googleplay>();
    auto& more = menu.addComponent<frontend::CheckNew>();
    menuButton(
        m, menu, "HelpButton", centred({-132, 0}, {256, 84}), palette::kButton, "Help", [&pages] { pages.Help(); },
        size_groups::kMenuPairs);
    menuButton(
        m, menu, "RateButton", centred({132, 0}, {256, 84}), palette::kButton, "Rate",
        [&store] { store.GoGooglePlay(); }, size_groups::kMenuPairs);
    menuButton(
        m, menu, "DonateButton", centred({-132, -100}, {256, 84}), palette::kButton, "Donate",
        [&pages] { pages.Donate(); }, size_groups::kMenuPairs);
    menuButton(
        m, menu, "MoreGamesButton", centred({132, -100}, {256, 84}), palette::kButton, "Others",
        [&more] { more.Check(); }, size_groups::kMenuPairs);
    // The key is null because the site's name reads the same in every language; the caption is
    // added by hand below.
    Button& vk = menuButton(m, menu, "VkButton", centred({-132, -190}, {256, 64}), {0.18f, 0.34f, 0.55f, 1}, nullptr,
                            [&pages] { pages.VK(); });
    caption(vk.sceneObject(), "Name", "VK", 34).sizeGroup = size_groups::kMenuPairs;
    Button& fb = menuButton(m, menu, "FacebookButton", centred({132, -190}, {256, 64}), {0.23f, 0.35f, 0.6f, 1},
                            nullptr, [&pages] { pages.FB(); });
    caption(fb.sceneObject(), "Name", "Facebook", 34).sizeGroup = size_groups::kMenuPairs;
    // A pointer to the engine itself, since the action outlives `m`.
    engine::Engine* game = &m.scene.engine();
    menuButton(m, menu, "ExitButton", centred({0, -290}, {520, 84}), palette::kButtonDanger, "Exit",
               [game] { frontend::GameExitScript::Exit(*game); });
    focusLayer(menu, &play, nullptr);
}

// A padlock drawn over a level tile: a dark veil that takes the pointer, a shackle and a body.
SceneObject& lock(SceneObject& parent, int n, const Place& tile) {
    // The number in the name is the level's, so the first lock made is "Lock2".
    SceneObject& veil = panel(parent, "Lock" + std::to_string(n), tile, {0.02f, 0.03f, 0.04f, 0.78f}).sceneObject();
    // The shackle is a solid block until the next image cuts it: a hole of 32 by 44 in the veil's
    // colour leaves bars of 12 at the sides and top. The body comes later and reaches up to 14, so
    // it hides the shackle's lower end at -8. The order of these images matters.
    image(veil, "Shackle", centred({0, 22}, {56, 60}), {0.7f, 0.72f, 0.75f, 1});
    image(veil, "Shackle Hole", centred({0, 18}, {32, 44}), {0.02f, 0.03f, 0.04f, 1});
    image(veil, "Body", centred({0, -18}, {84, 64}), {0.85f, 0.7f, 0.25f, 1});
    image(veil, "Keyhole", centred({0, -14}, {12, 26}), {0.2f, 0.15f, 0.05f, 1});
    return veil;
}

// Free play's name under its tile, and on it its best income of a minute, once there is one.
void buildFreePlayTile(Menu& m, SceneObject& grid, const Place& tile) {
    // The label starts empty and gets its words through the binder. It spans 90 to 130 below the
    // tile's centre, just clear of the tile's edge at 85.
    m.captions.add(
        label(grid, "FreePlayName", centred({tile.pos.x, tile.pos.y - 110}, {190, 40}), "", 26, palette::kTextDim)
            .sceneObject(),
        "FreePlay");
    // Read once while the menu is built, so the number shown does not change until the menu is
    // built again.
    const int best = m.scene.engine().settings().getInt(game::FreePlay::kBestSetting);
    // On the tile's lower edge, below its sign.
    SceneObject& record = element(grid, "FreePlayBest", centred({tile.pos.x, tile.pos.y - 54}, {166, 60}));
    m.captions.add(
        label(record, "FreePlayBestTitle", at(kTop, {0, 0}, {166, 30}), "", 22, palette::kText).sceneObject(),
        "FreePlayBestTitle");
    label(record, "FreePlayBestNumber", at({0.5f, 0}, {0, 0}, {166, 32}), std::to_string(best), 24, palette::kText);
    // A best of zero or less means there is nothing to show, so the title and number are hidden
    // together.
    record.setActive(best > 0);
}

// The choice of incident risk that free play asks for before it starts, over the level grid.
SceneObject& buildFreePlayChoice(Menu& m, SceneObject& levels, frontend::LoadLevel& loader) {
    // The free-play tile looks this panel up by its name when pressed, so the name here and there
    // must match. It is as large as the level selection and covers all of it, the Back button
    // included.
    SceneObject& choice =
        panel(levels, "FreePlayChoice", centred({0, 0}, {1500, 700}), {0.16f, 0.19f, 0.23f, 1}).sceneObject();
    m.captions.add(label(choice, "FreePlayChoiceTitle", at(kTop, {0, -24}, {1200, 70}), "", 48).sceneObject(),
                   "FreePlay");
    m.captions.add(
        label(choice, "FreePlayRiskTitle", at(kTop, {0, -96}, {1200, 50}), "", 30, palette::kTextDim).sceneObject(),
        "FreePlayRiskTitle");
    struct RiskButton {
        game::FreePlay::Risk risk;
        const char* description;
        Color color;
    };
    // The order here is the order on screen, from left to right. The loop below counts to 3, so it
    // has to change along with this table.
    const RiskButton risks[] = {{game::FreePlay::Risk::None, "RiskNoneDes", palette::kButton},
                                {game::FreePlay::Risk::Normal, "RiskNormalDes", {0.2f, 0.5f, 0.35f, 1}},
                                {game::FreePlay::Risk::High, "RiskHighDes", palette::kButtonDanger}};
    engine::SettingsStore* settings = &m.scene.engine().settings();
    frontend::LoadLevel* load = &loader;
    for (int i = 0; i < 3; ++i) {
        const RiskButton& r = risks[i];
        // Gives -410, 0 and 410. With buttons 360 wide, that leaves gaps of 50.
        const float x = (static_cast<float>(i) - 1) * 410.0f;
        // One key serves as the button's object name, its caption key and the start of its
        // description's object name.
        const char* key = game::FreePlay::riskKey(r.risk);
        // The action keeps this number by value, because the table of risks ends with this
        // function.
        const int stored = static_cast<int>(r.risk);
        // The risk is stored before the level is asked for, so the setting already holds the
        // choice when free play starts.
        menuButton(m, choice, key, centred({x, 40}, {360, 110}), r.color, key, [settings, load, stored] {
            settings->setInt(game::FreePlay::kRiskSetting, stored);
            load->LoadLevelFunction(game::FreePlay::kLevel);
        });
        m.captions.add(
            label(choice, std::string(key) + "Text", centred({x, -80}, {380, 110}), "", 26, palette::kTextDim)
                .sceneObject(),
            r.description);
    }
    menuButton(m, choice, "FreePlayBack", at({0.5f, 0}, {0, 30}, {300, 80}), palette::kButton, "Back",
               [&choice] { choice.setActive(false); });
    // Starts hidden; the free-play tile shows it and its Back button hides it again.
    choice.setActive(false);
    return choice;
}

// Builds the tiles, their locks and the buttons below them. The UnlockingScript must sit on
// `levels` itself, because the settings screen's reset fetches it from there.
void fillLevelSelection(Menu& m, SceneObject& levels, SceneObject& mainMenu) {
    auto& unlocking = levels.addComponent<frontend::UnlockingScript>();
    auto& loader = levels.addComponent<frontend::LoadLevel>();

    Label& choose = label(levels, "Chooselevel", at(kTop, {0, -20}, {1200, 80}), "ChooseLevel", 52);
    m.texts.Chooselevel = &choose.sceneObject();
    Label& season =
        label(levels, "ChooseSeason", at(kTop, {0, -90}, {1200, 50}), "ChooseSeason", 30, palette::kTextDim);
    m.texts.ChooseSeason = &season.sceneObject();

    // Addresses of the script's lock fields, so that the loop can fill them by number. Entry 0 is
    // Lock2, since the first level has no lock.
    std::array<SceneObject**, 12> locks = {&unlocking.Lock2,  &unlocking.Lock3,  &unlocking.Lock4,  &unlocking.Lock5,
                                           &unlocking.Lock6,  &unlocking.Lock7,  &unlocking.Lock8,  &unlocking.Lock9,
                                           &unlocking.Lock10, &unlocking.Lock11, &unlocking.Lock12, &unlocking.Lock13};
    SceneObject& grid = element(levels, "Level Grid", centred({0, 10}, {1400, 420}));
    for (int n = 1; n <= 13; ++n) {
        // Seven tiles in the upper row and six in the lower. Level 8 gives row 1, column 0; level
        // 13 gives row 1, column 5, so x is (5 - 3) * 190 = 380 and y is -110. Tiles 170 wide
        // leave gaps of 20.
        const int row = (n - 1) / 7, col = (n - 1) % 7;
        const Place tile =
            centred({(static_cast<float>(col) - 3.0f) * 190.0f, row == 0 ? 110.0f : -110.0f}, {170, 170});
        frontend::LoadLevel* load = &loader;
        // Levels 1 to 4, 5 to 10 and 11 to 13 each get a colour of their own.
        const Color color = n <= 4 ? palette::kButton : (n <= 10 ? palette::kButtonGo : palette::kButtonWarm);
        // The thirteenth slot is free play: the plant without a mission, at the risk chosen first.
        engine::Scene* scene = &m.scene;
        // The choice panel is looked up at the press because it does not exist yet: it is built
        // after all the tiles.
        Button& b = menuButton(m, grid, "Level" + std::to_string(n), tile, color, nullptr, [load, n, scene] {
            if (n != game::FreePlay::kLevel) {
                load->LoadLevelFunction(n);
            } else if (SceneObject* choice = scene->find("FreePlayChoice")) {
                choice->setActive(true);
            }
        });
        // The infinity sign goes by the number 13, the other free-play steps by FreePlay::kLevel,
        // so the two have to stay equal.
        caption(b.sceneObject(), "Number", n == 13 ? "\u221e" : std::to_string(n), 72);
        if (n == game::FreePlay::kLevel) buildFreePlayTile(m, grid, tile);
        // These two missions have names as well as numbers. Their labels go to LoadAllText1,
        // unlike free play's name, which the binder writes.
        if (n == 11 || n == 12) {
            Label& name =
                label(grid, n == 11 ? "Fukushima" : "Chernobyl", centred({tile.pos.x, tile.pos.y - 110}, {190, 40}),
                      n == 11 ? "Fukushima" : "Chernobyl", 26, palette::kTextDim);
            (n == 11 ? m.texts.Fukushima : m.texts.Chernobyl) = &name.sceneObject();
        }
        // Made after the tile's button and labels so that it lies over them and keeps presses from
        // reaching the button. Level 2 fills entry 0, level 13 entry 11.
        if (n >= 2) *locks[static_cast<size_t>(n - 2)] = &lock(grid, n, tile);
    }

    const float y = 45;  // low enough that a focus ring on the buttons clears the names of the tiles above
    Button& back = menuButton(m, levels, "BackButton", at({0, 0}, {40, y - 20}, {300, 80}), palette::kButton, "Back",
                              [&levels, &mainMenu] {
                                  levels.setActive(false);
                                  mainMenu.setActive(true);
                              });
    frontend::UnlockingScript* u = &unlocking;
    menuButton(m, levels, "UnlockAllButton", at({1, 0}, {-380, y - 20}, {320, 80}), palette::kButton, "UnlockAll",
               [u] { u->GodMode(); });
    // Calls the same DeathMode as the reset on the settings screen.
    menuButton(m, levels, "ResetProgressButton", at({1, 0}, {-40, y - 20}, {320, 80}), palette::kButtonDanger,
               "ResetProgress", [u] { u->DeathMode(); });
    focusLayer(levels, nullptr, &back);
    buildFreePlayChoice(m, levels, loader);  // last, so that it lies over the whole selection
}

// Covers the whole reference canvas with a dark veil, so the menu behind cannot be used until
// Continue hides the panel. Whether it appears at all is left to the start-up script, which gets
// it as WarnPanel.
SceneObject& buildWarning(Menu& m) {
    SceneObject& warn =
        panel(m.canvas, "WarnPanel", centred({0, 0}, {1920, 1080}), {0.05f, 0.04f, 0.02f, 0.92f}).sceneObject();
    SceneObject& card = panel(warn, "Warning Card", centred({0, 0}, {1100, 560}), palette::kPanelLight).sceneObject();
    image(card, "Hazard Stripe", at(kTop, {0, 0}, {1100, 36}), {0.95f, 0.75f, 0.1f, 1});
    Label& title = label(card, "Warning", at(kTop, {0, -60}, {1000, 100}), "Warning", 72, {1.0f, 0.8f, 0.2f, 1});
    m.texts.Warning = &title.sceneObject();
    Label& text = label(card, "DangerArea", centred({0, 10}, {960, 180}), "DangerArea", 40);
    m.texts.DangerArea = &text.sceneObject();
    Button& go = menuButton(m, card, "ContinueButton", at({0.5f, 0}, {0, 50}, {420, 96}), palette::kButtonWarm,
                            "ContinueGame", [&warn] { warn.setActive(false); });
    focusLayer(warn, &go, &go);
    return warn;
}

SceneObject& buildLanguages(Menu& m) {
    SceneObject& langs =
        panel(m.canvas, "LangPanel", centred({0, 0}, {1920, 1080}), {0.02f, 0.03f, 0.05f, 0.94f}).sceneObject();
    // Sits on the panel, and the buttons call into it, so it lasts as long as they do.
    auto& pressers = langs.addComponent<frontend::MyLocalizedScripts>();
    Label& choose = label(langs, "ChooseLanguage", centred({0, 300}, {1400, 100}), "ChooseLanguage", 64);
    m.captions.add(choose.sceneObject(), "ChooseLanguage");
    struct Language {
        const char* name;  // the object's name is what "PrefsLang" stores
        const char* shown;
        // A member function pointer, so one loop can build all the buttons although each language
        // has its own press method.
        void (frontend::MyLocalizedScripts::*press)();
    };
    const Language languages[] = {{"English", "English", &frontend::MyLocalizedScripts::PressEngButton},
                                  {"Russian", "Русский", &frontend::MyLocalizedScripts::PressRusButton},
                                  {"Germany", "Deutsch", &frontend::MyLocalizedScripts::PressGerButton},
                                  {"France", "Français", &frontend::MyLocalizedScripts::PressFreButton}};
    frontend::LoadAllText1* texts = &m.texts;
    frontend::CaptionBinder* captions = &m.captions;
    for (int i = 0; i < 4; ++i) {
        const Language& l = languages[i];
        // Copied out of the table, which ends with this function while the button goes on using
        // it.
        void (frontend::MyLocalizedScripts::*press)() = l.press;
        // The order inside the action matters: the choice is stored first, then both sets of
        // labels are rewritten in the new language, then the panel closes. The buttons stand at x
        // -630, -210, 210 and 630, with gaps of 40.
        Button& b = menuButton(m, langs, l.name, centred({(static_cast<float>(i) - 1.5f) * 420.0f, 0}, {380, 150}),
                               palette::kButton, nullptr, [&pressers, press, texts, captions, &langs] {
                                   (pressers.*press)();
                                   texts->SetText();
                                   captions->apply();
                                   langs.setActive(false);
                               });
        // Each language is shown under its own name, so that a player can find it whatever the
        // menu's current language is.
        caption(b.sceneObject(), "Name", l.shown, 48);
    }
    focusLayer(langs, nullptr, nullptr);
    return langs;
}

}  // namespace

// Works in two passes: first the panels are made, then the main menu and level selection are
// filled, since their buttons refer to each other's panels and to the settings screen.
void buildMenuScene(engine::Scene& scene) {
    scene.setWaitsForInput(true);
    SceneObject& root = scene.createObject("MenuScene");
    // Keeps the backdrop's meshes and materials; it hangs on a scene object, so they go when the
    // scene goes.
    auto& resources = root.addComponent<engine::gfx::ResourceHolder>();

    SceneObject& camera = scene.createObject("Main Camera");
    camera.transform().setPosition({0, 4, -16});
    camera.transform().setLocalEulerAngles({10, 0, 0});
    camera.addComponent<engine::gfx::Camera>().background = {0.05f, 0.07f, 0.1f, 1};
    auto& shot = camera.addComponent<frontend::Screenshot>();
    camera.addComponent<frontend::ScreenshotKey>();
    SceneObject& sun = scene.createObject("Sun");
    sun.transform().setLocalEulerAngles({40, -35, 0});
    auto& light = sun.addComponent<engine::gfx::Light>();
    light.lightType = engine::gfx::LightType::Directional;
    buildMenuBackdrop(scene, resources);

    // The label bindings start before anything else writes text.
    auto& texts = scene.createObject("LoadAllText1").addComponent<frontend::LoadAllText1>();
    auto& captions = scene.createObject("Captions").addComponent<frontend::CaptionBinder>();

    // One object serves every button: menuButton switches it off and on to replay the sound.
    SceneObject& click = scene.createObject("Click");
    auto& clickSound = click.addComponent<engine::audio::AudioSource>();
    clickSound.clip = "click";
    SceneObject& music = scene.createObject("StartMusic");
    auto& tune = music.addComponent<engine::audio::AudioSource>();
    tune.clip = "music_calm";
    tune.loop = true;
    tune.volume = 0.6f;
    // Switched off at once so that the tune does not start with the scene; the start-up script
    // receives the object below.
    music.setActive(false);

    // The menu's pages keep their reference layout and only their text grows with the interface
    // scale; the settings screen has a canvas of its own that grows whole (its rows turn pages).
    SceneObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<engine::ui::Canvas>().followsInterfaceScale = false;
    SceneObject& settingsCanvas = scene.createObject("SettingsCanvas");
    // Puts the settings above the menu's canvas, where the main menu stays shown while they are
    // open.
    settingsCanvas.addComponent<engine::ui::Canvas>().sortOrder = 1;
    Menu m{scene, canvas, click, captions, texts};
    buildTitle(m);
    // Drawn in this order: the menu, the level selection, the first-start panels, the start panel.
    SceneObject& mainMenu = panel(canvas, "MainMenu", centred({-500, -150}, {620, 700})).sceneObject();
    SceneObject& levels = panel(canvas, "Levels", centred({0, -110}, {1500, 700})).sceneObject();
    SceneObject& warn = buildWarning(m);
    SceneObject& langs = buildLanguages(m);
    // Fully opaque, unlike the warning and language panels, so nothing of the menu shows through
    // until it is hidden.
    SceneObject& startPanel =
        panel(canvas, "StartPanel", centred({0, 0}, {1920, 1080}), {0.05f, 0.07f, 0.1f, 1}).sceneObject();
    label(startPanel, "Loading", centred({0, 0}, {1200, 160}), "Fission Control", 110, {1.0f, 0.82f, 0.3f, 1});
    // The first callback rewrites the labels with the same two calls as the language buttons, so
    // both ways of changing the language end alike.
    SceneObject& settings = buildSettingsScreen(settingsCanvas, captions,
                                                {[&texts, &captions] {
                                                     texts.SetText();
                                                     captions.apply();
                                                 },
                                                 [&levels] {  // locks every tile again at once
                                                     // The component is fetched at the press and not
                                                     // captured, because fillLevelSelection adds it only
                                                     // after this callback is made.
                                                     levels.getComponent<frontend::UnlockingScript>()->DeathMode();
                                                 }});
    fillMainMenu(m, mainMenu, levels, langs, settings);
    fillLevelSelection(m, levels, mainMenu);
    // Hidden only now that it is filled; the play button shows it.
    levels.setActive(false);
    // Comes after the start panel on the same canvas, so the notice is drawn over every page of
    // the menu.
    screenshotNotice(canvas, at({0.5f, 0}, {0, 24}, {1500, 52}), shot);

    // Comes last because it takes pointers to objects made above, which must all exist by now.
    auto& start = scene.createObject("Menu").addComponent<frontend::StartSqript>();
    start.mycamera = &camera;
    start.Click = &click;
    start.StartMusic = &music;
    start.WarnPanel = &warn;
    start.LangPanel = &langs;
    start.StartPanel = &startPanel;
    start.mainmenu = &mainMenu;
}

}  // namespace scenes
