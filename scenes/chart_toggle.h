// chart_toggle.h: shows and hides the plant scene's trend chart, by its button or the T key, and
// remembers the choice in the setting "ShowChart" (1 shown, 0 or missing hidden). The T key is a
// press of the chart button, so the player action log (and with it a replay) hears it as it hears a
// click on the button.
// Depends on: engine/core (component, settings), engine/platform (input.h, input_activity.h),
// engine/ui/button.h, game/settings_keys.h.
#pragma once

#include "engine/core/component.h"
#include "game/settings_keys.h"

namespace scenes {

class ChartToggle : public engine::Component {
public:
    static const engine::ComponentType& staticType();
    const engine::ComponentType& type() const override { return staticType(); }

    static constexpr const char* kSetting = game::settings_keys::kShowChart;
    static constexpr int kKeyT = 't';  // SDL's key code for T

    engine::SceneObject* Chart = nullptr;
    engine::SceneObject* Button = nullptr;  // the chart button, which the T key presses

    void Toggle();

protected:
    void start() override;
    void update() override;  // the T key, also while the game is paused
};

}  // namespace scenes
