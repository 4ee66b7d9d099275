// plant_model_effects.cpp: the effects of the 3D plant, hidden until the plant shows them: steam
// from the relief valve, the steam escaping from a failed reactor, the explosion (a flash, debris
// and a column of smoke, with its growing light), the fire, the fire-fighting spray, the
// generator's burn-out, the dust of an earthquake and the siren's beacon.
//
// Fire, smoke, steam, water and dust are particle systems (engine/gfx/particle_emitter.h): they
// run on game time, so they stand still while the game is stopped, and each has its bound.
#include <iterator>

#include "engine/anim/effects.h"
#include "engine/audio/audio_source.h"
#include "engine/gfx/light.h"
#include "engine/gfx/particle_emitter.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "scenes/plant_parts.h"

namespace scenes {

namespace {

using engine::gfx::ParticleBlend;
using engine::gfx::ParticleEmitter;

// Sets up the sound without starting it. Callers attach it to the object that gets hidden and
// shown as a whole, so the sound belongs to the effect's own group: a one-shot such as "explosion"
// passes `loop` false, while "fire" and "siren" pass true to last as long as the effect does.
void playWhenShown(SceneObject& object, std::string clip, bool loop) {
    auto& sound = object.addComponent<engine::audio::AudioSource>();
    sound.clip = std::move(clip);
    sound.loop = loop;
}

// The light goes on the object passed in, so that object's position is the light's position and
// hiding it takes the light away too. Give it a child group when the light has to stand apart from
// the model, as the siren does.
engine::gfx::Light& pointLight(SceneObject& object, Color color, float range, float intensity) {
    auto& light = object.addComponent<engine::gfx::Light>();
    light.lightType = engine::gfx::LightType::Point;
    light.color = color;
    light.range = range;
    light.intensity = intensity;
    return light;
}

// What sets one system apart from another.
struct Look {
    // The effects below fill this by position, so the order of the members is the order of the
    // numbers in each braced list. Moving or inserting a member shifts every list, and many
    // neighbours share a type, so the compiler may not object.
    ParticleBlend blend;
    float rate;
    int burst, maxParticles;
    float lifetime;
    Vec3 spawnExtent, velocity, velocityJitter, acceleration;
    float startSize, endSize;
    Color startColor, endColor;
    // Lists that stop after `endColor` get these defaults. Drag comes last, so a system that wants
    // drag must also spell out its softness: the explosion's flash ends in 1, 1.5 to keep softness
    // 1 and set drag 1.5.
    float softness = 1, drag = 0;
};

// Makes a group named `name` at `at`, relative to `parent`, and copies the look onto a new emitter
// there, field by field. A member added to Look has no effect until it is copied here as well. The
// emitter is returned so that a caller can reach its object, to hide it or hang another system
// below it.
ParticleEmitter& emitter(SceneObject& parent, std::string name, Vec3 at, const Look& l) {
    SceneObject& object = ModelKit::group(parent, std::move(name), at);
    auto& e = object.addComponent<ParticleEmitter>();
    e.blend = l.blend;
    e.rate = l.rate;
    e.burst = l.burst;
    e.maxParticles = l.maxParticles;
    e.lifetime = l.lifetime;
    e.spawnExtent = l.spawnExtent;
    e.velocity = l.velocity;
    e.velocityJitter = l.velocityJitter;
    e.acceleration = l.acceleration;
    e.startSize = l.startSize;
    e.endSize = l.endSize;
    e.startColor = l.startColor;
    e.endColor = l.endColor;
    e.softness = l.softness;
    e.drag = l.drag;
    return e;
}

// Both steam systems end in the second colour, whose alpha is 0, so a puff thins away over its
// life instead of vanishing at full strength.
constexpr Color kSteam{0.94f, 0.95f, 0.97f, 0.55f}, kSteamGone{0.98f, 0.98f, 1.0f, 0};

void buildSteam(PlantParts& p) {
    // Stands straight above the relief valve model: "Klapan" is at y 6.6 with its wheel 1.3
    // higher, at 7.9, and the jet starts at 8.1. Move the two together. At 28 puffs a second
    // living 1.6 s, about 45 are in the air, inside the bound of 60.
    SceneObject& valve = emitter(p.world, "ParKlapan", {-4.2f, 8.1f, 3},
                                 {ParticleBlend::Alpha,
                                  28,
                                  0,
                                  60,
                                  1.6f,
                                  {0.1f, 0.1f, 0.1f},
                                  {0.4f, 2.4f, 0},
                                  {0.35f, 0.4f, 0.35f},
                                  {0, 0.3f, 0},
                                  0.3f,
                                  1.6f,
                                  kSteam,
                                  kSteamGone})
                             .sceneObject();
    valve.setActive(false);
    p.plant.ParKlapan = &valve;
    // Starts near the top of the reactor's dome, on the reactor's own x and z. About 36 x 2.6 = 94
    // puffs live at once, so a longer life or higher rate needs a larger bound than 110.
    SceneObject& vent = emitter(p.world, "SteamAway", {-6.5f, 7.6f, 3},
                                {ParticleBlend::Alpha,
                                 36,
                                 0,
                                 110,
                                 2.6f,
                                 {0.4f, 0.2f, 0.4f},
                                 {0.5f, 3.6f, -0.3f},
                                 {0.7f, 0.6f, 0.7f},
                                 {0, 0.4f, 0},
                                 0.8f,
                                 5.0f,
                                 {0.92f, 0.93f, 0.95f, 0.6f},
                                 kSteamGone})
                            .sceneObject();
    vent.setActive(false);
    p.plant.SteamAway = &vent;
}

// One group holds the light, the sound and three particle systems, so showing ExplosionObject sets
// off the whole blast. Its origin is at z 0.6, just in front of the vessel, whose near side is at
// z 0.9, so the blast is not buried in the reactor.
void buildExplosion(PlantParts& p) {
    SceneObject& blast = ModelKit::group(p.world, "ExplosionObject", {-6.5f, 4, 0.6f});
    // The light is on the group itself, not on a child, so it can be found directly on the object
    // that ExplosionObject points to.
    pointLight(blast, {1, 0.55f, 0.2f, 1}, 6, 1);  // grows every 0.1 s once the reactor explodes
    playWhenShown(blast, "explosion", false);
    // A rate of 0 with a burst of 20 gives one puff and nothing after it, and the bound equals the
    // burst so that all of it fits. The offset of -1.5 in z brings the flash towards the camera.
    // Additive particles brighten where they overlap, which is why each starts at an alpha of only
    // 0.45.
    emitter(blast, "ExplosionFlash", {0, 0, -1.5f},
            {ParticleBlend::Additive,
             0,
             20,
             20,
             1.4f,
             {1.2f, 1.2f, 1.2f},
             {0, 1, 0},
             {4, 3.5f, 4},
             {0, 0, 0},
             4.5f,
             9,
             {1, 0.4f, 0.05f, 0.45f},
             {0.9f, 0.2f, 0.02f, 0},
             1,
             1.5f});
    // Also a single burst. Thrown up at 7 and pulled back at 9.8, an average piece climbs for
    // about 0.7 s and 2.5 units, then falls for the rest of its 2.6 s.
    emitter(blast, "ExplosionDebris", {0, 1, -1},
            {ParticleBlend::Alpha,
             0,
             48,
             48,
             2.6f,
             {1, 0.5f, 1},
             {0, 7, 0},
             {7, 5, 7},
             {0, -9.8f, 0},
             0.45f,
             0.35f,
             {0.16f, 0.14f, 0.13f, 1},
             {0.2f, 0.18f, 0.16f, 0.6f},
             4});
    // Unlike the flash and debris, the smoke has a rate as well as a burst, so the column keeps
    // rising after the blast for as long as the group is shown.
    emitter(blast, "ExplosionSmoke", {0, 2, 1},
            {ParticleBlend::Alpha,
             22,
             14,
             140,
             6,
             {1.5f, 0.5f, 1.5f},
             {0.4f, 3.2f, 0.3f},
             {1.2f, 0.7f, 1.2f},
             {0, 0.35f, 0},
             2.2f,
             8,
             {0.2f, 0.19f, 0.19f, 0.8f},
             {0.32f, 0.31f, 0.31f, 0}});
    blast.setActive(false);
    p.plant.ExplosionObject = &blast;
}

void buildFire(PlantParts& p) {
    SceneObject& fire = ModelKit::group(p.world, "FireObj", {-3.9f, 0.1f, 0.4f});
    // Flames shrink from 1.2 to 0.25 as they rise, which gives the fire its pointed top; the smoke
    // that starts 2 units up grows instead, from 0.8 to 3.
    emitter(fire, "FireFlames", {0, 0.2f, 0},
            {ParticleBlend::Additive,
             70,
             0,
             90,
             0.75f,
             {1.1f, 0.1f, 0.6f},
             {0, 2.8f, 0},
             {0.35f, 0.6f, 0.35f},
             {0, 1.2f, 0},
             1.2f,
             0.25f,
             {1, 0.55f, 0.12f, 0.85f},
             {0.9f, 0.12f, 0.02f, 0}});
    emitter(fire, "FireSmoke", {0, 2, 0},
            {ParticleBlend::Alpha,
             10,
             0,
             40,
             2.8f,
             {0.8f, 0.2f, 0.5f},
             {0.1f, 2.2f, 0},
             {0.3f, 0.3f, 0.3f},
             {0, 0.2f, 0},
             0.8f,
             3,
             {0.14f, 0.13f, 0.13f, 0.55f},
             {0.25f, 0.24f, 0.24f, 0}});
    pointLight(fire, {1, 0.5f, 0.15f, 1}, 7, 2.5f);
    fire.setActive(false);
    playWhenShown(fire, "fire", true);
    p.plant.FireObj = &fire;

    // The sprinklers: drops thrown out and down from the pipe, in a fine mist that drifts down
    // more slowly, so that the spray reads as water from across the hall.
    SceneObject& spray = emitter(p.world, "FireFightWater", {-3.2f, 5.3f, 0.8f},
                                 {ParticleBlend::Alpha,
                                  130,
                                  0,
                                  160,
                                  0.85f,
                                  {1.5f, 0.1f, 0.5f},
                                  {-0.6f, -1.2f, 0},
                                  {1.1f, 0.5f, 0.9f},
                                  {0, -9.8f, 0},
                                  0.2f,
                                  0.5f,
                                  {0.62f, 0.8f, 1, 0.9f},
                                  {0.75f, 0.88f, 1, 0.2f},
                                  2})
                             .sceneObject();
    // A child of the spray, so it is placed from the spray's origin and is hidden and shown with
    // it; only the spray needs a pointer in the plant.
    emitter(spray, "FireFightMist", {0, -0.4f, 0},
            {ParticleBlend::Alpha,
             30,
             0,
             60,
             1.6f,
             {1.4f, 0.2f, 0.6f},
             {-0.3f, -2.2f, 0},
             {0.6f, 0.4f, 0.6f},
             {0, -1.2f, 0},
             0.7f,
             2.4f,
             {0.78f, 0.88f, 1, 0.3f},
             {0.9f, 0.95f, 1, 0},
             1,
             0.4f});
    spray.setActive(false);
    p.plant.FireFightWater = &spray;
}

void buildGeneratorBurst(PlantParts& p) {
    // One unit above the generator's axis and 1.2 in front of it, a distance of about 1.56 from
    // the axis. The body's radius is 1.55, so the burst breaks out of its upper side, facing the
    // camera.
    SceneObject& burst = ModelKit::group(p.world, "GeneratorExplosion", {6.2f, 3.4f, 1.8f});
    playWhenShown(burst, "explosion", false);
    emitter(burst, "GeneratorFlash", {0, 0, 0},
            {ParticleBlend::Additive,
             0,
             18,
             18,
             0.5f,
             {0.3f, 0.3f, 0.3f},
             {0, 0.5f, 0},
             {3, 3, 3},
             {0, 0, 0},
             1.2f,
             4.5f,
             {1, 0.75f, 0.3f, 1},
             {1, 0.35f, 0.05f, 0},
             1,
             2});
    emitter(burst, "GeneratorSmoke", {0, 0.6f, 0.6f},
            {ParticleBlend::Alpha,
             8,
             4,
             30,
             3,
             {0.4f, 0.2f, 0.4f},
             {0.2f, 1.4f, 0.3f},
             {0.3f, 0.3f, 0.3f},
             {0, 0.2f, 0},
             0.4f,
             2,
             {0.15f, 0.15f, 0.16f, 0.7f},
             {0.25f, 0.25f, 0.26f, 0}});
    burst.setActive(false);
    p.plant.GeneratorExplosion = &burst;
}

// Dust and bits of ceiling that fall while the plant shakes in an earthquake.
void buildQuakeDust(PlantParts& p) {
    SceneObject& dust = ModelKit::group(p.world, "QuakeDust", {0, 0, 0});
    // Four places under the ceiling, spread along the hall. Starting at 3 down with 4 of
    // acceleration, dust falls about 16 units in its 2.2 s, so from y 15 it reaches the floor as
    // it ends.
    const Vec3 spots[] = {{-8, 15, 1}, {-3, 15, 4}, {2.5f, 15, 0}, {7, 15, 2}};
    for (size_t i = 0; i < std::size(spots); ++i) {
        emitter(dust, "QuakeDust" + std::to_string(i + 1), spots[i],
                {ParticleBlend::Alpha,
                 14,
                 0,
                 36,
                 2.2f,
                 {2, 0.2f, 1.5f},
                 {0.3f, -3, 0},
                 {0.5f, 1, 0.5f},
                 {0, -4, 0},
                 0.35f,
                 0.9f,
                 {0.58f, 0.53f, 0.45f, 0.8f},
                 {0.6f, 0.55f, 0.47f, 0.1f}});
    }
    dust.setActive(false);
    // The dust has no pointer in the plant; this component shows it instead. It sits on `p.world`,
    // where buildPlantModels puts the Animator, and its trigger must match the name of the shake
    // added there, "Earthquake".
    auto& show = p.world.addComponent<engine::anim::ShowWhilePlaying>();
    show.target = &dust;
    show.trigger = "Earthquake";
}

void buildSirenBeacon(PlantParts& p) {
    SceneObject& siren = ModelKit::group(p.world, "Siren", {-1.0f, 14.2f, 14.2f});
    playWhenShown(siren, "siren", true);
    ModelKit::part(siren, "SirenDome", p.models.sphere(), p.models.glow({1, 0.12f, 0.08f, 1}), {0, 0, 0},
                   {0.9f, 0.9f, 0.9f});
    // A group of its own, so that only the beam turns while the dome and the lamp stay still. At
    // 300 degrees a second one turn takes 1.2 s.
    SceneObject& reflector = ModelKit::group(siren, "SirenReflector", {0, 0, 0});
    reflector.addComponent<engine::anim::Spin>().degreesPerSecond = 300;
    ModelKit::part(reflector, "SirenBeam", p.models.box(), p.models.glow({1, 0.4f, 0.3f, 1}), {0, 0, 0},
                   {2.6f, 0.18f, 0.18f});
    // Lowered and brought 1.5 towards the camera, clear of the dome and the columns, so the red
    // light falls on the wall and hall from in front.
    SceneObject& lamp = ModelKit::group(siren, "SirenLight", {0, -1, -1.5f});
    pointLight(lamp, {1, 0.15f, 0.1f, 1}, 14, 2);
    siren.setActive(false);
    p.plant.Siren = &siren;
}

}  // namespace

// Each builder fills its own pointers and reads none that another sets, so their order is free.
// All of them build under `p.world`, so the effects shake with the plant.
void buildPlantEffects(PlantParts& p) {
    buildSteam(p);
    buildExplosion(p);
    buildFire(p);
    buildGeneratorBurst(p);
    buildSirenBeacon(p);
    buildQuakeDust(p);
}

}  // namespace scenes
