// plant_parts.h: what the builders of the plant scene "lvl1_2" share while they build it.
//
// buildPlantScene (plant_scene.cpp) makes the main camera with the plant component, the label
// binding, the 3D world and the instrument panel, then calls one builder per group. Each builder
// creates its objects and points the plant component's (and the label binding's) fields at them;
// object names follow the fields they fill, so scenarios and tests find them by those names.
// A builder added later (the missions) takes the same PlantParts.
// Depends on: game/plant, frontend/plant_labels.h, model_kit.h, frontend/caption_binder.h.
#pragma once

#include <string>

#include "engine/core/scene.h"
#include "scenes/model_kit.h"

namespace engine::gfx {
class ResourceHolder;
}
namespace game {
class ReactorParametrsSqript;
}
namespace frontend {
class CaptionBinder;
class LoadAllText;
class LoadLevel;
}  // namespace frontend

namespace scenes {

class PlantTextures;
class TrendChart;

struct PlantParts {
    engine::Scene& scene;
    game::ReactorParametrsSqript& plant;  // on "Main Camera"
    frontend::LoadAllText& text;          // the 80 labels from their keys
    frontend::CaptionBinder& captions;    // the scene's other labels from their keys
    frontend::LoadLevel& loader;          // replay and back-to-menu
    engine::gfx::ResourceHolder& resources;
    ModelKit& models;
    PlantTextures& textures;
    SceneObject& world;   // every 3D part of the plant; it shakes in an earthquake ("EarthAnimaton")
    SceneObject& hud;     // the instrument panel and controls, always on screen
    SceneObject& popups;  // alerts, dialogs and panels, drawn over the instrument panel
};

// 3D plant (plant_models.cpp, plant_model_effects.cpp, plant_model_upgrades.cpp).
void buildPlantModels(PlantParts& parts);
void buildPlantEffects(PlantParts& parts);
void buildUpgradeModels(PlantParts& parts);
// Instrument panel (plant_instruments.cpp, plant_status.cpp). The top row comes first: the alarm,
// the earthquake board, the mission display and the goal line join it (topRow) in that order.
void buildTopRow(PlantParts& parts);
SceneObject& topRow(PlantParts& parts);
void buildGauges(PlantParts& parts);
void buildStatus(PlantParts& parts);
// Controls (plant_controls.cpp).
void buildControls(PlantParts& parts);
// Alerts of the incidents (plant_alerts.cpp).
void buildAlerts(PlantParts& parts);
// Upgrade shop and its confirmation dialog (plant_shop.cpp).
void buildShop(PlantParts& parts);
// Pause menu (plant_pause_menu.cpp).
void buildPauseMenu(PlantParts& parts);
// The reactor-destroyed panel (plant_end_panel.cpp).
void buildEndPanel(PlantParts& parts);
// What every end panel is made of (plant_end_panel.cpp): a hidden panel of one size, kept inside
// the window, with its title at the top; addEndReason puts the line that says what ended the
// mission under the title, in a box `height` reference pixels tall; the buttons sit in two rows
// at the panel's foot.
struct EndPanelFrame {
    SceneObject& panel;
    SceneObject& title;
};
EndPanelFrame endPanelFrame(PlantParts& parts, const std::string& name, Color panelColor, const std::string& titleName,
                            Color titleColor);
void addEndReason(PlantParts& parts, SceneObject& panel, float height = 130);
// Voice lines, music and the siren's sound (plant_sounds.cpp).
void buildSounds(PlantParts& parts);
// The trend chart and its button (plant_trend_chart.cpp); the strips of a chart of `size`
// reference pixels centred in `parent`, named `name`, shared with the debrief.
void buildTrendChart(PlantParts& parts);
TrendChart& buildChartStrips(PlantParts& parts, SceneObject& parent, const std::string& name, engine::Vec2 size);
// The goal line, the fire alert's remedy and the generator's repair hint (plant_guidance.cpp).
void buildGuidance(PlantParts& parts);
// The debrief and the end panels' buttons that open it (plant_debrief.cpp); built last, so that
// it lies over every panel.
void buildDebrief(PlantParts& parts);
// Mission script objects and the missions' panels (plant_missions.cpp).
void buildMissionPlaces(PlantParts& parts);
void buildReplayButtons(PlantParts& parts);  // after the end panels
// The mission scripts and their slides on those places (plant_mission_scripts.cpp).
void buildMissionScripts(PlantParts& parts);

}  // namespace scenes
