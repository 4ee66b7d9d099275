// interface_system.h: the interface of a scene, as the frame loop sees it.
//
// One InterfaceSystem is attached to the engine as a service (engine.emplaceService<InterfaceSystem>())
// by whoever runs a window or renders interface frames. Each frame the window layer hands it the
// pointer (mouse and touches, in window pixels) before the updates, and the renderer asks it for
// the draw list of every shown canvas after the 3D view is drawn.
// Depends on: draw_list.h, engine/core/scene.h.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/draw_list.h"

namespace engine {
class Scene;
}

namespace engine::ui {

struct PointerInput {
    struct TouchPoint {
        int id = 0;
        Vec2 position{0, 0};  // window pixels, y down
    };
    Vec2 position{0, 0};  // mouse, window pixels, y down
    bool down = false;     // primary mouse button held
    bool hasMouse = true;  // false when the device has only touches
    std::vector<TouchPoint> touches;
};

class InterfaceSystem {
public:
    InterfaceSystem();
    ~InterfaceSystem();

    // Turns this frame's pointer into clicks, drags, enters and exits on the scene's elements.
    void handlePointer(Scene& scene, const PointerInput& input, Vec2 viewportPixels);
    // Lays out and lists what the scene's shown canvases draw at this viewport size.
    const DrawList& draw(Scene& scene, Vec2 viewportPixels);
};

}  // namespace engine::ui
