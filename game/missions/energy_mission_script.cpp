/*
 * Keeps the per-second totals, time-out and win call that the missions' Find methods share,
 * working on the plant found through ParametrsScript.
 */
#include "game/missions/energy_mission_script.h"

#include "engine/core/engine.h"
#include "game/missions/mission_win.h"
#include "game/missions/plant_of.h"
#include "game/plant/scene_refs.h"

namespace game {

ReactorParametrsSqript* EnergyMissionScript::plant() const { return plantOf(ParametrsScript); }

void EnergyMissionScript::countSecond() {
    TimeLeft = TimeLeft + 1;
    if (const ReactorParametrsSqript* p = plant()) Energy = Energy + p->Power;
    // 2800 of 11200 scales the bar to 0.25. Nothing clamps it, and the maxima must be nonzero
    // before the first count.
    if (EnergyPanel) EnergyPanel->transform().setLocalScale({Energy / MaxEnergy, 1, 1});
    if (TimePanel) TimePanel->transform().setLocalScale({TimeLeft / MaxTime, 1, 1});
}

void EnergyMissionScript::checkTimeOut() {
    if (TimeLeft > MaxTime && NoTimeOnce) {
        // Cleared before the plant is asked, so a refused time-out is not tried again.
        NoTimeOnce = false;
        // A mission won in this same second stays won: the time-out shows nothing then.
        if (ReactorParametrsSqript* p = plant()) {
            if (!p->endMission(MissionEnd::TimeRanOut, MaxTime)) return;
        } else {
            // Without a plant to record the end, the clock is stopped here.
            engine().clock().setTimeScale(0);
        }
        show(NoTimePanel);
    }
}

void EnergyMissionScript::win(int n, float goal) { winMission(engine(), n, plant(), goal, WinPanel, Music); }

bool EnergyMissionScript::ended() const {
    const ReactorParametrsSqript* p = plant();
    return p && p->missionEnd() != MissionEnd::None;
}

}  // namespace game
