/*
 * Turns the active mission's four figures into whole numbers on each update and compares them with
 * the last set before building label text.
 */
#include "game/missions/mission_readout.h"

#include <algorithm>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/label.h"
#include "game/missions/energy_mission_script.h"

namespace game {

void MissionReadout::update() {
    const game::EnergyMissionScript* running = nullptr;
    // The loop has no break, so the last active entry wins; entries must not be null.
    for (const auto* m : missions) {
        if (m->isActiveAndEnabled()) running = m;
    }
    const bool bars = running && running->EnergyPanel && running->EnergyPanel->activeInHierarchy();
    // -1 marks hidden bars and matches the starting m_shown, so the labels stay untouched until
    // bars first appear.
    const long now[4] = {
        bars ? static_cast<long>(running->Energy) : -1, bars ? static_cast<long>(running->MaxEnergy) : -1,
        bars ? static_cast<long>(running->TimeLeft) : -1, bars ? static_cast<long>(running->MaxTime) : -1};
    if (std::equal(now, now + 4, m_shown)) return;
    std::copy(now, now + 4, m_shown);
    if (energy) energy->text = bars ? std::to_string(now[0]) + " / " + std::to_string(now[1]) : "";
    if (time) time->text = bars ? std::to_string(now[2]) + " / " + std::to_string(now[3]) + " s" : "";
}

}  // namespace game
