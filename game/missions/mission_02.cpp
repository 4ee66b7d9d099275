/*
 * Fixes the pump at start-up, then watches the reactor temperature in two steps that must happen
 * in order: hot first, cold afterwards.
 */
#include "game/missions/mission_02.h"

#include "game/plant/reactor_parametrs_sqript.h"
#include "game/plant/scene_refs.h"

namespace game {

void lvl1_script2::start() {
    GoalTutorialScript::start();
    hide(BuyGenerPanel);
    // The value is set whether or not a cover object exists; only a missing slider skips it.
    if (engine::ui::Slider* pump = sliderOf(NasosSlider)) pump->setValue(0.5f);
    show(NasosSliderBlock);
}

void lvl1_script2::Find() {
    const ReactorParametrsSqript* p = plant();
    if (!p) return;
    if (p->TempReactor > 1000 && FindOnce1000) {
        FindOnce1000 = false;
        pauseBehind(Slide6);
    }
    // FindOnce1000 doubles as the record of the hot step. A reactor starting at 20 does not win;
    // 1001 and later 49 does.
    if (p->TempReactor < 50 && !FindOnce1000 && FindOnce50) {
        FindOnce50 = false;
        win(2);
    }
}

const engine::ComponentType& lvl1_script2::staticType() {
    static const engine::ComponentType t = [] {
        engine::TypeBuilder<lvl1_script2> b("lvl1_script2");
        describeCommon(b);
        b.field("BuyGenerPanel", &lvl1_script2::BuyGenerPanel)
            .field("Slide6", &lvl1_script2::Slide6)
            .field("NasosSlider", &lvl1_script2::NasosSlider)
            .field("NasosSliderBlock", &lvl1_script2::NasosSliderBlock);
        return b.build();
    }();
    return t;
}

}  // namespace game
