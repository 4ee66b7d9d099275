// plant_scene.cpp: the plant scene "lvl1_2": the main camera carrying the plant component, the
// label binding, the 3D world, the instrument panel, and every group of the scene in turn.
#include "engine/core/scene.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/light.h"
#include "engine/gfx/resource_holder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "frontend/caption_binder.h"
#include "frontend/level_buttons.h"
#include "frontend/pinch_zoom_camera.h"
#include "frontend/plant_labels.h"
#include "frontend/pointer_over_interface.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "scenes/plant_parts.h"
#include "scenes/plant_textures.h"
#include "scenes/scenes.h"

namespace scenes {

namespace {

// The camera sits at the far end of its box (see frontend/pinch_zoom_camera.h), looking along +z at
// the plant.
SceneObject& makeCamera(engine::Scene& scene) {
    SceneObject& camera = scene.createObject("Main Camera");
    camera.transform().setPosition({-1.97f, 7.2f, -13.34f});
    auto& lens = camera.addComponent<engine::gfx::Camera>();
    lens.fieldOfView = 60;
    lens.background = {0.32f, 0.4f, 0.5f, 1};
    auto& zoom = camera.addComponent<frontend::CameraHandler>();
    zoom.MainCamera = &camera;
    return camera;
}

void makeLights(engine::Scene& scene) {
    SceneObject& sun = scene.createObject("Sun");
    sun.transform().setLocalEulerAngles({50, -30, 0});
    auto& light = sun.addComponent<engine::gfx::Light>();
    light.lightType = engine::gfx::LightType::Directional;
    light.color = {1, 0.97f, 0.9f, 1};
    light.intensity = 1.0f;
    light.shadows = true;
}

// Every element of the interface's top level that takes the pointer (a panel, a button, a slider,
// a dialog) tells the camera when the pointer is over it. Elements that let the pointer through
// (labels, notices) stay without one, so they keep letting it through.
void tellTheCameraAboutTheInterface(SceneObject& hud, SceneObject& popups, SceneObject& camera) {
    for (SceneObject* layer : {&hud, &popups}) {
        for (engine::Transform* child : layer->transform().children()) {
            SceneObject& element = child->sceneObject();
            const auto* image = element.getComponent<engine::ui::Image>();
            const bool takesPointer = (image && image->blocksPointer) || element.getComponent<engine::ui::Slider>();
            if (takesPointer) element.addComponent<frontend::InterfaceHandler>().MeineCamera = &camera;
        }
    }
}

}  // namespace

void buildPlantScene(engine::Scene& scene) {
    SceneObject& root = scene.createObject("PlantScene");
    auto& resources = root.addComponent<engine::gfx::ResourceHolder>();
    ModelKit models(resources);
    PlantTextures textures(resources);

    // The label binding starts first, so the language is set before anything else writes text.
    auto& text = scene.createObject("LoadAllText").addComponent<frontend::LoadAllText>();
    auto& captions = scene.createObject("Captions").addComponent<frontend::CaptionBinder>();
    auto& loader = scene.createObject("LoadLevel").addComponent<frontend::LoadLevel>();

    SceneObject& camera = makeCamera(scene);
    auto& plant = camera.addComponent<game::ReactorParametrsSqript>();
    makeLights(scene);

    SceneObject& world = scene.createObject("EarthAnimaton");
    SceneObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<engine::ui::Canvas>();
    SceneObject& hud = scene.createObject("Panel", &canvas);
    // The instrument panel grows with the interface scale as far as its layout has room: it is
    // laid out on at least this much (the top row's first three boxes beside the gauge board and
    // the buttons, the gauge board over the bars) and scaled down to the window below that.
    auto& hudRect = hud.addComponent<engine::ui::UiRect>();
    hudRect.fillParent = true;
    hudRect.minSize = {1572, 866};
    SceneObject& popups = scene.createObject("Popups", &canvas);

    PlantParts parts{scene, plant, text, captions, loader, resources, models, textures, world, hud, popups};
    buildPlantModels(parts);
    buildPlantEffects(parts);
    buildUpgradeModels(parts);
    buildTopRow(parts);
    buildGauges(parts);
    buildStatus(parts);
    buildTrendChart(parts);
    buildControls(parts);
    buildAlerts(parts);
    buildShop(parts);
    buildPauseMenu(parts);
    buildEndPanel(parts);
    buildSounds(parts);
    buildMissionPlaces(parts);
    buildGuidance(parts);
    buildDebrief(parts);
    buildReplayButtons(parts);
    tellTheCameraAboutTheInterface(hud, popups, camera);
}

}  // namespace scenes
