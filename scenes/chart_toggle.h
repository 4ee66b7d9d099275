// chart_toggle.h: shows and hides the plant scene's trend chart, by its button or the T key, and
// remembers the choice in the setting "ShowChart" (1 shown, 0 or missing hidden).
// Depends on: engine/core (component, settings), engine/platform (input.h, input_activity.h),
// game/settings_keys.h.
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

    void Toggle();

protected:
    void start() override;
    void update() override;  // the T key, also while the game is paused
};

}  // namespace scenes
