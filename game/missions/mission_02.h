// mission_02.h: mission 2, the control rods.
// Registered as lvl1_script2.
//
// The pump is fixed at half power under a cover; the player heats the reactor past 1000 (a slide
// then explains the way back) and wins by cooling it below 50 afterwards.
// Depends on: tutorial_script.h.
#pragma once

#include "game/missions/tutorial_script.h"

namespace game {

class lvl1_script2 : public GoalTutorialScript {
public:
    SceneObject *BuyGenerPanel = nullptr, *Slide6 = nullptr, *NasosSlider = nullptr, *NasosSliderBlock = nullptr;

    void Find() override;

    static const engine::ComponentType& staticType();
    const engine::ComponentType& type() const override { return staticType(); }

protected:
    void start() override;
};

}  // namespace game
