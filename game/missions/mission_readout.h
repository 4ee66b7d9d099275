// mission_readout.h: the numbers beside the mission's energy and time bars.
//
// Shows "energy / goal" and "elapsed / limit s" of whichever energy mission is running, while its
// bars are shown; blank otherwise. The labels are rewritten only when a whole number changes.
// Depends on: engine/core, engine/ui/label.h, game/missions/energy_mission_script.h.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine::ui {
class Label;
}
namespace game {
class EnergyMissionScript;
}

namespace game {

class MissionReadout : public engine::Component {
public:
    std::vector<const game::EnergyMissionScript*> missions;
    engine::ui::Label* energy = nullptr;
    engine::ui::Label* time = nullptr;

protected:
    void update() override;

private:
    long m_shown[4] = {-1, -1, -1, -1};
};

}  // namespace game
