// camera_rig.cpp: the path, the player's orbit, zoom and tilt, and the clip planes.
#include "planet/viewer/camera_rig.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/gfx/camera.h"
#include "engine/platform/input.h"

namespace planet::viewer {

using engine::Vec2;
using engine::Vec3;

namespace {

// SDL key codes the rig listens for (letters are their ASCII codes).
constexpr int kKeyRight = 0x4000004F, kKeyLeft = 0x40000050, kKeyDown = 0x40000051, kKeyUp = 0x40000052;
constexpr int kKeyPadPlus = 0x40000057, kKeyPadMinus = 0x40000056;

// Heights are fractions of the planet's radius, so the limits scale with it: at radius 1000 the
// camera stays between 2 and 50000 units up.
constexpr float kLowest = 0.002f;  // lowest height above the ground, in radii
constexpr float kHighest = 50.0f;  // highest, in radii
constexpr float kMaxTilt = 80.0f;

float radians(float degrees) { return degrees * 3.14159265f / 180.0f; }
float degrees(float radians) { return radians * 180.0f / 3.14159265f; }

}  // namespace

// `keys` must hold at least one key and be in ascending frame order. Frames outside the keys get
// the first or last position.
Vec3 PlanetCameraRig::pathPosition(const std::vector<CameraKey>& keys, int frame) {
    if (frame <= keys.front().frame) return keys.front().position;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (frame <= keys[i].frame) {
            const CameraKey& a = keys[i - 1];
            const CameraKey& b = keys[i];
            // Keys at 10 and 20 give frame 15 t = 0.5. Two keys on one frame cannot divide by
            // zero: that frame was already answered by the earlier key.
            const float t = static_cast<float>(frame - a.frame) / static_cast<float>(b.frame - a.frame);
            return a.position + (b.position - a.position) * t;
        }
    }
    return keys.back().position;
}

void PlanetCameraRig::start() {
    m_startYaw = yaw;
    m_startPitch = pitch;
    m_startDistance = distance;
    // With a path, the first update() sets the position instead.
    if (path.empty()) place();
}

void PlanetCameraRig::update() {
    // The path advances one frame per update, whatever the elapsed time, and includes its last
    // key's frame. Flying then goes on from the yaw, pitch and distance that placeOnPath() left.
    if (!path.empty() && m_frame <= path.back().frame) {
        placeOnPath(pathPosition(path, m_frame));
        ++m_frame;
        return;
    }
    ++m_frame;
    fly(engine().clock().unscaledDeltaTime());
    place();
}

void PlanetCameraRig::fly(float dt) {
    const auto* input = engine().service<engine::platform::Input>();
    if (!input) return;
    const float height = std::max(distance - planetRadius, kLowest * planetRadius);
    // Turning slows down near the ground, so the ground below does not race past.
    const float nearness = std::clamp(height / planetRadius, 0.01f, 1.0f);
    const auto held = [&](int key) { return input->keysDown.count(key) > 0; };

    Vec2 drag(0);
    float zoom = 1;  // factor on the height above ground
    if (input->touchCount() == 2) {
        const float span = glm::length(input->touch(0).position - input->touch(1).position);
        // Spreading the fingers from 100 to 200 halves the height. A last span of 0 means the
        // pinch has just begun, so there is nothing to compare with yet.
        if (m_lastPinch > 0 && span > 0) zoom *= m_lastPinch / span;
        m_lastPinch = span;
    } else {
        m_lastPinch = 0;
        if (input->touchCount() == 1) drag += input->touch(0).deltaPosition;
    }
    // Needs the button down in the previous update too, or a new press would turn the camera by
    // the whole way from the old pointer position.
    if (input->pointerDown && m_wasDown) drag += input->pointer - m_lastPointer;
    m_wasDown = input->pointerDown;
    m_lastPointer = input->pointer;
    yaw -= drag.x * 0.25f * nearness;
    pitch += drag.y * 0.25f * nearness;

    const float turn = 60.0f * dt * nearness;
    if (held(kKeyLeft)) yaw += turn;
    if (held(kKeyRight)) yaw -= turn;
    if (held(kKeyUp)) pitch += turn;
    if (held(kKeyDown)) pitch -= turn;
    zoom *= std::pow(0.85f, input->scroll.y);
    // The power of dt makes the speed independent of the frame rate: a second of holding leaves
    // 0.3 of the height, in one step or in many.
    if (held('w') || held('=') || held(kKeyPadPlus)) zoom *= std::pow(0.3f, dt);
    if (held('s') || held('-') || held(kKeyPadMinus)) zoom *= std::pow(1.0f / 0.3f, dt);
    if (held('q')) tilt += 30.0f * dt;
    if (held('e')) tilt -= 30.0f * dt;
    // The reset overrides this update's turning and zoom. Otherwise zoom scales the height, not
    // the distance from the centre, so the approach slows towards the ground.
    if (held('r'))
        yaw = m_startYaw, pitch = m_startPitch, distance = m_startDistance, tilt = 0;
    else
        distance = planetRadius + height * zoom;
}

void PlanetCameraRig::place() {
    // Written back to the fields, so held input does not pile up past a limit. Short of 90
    // degrees, the view direction is never parallel to the up vector below.
    pitch = std::clamp(pitch, -89.0f, 89.0f);
    tilt = std::clamp(tilt, 0.0f, kMaxTilt);
    distance = std::clamp(distance, planetRadius * (1 + kLowest), planetRadius * (1 + kHighest));
    const float p = radians(pitch), y = radians(yaw);
    // Yaw 0 and pitch 0 give (0, 0, -1), and yaw 90 gives (1, 0, 0).
    const Vec3 out(std::cos(p) * std::sin(y), std::sin(p), -std::cos(p) * std::cos(y));
    const Vec3 centre = planet ? planet->position() : Vec3(0);
    engine::Transform& t = transform();
    t.setPosition(centre + out * distance);
    t.setRotation(glm::quatLookAtLH(-out, Vec3(0, 1, 0)));
    // Comes after setRotation(), which would overwrite it.
    if (tilt > 0) t.rotate(Vec3(1, 0, 0), -tilt, engine::Space::Self);
    fitClipPlanes();
}

void PlanetCameraRig::placeOnPath(Vec3 local) {
    engine::Transform& t = transform();
    const Vec3 world = planet ? planet->transformPoint(local) : local;
    const Vec3 centre = planet ? planet->position() : Vec3(0);
    t.setPosition(world);
    const Vec3 towards = centre - world;
    distance = glm::length(towards);
    if (distance > 0) {
        const Vec3 out = -towards / distance;
        // Keep the same up unless the camera is right over a pole.
        const Vec3 up = std::abs(out.y) > 0.999f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
        t.setRotation(glm::quatLookAtLH(-out, up));
        // The inverse of the direction worked out in place(). The clamp keeps rounding just past 1
        // from making asin return NaN.
        pitch = degrees(std::asin(std::clamp(out.y, -1.0f, 1.0f)));
        yaw = degrees(std::atan2(out.x, -out.z));
    }
    tilt = 0;
    fitClipPlanes();
}

void PlanetCameraRig::fitClipPlanes() {
    auto* camera = sceneObject().getComponent<engine::gfx::Camera>();
    if (!camera) return;
    // The path does not clamp the distance, so the height gets its floor here.
    const float height = std::max(distance - planetRadius, kLowest * planetRadius);
    camera->nearClip = std::clamp(height * 0.1f, 0.005f, 10.0f);
    // Reaches two radii past the planet's far side.
    camera->farClip = distance + 3 * planetRadius;
}

}  // namespace planet::viewer
