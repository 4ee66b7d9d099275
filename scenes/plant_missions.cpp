// plant_missions.cpp: where the twelve missions live in the plant scene: their script objects,
// their opening slides, the energy and time display, and the won, time-out and game-completed
// panels, all hidden until a mission shows them.
//
// `Scriptlvl1` to `Scriptlvl12` are hidden; the plant shows the one that "nextlevel" names when it
// starts, which starts the mission script on it. Mission 1's script sits on `lvl1`, a shown child
// of `Scriptlvl1`, where the plant's loss check looks for its SetWin. The mission scripts attach
// themselves to these objects and find their slides and panels here by name.
#include "engine/core/scene.h"
#include "frontend/load_all_text.h"
#include "frontend/load_level.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "scenes/plant_parts.h"
#include "scenes/ui_kit.h"

namespace scenes {

namespace {

using frontend::LoadAllText;
using game::ReactorParametrsSqript;
using TextField = SceneObject* LoadAllText::*;

void buildScriptObjects(PlantParts& p) {
    SceneObject* ReactorParametrsSqript::*const scripts[] = {
        &ReactorParametrsSqript::Scriptlvl1,  &ReactorParametrsSqript::Scriptlvl2,
        &ReactorParametrsSqript::Scriptlvl3,  &ReactorParametrsSqript::Scriptlvl4,
        &ReactorParametrsSqript::Scriptlvl5,  &ReactorParametrsSqript::Scriptlvl6,
        &ReactorParametrsSqript::Scriptlvl7,  &ReactorParametrsSqript::Scriptlvl8,
        &ReactorParametrsSqript::Scriptlvl9,  &ReactorParametrsSqript::Scriptlvl10,
        &ReactorParametrsSqript::Scriptlvl11, &ReactorParametrsSqript::Scriptlvl12};
    SceneObject& missions = p.scene.createObject("Missions");
    for (int n = 1; n <= 12; ++n) {
        SceneObject& script = p.scene.createObject("Scriptlvl" + std::to_string(n), &missions);
        script.setActive(false);
        p.plant.*scripts[n - 1] = &script;
    }
    p.plant.lvl1 = &p.scene.createObject("lvl1", p.plant.Scriptlvl1);
}

// The opening slides: one hidden page per text, grouped by mission, with the buttons that close
// them and resume the game.
void buildSlides(PlantParts& p) {
    const std::pair<TextField, const char*> texts[] = {
        {&LoadAllText::Transl1_1, "Transl1_1"},   {&LoadAllText::Transl1_2, "Transl1_2"},
        {&LoadAllText::Transl2_1, "Transl2_1"},   {&LoadAllText::Transl2_2, "Transl2_2"},
        {&LoadAllText::Transl2_3, "Transl2_3"},   {&LoadAllText::Transl2_4, "Transl2_4"},
        {&LoadAllText::Transl2_5, "Transl2_5"},   {&LoadAllText::Transl2_6, "Transl2_6"},
        {&LoadAllText::Transl3_1, "Transl3_1"},   {&LoadAllText::Transl3_2, "Transl3_2"},
        {&LoadAllText::Transl3_3, "Transl3_3"},   {&LoadAllText::Transl3_4, "Transl3_4"},
        {&LoadAllText::Transl4_1, "Transl4_1"},   {&LoadAllText::Transl5_1, "Transl5_1"},
        {&LoadAllText::Transl5_2, "Transl5_2"},   {&LoadAllText::Transl5_3, "Transl5_3"},
        {&LoadAllText::Transl6_1, "Transl6_1"},   {&LoadAllText::Transl7_1, "Transl7_1"},
        {&LoadAllText::Transl8_1, "Transl8_1"},   {&LoadAllText::Transl9_1, "Transl9_1"},
        {&LoadAllText::Transl10_1, "Transl10_1"}, {&LoadAllText::Transl11_1, "Transl11_1"},
        {&LoadAllText::Transl11_2, "Transl11_2"}, {&LoadAllText::Transl11_3, "Transl11_3"},
        {&LoadAllText::Transl12_0, "Transl12_0"}, {&LoadAllText::Transl12_1, "Transl12_1"},
        {&LoadAllText::Transl12_2, "Transl12_2"}, {&LoadAllText::Transl12_3, "Transl12_3"},
    };
    SceneObject& slides = panel(p.popups, "Slides", centred({0, 0}, {1100, 560}), palette::kPanelLight).sceneObject();
    for (const auto& [field, name] : texts) {
        const std::string page = std::string("Slide") + (name + 6);  // "Transl2_3" -> "Slide2_3"
        SceneObject& holder = element(slides, page, at({0.5f, 1}, {0, -30}, {1020, 380}));
        p.text.*field = &label(holder, name, centred({0, 0}, {1020, 380}), "", 34).sceneObject();
        holder.setActive(false);
    }
    auto& plant = p.plant;
    const std::pair<TextField, const char*> buttons[] = {{&LoadAllText::Next, "Next"},
                                                         {&LoadAllText::Next2, "Next2"},
                                                         {&LoadAllText::Next3, "Next3"},
                                                         {&LoadAllText::ContinueGame1, "ContinueGame1"}};
    for (const auto& [field, name] : buttons) {
        auto& b = button(slides, std::string(name) + "Button", at({0.5f, 0}, {0, 30}, {320, 84}), palette::kButton,
                         [&plant, &slides] {
                             slides.setActive(false);
                             plant.SetUnPause();
                         });
        p.text.*field = &caption(b.sceneObject(), name, "", 32).sceneObject();
        b.sceneObject().setActive(false);
    }
    slides.setActive(false);
}

// The energy made so far and the time left, for the missions with such goals.
void buildMissionDisplay(PlantParts& p) {
    SceneObject& hud = panel(p.hud, "MissionHud", at({0, 1}, {456, -90}, {340, 70})).sceneObject();
    p.text.Energy = &label(hud, "Energy", at({0, 1}, {10, -2}, {160, 30}), "", 20, palette::kTextDim).sceneObject();
    label(hud, "EnergyText", at({0, 0}, {10, 2}, {160, 40}), "0", 30, palette::kDigits);
    p.text.Time = &label(hud, "Time", at({1, 1}, {-10, -2}, {150, 30}), "", 20, palette::kTextDim).sceneObject();
    label(hud, "TimeText", at({1, 0}, {-10, 2}, {150, 40}), "0", 30, palette::kDigits);
    hud.setActive(false);
}

struct PanelButton {
    TextField field;
    const char* name;
    int32_t load;  // LoadFunction's argument: 1 plays the plant scene, 0 goes to the menu
};

// A hidden end-of-mission panel with a title and buttons that leave through LoadFunction.
SceneObject& endPanel(PlantParts& p, const char* name, TextField title, const char* titleName,
                      std::initializer_list<PanelButton> buttons) {
    SceneObject& end = panel(p.popups, name, centred({0, 0}, {820, 440}), palette::kPanelLight).sceneObject();
    p.text.*title = &label(end, titleName, at({0.5f, 1}, {0, -40}, {760, 150}), "", 54).sceneObject();
    auto& loader = p.loader;
    float x = -190 * static_cast<float>(buttons.size() - 1);
    for (const PanelButton& b : buttons) {
        auto& press = button(end, std::string(name) + b.name, at({0.5f, 0}, {x, 40}, {320, 90}), palette::kButton,
                             [&loader, load = b.load] { loader.LoadFunction(load); });
        p.text.*b.field = &caption(press.sceneObject(), b.name, "", 30).sceneObject();
        x += 380;
    }
    end.setActive(false);
    return end;
}

void buildEndPanels(PlantParts& p) {
    endPanel(p, "WinPanel", &LoadAllText::YouWon, "YouWon",
             {{&LoadAllText::NextLevel1, "NextLevel1", 1}, {&LoadAllText::ToMainMenu4, "ToMainMenu4", 0}});
    endPanel(p, "NoTimePanel", &LoadAllText::TimeIsOver, "TimeIsOver",
             {{&LoadAllText::Replay2, "Replay2", 1}, {&LoadAllText::ToMainMenu3, "ToMainMenu3", 0}});
    SceneObject& done = endPanel(p, "GameCompletedPanel", &LoadAllText::GameCompleted, "GameCompleted",
                                 {{&LoadAllText::Replay3, "Replay3", 1}, {&LoadAllText::ToMenu, "ToMenu", 0}});
    p.text.Rate = &label(done, "Rate", at({0, 0.5f}, {40, 0}, {360, 60}), "", 28).sceneObject();
    p.text.ShareText = &label(done, "ShareText", at({1, 0.5f}, {-40, 0}, {360, 60}), "", 28).sceneObject();
}

}  // namespace

void buildMissionPlaces(PlantParts& p) {
    buildScriptObjects(p);
    buildSlides(p);
    buildMissionDisplay(p);
    buildEndPanels(p);
}

}  // namespace scenes
