// animator.h: named animation triggers on a scene object.
//
// An animator holds animations under trigger names; setTrigger(name) plays that animation from its
// start. The two kinds the game needs: a shake (the object's local position jitters around where
// it stands for `duration` seconds, then comes back) and a fade (the object's images and labels
// go from one alpha to another). Animations run on unscaled frame time. An unknown trigger does
// nothing.
// Depends on: engine/core/component.h.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/wake_signal.h"

namespace engine::anim {

class Animator : public Component {
public:
    void addShake(std::string trigger, float duration, float amplitude);
    void addFade(std::string trigger, float duration, float fromAlpha, float toAlpha);
    void setTrigger(const std::string& trigger);
    // The trigger of the animation playing now, or "".
    const std::string& playing() const { return m_playing; }
    // Raised whenever an animation starts or ends.
    WakeSignal& changed() { return m_changed; }

protected:
    void update() override;

private:
    struct Animation {
        std::string trigger;
        bool shake;
        float duration, a, b;
    };
    std::vector<Animation> m_animations;
    std::string m_playing;
    const Animation* m_current = nullptr;
    float m_elapsed = 0;
    Vec3 m_rest{0, 0, 0};
    WakeSignal m_changed;
};

}  // namespace engine::anim
