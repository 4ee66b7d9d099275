// tutorial_script.h: what the four tutorial missions (1 to 4) have in common.
//
// A tutorial pauses the game behind its opening slides, hides every upgrade offer, locks the
// upgrade shop and hides the energy and time displays that the later missions use. Missions 2 to 4
// then check their goal once a second (Find, GoalTutorialScript); mission 1 is won when the
// reactor is lost.
// Depends on: engine/core (game/plant and mission_win.h in the .cpp).
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace game {

using engine::SceneObject;
class ReactorParametrsSqript;

class TutorialScript : public engine::Component {
public:
    std::string NextLvl;  // set in the scene; nothing reads it
    SceneObject *Valve = nullptr, *Radiation = nullptr, *Fire = nullptr, *Rods = nullptr, *Self = nullptr,
                *Water = nullptr, *Turbine = nullptr, *Reactor = nullptr, *ReFuel = nullptr;
    SceneObject* UpgradeButton = nullptr;
    SceneObject *Energy = nullptr, *TimeText = nullptr;

protected:
    // Steps 1 to 4 of every tutorial's start-up: pause, hide the offers, lock the shop, hide the
    // energy and time displays.
    void startTutorial();
    // Registers the fields above on a class's type.
    template <class T>
    static void describeCommon(engine::TypeBuilder<T>& b) {
        b.field("NextLvl", &T::NextLvl)
            .field("Valve", &T::Valve)
            .field("Radiation", &T::Radiation)
            .field("Fire", &T::Fire)
            .field("Rods", &T::Rods)
            .field("Self", &T::Self)
            .field("Water", &T::Water)
            .field("Turbine", &T::Turbine)
            .field("Reactor", &T::Reactor)
            .field("ReFuel", &T::ReFuel)
            .field("UpgradeButton", &T::UpgradeButton)
            .field("Energy", &T::Energy)
            .field("TimeText", &T::TimeText);
    }
};

// Missions 2 to 4: a goal checked once a second on the plant of ParametrsScript, in at most two
// stages (FindOnce1000 guards the first, FindOnce50 the second; mission 4 has one stage and keeps
// FindOnce50 for the scene), won behind WinPanel with Music silenced.
class GoalTutorialScript : public TutorialScript {
public:
    SceneObject *ParametrsScript = nullptr, *Transparent = nullptr, *Music = nullptr, *WinPanel = nullptr;
    bool FindOnce1000 = true;
    bool FindOnce50 = true;

    // The once-a-second goal check.
    virtual void Find() = 0;

protected:
    // The tutorial's start-up, the dimming layer shown and Find registered every second.
    void start() override;
    // The plant component of ParametrsScript (null when the scene left it unset).
    ReactorParametrsSqript* plant() const;
    // The game paused behind `slide` and the dimming layer.
    void pauseBehind(SceneObject* slide);
    // The win of mission `n`.
    void win(int n);
    // Registers the fields of TutorialScript and the ones above on a class's type.
    template <class T>
    static void describeCommon(engine::TypeBuilder<T>& b) {
        TutorialScript::describeCommon(b);
        b.field("ParametrsScript", &T::ParametrsScript)
            .field("Transparent", &T::Transparent)
            .field("Music", &T::Music)
            .field("WinPanel", &T::WinPanel)
            .field("FindOnce1000", &T::FindOnce1000)
            .field("FindOnce50", &T::FindOnce50)
            .operation("Find", &T::Find);
    }
};

}  // namespace game
