/*
 * Prepares the tutorials with the clock stopped and gives the goal-checking ones shared helpers
 * for pausing behind a slide and for winning. A derived class supplies Find, which start()
 * registers by name.
 */
#include "game/missions/tutorial_script.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "game/missions/mission_win.h"
#include "game/missions/plant_of.h"
#include "game/plant/scene_refs.h"

namespace game {

void TutorialScript::startTutorial() {
    engine().clock().setTimeScale(0);
    for (SceneObject* offer : {Valve, Radiation, Fire, Rods, Self, Water, Turbine, Reactor, ReFuel}) hide(offer);
    if (UpgradeButton) {
        // The button's object stays active; only its Button component is locked.
        if (auto* b = UpgradeButton->getComponent<engine::ui::Button>()) b->interactable = false;
    }
    hide(Energy);
    hide(TimeText);
}

void GoalTutorialScript::start() {
    startTutorial();
    show(Transparent);
    invokeRepeating("Find", 1, 1);
}

ReactorParametrsSqript* GoalTutorialScript::plant() const { return plantOf(ParametrsScript); }

void GoalTutorialScript::pauseBehind(SceneObject* slide) {
    engine().clock().setTimeScale(0);
    show(slide);
    show(Transparent);
}

void GoalTutorialScript::win(int n) { winMission(engine(), n, plant(), 0, WinPanel, Music); }

}  // namespace game
