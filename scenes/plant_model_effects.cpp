// plant_model_effects.cpp: the effects of the 3D plant, hidden until the plant shows them: steam
// from the relief valve, the steam escaping from a failed reactor, the explosion with its growing
// light, the fire, the fire-fighting spray, the generator's burn-out and the siren's beacon.
#include <iterator>

#include "engine/anim/effects.h"
#include "engine/audio/audio_source.h"
#include "engine/gfx/light.h"
#include "engine/gfx/mesh_renderer.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "scenes/plant_parts.h"

namespace scenes {

namespace {

void playWhenShown(SceneObject& object, std::string clip, bool loop) {
    auto& sound = object.addComponent<engine::audio::AudioSource>();
    sound.clip = std::move(clip);
    sound.loop = loop;
}

engine::gfx::Light& pointLight(SceneObject& object, Color color, float range, float intensity) {
    auto& light = object.addComponent<engine::gfx::Light>();
    light.lightType = engine::gfx::LightType::Point;
    light.color = color;
    light.range = range;
    light.intensity = intensity;
    return light;
}

// A hidden group of `count` puffs under `parent` that billow along `travel`.
SceneObject& puffs(PlantParts& p, SceneObject& parent, std::string name, Vec3 at, engine::gfx::Material& material,
                   int count, Vec3 travel, float period, float startScale, float endScale) {
    SceneObject& group = ModelKit::group(parent, name, at);
    auto& billow = group.addComponent<engine::anim::Billow>();
    billow.travel = travel;
    billow.period = period;
    billow.startScale = startScale;
    billow.endScale = endScale;
    for (int i = 0; i < count; ++i) {
        SceneObject& puff = ModelKit::part(group, name + "Puff" + std::to_string(i + 1), p.models.sphere(), material,
                                           {0, 0, 0}, {1, 1, 1});
        auto* look = puff.getComponent<engine::gfx::MeshRenderer>();  // puffs neither cast nor take shadows
        look->castShadows = false;
        look->receiveShadows = false;
    }
    group.setActive(false);
    return group;
}

void buildSteam(PlantParts& p) {
    auto& steam = p.models.lit({0.93f, 0.95f, 0.97f, 1}, 4);
    p.plant.ParKlapan = &puffs(p, p.world, "ParKlapan", {-4.2f, 8.1f, 3}, steam, 6, {0.6f, 3.2f, 0}, 1.6f, 0.25f, 1.1f);
    p.plant.SteamAway =
        &puffs(p, p.world, "SteamAway", {-6.5f, 7.6f, 3}, steam, 10, {0.8f, 7.5f, -0.5f}, 2.4f, 0.8f, 4.2f);
}

void buildExplosion(PlantParts& p) {
    SceneObject& blast = ModelKit::group(p.world, "ExplosionObject", {-6.5f, 4, 0.6f});
    pointLight(blast, {1, 0.55f, 0.2f, 1}, 6, 1);  // grows every 0.1 s once the reactor explodes
    playWhenShown(blast, "explosion", false);
    SceneObject& fireball =
        ModelKit::part(blast, "Fireball", p.models.sphere(),
                       p.models.emissive({1, 0.55f, 0.15f, 1}, {0.75f, 0.28f, 0.02f, 1}), {0, 0, 0}, {1, 1, 1});
    auto& grow = fireball.addComponent<engine::anim::Swell>();
    grow.from = 1;
    grow.to = 8;
    grow.duration = 1.5f;
    SceneObject& core = ModelKit::part(blast, "FireballCore", p.models.sphere(), p.models.glow({1, 0.93f, 0.6f, 1}),
                                       {0.3f, 0.4f, -2.2f}, {1, 1, 1});
    auto& coreGrow = core.addComponent<engine::anim::Swell>();
    coreGrow.from = 0.5f;
    coreGrow.to = 3.5f;
    coreGrow.duration = 1.2f;
    SceneObject& smoke = puffs(p, blast, "ExplosionSmoke", {0, 2, 1}, p.models.lit({0.22f, 0.2f, 0.2f, 1}, 2), 12,
                               {1.5f, 10, 1}, 3.5f, 2, 6);
    smoke.getComponent<engine::anim::Billow>()->sway = 1.2f;
    smoke.getComponent<engine::anim::Billow>()->spread = 1.5f;
    smoke.setActive(true);
    blast.setActive(false);
    p.plant.ExplosionObject = &blast;
}

void buildFire(PlantParts& p) {
    // Tongues of flame: an orange body and a yellow heart, both licking upwards and shrinking.
    SceneObject& fire = ModelKit::group(p.world, "FireObj", {-3.9f, 0.1f, 0.4f});
    const struct {
        const char* name;
        Color colour;
        int count;
        float height, size, spread;
    } layers[] = {{"FireFlames", {1, 0.42f, 0.06f, 1}, 16, 2.6f, 1.1f, 1.1f},
                  {"FireHeart", {1, 0.85f, 0.25f, 1}, 10, 1.6f, 0.7f, 0.6f}};
    for (const auto& l : layers) {
        SceneObject& flames = puffs(p, fire, l.name, {0, 0, -0.2f * static_cast<float>(&l - layers)},
                                    p.models.glow(l.colour), l.count, {0, l.height, 0}, 0.7f, l.size, 0.1f);
        flames.getComponent<engine::anim::Billow>()->sway = 0.25f;
        flames.getComponent<engine::anim::Billow>()->spread = l.spread;
        flames.setActive(true);
    }
    pointLight(fire, {1, 0.5f, 0.15f, 1}, 7, 2.5f);
    fire.setActive(false);
    playWhenShown(fire, "fire", true);
    p.plant.FireObj = &fire;

    auto& water = p.models.lit({0.55f, 0.78f, 1, 1}, 80);
    SceneObject& spray =
        puffs(p, p.world, "FireFightWater", {-3.2f, 5.3f, 0.8f}, water, 30, {-0.6f, -5.2f, 0}, 0.8f, 0.18f, 0.4f);
    spray.getComponent<engine::anim::Billow>()->spread = 1.5f;
    spray.getComponent<engine::anim::Billow>()->sway = 0.3f;
    p.plant.FireFightWater = &spray;
}

void buildGeneratorBurst(PlantParts& p) {
    SceneObject& burst = ModelKit::group(p.world, "GeneratorExplosion", {6.2f, 3.4f, 1.8f});
    playWhenShown(burst, "explosion", false);
    SceneObject& flash = ModelKit::part(burst, "GeneratorFlash", p.models.sphere(), p.models.glow({1, 0.7f, 0.2f, 1}),
                                        {0, 0, 0}, {1, 1, 1});
    auto& swell = flash.addComponent<engine::anim::Swell>();
    swell.from = 0.3f;
    swell.to = 3.5f;
    swell.duration = 0.45f;
    swell.vanish = true;
    auto& smoke = p.models.lit({0.16f, 0.16f, 0.17f, 1}, 2);
    puffs(p, burst, "GeneratorSmoke", {0, 0.6f, 0.6f}, smoke, 6, {0.3f, 4, 0.4f}, 3, 0.4f, 1.6f).setActive(true);
    burst.setActive(false);
    p.plant.GeneratorExplosion = &burst;
}

// Dust and bits of ceiling that fall while the plant shakes in an earthquake.
void buildQuakeDust(PlantParts& p) {
    SceneObject& dust = ModelKit::group(p.world, "QuakeDust", {0, 0, 0});
    auto& grit = p.models.lit({0.55f, 0.5f, 0.42f, 1}, 2);
    const Vec3 spots[] = {{-8, 15, 1}, {-3, 15, 4}, {2.5f, 15, 0}, {7, 15, 2}};
    for (size_t i = 0; i < std::size(spots); ++i) {
        SceneObject& fall = puffs(p, dust, "QuakeDust" + std::to_string(i + 1), spots[i], grit, 12, {0.3f, -15, 0},
                                  1.3f + 0.2f * static_cast<float>(i), 0.4f, 0.2f);
        fall.getComponent<engine::anim::Billow>()->sway = 0.7f;
        fall.setActive(true);
    }
    dust.setActive(false);
    auto& show = p.world.addComponent<engine::anim::ShowWhilePlaying>();
    show.target = &dust;
    show.trigger = "Earthquake";
}

void buildSirenBeacon(PlantParts& p) {
    SceneObject& siren = ModelKit::group(p.world, "Siren", {-1.0f, 14.2f, 14.2f});
    playWhenShown(siren, "siren", true);
    ModelKit::part(siren, "SirenDome", p.models.sphere(), p.models.glow({1, 0.12f, 0.08f, 1}), {0, 0, 0},
                   {0.9f, 0.9f, 0.9f});
    SceneObject& reflector = ModelKit::group(siren, "SirenReflector", {0, 0, 0});
    reflector.addComponent<engine::anim::Spin>().degreesPerSecond = 300;
    ModelKit::part(reflector, "SirenBeam", p.models.box(), p.models.glow({1, 0.4f, 0.3f, 1}), {0, 0, 0},
                   {2.6f, 0.18f, 0.18f});
    SceneObject& lamp = ModelKit::group(siren, "SirenLight", {0, -1, -1.5f});
    pointLight(lamp, {1, 0.15f, 0.1f, 1}, 14, 2);
    siren.setActive(false);
    p.plant.Siren = &siren;
}

}  // namespace

void buildPlantEffects(PlantParts& p) {
    buildSteam(p);
    buildExplosion(p);
    buildFire(p);
    buildGeneratorBurst(p);
    buildSirenBeacon(p);
    buildQuakeDust(p);
}

}  // namespace scenes
