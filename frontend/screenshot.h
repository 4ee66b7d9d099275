// screenshot.h: the screenshot trigger.
//
// Whoever wants a screenshot (a button of the scene, an animation) sets `screen`; in the next
// frame the component raises its counter and captures the screen to "Screenshot<i>.png" in the
// player's screenshot folder ($XDG_DATA_HOME/fission-control/screenshots). The counter starts at 6
// with every new component, so its first file is Screenshot7.png.
// Depends on: engine/core, engine/platform/screenshot.h.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace frontend {

class Screenshot : public engine::Component {
public:
    bool screen = false;  // request: capture in the next frame
    float i = 6;          // raised by 1 before each capture

    // The file name of capture number `counter`: whole numbers are written without a fraction.
    static std::string fileName(float counter);
    const engine::ComponentType& type() const override;

protected:
    void update() override;
};

}  // namespace frontend
