// mission_03.h: mission 3, the pump and the generator.
// Registered as lvl1_script3.
//
// The player drives the generator past 350 while the reactor stays under 800 (a slide then asks
// for the cool-down) and wins by bringing both below 100.
// Depends on: tutorial_script.h.
#pragma once

#include "game/missions/tutorial_script.h"

namespace game {

class lvl1_script3 : public GoalTutorialScript {
public:
    SceneObject* Slide6 = nullptr;

    void Find() override;

    static const engine::ComponentType& staticType();
    const engine::ComponentType& type() const override { return staticType(); }
};

}  // namespace game
