// plant_debrief.cpp: the debrief panel over everything else, and the button on each end panel
// (reactor destroyed, mission won, time over, game completed) that opens it.
#include "engine/ui/label.h"
#include "frontend/caption_binder.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "scenes/debrief_panel.h"
#include "scenes/plant_parts.h"
#include "scenes/trend_chart.h"
#include "scenes/ui_kit.h"

namespace scenes {

// Builds the debrief hidden among the popups and hands its chart, figures, incident rows and
// status line to one DebriefPanel, which the buttons then drive. The end panels are looked up by
// name, so they must be built before this runs: one that is missing then is skipped and gets no
// button. The buttons keep a reference to the DebriefPanel, so it has to outlive them.
void buildDebrief(PlantParts& p) {
    SceneObject& root =
        panel(p.popups, "Debrief", centred({0, 0}, {1760, 980}), {0.05f, 0.07f, 0.09f, 1}).sceneObject();
    fitted(root, 10, {1760, 980});
    auto& debrief = root.addComponent<DebriefPanel>();
    debrief.Plant = &p.plant;
    p.captions.add(label(root, "DebriefTitle", at({0.5f, 1}, {0, -10}, {1000, 56}), "", 40).sceneObject(), "Debrief");

    // Chart and side panel share the width: the chart ends at 20 + 1180 = 1200 and the side panel
    // starts at 1760 - 20 - 520 = 1220. Both end 856 down, which leaves the bottom 124 for the
    // buttons.
    SceneObject& chartArea = element(root, "DebriefChartArea", at({0, 1}, {20, -76}, {1180, 780}));
    debrief.Chart = &buildChartStrips(p, chartArea, "DebriefStrips", {1180, 780});
    debrief.Chart->Seconds = 0;
    debrief.Chart->MarkIncidents = true;

    SceneObject& side =
        panel(root, "DebriefSide", at({1, 1}, {-20, -76}, {520, 780}), palette::kPanelLight).sceneObject();
    debrief.Figures = &label(side, "DebriefFigures", at({0, 1}, {16, -10}, {490, 270}), "", 24, palette::kText,
                             engine::ui::TextAlign::Left);
    debrief.Figures->verticalAlign = engine::ui::TextVerticalAlign::Top;
    p.captions.add(label(side, "DebriefIncidentsTitle", at({0, 1}, {16, -290}, {490, 36}), "", 26, palette::kTextDim,
                         engine::ui::TextAlign::Left)
                       .sceneObject(),
                   "DebriefIncidents");
    // Rows are 36 apart and 34 high, so row 0 starts at -330 and row 1 at -366. The side panel's
    // 780 holds twelve: row 11 ends at 330 + 396 + 34 = 760, and a thirteenth would run over the
    // edge.
    for (size_t i = 0; i < DebriefPanel::kListedIncidents; ++i) {
        debrief.Incidents[i] = &label(side, "DebriefIncident" + std::to_string(i),
                                      at({0, 1}, {16, -330 - 36 * static_cast<float>(i)}, {490, 34}), "", 22,
                                      palette::kText, engine::ui::TextAlign::Left);
    }

    auto& save =
        button(root, "DebriefSave", at({0, 0}, {20, 20}, {360, 76}), palette::kButton, [&debrief] { debrief.Save(); });
    p.captions.add(caption(save.sceneObject(), "DebriefSaveText", "", 28).sceneObject(), "DebriefSave");
    // Fits between the two buttons: Save ends at 380, this line runs from 400 to 1300, and Close
    // starts at 1440.
    debrief.SaveStatus = &label(root, "DebriefSaveStatus", at({0, 0}, {400, 20}, {900, 76}), "", 24, palette::kTextDim,
                                engine::ui::TextAlign::Left);
    auto& close = button(root, "DebriefClose", at({1, 0}, {-20, 20}, {300, 76}), palette::kButtonWarm,
                         [&debrief] { debrief.Close(); });
    p.captions.add(caption(close.sceneObject(), "DebriefCloseText", "", 28).sceneObject(), "Close");
    // The keys stay on the debrief while it is up (the plant's buttons peep out under its edge),
    // and Enter and Esc close it.
    focusLayer(root, &close, &close);
    root.setActive(false);

    for (const char* end : {"BadEnd", "WinPanel", "NoTimePanel", "GameCompletedPanel"}) {
        SceneObject* endPanel = p.scene.find(end);
        if (!endPanel) continue;
        // On BadEnd this sits above the replay button, which reaches from 40 to 130, while this
        // one starts at 150.
        auto& open = button(*endPanel, std::string(end) + "Debrief", at({0.5f, 0}, {-190, 150}, {340, 64}),
                            {0.24f, 0.3f, 0.38f, 1}, [&debrief] { debrief.Open(); });
        p.captions.add(caption(open.sceneObject(), std::string(end) + "DebriefText", "", 26).sceneObject(),
                       "DebriefButton");
    }
}

}  // namespace scenes
