/*
 * Polls the last used device and the language, and rewrites the label only when either differs
 * from the remembered pair.
 */
#include "frontend/device_hints.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/platform/input.h"
#include "engine/ui/label.h"

namespace frontend {

void DeviceHints::update() {
    const auto* input = engine().service<engine::platform::Input>();
    const bool pad = input && input->lastDevice == engine::platform::Input::Device::Gamepad;
    const std::string& language = engine().localization().language();
    // m_device starts at -1, which matches neither 0 nor 1, so the first update writes the label.
    if ((pad ? 1 : 0) == m_device && language == m_language) return;
    m_device = pad ? 1 : 0;
    m_language = language;
    if (auto* label = sceneObject().getComponent<engine::ui::Label>()) {
        label->text = engine().localization().text(pad ? padKey : keysKey);
    }
}

}  // namespace frontend
