#include "frontend/pinch_zoom_camera.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/platform/input.h"
#include "engine/platform/input_activity.h"

namespace frontend {

namespace {
constexpr float kNearestZ = -6.5f;
constexpr float kFarthestZ = -13.34f;
constexpr float kCentreX = -1.97f;
constexpr float kCentreY = 7.2f;

// Clamps as the box does: below the lower bound to it, else above the upper bound to it.
float limit(float v, float lower, float upper) {
    if (v < lower) return lower;
    if (v > upper) return upper;
    return v;
}
}  // namespace

void CameraHandler::update() {
    engine::Transform& t = transform();
    const auto* input = engine().service<engine::platform::Input>();
    const bool pinch = input && input->touchCount() == 2;
    const bool wheel = input && input->scroll.y != 0;
    // Kept inside the box once, a root camera that nothing moved since stays where it is (keeping
    // it there again would give the same place): it sleeps until a touch or the wheel comes (any
    // input wakes it) or something writes its placement.
    if (!pinch && !wheel && m_kept && !t.parent() && t.localPosition() == m_keptAt) {
        sleepUntil(engine::platform::InputActivity::of(engine()).signal());
        sleepUntil(t.written());
        return;
    }
    if (pinch) {
        const engine::platform::Touch& a = input->touch(0);
        const engine::platform::Touch& b = input->touch(1);
        const float previous = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
        const float current = glm::length(a.position - b.position);
        t.translate({0.0f, 0.0f, (current - previous) * scale});
    }
    if (wheel) t.translate({0.0f, 0.0f, input->scroll.y * wheelStep});

    engine::Vec3 p = t.position();
    p.z = std::clamp(p.z, kFarthestZ, kNearestZ);
    t.setPosition(p);

    const float d = kFarthestZ - p.z;
    p.x = limit(p.x, (d * 5.0f) / 9.0f + kCentreX, kCentreX - (d * 5.0f) / 9.0f);
    p.y = limit(p.y, (d * 7.7f) / 9.0f + kCentreY, (d * -2.5f) / 9.0f + kCentreY);
    t.setPosition(p);
    m_kept = true;
    m_keptAt = t.localPosition();
}

const engine::ComponentType& CameraHandler::type() const {
    static const engine::ComponentType t = engine::TypeBuilder<CameraHandler>("CameraHandler")
                                               .field("OnInterface", &CameraHandler::OnInterface)
                                               .field("MainCamera", &CameraHandler::MainCamera)
                                               .field("speed", &CameraHandler::speed)
                                               .field("scale", &CameraHandler::scale)
                                               .field("z", &CameraHandler::z)
                                               .field("test", &CameraHandler::test)
                                               .field("perspectiveZoomSpeed", &CameraHandler::perspectiveZoomSpeed)
                                               .field("wheelStep", &CameraHandler::wheelStep)
                                               .build();
    return t;
}

}  // namespace frontend
