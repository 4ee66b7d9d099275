// plant_guidance.cpp: what tells the player what to do: the mission's goal (or free play's risk)
// as a line under the mission's clock (after its slides close), the remedy on the fire alert, and
// how to repair a burnt-out generator, over its repair button while that is shown. Free play's
// component lives here too: it is the goal line's thirteenth level.
#include "frontend/caption_binder.h"
#include "game/missions/free_play.h"
#include "game/missions/mission_goal_line.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "scenes/plant_parts.h"
#include "scenes/ui_kit.h"

namespace scenes {

namespace {

void buildGoalLine(PlantParts& p) {
    SceneObject& box =
        panel(topRow(p), "MissionGoal", at({0, 1}, {0, 0}, {510, 70}), {0.06f, 0.08f, 0.1f, 0.86f}).sceneObject();
    box.addComponent<engine::ui::FlowItem>().startsLine = true;
    auto& line = label(box, "MissionGoalText", at({0, 0.5f}, {12, 0}, {490, 66}), "", 22, palette::kText,
                       engine::ui::TextAlign::Left);
    box.setActive(false);
    auto& goal = p.hud.addComponent<game::MissionGoalLine>();
    goal.Box = &box;
    goal.Line = &line;
}

void buildFireRemedy(PlantParts& p) {
    SceneObject* alert = p.plant.FireAlert;
    if (!alert) return;
    p.captions.add(
        label(*alert, "FireRemedy", at({0.5f, 1}, {0, -120}, {700, 130}), "", 24, {1.0f, 0.86f, 0.7f, 1}).sceneObject(),
        "FireRemedy");
}

void buildGeneratorHint(PlantParts& p) {
    SceneObject* repair = p.plant.GeneratorButton;
    if (!repair) return;
    SceneObject& hint =
        panel(*repair, "GeneratorHint", at({0.5f, 1}, {0, 96}, {600, 96}), {0.2f, 0.05f, 0.04f, 0.92f}).sceneObject();
    p.captions.add(label(hint, "GeneratorHintText", centred({0, 0}, {580, 90}), "", 22, palette::kText).sceneObject(),
                   "GeneratorHint");
}

}  // namespace

void buildFreePlay(PlantParts& p) {
    auto& freePlay = p.scene.createObject("FreePlay").addComponent<game::FreePlay>();
    freePlay.Plant = &p.plant;
}

void buildGuidance(PlantParts& p) {
    buildFreePlay(p);
    buildGoalLine(p);
    buildFireRemedy(p);
    buildGeneratorHint(p);
}

}  // namespace scenes
