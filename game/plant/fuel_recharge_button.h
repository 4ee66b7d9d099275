// fuel_recharge_button.h: the refuel button's cycle.
//
// Each time the component is enabled it hides `Button` at once and shows it again 17 s later, and
// repeats that every 100 s: the button is away for the first 17 s of every 100 s. The component
// must not sit on `Button` itself, or hiding the button would disable it and stop the cycle.
// Depends on: engine/core/component.h.
#pragma once

#include "engine/core/component.h"

namespace engine {
class SceneObject;
}

namespace game {

class FuelRechargeButton : public engine::Component {
public:
    static const engine::ComponentType& staticType();
    const engine::ComponentType& type() const override { return staticType(); }

    engine::SceneObject* Button = nullptr;      // the refuel button
    engine::SceneObject* MainCamera = nullptr;  // set by the scene; nothing uses it

    void KillButton();
    void ReviveButton();

protected:
    void onEnable() override;
};

}  // namespace game
