/*
 * Sets up a staged mission's opening state, stopping the clock before anything else changes and
 * registering the repeating check last.
 */
#include "game/missions/staged_mission_script.h"

#include "engine/core/engine.h"
#include "game/missions/plant_of.h"
#include "game/plant/scene_refs.h"

namespace game {

void StagedMissionScript::startStaged(float maxEnergy, float maxTime, float money) {
    engine().clock().setTimeScale(0);
    MaxEnergy = maxEnergy;
    MaxTime = maxTime;
    FindOnce1000 = true;
    FindOnce50 = false;
    GoodOnce = false;
    NoTimeOnce = true;
    DestroyTime = 0;
    // Without a plant the goal and the guards are still set; only these writes are skipped.
    if (ReactorParametrsSqript* p = plant()) {
        p->EnableFire = true;
        p->EnableEarth = true;
        p->Money = money;
    }
    show(Transparent);
    invokeRepeating("Find", 1, 1);
}

}  // namespace game
