/*
 * Checks both temperatures on each Find and uses two flags to put the heating step before the
 * winning cool-down.
 */
#include "game/missions/mission_03.h"

#include "game/plant/reactor_parametrs_sqript.h"

namespace game {

void lvl1_script3::Find() {
    const ReactorParametrsSqript* p = plant();
    if (!p) return;
    // Both limits must hold in the same check: 799 with 351 passes, 800 with 351 does not.
    if (p->TempReactor < 800 && FindOnce1000 && p->TempGenerat > 350) {
        FindOnce1000 = false;
        pauseBehind(Slide6);
    }
    if (p->TempReactor < 100 && p->TempGenerat < 100 && !FindOnce1000 && FindOnce50) {
        FindOnce50 = false;
        win(3);
    }
}

const engine::ComponentType& lvl1_script3::staticType() {
    static const engine::ComponentType t = [] {
        engine::TypeBuilder<lvl1_script3> b("lvl1_script3");
        describeCommon(b);
        b.field("Slide6", &lvl1_script3::Slide6);
        return b.build();
    }();
    return t;
}

}  // namespace game
