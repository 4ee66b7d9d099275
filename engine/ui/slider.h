// slider.h: a control with a value from 0 to 1 that the player drags.
//
// The value always stays within 0 to 1: setValue() clamps. The player can drag it only while it
// is enabled for input (interactable) and shown; code can set it at any time. Listeners hear every
// change of value, from the player or from code.
// Depends on: engine/core/component.h.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, BottomToTop };

class Slider : public Component {
public:
    bool interactable = true;
    SliderDirection direction = SliderDirection::LeftToRight;

    float value() const { return m_value; }
    void setValue(float v) {
        const float clamped = std::clamp(v, 0.0f, 1.0f);
        if (clamped == m_value) return;
        m_value = clamped;
        for (const auto& l : m_listeners) l(m_value);
    }
    void addListener(std::function<void(float)> listener) { m_listeners.push_back(std::move(listener)); }

private:
    float m_value = 0;
    std::vector<std::function<void(float)>> m_listeners;
};

}  // namespace engine::ui
