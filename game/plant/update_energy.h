// update_energy.h: the three-step fuel refill.
//
// Each time the component is enabled it starts a refill: after 1.2 s the tank gains a third of
// what it lacks, after 4.2 s half of what it then lacks, after 7.2 s the rest, and each step adds 2
// to the plant's radiation. Calls of `Fuel` after the third do nothing until the component is
// enabled again. Disabling it cancels a refill under way.
// Depends on: engine/core/component.h, reactor_parametrs_sqript.h.
#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace engine {
class SceneObject;
}

namespace game {

class UpdateEnergy : public engine::Component {
public:
    static const engine::ComponentType& staticType();
    const engine::ComponentType& type() const override { return staticType(); }

    engine::SceneObject* MainCamera = nullptr;  // the object that carries the plant component

    void Fuel();  // on the repeating timer: the next step of the refill
    void UpdateFuel_1();
    void UpdateFuel_2();
    void UpdateFuel_3();

    int32_t calls() const { return i; }

protected:
    void onEnable() override;

private:
    void refill(float divisor);

    int32_t i = 0;  // Fuel calls since the component was last enabled
};

}  // namespace game
