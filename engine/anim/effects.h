// effects.h: small helpers of the 3D plant's effects: a group shown while an animation plays (the
// earthquake's dust) and a beacon that spins. Fire, smoke, steam, spray and dust themselves are
// particle systems (engine/gfx/particle_emitter.h).
//
// Spin turns on unscaled frame time, so the siren's beacon keeps turning while the game is paused
// behind an alert or the end panel. Each only runs while its object is shown.
// Depends on: engine/core/component.h, engine/anim/animator.h.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::anim {

using engine::Vec3;
class Animator;

// Shows `target` while the Animator on its own object plays `trigger`, and hides it otherwise: the
// dust that falls while the plant shakes. Between an animation's start and end it sleeps, woken
// early only when something else shows or hides the target (which it then puts right).
class ShowWhilePlaying : public engine::Component {
public:
    engine::SceneObject* target = nullptr;
    std::string trigger;

protected:
    void update() override;

private:
    Animator* m_animator = nullptr;  // on the same object, looked up at the first update
    bool m_lookedUp = false;
};

// Turns its object about its own `axis` at `degreesPerSecond`.
class Spin : public engine::Component {
public:
    Vec3 axis{0, 1, 0};
    float degreesPerSecond = 360;

protected:
    void update() override;
};

}  // namespace engine::anim
