/*
 * Plays the mission as a chain of once-only stages inside Find, where each stage sets the flag
 * that lets the next one run: warning, pump loss, then the cool-down that wins.
 */
#include "game/missions/mission_11.h"

#include "engine/core/engine.h"
#include "game/missions/plant_of.h"
#include "game/plant/scene_refs.h"

namespace game {

void lvl1_script11::start() { startStaged(11200, 600, 1000); }

void lvl1_script11::Find() {
    countSecond();
    if (TimeLeft > 0.5f * MaxTime && FindOnce1000) {
        FindOnce1000 = false;
        FindOnce50 = true;
        // With MaxTime 600 the warning comes at 301, DestroyTime becomes 311 and the loss follows
        // at 312.
        DestroyTime = TimeLeft + 10;
        engine().clock().setTimeScale(0);
        show(Slide2);
        show(Transparent);
    }
    ReactorParametrsSqript* p = plant();
    if (TimeLeft > DestroyTime && FindOnce50) {
        FindOnce50 = false;
        engine().clock().setTimeScale(0);
        show(Slide3);
        show(Transparent);
        if (p) p->Fusushima = 1;
        GoodOnce = true;
    }
    if (p && p->TempReactor < 100 && p->TempGenerat < 100 && GoodOnce) {
        GoodOnce = false;
        win(11);
    }
    // Checked last, so a win in the same second is recorded before the time-out is tried.
    checkTimeOut();
}

const engine::ComponentType& lvl1_script11::staticType() {
    static const engine::ComponentType t = [] {
        engine::TypeBuilder<lvl1_script11> b("lvl1_script11");
        describeCommon(b);
        b.field("Slide2", &lvl1_script11::Slide2)
            .field("Slide3", &lvl1_script11::Slide3)
            .field("DestroyTime", &lvl1_script11::DestroyTime);
        return b.build();
    }();
    return t;
}

}  // namespace game
