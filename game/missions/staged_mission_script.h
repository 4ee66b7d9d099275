// staged_mission_script.h: what missions 11 and 12 share: stages armed one by one.
//
// Both start with only their first stage armed (FindOnce1000), the later ones (FindOnce50, then
// GoodOnce) armed by the stage before, and a DestroyTime that the first stage sets: the mission
// time after which the plant loses its pump (11) or its controls (12).
// Depends on: energy_mission_script.h.
#pragma once

#include "game/missions/energy_mission_script.h"

namespace game {

class StagedMissionScript : public EnergyMissionScript {
public:
    float DestroyTime = 0;

protected:
    // The start-up: pause, the goal and limit, the stage guards, the plant's fires, earthquakes and
    // starting money, the dimming layer, and the check registered.
    void startStaged(float maxEnergy, float maxTime, float money);
};

}  // namespace game
