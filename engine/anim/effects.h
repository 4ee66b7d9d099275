// effects.h: the moving effects of the 3D plant: steam and spray that billow, a fire that
// flickers, a fireball that swells, a beacon that spins.
//
// They animate on unscaled frame time, so they keep moving while the game is paused behind an
// alert or the end panel, and they draw no random numbers (the game's one generator belongs to the
// plant, whose draws scenarios script). Each only runs while its object is shown.
// Depends on: engine/core/component.h, engine/anim/animator.h.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::anim {

using engine::Vec3;
class Animator;

// Moves every child of its object in a loop from the object's origin along `travel`, growing from
// `startScale` to `endScale` and swaying sideways by `sway`, the children spread evenly over one
// cycle of `period` seconds: rising steam, falling spray, licking flames.
class Billow : public engine::Component {
public:
    Vec3 travel{0, 2, 0};
    float period = 2;
    float startScale = 0.3f, endScale = 1.0f;
    float sway = 0.15f;
    float spread = 0;  // the children start up to this far to either side of the origin

protected:
    void update() override;

private:
    float m_time = 0;
};

// Grows its object's scale from `from` to `to` over `duration` seconds each time it is shown; with
// `vanish` it then shrinks to nothing over the same time (a one-off burst).
class Swell : public engine::Component {
public:
    float from = 0.1f, to = 1, duration = 1;
    bool vanish = false;

protected:
    void onEnable() override { m_time = 0; }
    void update() override;

private:
    float m_time = 0;
};

// Shows `target` while the Animator on its own object plays `trigger`, and hides it otherwise: the
// dust that falls while the plant shakes.
class ShowWhilePlaying : public engine::Component {
public:
    engine::SceneObject* target = nullptr;
    std::string trigger;

protected:
    void update() override;

private:
    const Animator* m_animator = nullptr;  // on the same object, looked up at the first update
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
