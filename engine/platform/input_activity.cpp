// input_activity.cpp: the per-frame look at the input on behalf of the sleeping components.
#include "engine/platform/input_activity.h"

namespace engine::platform {

InputActivity& InputActivity::of(Engine& engine) {
    if (auto* a = engine.service<InputActivity>()) return *a;
    return engine.emplaceService<InputActivity>(engine);
}

InputActivity::InputActivity(Engine& engine) : m_engine(engine) { m_engine.addFrameObserver(*this); }

InputActivity::~InputActivity() { m_engine.removeFrameObserver(*this); }

bool InputActivity::active(const Input& input, Input::Device deviceBefore) {
    return !input.keysPressed.empty() || !input.keysTyped.empty() || !input.touches.empty() || input.scroll.x != 0 ||
           input.scroll.y != 0 || input.pointerDown || !input.windowFocused || !input.pad.pressed.empty() ||
           input.lastDevice != deviceBefore;
}

void InputActivity::updatesBeginning() {
    // A service stays until the engine goes: once found, it is kept. Until then it is looked for
    // only when a service has been attached since the last look.
    if (!m_input) {
        if (m_engine.serviceCount() == m_servicesLookedAt) return;
        m_servicesLookedAt = m_engine.serviceCount();
        m_input = m_engine.service<Input>();
        if (!m_input) return;
    }
    const Input* input = m_input;
    if (active(*input, m_device)) m_signal.raise();
    m_device = input->lastDevice;
}

}  // namespace engine::platform
