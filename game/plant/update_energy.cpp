#include "game/plant/update_energy.h"

#include "engine/core/reflection.h"
#include "engine/core/scene_object.h"
#include "game/plant/reactor_parametrs_sqript.h"

namespace game {

const engine::ComponentType& UpdateEnergy::staticType() {
    static const engine::ComponentType type = engine::TypeBuilder<UpdateEnergy>("UpdateEnergy")
                                                  .field("MainCamera", &UpdateEnergy::MainCamera)
                                                  .operation("Fuel", &UpdateEnergy::Fuel)
                                                  .operation("UpdateFuel_1", &UpdateEnergy::UpdateFuel_1)
                                                  .operation("UpdateFuel_2", &UpdateEnergy::UpdateFuel_2)
                                                  .operation("UpdateFuel_3", &UpdateEnergy::UpdateFuel_3)
                                                  .build();
    return type;
}

void UpdateEnergy::onEnable() {
    invokeRepeating("Fuel", 1.2, 3);
    i = 0;
}

void UpdateEnergy::Fuel() {
    i = i + 1;
    if (i == 1) UpdateFuel_1();
    if (i == 2) UpdateFuel_2();
    if (i == 3) UpdateFuel_3();
}

// Each step closes a share of what the tank lacks: a third, then half, then all of it. The shares
// are divisions (by 3, 2 and 1) so that a tank at 10 reaches exactly 40, 70 and 100.
void UpdateEnergy::refill(float divisor) {
    auto* plant = MainCamera ? MainCamera->getComponent<ReactorParametrsSqript>() : nullptr;
    if (!plant) return;
    const float gap = 100 - plant->FuelAmount;
    plant->FuelAmount = gap / divisor + plant->FuelAmount;
    plant->Radiation = plant->Radiation + 2;
}

void UpdateEnergy::UpdateFuel_1() {
    if (auto* plant = MainCamera ? MainCamera->getComponent<ReactorParametrsSqript>() : nullptr) {
        plant->Recorder.mark(Incident::Refuelling);  // the refill's first step
    }
    refill(3);
}

void UpdateEnergy::UpdateFuel_2() { refill(2); }

void UpdateEnergy::UpdateFuel_3() { refill(1); }

}  // namespace game
