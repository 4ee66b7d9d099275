#include "frontend/screenshot_key.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/platform/input.h"
#include "frontend/screenshot.h"

namespace frontend {

void ScreenshotKey::update() {
    const auto* input = engine().service<engine::platform::Input>();
    const bool down = input && input->keysDown.count(engine::platform::Input::kKeyF12) > 0;
    if (down && !m_wasDown) {
        if (auto* shot = sceneObject().getComponent<Screenshot>()) shot->screen = true;
    }
    m_wasDown = down;
}

}  // namespace frontend
