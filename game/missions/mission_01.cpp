/*
 * Prepares the first tutorial's panels and writes the win keys for mission 1 when SetWin is called
 * from outside; no goal is tested here.
 */
#include "game/missions/mission_01.h"

#include "engine/core/engine.h"
#include "game/missions/mission_win.h"
#include "game/plant/scene_refs.h"

namespace game {

void lvl1_script::start() {
    startTutorial();
    // The panel states are set after the shared start-up, so they have the last word.
    hide(ReplayButton);
    show(NextButton);
    hide(BuyGenerPanel);
    show(Transparent);
    hide(Ads);
    hide(Ads1);
}

// Holds no once-only flag: a repeated call simply writes the keys again.
void lvl1_script::SetWin() { writeWinKeys(engine(), 1); }

const engine::ComponentType& lvl1_script::staticType() {
    static const engine::ComponentType t = [] {
        engine::TypeBuilder<lvl1_script> b("lvl1_script");
        describeCommon(b);
        b.field("BuyGenerPanel", &lvl1_script::BuyGenerPanel)
            .field("ReplayButton", &lvl1_script::ReplayButton)
            .field("NextButton", &lvl1_script::NextButton)
            .field("Transparent", &lvl1_script::Transparent)
            .field("Ads", &lvl1_script::Ads)
            .field("Ads1", &lvl1_script::Ads1)
            .operation("SetWin", &lvl1_script::SetWin);
        return b.build();
    }();
    return t;
}

}  // namespace game
