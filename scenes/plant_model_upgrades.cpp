// plant_model_upgrades.cpp: the 3D objects that upgrades add to the plant, hidden until bought:
// the relief valve on the steam pipe, the radiation shield by the worker, the automatic control
// cabinet, the sprinkler over the pump, the emergency water tank and the refuelling machine.
#include "game/plant/reactor_parametrs_sqript.h"
#include "scenes/plant_parts.h"

namespace scenes {

namespace {

// The group is hidden before it has any parts; those added later are its children and stay out of
// sight with it. Part positions are relative to `at`, so an upgrade is moved by changing that one
// place.
SceneObject& hiddenGroup(PlantParts& p, std::string name, Vec3 at) {
    SceneObject& g = ModelKit::group(p.world, std::move(name), at);
    g.setActive(false);
    return g;
}

void buildValve(PlantParts& p) {
    const ModelKit& m = p.models;
    // On the steam pipe, whose top is at about y 5.9: the body is 1.2 high around y 6.6, so its
    // foot is at 6.0. The relief steam "ParKlapan" has its own fixed place above the wheel and
    // does not follow this group.
    SceneObject& valve = hiddenGroup(p, "Klapan", {-4.2f, 6.6f, 3});
    ModelKit::part(valve, "KlapanBody", m.box(), m.lit({0.75f, 0.1f, 0.1f, 1}), {0, 0, 0}, {0.7f, 1.2f, 0.7f});
    ModelKit::part(valve, "KlapanStem", m.cylinder(), m.lit({0.6f, 0.6f, 0.62f, 1}), {0, 0.9f, 0},
                   {0.15f, 0.7f, 0.15f});
    ModelKit::part(valve, "KlapanWheel", m.ring(), m.lit({0.9f, 0.15f, 0.1f, 1}), {0, 1.3f, 0}, {1.1f, 1.1f, 1.1f});
    p.plant.Klapan = &valve;
}

void buildShield(PlantParts& p) {
    const ModelKit& m = p.models;
    SceneObject& shield = hiddenGroup(p, "RadiationObj", {-8.6f, 0, 1.6f});
    auto& lead = m.lit({0.35f, 0.37f, 0.42f, 1}, 10);
    auto& sign = m.lit({0.98f, 0.82f, 0.1f, 1});
    ModelKit::part(shield, "ShieldWall", m.box(), lead, {0, 1.3f, 0}, {3.2f, 2.6f, 0.3f});
    // The cylinder is turned 90 degrees about x so that its flat face looks at the camera. The
    // wall's front is at z -0.15 and the sign spans -0.19 to -0.15; the dark centre reaches -0.22,
    // so it shows in front of the yellow instead of flickering with it.
    ModelKit::part(shield, "ShieldSign", m.cylinder(), sign, {0, 1.6f, -0.17f}, {1.1f, 0.04f, 1.1f}, {90, 0, 0});
    ModelKit::part(shield, "ShieldSignCentre", m.cylinder(), m.lit({0.1f, 0.1f, 0.1f, 1}), {0, 1.6f, -0.2f},
                   {0.3f, 0.04f, 0.3f}, {90, 0, 0});
    p.plant.RadiationObj = &shield;
}

void buildAutomation(PlantParts& p) {
    const ModelKit& m = p.models;
    SceneObject& cabinet = hiddenGroup(p, "SelfObj", {-0.2f, 0, 7});
    ModelKit::part(cabinet, "SelfCabinet", m.box(), m.lit({0.82f, 0.84f, 0.86f, 1}), {0, 1.6f, 0}, {2, 3.2f, 1});
    // The cabinet is 1 deep, so its front is at z -0.5; the screen and lamps are centred at -0.52
    // to stand out from it.
    ModelKit::part(cabinet, "SelfScreen", m.box(), m.glow({0.2f, 0.85f, 0.95f, 1}), {0, 2.3f, -0.52f},
                   {1.4f, 0.9f, 0.04f});
    for (int i = 0; i < 3; ++i) {
        ModelKit::part(cabinet, "SelfLamp" + std::to_string(i + 1), m.sphere(), m.glow({0.2f, 1, 0.35f, 1}),
                       {-0.5f + 0.5f * static_cast<float>(i), 1.3f, -0.52f}, {0.2f, 0.2f, 0.08f});
    }
    p.plant.SelfObj = &cabinet;
}

void buildSprinkler(PlantParts& p) {
    const ModelKit& m = p.models;
    SceneObject& sprinkler = hiddenGroup(p, "FireFightObj", {-3.2f, 5.5f, 0.8f});
    auto& red = m.lit({0.85f, 0.12f, 0.1f, 1});
    ModelKit::part(sprinkler, "SprinklerPipe", m.cylinder(), red, {0, 0, 0}, {0.24f, 3.6f, 0.24f}, {0, 0, 90});
    // Rises from the right end of the pipe, which reaches 1.8 either side of the centre, so the
    // pipe appears to be fed from above.
    ModelKit::part(sprinkler, "SprinklerRiser", m.cylinder(), red, {1.8f, 2.6f, 0}, {0.24f, 5.2f, 0.24f});
    for (int i = 0; i < 3; ++i) {
        // Heads at x -1.2, 0 and 1.2, hanging 0.2 below the pipe at y 5.3. That is the height
        // where "FireFightWater" starts, at the same x and z, so move the spray too if this moves.
        ModelKit::part(sprinkler, "SprinklerHead" + std::to_string(i + 1), m.sphere(), m.lit({0.8f, 0.8f, 0.8f, 1}),
                       {-1.2f + 1.2f * static_cast<float>(i), -0.2f, 0}, {0.3f, 0.3f, 0.3f});
    }
    p.plant.FireFightObj = &sprinkler;
}

void buildWaterTank(PlantParts& p) {
    const ModelKit& m = p.models;
    SceneObject& tank = hiddenGroup(p, "WaterObj", {-11, 0, 7});
    ModelKit::part(tank, "WaterTank", m.cylinder(), m.lit({0.25f, 0.5f, 0.85f, 1}, 50), {0, 3, 0}, {3, 6, 3});
    // A flattened sphere centred on the tank's rim at y 6: its lower half is inside the tank and
    // the upper 0.5 shows as a domed lid.
    ModelKit::part(tank, "WaterTankLid", m.sphere(), m.lit({0.25f, 0.5f, 0.85f, 1}, 50), {0, 6, 0}, {3, 1, 3});
    ModelKit::part(tank, "WaterTankPipe", m.cylinder(), m.lit({0.55f, 0.7f, 0.9f, 1}), {2.4f, 1.2f, -2},
                   {0.4f, 5, 0.4f}, {90, -40, 0});
    p.plant.WaterObj = &tank;
}

void buildRefuelMachine(PlantParts& p) {
    const ModelKit& m = p.models;
    SceneObject& crane = hiddenGroup(p, "ReFuelObj2", {-6.5f, 0, 7.5f});
    auto& yellow = m.lit({0.95f, 0.72f, 0.1f, 1});
    ModelKit::part(crane, "CraneMast", m.box(), yellow, {-3.2f, 6, 0}, {0.5f, 12, 0.5f});
    ModelKit::part(crane, "CraneJib", m.box(), yellow, {-0.6f, 12, 0}, {6, 0.5f, 0.5f});
    // Runs from the jib at y 12 down to 9. The cask is 1.4 high around 8.4, so its top at 9.1
    // overlaps the cable's end; lengthening the cable means lowering the cask as well.
    ModelKit::part(crane, "CraneCable", m.box(), m.lit({0.1f, 0.1f, 0.1f, 1}), {1.6f, 10.5f, 0}, {0.06f, 3, 0.06f});
    ModelKit::part(crane, "FuelCask", m.cylinder(), m.lit({0.3f, 0.75f, 0.35f, 1}), {1.6f, 8.4f, 0},
                   {0.9f, 1.4f, 0.9f});
    p.plant.ReFuelObj2 = &crane;
}

}  // namespace

// Each builder leaves its group hidden and stores its address in the plant, which needs that
// pointer to show the upgrade. None depends on another, so their order is free.
void buildUpgradeModels(PlantParts& p) {
    buildValve(p);
    buildShield(p);
    buildAutomation(p);
    buildSprinkler(p);
    buildWaterTank(p);
    buildRefuelMachine(p);
}

}  // namespace scenes
