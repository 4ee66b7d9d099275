// slider.h: a control with a value from 0 to 1 that the player drags.
//
// The value always stays within 0 to 1: setValue() clamps. The player can drag it only while it
// is enabled for input (interactable) and shown; code can set it at any time. Listeners hear every
// change of value, from the player or from code. It is drawn over its element's rectangle as a
// track, the filled part from the start to the handle, and the handle, which travels inside the
// track: its centre lies handleSize / 2 from the start at value 0 and as far from the end at 1. A
// press on the slider moves the handle's centre to the pointer at once; dragging then follows the
// pointer along the slider's direction, also beyond its ends (the value stops at 0 and 1). A
// disabled slider is drawn with its colours multiplied by disabledTint; it still takes the pointer.
// A change of value also raises changed(), for what sleeps until the slider moves.
// Depends on: engine/core/component.h, pointer_receiver.h.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_receiver.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, BottomToTop };

class Slider : public Component, public PointerReceiver {
public:
    bool interactable = true;
    SliderDirection direction = SliderDirection::LeftToRight;
    Color trackColor{0.15f, 0.15f, 0.17f, 1};
    Color fillColor{0.25f, 0.65f, 0.95f, 1};
    Color handleColor{0.95f, 0.95f, 0.95f, 1};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.7f};
    float handleSize = 24;  // reference pixels along the direction; across, the full thickness

    float value() const { return m_value; }
    void setValue(float v) {
        const float clamped = std::clamp(v, 0.0f, 1.0f);
        if (clamped == m_value) return;
        m_value = clamped;
        m_changed.raise();
        for (const auto& l : m_listeners) l(m_value);
    }
    // Raised with every change of value.
    WakeSignal& changed() { return m_changed; }
    // The player's own move (drag, keys, pad): setValue() that the player action log hears.
    void setValueAsPlayer(float v);
    void addListener(std::function<void(float)> listener) { m_listeners.push_back(std::move(listener)); }

    void onPointerDown(const PointerEvent& e) override { follow(e); }
    void onDrag(const PointerEvent& e) override { follow(e); }

private:
    // The value that puts the handle's centre under the pointer.
    void follow(const PointerEvent& e) {
        if (!interactable || !isActiveAndEnabled()) return;
        const bool alongX = direction == SliderDirection::LeftToRight;
        const float length = alongX ? e.size.x : e.size.y;
        const float at = alongX ? e.local.x : e.local.y;
        const float travel = length - std::min(handleSize, length);
        if (travel <= 0) return;  // no room to move: a handle as long as the track
        setValueAsPlayer((at - 0.5f * std::min(handleSize, length)) / travel);
    }

    float m_value = 0;
    WakeSignal m_changed;
    std::vector<std::function<void(float)>> m_listeners;
};

}  // namespace engine::ui
