// planet_scene.cpp: the viewer's planet, sun and camera.
#include "scenes/planet_scene.h"

#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/core/scene.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/light.h"
#include "engine/gfx/resource_holder.h"
#include "engine/ui/canvas.h"
#include "frontend/screenshot.h"
#include "frontend/screenshot_key.h"
#include "frontend/stored_language.h"
#include "planet/terrain/planet.h"
#include "planet/viewer/camera_rig.h"
#include "planet/viewer/viewer_textures.h"
#include "scenes/scenes.h"
#include "scenes/ui_kit.h"

namespace scenes {

using engine::Vec3;

namespace {

void dressPlanet(planet::CPlanet& p, const planet::viewer::PlanetTextures& t) {
    // Broad continents: about half of the surface under water, the highest land near 1.
    p.layers = {
        planet::CNoiseLayer(planet::NoiseLayerType::Turbulence, Vec3(0, 0, 0), 10, 0.5f, 0.015f, 0.1f, 2.0f, 2, 1.0f)};
    p.m_HeightScale = 2;
    p.m_NormalMultiplier = 0.35f;  // slopes shaded about three times as steep as they are
    p.hasAtmosphere = true;
    p.m_AtmosScale = 2;  // an atmosphere 4 units deep over a radius of 64
    p.m_AtmosColor1 = engine::Color(0.62f, 0.75f, 1.05f, 1) * 0.4f;
    p.m_AtmosColor2 = engine::Color(0.2f, 0.35f, 1.2f, 1) * 0.3f;
    p.m_WaterTex = t.water;
    p.m_WaterNormal = t.waterNormal;
    p.m_WaterTexTile = 24;
    p.m_SnowTex = t.snow;
    p.m_BaseTex = t.soil;
    p.m_Diffuse1Tex = t.sand;
    p.m_Diffuse2Tex = t.grass;
    p.m_Diffuse3Tex = t.highland;
    p.m_Diffuse4Tex = t.rock;
    // Bands of the colour lookup (height, slope): beaches just above the water, grass above them,
    // dry highland higher up, rock wherever it is steep.
    p.m_Diffuse1LutLayer = planet::CLutLayer(0.08f, 0.16f, 0.0f, 0.6f);
    p.m_Diffuse2LutLayer = planet::CLutLayer(0.12f, 0.45f, 0.0f, 0.5f);
    p.m_Diffuse3LutLayer = planet::CLutLayer(0.3f, 0.75f, 0.15f, 0.5f);
    p.m_Diffuse4LutLayer = planet::CLutLayer(0.0f, 1.0f, 0.7f, 0.45f);
}

void build(engine::Scene& scene, const PlanetSceneOptions& options) {
    auto& holder = scene.createObject("Planet Textures").addComponent<engine::gfx::ResourceHolder>();
    const planet::viewer::PlanetTextures textures = planet::viewer::makePlanetTextures(holder);

    engine::SceneObject& sun = scene.createObject("Sun");
    sun.transform().setPosition({900, 500, -700});
    sun.transform().setRotation(glm::quatLookAtLH(glm::normalize(-sun.transform().position()), Vec3(0, 1, 0)));
    auto& light = sun.addComponent<engine::gfx::Light>();
    light.lightType = engine::gfx::LightType::Directional;
    light.intensity = 1.2f;

    engine::SceneObject& eye = scene.createObject("Main Camera");
    auto& camera = eye.addComponent<engine::gfx::Camera>();
    camera.background = engine::Color(0.0f, 0.0f, 0.02f, 1);
    camera.fieldOfView = 50;
    auto& rig = eye.addComponent<planet::viewer::PlanetCameraRig>();
    auto& shot = eye.addComponent<frontend::Screenshot>();
    eye.addComponent<frontend::ScreenshotKey>();
    // The viewer's only interface: the notice that says where a screenshot went, in the player's
    // language, low in the middle of the view.
    frontend::applyStoredLanguage(scene.engine());
    engine::SceneObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<engine::ui::Canvas>();
    screenshotNotice(canvas, at({0.5f, 0}, {0, 60}, {1500, 52}), shot);

    engine::SceneObject& world = scene.createObject("Planet");
    auto& p = world.addComponent<planet::CPlanet>();
    p.m_PatchQuality = options.patchQuality;
    p.m_NormalQuality = options.normalQuality;
    p.m_MaxPatchesPerFrame = options.maxPatchesPerFrame;
    p.m_MaxPatchCostPerFrame = options.maxPatchCostPerFrame;
    dressPlanet(p, textures);
    p.m_Camera = &camera;
    p.m_SunTransform = &sun.transform();
    rig.planet = &world.transform();
    rig.planetRadius = p.m_Radius;
    rig.path = options.path;
}

}  // namespace

void buildPlanetScene(engine::Scene& scene) { build(scene, {}); }

engine::SceneBuilder planetSceneBuilder(PlanetSceneOptions options) {
    return [options = std::move(options)](engine::Scene& scene) { build(scene, options); };
}

}  // namespace scenes
