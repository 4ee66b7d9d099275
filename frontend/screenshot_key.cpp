/*
 * Looks for F12 in the input service's pressed keys on each update, passes the request to the
 * Screenshot component on the same object, then sleeps until input activity is signalled.
 */
#include "frontend/screenshot_key.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/platform/input.h"
#include "engine/platform/input_activity.h"
#include "frontend/screenshot.h"

namespace frontend {

void ScreenshotKey::update() {
    const auto* input = engine().service<engine::platform::Input>();
    if (input && input->keysPressed.count(engine::platform::Input::kKeyF12) > 0) {
        if (auto* shot = sceneObject().getComponent<Screenshot>()) shot->request();
    }
    sleepUntil(engine::platform::InputActivity::of(engine()).signal());  // until the next key
}

}  // namespace frontend
