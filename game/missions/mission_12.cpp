/*
 * Waits for an overheated reactor with KSterj at full, then runs a delayed failure and a cool-down
 * goal, each stage setting the flag for the next. It counts time itself and has no time-out check.
 */
#include "game/missions/mission_12.h"

#include "engine/core/engine.h"
#include "game/missions/plant_of.h"
#include "game/plant/scene_refs.h"

namespace game {

void lvl1_script12::start() {
    startStaged(7000, 600, 2500);
    hide(EnergyPanel);
    hide(TimePanel);
}

void lvl1_script12::Find() {
    TimeLeft = TimeLeft + 1;
    ReactorParametrsSqript* p = plant();
    if (!p) return;
    // KSterj must equal 1 exactly; 0.99 does not start the stage.
    if (p->TempReactor > 2300 && FindOnce1000 && p->KSterj == 1.0f) {
        FindOnce1000 = false;
        FindOnce50 = true;
        // A warning at 40 sets 45, and the strict test below fires at 46.
        DestroyTime = TimeLeft + 5;
        engine().clock().setTimeScale(0);
        show(Slide3);
        show(Transparent);
    }
    if (TimeLeft > DestroyTime && FindOnce50) {
        FindOnce50 = false;
        p->Chern = 1;
        hide(Cooling);
        hide(BuyGener);
        // Sets up the goal only now, so a reactor below 300 earlier does not count through this
        // stage.
        GoodOnce = true;
    }
    if (p->TempReactor < 300 && GoodOnce) {
        GoodOnce = false;
        win(12);
    }
}

const engine::ComponentType& lvl1_script12::staticType() {
    static const engine::ComponentType t = [] {
        engine::TypeBuilder<lvl1_script12> b("lvl1_script12");
        describeCommon(b);
        b.field("Slide3", &lvl1_script12::Slide3)
            .field("DestroyTime", &lvl1_script12::DestroyTime)
            .field("Cooling", &lvl1_script12::Cooling)
            .field("BuyGener", &lvl1_script12::BuyGener);
        return b.build();
    }();
    return t;
}

}  // namespace game
