// mission_02.h: mission 2, the control rods.
// Registered as lvl1_script2.
//
// The pump is fixed at half power under a cover; the player heats the reactor past 1000 (a slide
// then explains the way back) and wins by cooling it below 50 afterwards.
// Depends on: tutorial_script.h.
#pragma once

#include "game/missions/tutorial_script.h"

namespace game {

class ReactorParametrsSqript;

class lvl1_script2 : public TutorialScript {
public:
    SceneObject *BuyGenerPanel = nullptr, *ParametrsScript = nullptr, *Slide6 = nullptr, *Transparent = nullptr,
                *NasosSlider = nullptr, *NasosSliderBlock = nullptr, *WinPanel = nullptr, *Music = nullptr;
    bool FindOnce1000 = true;
    bool FindOnce50 = true;

    void Find();

    static const engine::ComponentType& staticType();
    const engine::ComponentType& type() const override { return staticType(); }

protected:
    void start() override;
};

}  // namespace game
