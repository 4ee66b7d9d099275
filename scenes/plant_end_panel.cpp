// plant_end_panel.cpp: the reactor-destroyed panel `BadEnd`, which the plant shows three seconds
// after the reactor fails, with the game stopped for good. Its buttons play the mission again or
// go back to the main menu (mission 1 shows a "next" button in the replay button's place). Every
// end panel, this one and those of plant_missions.cpp, is built on one frame (endPanelFrame) and
// says under its title what ended the mission.
#include "frontend/level_buttons.h"
#include "frontend/plant_labels.h"
#include "game/missions/end_reason.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "scenes/plant_parts.h"
#include "scenes/ui_kit.h"

namespace scenes {

EndPanelFrame endPanelFrame(PlantParts& p, const std::string& name, Color panelColor, const std::string& titleName,
                            Color titleColor) {
    const Vec2 size{820, 520};
    SceneObject& end = panel(p.popups, name, centred({0, 0}, size), panelColor).sceneObject();
    fitted(end, 10, size);
    SceneObject& title = label(end, titleName, at({0.5f, 1}, {0, -30}, {760, 110}), "", 54, titleColor).sceneObject();
    end.setActive(false);
    return {end, title};
}

void addEndReason(PlantParts& p, SceneObject& panel, float height) {
    auto& line = label(panel, panel.name() + "Reason", at({0.5f, 1}, {0, -150}, {760, height}), "", 22, palette::kText);
    line.verticalAlign = engine::ui::TextVerticalAlign::Top;  // under the title, however many lines it takes
    auto& reason = panel.addComponent<game::EndReason>();
    reason.plant = &p.plant;
    reason.label = &line;
}

void buildEndPanel(PlantParts& p) {
    const EndPanelFrame frame =
        endPanelFrame(p, "BadEnd", {0.16f, 0.04f, 0.03f, 0.95f}, "ReactorDestroyed", {1, 0.55f, 0.45f, 1});
    SceneObject& end = frame.panel;
    image(end, "BadEndStripe", at({0.5f, 1}, {0, 0}, {820, 18}), {0.9f, 0.15f, 0.1f, 1});
    p.text.ReactorDestroyed = &frame.title;
    auto& loader = p.loader;
    auto& replay = button(end, "BadEndReplay", at({0.5f, 0}, {-190, 40}, {320, 90}), palette::kButtonWarm,
                          [&loader] { loader.LoadFunction(1); });
    p.text.Replay1 = &caption(replay.sceneObject(), "Replay1", "", 32).sceneObject();
    auto& menu = button(end, "BadEndMenu", at({0.5f, 0}, {190, 40}, {320, 90}), palette::kButton,
                        [&loader] { loader.LoadFunction(0); });
    p.text.ToMainMenu2 = &caption(menu.sceneObject(), "ToMainMenu2", "", 32).sceneObject();
    // Mission 1 is won by losing the reactor: its script swaps the replay button for this one.
    auto& next = button(end, "BadEndNext", at({0.5f, 0}, {-190, 40}, {320, 90}), palette::kButtonGo,
                        [&loader] { loader.LoadFunction(1); });
    p.text.NextLevel2 = &caption(next.sceneObject(), "NextLevel2", "", 32).sceneObject();
    next.sceneObject().setActive(false);
    addEndReason(p, end);
    focusLayer(end, nullptr, nullptr);
    p.plant.BadEnd = &end;
}

}  // namespace scenes
