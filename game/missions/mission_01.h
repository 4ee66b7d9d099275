// mission_01.h: mission 1, the reactor's loss.
// Registered as lvl1_script.
//
// The first tutorial has no goal check of its own: the plant's loss check calls SetWin on every
// check from the reactor's failure on, which writes the progress keys, and the reactor-destroyed
// end plays as in every mission. Its start-up swaps the end panel's replay button for "next".
// Depends on: tutorial_script.h.
#pragma once

#include "game/missions/tutorial_script.h"

namespace game {

class lvl1_script : public TutorialScript {
public:
    SceneObject *BuyGenerPanel = nullptr, *ReplayButton = nullptr, *NextButton = nullptr, *Transparent = nullptr,
                *Ads = nullptr, *Ads1 = nullptr;

    // Called by the plant's loss check while mission 1 is played.
    void SetWin();

    static const engine::ComponentType& staticType();
    const engine::ComponentType& type() const override { return staticType(); }

protected:
    void start() override;
};

}  // namespace game
