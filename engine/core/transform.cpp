/*
 * Turns local placements into world ones and back by recursing up the parent chain: a point is
 * scaled, then rotated, then moved at each level. The rotation is read through rotationNow(),
 * which first settles pending Euler angles and then pending turns, so setLocalEulerAngles() can
 * store the angles and leave the trigonometry for later. World setters convert through the
 * parent's current placement and store local values, so setParent() must take the world placement
 * before it relinks.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"

namespace engine {

namespace {
float wrapDegrees(float a) {
    // fmod keeps the sign of its argument: -90 stays -90 here and becomes 270 below.
    float w = std::fmod(a, 360.0f);
    if (w < 0) w += 360.0f;
    // A tiny negative angle plus 360 rounds to exactly 360, which must become 0 to stay in [0,
    // 360).
    if (w >= 360.0f) w -= 360.0f;
    return w;
}
}  // namespace

Quat quatFromEuler(Vec3 d) {
    const Vec3 r = glm::radians(d);
    const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

Vec3 eulerFromQuat(Quat q) {
    // R = Ry * Rx * Rz; m[col][row] in GLM.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float m12 = m[2][1];  // row 1, column 2
    float x, y, z;
    // Rounding can push the element just past 1, where asin gives NaN.
    const float sx = std::clamp(-m12, -1.0f, 1.0f);
    x = std::asin(sx);
    if (std::fabs(sx) < 0.9999995f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // gimbal lock: fold the z turn into y
        z = 0;
        // With x at 90 only y - z can be told: y 30 and z 10 come back as y 20 and z 0.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    const Vec3 deg = glm::degrees(Vec3(x, y, z));
    return {wrapDegrees(deg.x), wrapDegrees(deg.y), wrapDegrees(deg.z)};
}

void Transform::setLocalRotation(Quat q) {
    m_localRotation = q;
    // Pending angles and turns belong to the rotation being replaced; left in place, the next read
    // would apply them over q.
    m_rotationFromHint = false;
    m_turnsDue = 0;
    m_eulerHintValid = false;
    countWrite();
}

void Transform::makeTurns() const {
    for (; m_turnsDue > 0; --m_turnsDue) m_localRotation = m_localRotation * m_turn;
}

Vec3 Transform::localEulerAngles() const { return m_eulerHintValid ? m_eulerHint : eulerFromQuat(rotationNow()); }

// A fresh transform holds valid zero angles that match its identity rotation, so setting zero on
// it counts no write and raises no signal.
void Transform::setLocalEulerAngles(Vec3 degrees) {
    // The rotation was made from these very angles: making it again would give the same one.
    if (m_eulerHintValid && degrees == m_eulerHint) return;
    m_eulerHint = degrees;
    m_eulerHintValid = true;
    m_rotationFromHint = true;
    m_turnsDue = 0;
    countWrite();
}

Vec3 Transform::transformPoint(Vec3 p) const {
    const Vec3 inParent = m_localPosition + rotationNow() * (m_localScale * p);
    return m_parent ? m_parent->transformPoint(inParent) : inParent;
}

// Undoes transformPoint() from the root down. With position 10 and scale 2, 3 maps to 16 and back
// to (16 - 10) / 2 = 3. The scale must be non-zero on each axis.
Vec3 Transform::inverseTransformPoint(Vec3 w) const {
    const Vec3 inParent = m_parent ? m_parent->inverseTransformPoint(w) : w;
    return (glm::inverse(rotationNow()) * (inParent - m_localPosition)) / m_localScale;
}

Vec3 Transform::position() const { return m_parent ? m_parent->transformPoint(m_localPosition) : m_localPosition; }

void Transform::setPosition(Vec3 world) {
    m_localPosition = m_parent ? m_parent->inverseTransformPoint(world) : world;
    countWrite();
}

Quat Transform::rotation() const { return m_parent ? m_parent->rotation() * rotationNow() : rotationNow(); }

void Transform::setRotation(Quat world) {
    setLocalRotation(m_parent ? glm::inverse(m_parent->rotation()) * world : world);
}

Vec3 Transform::lossyScale() const { return m_parent ? m_parent->lossyScale() * m_localScale : m_localScale; }

Quat axisTurn(Vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

void Transform::rotate(Vec3 axis, float degrees, Space space) {
    const Quat turn = axisTurn(axis, degrees);
    if (space == Space::Self) {
        setLocalRotation(rotationNow() * turn);
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::translate(Vec3 delta, Space space) {
    setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

Mat4 Transform::localToWorldMatrix() const {
    Mat4 local = glm::translate(Mat4(1.0f), m_localPosition) * glm::mat4_cast(rotationNow()) *
                 glm::scale(Mat4(1.0f), m_localScale);
    return m_parent ? m_parent->localToWorldMatrix() * local : local;
}

// A transform counts as its own child, which lets setParent() refuse to parent an object to
// itself.
bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* p = this; p; p = p->m_parent) {
        if (p == &other) return true;
    }
    return false;
}

void Transform::detachFromParent() {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_parent = nullptr;
    countWrite();
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    if (parent == m_parent) return;
    if (parent && parent->isChildOf(*this)) return;  // would make a cycle
    const bool wasActive = m_owner.activeInHierarchy();
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    detachFromParent();
    m_parent = parent;
    countWrite();
    if (parent) parent->m_children.push_back(this);
    if (keepWorld) {
        setPosition(worldPos);
        setRotation(worldRot);
        // World scale 6 under a parent of scale 2 is stored as 3.
        m_localScale = parent ? worldScale / parent->lossyScale() : worldScale;
        countWrite();
    }
    m_owner.hierarchyActivityChanged(wasActive);
}

}  // namespace engine
