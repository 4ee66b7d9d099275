// plant_missions.cpp: where the twelve missions live in the plant scene: their script objects, the
// dimming layer behind their slides, the energy and time display, and the won, time-out and
// game-completed panels, all hidden until a mission shows them. plant_mission_scripts.cpp puts
// the scripts and their slides on these places.
//
// `Scriptlvl1` to `Scriptlvl12` are hidden; the plant shows the one that "nextlevel" names when it
// starts, which starts the mission script on it and shows the mission's opening slides, which are
// its children. Mission 1's script sits on `lvl1`, a shown child of `Scriptlvl1`, where the plant's
// loss check looks for its SetWin.
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "frontend/level_buttons.h"
#include "frontend/plant_labels.h"
#include "game/missions/end_reason.h"
#include "game/missions/energy_mission_script.h"
#include "game/missions/mission_readout.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "game/settings_keys.h"
#include "scenes/plant_parts.h"
#include "scenes/ui_kit.h"

namespace scenes {

namespace {

using frontend::LoadAllText;
using game::ReactorParametrsSqript;
using TextField = SceneObject* LoadAllText::*;

// The dimming layer behind every slide: it takes the pointer, so the plant cannot be worked while
// a slide is up. Drawn below the missions' slides, above the instrument panel.
void buildTransparent(PlantParts& p) {
    panel(p.popups, "Transparent", centred({0, 0}, {4000, 4000}), {0, 0, 0, 0.55f}).sceneObject().setActive(false);
}

void buildScriptObjects(PlantParts& p) {
    SceneObject* ReactorParametrsSqript::*const scripts[] = {
        &ReactorParametrsSqript::Scriptlvl1,  &ReactorParametrsSqript::Scriptlvl2,
        &ReactorParametrsSqript::Scriptlvl3,  &ReactorParametrsSqript::Scriptlvl4,
        &ReactorParametrsSqript::Scriptlvl5,  &ReactorParametrsSqript::Scriptlvl6,
        &ReactorParametrsSqript::Scriptlvl7,  &ReactorParametrsSqript::Scriptlvl8,
        &ReactorParametrsSqript::Scriptlvl9,  &ReactorParametrsSqript::Scriptlvl10,
        &ReactorParametrsSqript::Scriptlvl11, &ReactorParametrsSqript::Scriptlvl12};
    // They fill the window, so that the slides on them fit it (ui_kit.h: fitted).
    SceneObject& missions = area(p.popups, "Missions", {});
    for (int n = 1; n <= 12; ++n) {
        SceneObject& script = area(missions, "Scriptlvl" + std::to_string(n), {});
        script.setActive(false);
        p.plant.*scripts[n - 1] = &script;
    }
    p.plant.lvl1 = &p.scene.createObject("lvl1", p.plant.Scriptlvl1);
}

// One row of the mission display: a caption, a bar the mission scales from the left, a number
// with room for the largest goal on one line ("14000 / 14000" at the smallest text size).
engine::ui::Label& displayRow(PlantParts& p, SceneObject& hud, const char* group, TextField captionField,
                              const char* captionName, const char* barName, float y, Color fill) {
    SceneObject& row = element(hud, group, at({0, 1}, {0, y}, {440, 33}));
    p.text.*captionField = &label(row, captionName, at({0, 0.5f}, {8, 0}, {86, 30}), "", 18, palette::kTextDim,
                                  engine::ui::TextAlign::Left)
                                .sceneObject();
    SceneObject& track =
        image(row, std::string(barName) + "Track", at({0, 0.5f}, {96, 0}, {120, 12}), palette::kTrack).sceneObject();
    image(track, barName, {{0, 0.5f}, {0, 0}, {120, 12}, {0, 0.5f}}, fill)
        .sceneObject()
        .transform()
        .setLocalScale({0, 1, 1});
    return label(row, std::string(group) + "Number", at({1, 0.5f}, {-6, 0}, {214, 30}), "", 18, palette::kDigits,
                 engine::ui::TextAlign::Right);
}

// The energy delivered and the time used, against the mission's goal and limit (missions 5 to 12;
// the tutorials hide it, mission 12 hides its bars).
void buildMissionDisplay(PlantParts& p) {
    SceneObject& hud = panel(topRow(p), "MissionHud", at({0, 1}, {0, 0}, {440, 70})).sceneObject();
    hud.addComponent<engine::ui::FlowItem>().startsLine = true;
    auto& readout = hud.addComponent<game::MissionReadout>();
    readout.energy = &displayRow(p, hud, "EnergyDisplay", &LoadAllText::Energy, "Energy", "EnergyPanel", -2,
                                 {0.45f, 0.85f, 0.35f, 1});
    readout.time =
        &displayRow(p, hud, "TimeDisplay", &LoadAllText::Time, "Time", "TimePanel", -35, {0.35f, 0.65f, 0.95f, 1});
    const int level = p.scene.engine().settings().getInt(game::settings_keys::kNextLevel);
    hud.setActive(level >= 5 && level <= 12);
}

struct PanelButton {
    TextField field;
    const char* name;
    int32_t load;  // LoadFunction's argument: 1 plays the plant scene, 0 goes to the menu
};

// A hidden end-of-mission panel with a title and buttons that leave through LoadFunction.
SceneObject& endPanel(PlantParts& p, const char* name, TextField title, const char* titleName,
                      std::initializer_list<PanelButton> buttons) {
    const EndPanelFrame frame = endPanelFrame(p, name, palette::kPanelLight, titleName, palette::kText);
    SceneObject& end = frame.panel;
    p.text.*title = &frame.title;
    auto& loader = p.loader;
    float x = -190 * static_cast<float>(buttons.size() - 1);
    for (const PanelButton& b : buttons) {
        auto& press = button(end, std::string(name) + b.name, at({0.5f, 0}, {x, 40}, {320, 90}), palette::kButton,
                             [&loader, load = b.load] { loader.LoadFunction(load); });
        p.text.*b.field = &caption(press.sceneObject(), b.name, "", 30).sceneObject();
        x += 380;
    }
    focusLayer(end, nullptr, nullptr);
    return end;
}

void buildEndPanels(PlantParts& p) {
    addEndReason(
        p, endPanel(p, "WinPanel", &LoadAllText::YouWon, "YouWon",
                    {{&LoadAllText::NextLevel1, "NextLevel1", 1}, {&LoadAllText::ToMainMenu4, "ToMainMenu4", 0}}));
    addEndReason(p, endPanel(p, "NoTimePanel", &LoadAllText::TimeIsOver, "TimeIsOver",
                             {{&LoadAllText::Replay2, "Replay2", 1}, {&LoadAllText::ToMainMenu3, "ToMainMenu3", 0}}));
    SceneObject& done = endPanel(p, "GameCompletedPanel", &LoadAllText::GameCompleted, "GameCompleted",
                                 {{&LoadAllText::Replay3, "Replay3", 1}, {&LoadAllText::ToMenu, "ToMenu", 0}});
    p.text.Rate = &label(done, "Rate", at({0, 0.5f}, {40, 0}, {360, 60}), "", 28).sceneObject();
    p.text.ShareText = &label(done, "ShareText", at({1, 0.5f}, {-40, 0}, {360, 60}), "", 28).sceneObject();
    addEndReason(p, done, 60);  // above the rating and sharing lines
}

}  // namespace

void buildMissionPlaces(PlantParts& p) {
    buildTransparent(p);
    buildScriptObjects(p);
    buildMissionDisplay(p);
    buildEndPanels(p);
    buildMissionScripts(p);
}

}  // namespace scenes
