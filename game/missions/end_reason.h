// end_reason.h: the line on an end panel that says what ended the mission.
//
// An EndReason sits on each end panel (won, time-out, reactor destroyed, game completed). Each time
// its panel is shown it writes into its label, in the player's language, how the mission played
// in the plant ended: the goal that was met, the time limit that ran out, or the limit the reactor
// passed. Mission 1 is won by losing the reactor, so its destroyed-reactor line also says that the
// lesson is done and the next mission open.
// Depends on: engine/core (component, localization), engine/ui/label.h, game/plant.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class Localization;
}
namespace engine::ui {
class Label;
}

namespace game {

class ReactorParametrsSqript;

// The words for how `plant`'s mission ended; empty while it has not ended.
std::string endReasonText(engine::Localization& text, const ReactorParametrsSqript& plant);

class EndReason : public engine::Component {
public:
    const ReactorParametrsSqript* plant = nullptr;
    engine::ui::Label* label = nullptr;

protected:
    void onEnable() override;
};

}  // namespace game
