/*
 * Plays one shake or fade at a time on its object. setTrigger() takes the first animation stored
 * under the name, resets the elapsed time and wakes the component. update() then advances it until
 * t reaches 1, clears it and raises the change signal; with nothing current it goes back to sleep.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace engine::anim {

void Animator::addShake(std::string trigger, float duration, float amplitude) {
    m_animations.push_back({std::move(trigger), true, duration, amplitude, 0});
}

void Animator::addFade(std::string trigger, float duration, float fromAlpha, float toAlpha) {
    m_animations.push_back({std::move(trigger), false, duration, fromAlpha, toAlpha});
}

void Animator::setTrigger(const std::string& trigger) {
    for (const Animation& a : m_animations) {
        if (a.trigger != trigger) continue;
        // A shake cut short leaves the object displaced; without this, a following shake would
        // take that jolted position as its rest.
        if (m_current && m_current->shake) transform().setLocalPosition(m_rest);
        m_current = &a;
        m_playing = trigger;
        m_elapsed = 0;
        if (a.shake) m_rest = transform().localPosition();
        wake();
        m_changed.raise();
        return;
    }
}

void Animator::update() {
    if (!m_current) {
        sleep();  // until setTrigger() starts an animation
        return;
    }
    const Animation& a = *m_current;
    m_elapsed += engine().clock().unscaledDeltaTime();
    // A duration of zero or less gives t = 1, so the animation ends at its first update.
    const float t = a.duration > 0 ? std::min(m_elapsed / a.duration, 1.0f) : 1.0f;
    if (a.shake) {
        // Two incommensurate sines give an irregular jolt that dies down towards the end.
        const float fade = 1.0f - t;
        const Vec3 offset(std::sin(m_elapsed * 53.0f), std::sin(m_elapsed * 37.0f + 1.3f), 0.0f);
        // Amplitude 0.2 halfway through moves each axis by at most 0.1.
        transform().setLocalPosition(m_rest + offset * (a.a * fade));
    } else {
        const float alpha = a.a + (a.b - a.a) * t;
        for (const auto& c : sceneObject().components()) {
            if (auto* img = dynamic_cast<ui::Image*>(c.get())) img->color.a = alpha;
            if (auto* lbl = dynamic_cast<ui::Label*>(c.get())) lbl->color.a = alpha;
        }
    }
    if (t >= 1.0f) {
        if (a.shake) transform().setLocalPosition(m_rest);
        m_current = nullptr;
        m_playing.clear();
        m_changed.raise();
    }
}

}  // namespace engine::anim
