// plant_models.cpp: the 3D plant the camera looks at: the hall, the reactor whose vessel reddens
// with heat, the control rods that rise and sink, the pump that turns, the turbine, the generator
// coloured by its state, the pipes, and the worker in his two poses.
//
// Layout (world units, the camera at x -1.97, y 7.2, z -13.34 looking along +z): the reactor
// stands on the left at x -6.5, the pump in front of it at x -2.3, the turbine and the generator
// on the right, all at about z 3 on a floor at y 0.
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/gfx/material.h"
#include "game/plant/plant_colors.h"
#include "game/plant/reactor_parametrs_sqript.h"
#include "scenes/plant_parts.h"

namespace scenes {

namespace {

constexpr Color kConcrete{0.42f, 0.43f, 0.45f, 1};
constexpr Color kWall{0.55f, 0.6f, 0.66f, 1};
constexpr Color kSteel{0.5f, 0.53f, 0.57f, 1};
constexpr Color kDarkSteel{0.22f, 0.24f, 0.27f, 1};
constexpr Color kPipe{0.72f, 0.74f, 0.76f, 1};
constexpr Color kHazard{0.95f, 0.75f, 0.1f, 1};

// A cylinder lying along x.
SceneObject& beam(const ModelKit& m, SceneObject& parent, std::string name, engine::gfx::Material& mat, Vec3 centre,
                  float length, float radius) {
    return ModelKit::part(parent, std::move(name), m.cylinder(), mat, centre, {radius * 2, length, radius * 2},
                          {0, 0, 90});
}

void buildHall(PlantParts& p) {
    const ModelKit& m = p.models;
    ModelKit::part(p.world, "Floor", m.box(), m.lit(kConcrete, 8), {-2, -0.25f, 8}, {80, 0.5f, 40});
    ModelKit::part(p.world, "BackWall", m.box(), m.lit(kWall, 8), {-2, 14, 15}, {80, 28, 0.5f});
    auto& stripe = m.lit(kHazard);
    ModelKit::part(p.world, "FloorStripe", m.box(), stripe, {-2, 0.01f, -1.2f}, {30, 0.02f, 0.25f});
    for (int i = 0; i < 5; ++i) {
        const float x = -16 + static_cast<float>(i) * 7;
        ModelKit::part(p.world, "Column" + std::to_string(i + 1), m.box(), m.lit(kDarkSteel), {x, 9, 14.3f},
                       {0.8f, 18, 0.8f});
    }
}

void buildReactor(PlantParts& p) {
    const ModelKit& m = p.models;
    auto& vesselMat = m.lit({1, 1, 1, 1}, 40);
    p.plant.ReactorMat = &vesselMat;
    SceneObject& reactor = ModelKit::group(p.world, "Reactor", {-6.5f, 0, 3});
    ModelKit::part(reactor, "ReactorPlinth", m.cylinder(), m.lit(kDarkSteel), {0, 0.3f, 0}, {5.2f, 0.6f, 5.2f});
    ModelKit::part(reactor, "ReactorVessel", m.cylinder(), vesselMat, {0, 3.6f, 0}, {4.2f, 6, 4.2f});
    ModelKit::part(reactor, "ReactorDome", m.sphere(), vesselMat, {0, 6.6f, 0}, {4.2f, 2.4f, 4.2f});
    auto& band = m.lit(kDarkSteel);
    for (int i = 0; i < 3; ++i) {
        ModelKit::part(reactor, "ReactorBand" + std::to_string(i + 1), m.cylinder(), band,
                       {0, 1.6f + 2.0f * static_cast<float>(i), 0}, {4.4f, 0.22f, 4.4f});
    }
    // The rod drive: a frame over the dome that the rod assembly travels in.
    auto& frame = m.lit(kHazard);
    ModelKit::part(reactor, "RodFrameLeft", m.box(), frame, {-1.7f, 10.4f, 0}, {0.25f, 5.2f, 0.25f});
    ModelKit::part(reactor, "RodFrameRight", m.box(), frame, {1.7f, 10.4f, 0}, {0.25f, 5.2f, 0.25f});
    ModelKit::part(reactor, "RodFrameTop", m.box(), frame, {0, 13.1f, 0}, {3.65f, 0.3f, 0.6f});

    // The rod assembly: its origin's height runs from 0 (rods in, least heat) to 1.32 (rods out).
    SceneObject& rods = ModelKit::group(p.world, "Sterjni", {-6.5f, 0, 3});
    p.plant.Sterjni = &rods;
    auto& rodMat = m.lit({0.3f, 0.32f, 0.36f, 1}, 60);
    auto& tipMat = m.lit({0.1f, 0.8f, 0.35f, 1});
    for (int i = 0; i < 5; ++i) {
        const float x = -1.2f + 0.6f * static_cast<float>(i);
        ModelKit::part(rods, "Rod" + std::to_string(i + 1), m.cylinder(), rodMat, {x, 8.6f, 0}, {0.24f, 4.2f, 0.24f});
        ModelKit::part(rods, "RodMark" + std::to_string(i + 1), m.cylinder(), tipMat, {x, 8.2f, 0},
                       {0.27f, 0.25f, 0.27f});
    }
    ModelKit::part(rods, "RodYoke", m.box(), m.lit({0.75f, 0.2f, 0.16f, 1}), {0, 10.85f, 0}, {3.0f, 0.4f, 0.9f});
}

void buildPump(PlantParts& p) {
    const ModelKit& m = p.models;
    SceneObject& pump = ModelKit::group(p.world, "Pump", {-2.3f, 1.7f, 1.5f});
    ModelKit::part(pump, "PumpHousing", m.cylinder(), m.lit({0.2f, 0.45f, 0.72f, 1}), {0, 0, 0.4f}, {2.2f, 0.8f, 2.2f},
                   {90, 0, 0});
    ModelKit::part(pump, "PumpMotor", m.box(), m.lit(kDarkSteel), {0, 0, 1.3f}, {1.4f, 1.4f, 1.2f});
    ModelKit::part(pump, "PumpBase", m.box(), m.lit(kDarkSteel), {0, -1.3f, 0.8f}, {2.4f, 0.8f, 2.2f});
    ModelKit::part(pump, "PumpRim", m.ring(), m.lit(kPipe), {0, 0, -0.02f}, {2.1f, 2.1f, 2.1f}, {90, 0, 0});

    // The impeller faces the camera and turns about its own z axis.
    SceneObject& impeller = ModelKit::group(pump, "Nasos", {0, 0, -0.05f});
    p.plant.Nasos = &impeller;
    auto& hum = impeller.addComponent<engine::audio::AudioSource>();  // pitch and volume follow the pump
    hum.clip = "pump";
    hum.loop = true;
    auto& blade = m.lit({0.95f, 0.95f, 0.98f, 1}, 60);
    for (int i = 0; i < 4; ++i) {
        ModelKit::part(impeller, "PumpBlade" + std::to_string(i + 1), m.box(), blade, {0, 0, 0}, {0.26f, 1.8f, 0.06f},
                       {0, 0, 45.0f * static_cast<float>(i)});
    }
    ModelKit::part(impeller, "PumpHub", m.sphere(), m.lit({0.9f, 0.3f, 0.15f, 1}), {0, 0, 0}, {0.5f, 0.5f, 0.3f});
}

void buildTurbineAndGenerator(PlantParts& p) {
    const ModelKit& m = p.models;
    auto& turbineMat = m.lit({0.45f, 0.55f, 0.5f, 1}, 40);
    SceneObject& turbine = ModelKit::group(p.world, "Turbine", {1.8f, 2.4f, 3});
    beam(m, turbine, "TurbineCasing", turbineMat, {0, 0, 0}, 4, 1.4f);
    auto& ribs = m.lit(kDarkSteel);
    for (int i = 0; i < 4; ++i) {
        ModelKit::part(turbine, "TurbineRib" + std::to_string(i + 1), m.cylinder(), ribs,
                       {-1.5f + static_cast<float>(i), 0, 0}, {3.0f, 0.18f, 3.0f}, {0, 0, 90});
    }
    ModelKit::part(turbine, "TurbineBase", m.box(), m.lit(kDarkSteel), {0, -1.8f, 0}, {4.4f, 1.2f, 2.6f});
    beam(m, p.world, "TurbineShaft", m.lit(kPipe, 80), {4.2f, 2.4f, 3}, 1.6f, 0.25f);

    auto& generatorMat = m.lit(game::kGeneratorOrange, 30);
    p.plant.GeneratMaterial = &generatorMat;
    SceneObject& generator = ModelKit::group(p.world, "Generator", {6.2f, 2.4f, 3});
    beam(m, generator, "GeneratorBody", generatorMat, {0, 0, 0}, 2.8f, 1.55f);
    beam(m, generator, "GeneratorCap", m.lit(kDarkSteel), {1.5f, 0, 0}, 0.3f, 1.2f);
    ModelKit::part(generator, "GeneratorBase", m.box(), m.lit(kDarkSteel), {0, -1.8f, 0}, {3.2f, 1.2f, 2.8f});
    // The line out to the grid.
    ModelKit::part(p.world, "PowerPylon", m.box(), m.lit(kDarkSteel), {9.2f, 4.5f, 5}, {0.35f, 9, 0.35f});
    ModelKit::part(p.world, "PowerArm", m.box(), m.lit(kDarkSteel), {9.2f, 8.6f, 5}, {2.6f, 0.25f, 0.25f});
    for (int i = 0; i < 2; ++i) {
        ModelKit::part(p.world, "PowerInsulator" + std::to_string(i + 1), m.sphere(), m.glow({0.9f, 0.85f, 0.5f, 1}),
                       {8.2f + 2.0f * static_cast<float>(i), 8.3f, 5}, {0.3f, 0.3f, 0.3f});
    }
}

void buildPipes(PlantParts& p) {
    const ModelKit& m = p.models;
    auto& hot = m.lit({0.85f, 0.5f, 0.35f, 1}, 50);
    auto& cold = m.lit({0.45f, 0.62f, 0.85f, 1}, 50);
    // Steam from the reactor's top to the turbine.
    beam(m, p.world, "SteamPipe", hot, {-1.9f, 5.6f, 3}, 7.4f, 0.32f);
    ModelKit::part(p.world, "SteamPipeDrop", m.cylinder(), hot, {1.8f, 4.6f, 3}, {0.64f, 2.2f, 0.64f});
    // Cold water back through the pump into the reactor's foot.
    beam(m, p.world, "ReturnPipe", cold, {-2.3f, 0.9f, 3}, 6.4f, 0.28f);
    ModelKit::part(p.world, "ReturnPipeRise", m.cylinder(), cold, {-2.3f, 1.3f, 2.3f}, {0.56f, 0.9f, 0.56f},
                   {90, 0, 0});
}

// The worker stands on the control deck beside the reactor, at its desk. His poses (standing, and
// lying after a lethal dose) are in the figure's own units, a thirtieth of a world unit; the
// figure turns about its feet, which stand at (-21.8, 191.5, 22) of the worker's space.
void buildWorker(PlantParts& p) {
    const ModelKit& m = p.models;
    auto& deckMat = m.lit(kDarkSteel);
    ModelKit::part(p.world, "WorkerDeck", m.box(), deckMat, {-9.6f, 0.75f, 1.2f}, {4.2f, 1.5f, 2.4f});
    ModelKit::part(p.world, "WorkerDeckRail", m.box(), m.lit(kHazard), {-9.6f, 1.52f, 0.02f}, {4.2f, 0.06f, 0.06f});
    ModelKit::part(p.world, "WorkerDesk", m.box(), m.lit({0.35f, 0.38f, 0.42f, 1}), {-10.9f, 2.05f, 1.6f},
                   {1.2f, 1.1f, 0.8f});
    ModelKit::part(p.world, "WorkerDeskScreen", m.box(), m.glow({0.3f, 0.9f, 0.55f, 1}), {-10.9f, 2.45f, 1.19f},
                   {0.9f, 0.35f, 0.02f});
    // The feet land at (-8.4, 1.5, 1.0) on the deck.
    SceneObject& space = ModelKit::group(p.world, "WorkerSpace", {-7.746f, -4.245f, 0.34f});
    space.transform().setLocalScale({0.03f, 0.03f, 0.03f});
    SceneObject& worker = ModelKit::group(space, "Worker", {-66, 128.8f, 22});
    p.plant.Worker = &worker;
    auto& suit = m.lit({0.95f, 0.55f, 0.12f, 1});
    auto& dark = m.lit({0.2f, 0.22f, 0.3f, 1});
    auto& skin = m.lit({0.93f, 0.76f, 0.62f, 1});
    auto& helmet = m.lit({0.98f, 0.92f, 0.25f, 1}, 60);
    const float feetX = 44.2f, feetY = 62.7f;  // where the figure stands in its own frame
    ModelKit::part(worker, "WorkerLegLeft", m.box(), dark, {feetX - 4.5f, feetY + 13.5f, 0}, {7, 27, 8});
    ModelKit::part(worker, "WorkerLegRight", m.box(), dark, {feetX + 4.5f, feetY + 13.5f, 0}, {7, 27, 8});
    ModelKit::part(worker, "WorkerBody", m.box(), suit, {feetX, feetY + 38, 0}, {20, 23, 10});
    ModelKit::part(worker, "WorkerArmLeft", m.box(), suit, {feetX - 13, feetY + 37, 0}, {5.5f, 21, 6}, {0, 0, -8});
    ModelKit::part(worker, "WorkerArmRight", m.box(), suit, {feetX + 13, feetY + 37, 0}, {5.5f, 21, 6}, {0, 0, 8});
    ModelKit::part(worker, "WorkerHead", m.sphere(), skin, {feetX, feetY + 55, 0}, {13, 13, 13});
    ModelKit::part(worker, "WorkerHelmet", m.sphere(), helmet, {feetX, feetY + 58.5f, 0}, {15, 9, 15});
}

}  // namespace

void buildPlantModels(PlantParts& p) {
    // The whole plant shakes in an earthquake.
    p.world.addComponent<engine::anim::Animator>().addShake("Earthquake", 8, 0.3f);
    p.plant.EarthAnimaton = &p.world;
    buildHall(p);
    buildReactor(p);
    buildPump(p);
    buildTurbineAndGenerator(p);
    buildPipes(p);
    buildWorker(p);
}

}  // namespace scenes
