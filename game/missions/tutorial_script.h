// tutorial_script.h: what the four tutorial missions (1 to 4) have in common.
//
// A tutorial pauses the game behind its opening slides, hides every upgrade offer, locks the
// upgrade shop and hides the energy and time displays that the later missions use. Missions 2 to 4
// then check their goal once a second (Find); mission 1 is won when the reactor is lost.
// Depends on: engine/core.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace game {

using engine::SceneObject;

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

}  // namespace game
