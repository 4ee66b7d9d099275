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

void Billow::update() {
    m_time += frameTime(*this);
    const auto& children = transform().children();
    const float n = static_cast<float>(children.size());
    // A sideways direction across the travel, for the sway.
    const Vec3 across = std::fabs(travel.x) < 0.5f * glm::length(travel) ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
    for (size_t i = 0; i < children.size(); ++i) {
        const float phase = std::fmod(m_time / period + static_cast<float>(i) / n, 1.0f);
        // An even scatter of starting points (golden-ratio steps) and a sway that differs by child.
        const float start = (std::fmod(static_cast<float>(i) * 0.618034f, 1.0f) * 2 - 1) * spread;
        const float wobble = start + std::sin(phase * 9.0f + static_cast<float>(i) * 2.1f) * sway;
        children[i]->setLocalPosition(travel * phase + across * wobble);
        const float s = startScale + (endScale - startScale) * phase;
        children[i]->setLocalScale({s, s, s});
    }
}

void Swell::update() {
    m_time += frameTime(*this);
    const float t = duration > 0 ? m_time / duration : 1;
    float s = from + (to - from) * std::min(t, 1.0f);
    if (vanish && t > 1) s = to * std::max(0.0f, 2 - t);
    transform().setLocalScale({s, s, s});
}

void ShowWhilePlaying::update() {
    if (!m_lookedUp) {
        m_animator = sceneObject().getComponent<engine::anim::Animator>();
        m_lookedUp = true;
    }
    const bool playing = m_animator && m_animator->playing() == trigger;
    if (target && target->activeSelf() != playing) target->setActive(playing);
}

void Spin::update() { transform().rotate(axis, degreesPerSecond * frameTime(*this)); }

}  // namespace engine::anim
