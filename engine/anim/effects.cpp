#include "engine/anim/effects.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace engine::anim {

namespace {
float frameTime(const engine::Component& c) { return c.engine().clock().unscaledDeltaTime(); }
}  // namespace

void ShowWhilePlaying::update() {
    if (!m_lookedUp) {
        m_animator = sceneObject().getComponent<engine::anim::Animator>();
        m_lookedUp = true;
    }
    const bool playing = m_animator && m_animator->playing() == trigger;
    if (target && target->activeSelf() != playing) target->setActive(playing);
    // Nothing to do until another animation starts or ends or something else shows or hides the
    // target.
    if (m_animator) sleepUntil(m_animator->changed());
    if (target) sleepUntil(target->shownChanged());
}

void Spin::update() { transform().rotate(axis, degreesPerSecond * frameTime(*this)); }

}  // namespace engine::anim
