// missions_05_to_10.h: missions 5 to 10, deliver an amount of energy within a time limit.
// Registered as lvl1_script5 to lvl1_script10.
//
// Each mission is one row of a table: its energy goal and time limit, what it writes into the
// plant when it starts (fires, earthquakes, starting money) and which upgrade offers it hides.
// Mission 5 also shows a slide the first time the fuel falls below 30.
// Depends on: energy_mission_script.h.
#pragma once

#include <cstdint>

#include "game/missions/energy_mission_script.h"

namespace game {

struct EnergyGoal {
    int32_t mission;
    const char* scriptName;
    float maxEnergy, maxTime;
    bool writesFire, writesEarth, writesMoney;
    float money;
    // Offers hidden at start, bit i for the i-th of Valve, Radiation, Fire, Rods, Self, Water,
    // Turbine, Reactor (hidden in that order).
    uint8_t hiddenOffers;
};

// The row of mission 5 ... 10.
const EnergyGoal& energyGoal(int32_t mission);

class EnergyGoalScript : public EnergyMissionScript {
public:
    void Find() override;

protected:
    explicit EnergyGoalScript(const EnergyGoal& goal) : m_goal(goal) {}
    void start() override;
    static engine::ComponentType describe(const EnergyGoal& goal);

private:
    const EnergyGoal& m_goal;
};

// One class per mission, so that scenes and scenarios name each script by its own class name.
template <int32_t N>
class EnergyGoalMission : public EnergyGoalScript {
public:
    EnergyGoalMission() : EnergyGoalScript(energyGoal(N)) {}
    static const engine::ComponentType& staticType() {
        static const engine::ComponentType t = describe(energyGoal(N));
        return t;
    }
    const engine::ComponentType& type() const override { return staticType(); }
};

using lvl1_script5 = EnergyGoalMission<5>;
using lvl1_script6 = EnergyGoalMission<6>;
using lvl1_script7 = EnergyGoalMission<7>;
using lvl1_script8 = EnergyGoalMission<8>;
using lvl1_script9 = EnergyGoalMission<9>;
using lvl1_script10 = EnergyGoalMission<10>;

}  // namespace game
