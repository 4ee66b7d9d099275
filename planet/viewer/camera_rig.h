// camera_rig.h: the planet viewer's camera rig.
//
// The camera orbits the planet's centre: it sits `distance` from it in the direction given by
// `yaw` and `pitch` (degrees; pitch 90 is over the planet's north pole, +y) and looks at the
// centre, or `tilt` degrees above it towards the horizon. The player flies it:
//   mouse drag or one finger: orbit (slower near the ground);
//   mouse wheel or a two-finger pinch: nearer or farther (by a share of the height above ground);
//   arrow keys: orbit; W / S or + / -: nearer / farther; Q / E: tilt up / down; R: back to the start.
// A camera path given in the planet's frame (`path`) is flown first, one frame per engine frame,
// looking at the centre; afterwards the player flies on from where it ended. The rig keeps the
// camera above the ground (1.002 radii) and its clip planes around the planet.
// Depends on: engine/core, engine/gfx/camera.h, engine/platform/input.h.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace planet::viewer {

// A camera position of the path at one frame, in the planet's frame.
struct CameraKey {
    int frame = 0;
    engine::Vec3 position{0, 0, 0};
};

class PlanetCameraRig : public engine::Component {
public:
    // Where the path puts the camera at `frame`: linear between neighbouring keys, the first key's
    // position before it, the last key's after it. `keys` is in frame order and not empty.
    static engine::Vec3 pathPosition(const std::vector<CameraKey>& keys, int frame);

    engine::Transform* planet = nullptr;  // the planet orbited
    float planetRadius = 64;
    std::vector<CameraKey> path;
    float yaw = 35, pitch = 20, distance = 300, tilt = 0;

protected:
    void start() override;
    void update() override;

private:
    void fly(float dt);
    void place();
    void placeOnPath(engine::Vec3 local);
    void fitClipPlanes();

    float m_startYaw = 0, m_startPitch = 0, m_startDistance = 0;
    int m_frame = 0;
    bool m_wasDown = false;
    engine::Vec2 m_lastPointer{0, 0};
    float m_lastPinch = 0;
};

}  // namespace planet::viewer
