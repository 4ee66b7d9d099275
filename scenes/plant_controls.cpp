// plant_controls.cpp: the player's controls on the right of the screen: the control-rods and pump
// sliders, and the emergency-water panel that the water upgrade adds (its slider opens the water
// only when pushed all the way up, and a bar shows the reserve). The two main sliders show their
// value under their names.
//
// The plant enables and disables the two main sliders for input in every step. Moving the rods
// slider plays the rods voice line once (StartSterjni).
#include "frontend/caption_binder.h"
#include "frontend/slider_readout.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "scenes/plant_parts.h"
#include "scenes/ui_kit.h"

namespace scenes {

namespace {

// A vertical slider with its caption above it and its value, in percent, between the two.
engine::ui::Slider& control(PlantParts& p, SceneObject& parent, const char* name, const char* key, Vec2 pos,
                            Color fill) {
    SceneObject& column = element(parent, std::string(name) + "Column", at({0, 1}, pos, {140, 470}));
    p.captions.add(label(column, std::string(name) + "Title", at({0.5f, 1}, {0, 0}, {140, 40}), "", 24).sceneObject(),
                   key);
    auto& s = slider(column, name, at({0.5f, 0}, {0, 10}, {70, 374}), engine::ui::SliderDirection::BottomToTop, fill);
    s.handleSize = 56;
    auto& readout = column.addComponent<frontend::SliderReadout>();
    readout.slider = &s;
    readout.label =
        &label(column, std::string(name) + "Value", at({0.5f, 1}, {0, -42}, {140, 36}), "", 24, palette::kDigits);
    return s;
}

void buildMainControls(PlantParts& p) {
    SceneObject& board = panel(p.hud, "ControlBoard", at({1, 1}, {-8, -96}, {330, 500})).sceneObject();
    auto& rods = control(p, board, "SterjniControl", "Rods", {16, -12}, {0.95f, 0.45f, 0.2f, 1});
    auto& plant = p.plant;
    rods.addListener([&plant](float) { plant.StartSterjni(); });
    plant.SterjniControl = &rods.sceneObject();
    plant.PumpControl = &control(p, board, "PumpControl", "Pump", {174, -12}, {0.3f, 0.65f, 0.98f, 1}).sceneObject();
}

void buildEmergencyWater(PlantParts& p) {
    SceneObject& water = panel(p.hud, "WaterGraphObj", at({1, 1}, {-8, -604}, {330, 150})).sceneObject();
    p.captions.add(label(water, "EmergencyWaterTitle", at({0.5f, 1}, {0, -4}, {310, 36}), "", 22).sceneObject(),
                   "EmergencyWater");
    auto& valve = slider(water, "WaterSlider", at({0.5f, 0.5f}, {0, -2}, {290, 40}),
                         engine::ui::SliderDirection::LeftToRight, {0.3f, 0.8f, 1, 1});
    valve.handleSize = 40;
    p.plant.WaterSlider = &valve.sceneObject();
    SceneObject& track =
        image(water, "WaterPanelTrack", at({0.5f, 0}, {0, 12}, {290, 16}), palette::kTrack).sceneObject();
    p.plant.WaterPanel =
        &image(track, "WaterPanel", {{0, 0.5f}, {0, 0}, {290, 16}, {0, 0.5f}}, {0.35f, 0.7f, 1, 1}).sceneObject();
    water.setActive(false);
    p.plant.WaterGraphObj = &water;
}

}  // namespace

void buildControls(PlantParts& p) {
    buildMainControls(p);
    buildEmergencyWater(p);
}

}  // namespace scenes
