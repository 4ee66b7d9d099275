// mission_goal_line.h: the mission's goal as one line under the mission's clock, so the player
// still sees what to aim at after the mission's slides are closed.
//
// The line is hidden while a slide deck is open, and in a plant without a mission. Missions 1 to
// 4, 11 and 12 have a goal text each ("Goal1" ... "Goal4", "Goal11", "Goal12": mission 11 is won
// by cooling after the pump is lost, mission 12 by its test); missions 5 to 10 show "GoalEnergy"
// with the running mission's energy goal and time limit put in for {energy} and {seconds}, as its
// bars count them. Free play (level 13) shows its name and the incident risk chosen for it.
// Depends on: engine/core, engine/ui/label.h, slide_deck.h, energy_mission_script.h.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"

namespace engine::ui {
class Label;
}

namespace game {

class MissionGoalLine : public engine::Component {
public:
    engine::SceneObject* Box = nullptr;  // the band behind the line, shown and hidden with it
    engine::ui::Label* Line = nullptr;   // below Box

    // The goal of mission `level` in the current language; "" when it has none.
    std::string goalText(int level);

protected:
    void update() override;

private:
    std::string m_goal;
    bool m_noMission = false;        // the mission number last read has no goal at all
    uint64_t m_checkedRevision = 0;  // the settings' revision when it was read
};

}  // namespace game
