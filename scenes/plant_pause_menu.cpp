// plant_pause_menu.cpp: the menu button and the pause menu it opens.
//
// The menu pauses the game (SetPause) and offers: continue (SetUnPause), play the mission again,
// back to the main menu (the level buttons' operations of LoadLevel), and music on or off.
#include "engine/audio/audio_source.h"
#include "frontend/level_buttons.h"
#include "frontend/plant_labels.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "scenes/plant_parts.h"
#include "scenes/ui_kit.h"

namespace scenes {

namespace {

// Turns both music tracks down to silence, or back up.
void toggleMusic(const game::ReactorParametrsSqript& plant) {
    auto* calm = plant.MusicLow ? plant.MusicLow->getComponent<engine::audio::AudioSource>() : nullptr;
    auto* tense = plant.MusicHigh ? plant.MusicHigh->getComponent<engine::audio::AudioSource>() : nullptr;
    const float volume = calm && calm->volume > 0 ? 0.0f : 1.0f;
    for (auto* track : {calm, tense}) {
        if (track) track->volume = volume;
    }
}

}  // namespace

void buildPauseMenu(PlantParts& p) {
    auto& loader = p.loader;
    auto& plant = p.plant;
    SceneObject& menu = panel(p.popups, "PausePanel", centred({0, 0}, {560, 620}), palette::kPanelLight).sceneObject();
    p.text.Pause = &label(menu, "Pause", at({0.5f, 1}, {0, -20}, {500, 70}), "", 44).sceneObject();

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
        {&frontend::LoadAllText::Replay, "Replay", [&loader] { loader.LoadFunction(1); }},
        {&frontend::LoadAllText::ToMainMenu, "ToMainMenu", [&loader] { loader.LoadFunction(0); }},
        {&frontend::LoadAllText::Music, "Music", [&plant] { toggleMusic(plant); }},
    };
    float y = -120;
    for (const Entry& e : entries) {
        auto& b =
            button(menu, std::string(e.name) + "Button", at({0.5f, 1}, {0, y}, {420, 88}), palette::kButton, e.action);
        p.text.*e.text = &caption(b.sceneObject(), e.name, "", 30).sceneObject();
        y -= 118;
    }
    menu.setActive(false);

    auto& open = button(p.hud, "MenuButton", at({1, 1}, {-12, -12}, {170, 70}), palette::kButton, [&plant, &menu] {
        plant.SetPause();
        menu.setActive(true);
    });
    p.text.Menu = &caption(open.sceneObject(), "Menu", "", 26).sceneObject();
}

}  // namespace scenes
