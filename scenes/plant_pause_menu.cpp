// plant_pause_menu.cpp: the menu button and the pause menu it opens.
//
// The menu pauses the game (SetPause) and offers: continue (SetUnPause), the settings screen,
// play the mission again, back to the main menu (the level buttons' operations of LoadLevel), and
// music on or off (kept across starts), with the keys of the game listed below. Losing the
// window's focus opens it too, so coming back finds the game paused: as a press of the menu button,
// which the player action log hears, so a replay pauses where the play did.
#include "engine/core/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/input_activity.h"
#include "frontend/caption_binder.h"
#include "frontend/device_hints.h"
#include "frontend/level_buttons.h"
#include "frontend/plant_labels.h"
#include "frontend/player_settings.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "scenes/plant_parts.h"
#include "scenes/settings_screen.h"
#include "scenes/ui_kit.h"

namespace scenes {

namespace {

// Music on or off: the music bus goes silent or back to the player's volume, and the choice is
// kept.
void toggleMusic(engine::Engine& game) {
    namespace keys = frontend::settings_keys;
    game.settings().setInt(keys::kMusicOn, frontend::playerSetting(game.settings(), keys::kMusicOn) ? 0 : 1);
    frontend::applyPlayerSettings(game);
}

// Opens the pause menu when the window loses its focus or is minimised, by pressing the menu button.
class PauseWhenAway : public engine::Component {
public:
    engine::ui::Button* open = nullptr;  // the menu button
    SceneObject* menu = nullptr;

protected:
    void update() override {
        const auto* input = engine().service<engine::platform::Input>();
        if (!input || input->windowFocused || menu->activeSelf()) {
            // The window's focus is input too: nothing to do until some comes (or, headless,
            // until an input service is attached).
            if (input)
                sleepUntil(engine::platform::InputActivity::of(engine()).signal());
            else
                sleepUntil(engine().serviceAttached());
            return;
        }
        open->press();
    }
};

}  // namespace

void buildPauseMenu(PlantParts& p) {
    auto& loader = p.loader;
    auto& plant = p.plant;
    engine::Engine& game = p.scene.engine();
    // The title and entries in one column, the keys under them; where the panel has less height
    // (a larger interface scale) the keys go beside the entries and the panel widens, then scales
    // to fit. The share button keeps the bottom.
    SceneObject& menu = panel(p.popups, "PausePanel", centred({0, 0}, {600, 960}), palette::kPanelLight).sceneObject();
    fitted(menu, 10, {600, 704});
    auto& column = flow(menu, engine::ui::FlowDirection::Down, 26, 40, false);
    column.padding = {30, 20, 30, 110};
    column.centreInLine = true;
    column.growToContent = true;
    SceneObject& choices = element(menu, "PauseEntries", at({0.5f, 1}, {0, 0}, {500, 574}));
    p.text.Pause = &label(choices, "Pause", at({0.5f, 1}, {0, 0}, {500, 70}), "", 44).sceneObject();

    struct Entry {
        SceneObject* frontend::LoadAllText::*text;
        const char* name;
        std::function<void()> action;
    };
    const Entry entries[] = {
        {&frontend::LoadAllText::ContinueGame, "ContinueGame",
         [&plant, &menu] {
             menu.setActive(false);
             plant.SetUnPause();
         }},
        {nullptr, "Settings", nullptr},  // opens the settings screen, built below to draw over the menu
        {&frontend::LoadAllText::Replay, "Replay", [&loader] { loader.LoadFunction(1); }},
        {&frontend::LoadAllText::ToMainMenu, "ToMainMenu", [&loader] { loader.LoadFunction(0); }},
        {&frontend::LoadAllText::Music, "Music", [&game] { toggleMusic(game); }},
    };
    float y = -90;
    engine::ui::Button* resume = nullptr;
    engine::ui::Button* settingsButton = nullptr;
    for (const Entry& e : entries) {
        auto& b = button(choices, std::string(e.name) + "Button", at({0.5f, 1}, {0, y}, {420, 84}), palette::kButton,
                         e.action);
        auto& entryText = caption(b.sceneObject(), e.name, "", 32);
        entryText.sizeGroup = size_groups::kPauseEntries;
        SceneObject& words = entryText.sceneObject();
        if (e.text) {
            p.text.*e.text = &words;
        } else {
            p.captions.add(words, e.name);
        }
        if (!resume) resume = &b;
        if (!e.action) settingsButton = &b;
        y -= 100;
    }
    // Between the entries and the share button at the bottom: the keys, or the pad's buttons once
    // the player uses a pad.
    label(menu, "KeysHelp", at({0.5f, 1}, {0, 0}, {540, 200}), "", 22, palette::kText)
        .sceneObject()
        .addComponent<frontend::DeviceHints>();
    frontend::LoadAllText* text = &p.text;
    frontend::CaptionBinder* captions = &p.captions;
    SceneObject& settings = buildSettingsScreen(p.popups, p.captions,
                                                {[text, captions] {
                                                     text->SetText();
                                                     captions->apply();
                                                 },
                                                 [&game] {
                                                     game.settings().setInt("lvlunlocked", 0);
                                                     game.settings().flush();
                                                 }});
    settingsButton->addListener([&settings] { settings.setActive(true); });
    focusLayer(menu, resume, resume);  // Enter and Esc both go back to the game
    menu.setActive(false);

    auto& open = button(p.hud, "MenuButton", at({1, 1}, {-12, -12}, {170, 70}), palette::kButton, [&plant, &menu] {
        plant.SetPause();
        menu.setActive(true);
    });
    auto& openText = caption(open.sceneObject(), "Menu", "", 26);
    openText.sizeGroup = size_groups::kHudButtons;
    p.text.Menu = &openText.sceneObject();
    focusLayer(p.hud, nullptr, &open);  // Esc over the plant opens the pause menu
    auto& away = p.popups.addComponent<PauseWhenAway>();
    away.open = &open;
    away.menu = &menu;
}

}  // namespace scenes
