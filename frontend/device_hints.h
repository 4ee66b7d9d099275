// device_hints.h: a label that lists the controls of the device the player used last: the keys
// and the mouse, or the game controller's buttons.
//
// It writes the text of `keysKey` or `padKey` in the current language whenever the device or the
// language changes (the window tells which device was used last, engine/platform/input.h).
// Depends on: engine/core/component.h, engine/platform/input.h, engine/ui/label.h.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace frontend {

class DeviceHints : public engine::Component {
public:
    std::string keysKey = "KeysHelp";
    std::string padKey = "PadHelp";

protected:
    void update() override;

private:
    int m_device = -1;  // the device whose hints are written
    std::string m_language;
};

}  // namespace frontend
