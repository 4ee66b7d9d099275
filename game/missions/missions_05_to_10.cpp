/*
 * Runs six missions from one table and one shared script. start() copies the mission's row into
 * the inherited goal fields and the plant, hides offers and registers Find, which then does the
 * counting and the checks. Each script holds its row by reference, which stays valid because the
 * table lives as long as the program. The row's offer bits also decide which fields describe()
 * registers.
 */
#include "game/missions/missions_05_to_10.h"

#include <array>

#include "engine/core/engine.h"
#include "game/missions/plant_of.h"
#include "game/plant/scene_refs.h"

namespace game {

namespace {
// The bit positions follow the offers arrays in start() and describe(), so reordering one means
// reordering all three.
enum Offer : uint8_t {
    kValve = 1,
    kRadiation = 2,
    kFire = 4,
    kRods = 8,
    kSelf = 16,
    kWater = 32,
    kTurbine = 64,
    kReactor = 128,
};

// Row 6 adds up to 8 + 16 + 32 + 64 + 128 = 248, which hides all but the first three offers. Row 5
// has writesMoney false, so its 0 is not written to the plant.
constexpr std::array<EnergyGoal, 6> kGoals = {{
    {5, "lvl1_script5", 2820, 420, false, false, false, 0,
     kValve | kRadiation | kFire | kRods | kSelf | kWater | kTurbine | kReactor},
    {6, "lvl1_script6", 3100, 420, true, false, true, 250, kRods | kSelf | kWater | kTurbine | kReactor},
    {7, "lvl1_script7", 3400, 450, true, true, true, 300, kWater | kTurbine | kReactor},
    {8, "lvl1_script8", 6000, 480, true, true, true, 1200, kWater | kReactor},
    {9, "lvl1_script9", 14000, 420, true, true, true, 1450, kReactor},
    {10, "lvl1_script10", 18000, 1140, true, true, true, 99, 0},
}};
}  // namespace

// Mission 5 maps to index 0. at() throws for a number outside 5 to 10; one below 5 wraps to a huge
// index.
const EnergyGoal& energyGoal(int32_t mission) { return kGoals.at(static_cast<size_t>(mission - 5)); }

void EnergyGoalScript::start() {
    engine().clock().setTimeScale(0);
    MaxEnergy = m_goal.maxEnergy;
    MaxTime = m_goal.maxTime;
    if (ReactorParametrsSqript* p = plant()) {
        if (m_goal.writesFire) p->EnableFire = true;
        if (m_goal.writesEarth) p->EnableEarth = true;
        if (m_goal.writesMoney) p->Money = m_goal.money;
    }
    const std::array<SceneObject*, 8> offers = {Valve, Radiation, Fire, Rods, Self, Water, Turbine, Reactor};
    for (size_t i = 0; i < offers.size(); ++i) {
        if (m_goal.hiddenOffers & (1u << i)) hide(offers[i]);
    }
    show(Transparent);
    invokeRepeating("Find", 1, 1);
}

void EnergyGoalScript::Find() {
    countSecond();
    // The comparison is strict: exactly 2820 does not yet win mission 5. GoodOnce keeps later
    // ticks from winning again.
    if (Energy > MaxEnergy && GoodOnce) {
        GoodOnce = false;
        win(m_goal.mission, MaxEnergy);
    }
    if (m_goal.mission == 5) {
        const ReactorParametrsSqript* p = plant();
        // ended() is asked after the win check above, so the slide stays closed once the mission
        // is over.
        if (p && p->FuelAmount < 30 && FindOnce1000 && !ended()) {
            FindOnce1000 = false;
            engine().clock().setTimeScale(0);
            show(Slide3);
            show(Transparent);
        }
    }
    checkTimeOut();
}

engine::ComponentType EnergyGoalScript::describe(const EnergyGoal& goal) {
    engine::TypeBuilder<EnergyGoalScript> b(goal.scriptName);
    describeCommon(b);
    const std::pair<const char*, SceneObject * EnergyMissionScript::*> offers[8] = {
        {"Valve", &EnergyMissionScript::Valve},     {"Radiation", &EnergyMissionScript::Radiation},
        {"Fire", &EnergyMissionScript::Fire},       {"Rods", &EnergyMissionScript::Rods},
        {"Self", &EnergyMissionScript::Self},       {"Water", &EnergyMissionScript::Water},
        {"Turbine", &EnergyMissionScript::Turbine}, {"Reactor", &EnergyMissionScript::Reactor}};
    for (size_t i = 0; i < 8; ++i) {
        if (goal.hiddenOffers & (1u << i)) b.field(offers[i].first, offers[i].second);
    }
    if (goal.mission == 5) b.field("Slide3", &EnergyMissionScript::Slide3);
    return b.build();
}

}  // namespace game
