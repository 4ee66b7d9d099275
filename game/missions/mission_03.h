// mission_03.h: mission 3, the pump and the generator.
// Registered as lvl1_script3.
//
// The player drives the generator past 350 while the reactor stays under 800 (a slide then asks
// for the cool-down) and wins by bringing both below 100.
// Depends on: tutorial_script.h.
#pragma once

#include "game/missions/tutorial_script.h"

namespace game {

class lvl1_script3 : public TutorialScript {
public:
    SceneObject *ParametrsScript = nullptr, *Slide6 = nullptr, *Transparent = nullptr, *Music = nullptr,
                *WinPanel = nullptr;
    bool FindOnce1000 = true;
    bool FindOnce50 = true;

    void Find();

    static const engine::ComponentType& staticType();
    const engine::ComponentType& type() const override { return staticType(); }

protected:
    void start() override;
};

}  // namespace game
