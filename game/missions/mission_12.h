// mission_12.h: mission 12, the safety test.
// Registered as lvl1_script12.
//
// The player pushes the reactor above 2300 with the rods slider at its very top (which needs the
// new reactor and the relief valve); five seconds after the slide that follows, the controls stop
// answering for good, the cooling and the generator repair disappear, and the mission is won by
// getting the reactor below 300. There is no time limit.
// Depends on: staged_mission_script.h.
#pragma once

#include "game/missions/staged_mission_script.h"

namespace game {

class lvl1_script12 : public StagedMissionScript {
public:
    SceneObject *Cooling = nullptr, *BuyGener = nullptr;

    void Find() override;

    static const engine::ComponentType& staticType();
    const engine::ComponentType& type() const override { return staticType(); }

protected:
    void start() override;
};

}  // namespace game
