// energy_mission_script.h: what missions 5 to 12 have in common.
//
// These missions are played on the full plant, with fuel that burns. Once a second (Find) a
// mission counts its time up, adds the plant's power to the energy it has delivered and shows
// both on its bars; it ends with the won panel or, past its time limit, the time-is-over panel.
// Missions 5 to 10 differ only in their numbers (missions_05_to_10.h); 11 and 12 add stages of
// their own.
// Depends on: engine/core, game/plant.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace game {

using engine::SceneObject;
class ReactorParametrsSqript;

class EnergyMissionScript : public engine::Component {
public:
    std::string NextLvl;  // set in the scene; nothing reads it
    float Energy = 0;     // energy delivered: the plant's power summed once a second
    float TimeLeft = 0;   // seconds of mission time elapsed (it counts up)
    float MaxEnergy = 0;
    float MaxTime = 0;
    SceneObject *EnergyPanel = nullptr, *TimePanel = nullptr;
    SceneObject* ParametrsScript = nullptr;
    SceneObject *Music = nullptr, *Transparent = nullptr;
    SceneObject *WinPanel = nullptr, *NoTimePanel = nullptr;
    bool FindOnce1000 = true, FindOnce50 = true, GoodOnce = true, NoTimeOnce = true;
    // The upgrade offers a mission hides (each mission uses those of its own list) and its slides.
    SceneObject *Valve = nullptr, *Radiation = nullptr, *Fire = nullptr, *Rods = nullptr, *Self = nullptr,
                *Water = nullptr, *Turbine = nullptr, *Reactor = nullptr;
    SceneObject *Slide2 = nullptr, *Slide3 = nullptr;

    // The once-a-second check, on the repeating timer the mission registers when it starts.
    virtual void Find() = 0;

protected:
    ReactorParametrsSqript* plant() const;
    // Steps 1 to 3 of every Find: time, energy, bars.
    void countSecond();
    // The time-out of missions 5 to 11: past MaxTime, once, the mission ends behind NoTimePanel
    // (unless it has already ended, by a win in the same second or by the reactor).
    void checkTimeOut();
    // The win of mission `n`; `goal` is what the won panel quotes (0: no figure).
    void win(int n, float goal = 0);
    // True once the mission has been won, timed out or lost with the reactor.
    bool ended() const;

    template <class T>
    static void describeCommon(engine::TypeBuilder<T>& b) {
        b.field("NextLvl", &T::NextLvl)
            .field("Energy", &T::Energy)
            .field("TimeLeft", &T::TimeLeft)
            .field("MaxEnergy", &T::MaxEnergy)
            .field("MaxTime", &T::MaxTime)
            .field("EnergyPanel", &T::EnergyPanel)
            .field("TimePanel", &T::TimePanel)
            .field("ParametrsScript", &T::ParametrsScript)
            .field("Music", &T::Music)
            .field("Transparent", &T::Transparent)
            .field("WinPanel", &T::WinPanel)
            .field("NoTimePanel", &T::NoTimePanel)
            .field("FindOnce1000", &T::FindOnce1000)
            .field("FindOnce50", &T::FindOnce50)
            .field("GoodOnce", &T::GoodOnce)
            .field("NoTimeOnce", &T::NoTimeOnce)
            .operation("Find", &T::Find);
    }
};

}  // namespace game
