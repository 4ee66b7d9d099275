// camera.h: a perspective camera of the 3D view.
//
// The camera looks along its object's +z axis with +y up. Every scene's main camera is the scene
// object named "Main Camera" carrying a Camera; mainCamera() finds it.
// Depends on: engine/core/component.h.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Scene;
}

namespace engine::gfx {

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, in degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    Color background{0.1f, 0.1f, 0.12f, 1};
};

// The Camera of the object named "Main Camera", or null.
Camera* mainCamera(const Scene& scene);

}  // namespace engine::gfx
