// mission_04.h: mission 4, money: won by earning more than 700.
// Registered as lvl1_script4.
// Depends on: tutorial_script.h.
#pragma once

#include "game/missions/tutorial_script.h"

namespace game {

class lvl1_script4 : public GoalTutorialScript {
public:
    void Find() override;

    static const engine::ComponentType& staticType();
    const engine::ComponentType& type() const override { return staticType(); }
};

}  // namespace game
