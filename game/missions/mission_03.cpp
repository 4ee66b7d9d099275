#include "game/missions/mission_03.h"

#include "engine/core/engine.h"
#include "game/missions/mission_win.h"
#include "game/missions/plant_of.h"
#include "game/plant/scene_refs.h"

namespace game {

void lvl1_script3::start() {
    startTutorial();
    show(Transparent);
    invokeRepeating("Find", 1, 1);
}

void lvl1_script3::Find() {
    const ReactorParametrsSqript* plant = plantOf(ParametrsScript);
    if (!plant) return;
    if (plant->TempReactor < 800 && FindOnce1000 && plant->TempGenerat > 350) {
        FindOnce1000 = false;
        engine().clock().setTimeScale(0);
        show(Slide6);
        show(Transparent);
    }
    if (plant->TempReactor < 100 && plant->TempGenerat < 100 && !FindOnce1000 && FindOnce50) {
        FindOnce50 = false;
        winMission(engine(), 3, plantOf(ParametrsScript), 0, WinPanel, Music);
    }
}

const engine::ComponentType& lvl1_script3::staticType() {
    static const engine::ComponentType t = [] {
        engine::TypeBuilder<lvl1_script3> b("lvl1_script3");
        describeCommon(b);
        b.field("ParametrsScript", &lvl1_script3::ParametrsScript)
            .field("Slide6", &lvl1_script3::Slide6)
            .field("Transparent", &lvl1_script3::Transparent)
            .field("Music", &lvl1_script3::Music)
            .field("WinPanel", &lvl1_script3::WinPanel)
            .field("FindOnce1000", &lvl1_script3::FindOnce1000)
            .field("FindOnce50", &lvl1_script3::FindOnce50)
            .operation("Find", &lvl1_script3::Find);
        return b.build();
    }();
    return t;
}

}  // namespace game
