/*
 * Passes the pointer state of an interface element to the camera's OnInterface flag, which the
 * handlers in the header set through one helper.
 */
#include "frontend/pointer_over_interface.h"

#include "engine/core/scene_object.h"
#include "frontend/pinch_zoom_camera.h"

namespace frontend {

// Does nothing if MeineCamera is null or its object carries no CameraHandler.
void InterfaceHandler::setOnInterface(bool over) {
    if (CameraHandler* camera = MeineCamera ? MeineCamera->getComponent<CameraHandler>() : nullptr) {
        camera->OnInterface = over;
    }
}

const engine::ComponentType& InterfaceHandler::type() const {
    static const engine::ComponentType t = engine::TypeBuilder<InterfaceHandler>("InterfaceHandler")
                                               .field("MeineCamera", &InterfaceHandler::MeineCamera)
                                               .build();
    return t;
}

}  // namespace frontend
