#include "game/missions/mission_04.h"

#include "engine/core/engine.h"
#include "game/missions/mission_win.h"
#include "game/missions/plant_of.h"
#include "game/plant/scene_refs.h"

namespace game {

void lvl1_script4::start() {
    startTutorial();
    show(Transparent);
    invokeRepeating("Find", 1, 1);
}

void lvl1_script4::Find() {
    const ReactorParametrsSqript* plant = plantOf(ParametrsScript);
    if (plant && plant->Money > 700 && FindOnce1000) {
        FindOnce1000 = false;
        winMission(engine(), 4, plantOf(ParametrsScript), 0, WinPanel, Music);
    }
}

const engine::ComponentType& lvl1_script4::staticType() {
    static const engine::ComponentType t = [] {
        engine::TypeBuilder<lvl1_script4> b("lvl1_script4");
        describeCommon(b);
        b.field("ParametrsScript", &lvl1_script4::ParametrsScript)
            .field("Music", &lvl1_script4::Music)
            .field("Transparent", &lvl1_script4::Transparent)
            .field("WinPanel", &lvl1_script4::WinPanel)
            .field("FindOnce1000", &lvl1_script4::FindOnce1000)
            .field("FindOnce50", &lvl1_script4::FindOnce50)
            .operation("Find", &lvl1_script4::Find);
        return b.build();
    }();
    return t;
}

}  // namespace game
