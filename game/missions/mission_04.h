// mission_04.h: mission 4, money: won by earning more than 700.
// Registered as lvl1_script4.
// Depends on: tutorial_script.h.
#pragma once

#include "game/missions/tutorial_script.h"

namespace game {

class lvl1_script4 : public TutorialScript {
public:
    SceneObject *ParametrsScript = nullptr, *Music = nullptr, *Transparent = nullptr, *WinPanel = nullptr;
    bool FindOnce1000 = true;
    bool FindOnce50 = true;  // kept for the scene; mission 4 has one stage

    void Find();

    static const engine::ComponentType& staticType();
    const engine::ComponentType& type() const override { return staticType(); }

protected:
    void start() override;
};

}  // namespace game
