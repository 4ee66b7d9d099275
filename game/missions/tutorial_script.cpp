#include "game/missions/tutorial_script.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "game/plant/scene_refs.h"

namespace game {

void TutorialScript::startTutorial() {
    engine().clock().setTimeScale(0);
    for (SceneObject* offer : {Valve, Radiation, Fire, Rods, Self, Water, Turbine, Reactor, ReFuel}) hide(offer);
    if (UpgradeButton) {
        if (auto* b = UpgradeButton->getComponent<engine::ui::Button>()) b->interactable = false;
    }
    hide(Energy);
    hide(TimeText);
}

}  // namespace game
