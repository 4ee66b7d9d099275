// player_input.cpp: buttons pressed and sliders moved by the player, told to the action log.
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/player_actions.h"
#include "engine/ui/slider.h"

namespace engine::ui {

bool Button::press() {
    if (!interactable || !isActiveAndEnabled()) return false;
    if (auto* log = engine().service<PlayerActionLog>()) log->pressed(sceneObject());
    return click();
}

void Slider::setValueAsPlayer(float v) {
    const float before = m_value;
    setValue(v);
    if (m_value == before) return;
    if (auto* log = engine().service<PlayerActionLog>()) log->slid(sceneObject(), m_value);
}

}  // namespace engine::ui
