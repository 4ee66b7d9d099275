/*
 * Drives the button with two repeating calls of equal period, so their offset holds from cycle to
 * cycle: hidden at 0, 100 and 200 s, shown at 17, 117 and 217 s.
 */
#include "game/plant/fuel_recharge_button.h"

#include "engine/core/reflection.h"
#include "game/plant/scene_refs.h"

namespace game {

const engine::ComponentType& FuelRechargeButton::staticType() {
    // Built once, on the first call. The operation names match the strings that onEnable() passes
    // to invokeRepeating.
    static const engine::ComponentType type = engine::TypeBuilder<FuelRechargeButton>("FuelRechargeButton")
                                                  .field("Button", &FuelRechargeButton::Button)
                                                  .field("MainCamera", &FuelRechargeButton::MainCamera)
                                                  .operation("KillButton", &FuelRechargeButton::KillButton)
                                                  .operation("ReviveButton", &FuelRechargeButton::ReviveButton)
                                                  .build();
    return type;
}

void FuelRechargeButton::onEnable() {
    invokeRepeating("KillButton", 0, 100);
    invokeRepeating("ReviveButton", 17, 100);
}

void FuelRechargeButton::KillButton() { hide(Button); }

void FuelRechargeButton::ReviveButton() { show(Button); }

}  // namespace game
