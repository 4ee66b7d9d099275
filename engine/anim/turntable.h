// turntable.h: a component that turns its object about the world's vertical axis.
//
// It turns on unscaled time, so it keeps turning while the game is paused (the menu's backdrop).
// Depends on: engine/core/component.h.
#pragma once

#include "engine/core/component.h"

namespace engine::anim {

class Turntable : public engine::Component {
public:
    float degreesPerSecond = 6;

protected:
    void update() override;
};

}  // namespace engine::anim
