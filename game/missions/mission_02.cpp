#include "game/missions/mission_02.h"

#include "engine/core/engine.h"
#include "game/missions/mission_win.h"
#include "game/missions/plant_of.h"
#include "game/plant/scene_refs.h"

namespace game {

void lvl1_script2::start() {
    startTutorial();
    show(Transparent);
    hide(BuyGenerPanel);
    invokeRepeating("Find", 1, 1);
    if (engine::ui::Slider* pump = sliderOf(NasosSlider)) pump->setValue(0.5f);
    show(NasosSliderBlock);
}

void lvl1_script2::Find() {
    const ReactorParametrsSqript* plant = plantOf(ParametrsScript);
    if (!plant) return;
    if (plant->TempReactor > 1000 && FindOnce1000) {
        FindOnce1000 = false;
        engine().clock().setTimeScale(0);
        show(Slide6);
        show(Transparent);
    }
    if (plant->TempReactor < 50 && !FindOnce1000 && FindOnce50) {
        FindOnce50 = false;
        winMission(engine(), 2, plantOf(ParametrsScript), 0, WinPanel, Music);
    }
}

const engine::ComponentType& lvl1_script2::staticType() {
    static const engine::ComponentType t = [] {
        engine::TypeBuilder<lvl1_script2> b("lvl1_script2");
        describeCommon(b);
        b.field("BuyGenerPanel", &lvl1_script2::BuyGenerPanel)
            .field("ParametrsScript", &lvl1_script2::ParametrsScript)
            .field("Slide6", &lvl1_script2::Slide6)
            .field("Transparent", &lvl1_script2::Transparent)
            .field("NasosSlider", &lvl1_script2::NasosSlider)
            .field("NasosSliderBlock", &lvl1_script2::NasosSliderBlock)
            .field("WinPanel", &lvl1_script2::WinPanel)
            .field("Music", &lvl1_script2::Music)
            .field("FindOnce1000", &lvl1_script2::FindOnce1000)
            .field("FindOnce50", &lvl1_script2::FindOnce50)
            .operation("Find", &lvl1_script2::Find);
        return b.build();
    }();
    return t;
}

}  // namespace game
