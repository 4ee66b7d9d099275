// pinch_zoom_camera.h: the pinch-zoom camera of the plant scene.
// Registered as CameraHandler.
//
// With exactly two touches down, the camera moves along its own viewing axis by the change of the
// distance between the fingers (fingers apart: forward). Every frame it is then kept inside a box
// whose sideways extent grows as the camera comes closer: z from -13.34 (farthest) to -6.5
// (nearest), x around -1.97 and y around 7.2. There is no one-finger pan. The mouse wheel moves the
// same camera along the same axis, wheelStep per notch (away from the player: forward), inside
// the same box. Between moves it sleeps until input comes or something else writes its placement.
// Depends on: engine/core, engine/platform (input.h, input_activity.h).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace frontend {

class CameraHandler : public engine::Component {
public:
    bool OnInterface = false;  // kept up to date by InterfaceHandler; the zoom does not read it
    engine::SceneObject* MainCamera = nullptr;
    float speed = 0.01f;
    float scale = 0.01f;  // zoom distance per pixel of change in finger distance
    float z = 0;
    engine::SceneObject* test = nullptr;
    float perspectiveZoomSpeed = 0.5f;
    float wheelStep = 0.6f;  // zoom distance per notch of the wheel

    const engine::ComponentType& type() const override;

protected:
    void update() override;

private:
    bool m_kept = false;  // kept inside the box at least once, at m_keptAt (local)
    engine::Vec3 m_keptAt{0, 0, 0};
};

}  // namespace frontend
