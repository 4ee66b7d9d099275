// screenshot_key.h: F12 asks the scene's screenshot trigger for a capture.
// Put it on the object that carries the Screenshot component.
// Depends on: engine/core, engine/platform (input.h, input_activity.h), screenshot.h.
#pragma once

#include "engine/core/component.h"

namespace frontend {

class ScreenshotKey : public engine::Component {
protected:
    void update() override;
};

}  // namespace frontend
