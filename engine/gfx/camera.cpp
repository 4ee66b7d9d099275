/*
 * Looks up the object by name, then its Camera; either may be missing.
 */
#include "engine/gfx/camera.h"

#include "engine/core/scene.h"

namespace engine::gfx {

Camera* mainCamera(const Scene& scene) {
    SceneObject* o = scene.find("Main Camera");
    return o ? o->getComponent<Camera>() : nullptr;
}

}  // namespace engine::gfx
