// mission_11.h: mission 11, the pump is lost halfway through.
// Registered as lvl1_script11.
//
// Past half of the time limit a slide warns of what is coming; ten seconds later the pump is lost
// and the controls are locked for good. The mission is won by cooling the reactor and the
// generator below 100 after that, before the time runs out.
// Depends on: staged_mission_script.h.
#pragma once

#include "game/missions/staged_mission_script.h"

namespace game {

class lvl1_script11 : public StagedMissionScript {
public:
    void Find() override;

    static const engine::ComponentType& staticType();
    const engine::ComponentType& type() const override { return staticType(); }

protected:
    void start() override;
};

}  // namespace game
