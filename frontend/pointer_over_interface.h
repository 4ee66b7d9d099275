// pointer_over_interface.h: tells the pinch-zoom camera whether the pointer is over the interface.
// Registered as InterfaceHandler.
//
// On an interface element, a click, a drag or the pointer coming over the element sets the
// camera's OnInterface; the pointer leaving clears it. The zoom itself does not read the flag.
// Depends on: engine/core, engine/ui/pointer_receiver.h, pinch_zoom_camera.h.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_receiver.h"

namespace frontend {

class InterfaceHandler : public engine::Component, public engine::ui::PointerReceiver {
public:
    engine::SceneObject* MeineCamera = nullptr;  // the object carrying the CameraHandler

    void onPointerClick(const engine::ui::PointerEvent&) override { setOnInterface(true); }
    void onDrag(const engine::ui::PointerEvent&) override { setOnInterface(true); }
    void onPointerEnter(const engine::ui::PointerEvent&) override { setOnInterface(true); }
    void onPointerExit(const engine::ui::PointerEvent&) override { setOnInterface(false); }

    const engine::ComponentType& type() const override;

private:
    void setOnInterface(bool over);
};

}  // namespace frontend
