/*
 * Compares the plant's current money with the goal on each Find; exactly 700 is not enough.
 */
#include "game/missions/mission_04.h"

#include "game/plant/reactor_parametrs_sqript.h"

namespace game {

void lvl1_script4::Find() {
    const ReactorParametrsSqript* p = plant();
    if (p && p->Money > 700 && FindOnce1000) {
        // Cleared first, so money staying above 700 wins only once.
        FindOnce1000 = false;
        win(4);
    }
}

const engine::ComponentType& lvl1_script4::staticType() {
    static const engine::ComponentType t = [] {
        engine::TypeBuilder<lvl1_script4> b("lvl1_script4");
        describeCommon(b);
        return b.build();
    }();
    return t;
}

}  // namespace game
