// transform.h: where a scene object is, relative to its parent.
//
// A transform holds a local position, rotation and scale relative to its parent (or to the world
// for a root object) and the parent/children links of the scene hierarchy. World values are
// derived through the parent chain on request; nothing is cached, so a write is always seen by
// the next read. A rotation set from Euler angles is made from them when it is first read (a
// needle that turns every frame but is never drawn costs no trigonometry), and so are turns by
// the same step (turnLocal). Euler angles are in degrees and compose as
// z, then x, then y (about fixed axes). Every write of the local placement or the parent is
// counted (changes()), so that a reader can tell cheaply that nothing moved since it looked, and
// may raise a signal (a component asleep until its object moves).
// Depends on: math.h, wake_signal.h.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/wake_signal.h"

namespace engine {

class SceneObject;

// The turn that rotate(axis, degrees) applies.
Quat axisTurn(Vec3 axis, float degrees);

// Rotation from Euler angles in degrees (z, then x, then y about fixed axes) and back.
Quat quatFromEuler(Vec3 degrees);
Vec3 eulerFromQuat(Quat q);

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(SceneObject& owner) : m_owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& sceneObject() const { return m_owner; }

    // Local placement.
    Vec3 localPosition() const { return m_localPosition; }
    void setLocalPosition(Vec3 p) {
        m_localPosition = p;
        countWrite();
    }
    Quat localRotation() const { return rotationNow(); }
    void setLocalRotation(Quat q);
    // The same as setLocalRotation(localRotation() * turn), with the product made when the
    // rotation is next read: a wheel that turns by the same step every frame but is never drawn
    // costs a count, and the rotation read is, bit for bit, that of the turns made one by one.
    void turnLocal(Quat turn) {
        if (m_turnsDue == 0) {
            m_turn = turn;
        } else if (std::bit_cast<std::array<uint32_t, 4>>(turn) != std::bit_cast<std::array<uint32_t, 4>>(m_turn)) {
            rotationNow();  // the turns by the step before, after the angles they turn from
            m_turn = turn;
        }
        ++m_turnsDue;
        m_eulerHintValid = false;
        countWrite();
    }
    // The angles last set, or angles in [0, 360) derived from the rotation when it was changed
    // by other means.
    Vec3 localEulerAngles() const;
    void setLocalEulerAngles(Vec3 degrees);
    Vec3 localScale() const { return m_localScale; }
    void setLocalScale(Vec3 s) {
        m_localScale = s;
        countWrite();
    }

    // World placement. For a root object these equal the local values exactly.
    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);
    // Product of the scales up the chain (exact only without rotated non-uniform parents).
    Vec3 lossyScale() const;

    // Turns about `axis` by `degrees`: in the object's own frame (Self) or the world's.
    void rotate(Vec3 axis, float degrees, Space space = Space::Self);
    // Moves by `delta`, given in the object's own rotated frame (Self) or in world axes.
    void translate(Vec3 delta, Space space = Space::Self);

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Mat4 localToWorldMatrix() const;

    // Hierarchy. setParent(nullptr) makes the object a root. With keepWorld the object keeps its
    // world position, rotation and (as far as it can be expressed) scale; without, its local
    // values stay and its world placement moves with the new parent.
    Transform* parent() const { return m_parent; }
    void setParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return m_children; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* child(int i) const { return m_children.at(static_cast<size_t>(i)); }
    bool isChildOf(const Transform& other) const;

    // Counts the writes of the local placement and of the parent (a write of the same value too).
    uint64_t changes() const { return m_changes; }
    // Raised with every write that changes() counts: a component that waits for the transform to
    // move sleeps on it. Made when first asked for.
    WakeSignal& written() {
        if (!m_written) m_written = std::make_unique<WakeSignal>();
        return *m_written;
    }

private:
    friend class SceneObject;
    friend class Scene;
    void detachFromParent();
    void countWrite() {
        ++m_changes;
        if (m_written) m_written->raise();
    }
    const Quat& rotationNow() const {
        if (m_rotationFromHint) {
            m_localRotation = quatFromEuler(m_eulerHint);
            m_rotationFromHint = false;
        }
        if (m_turnsDue) makeTurns();
        return m_localRotation;
    }
    void makeTurns() const;

    SceneObject& m_owner;
    Vec3 m_localPosition{0, 0, 0};
    mutable Quat m_localRotation{1, 0, 0, 0};  // stale while m_rotationFromHint
    Vec3 m_localScale{1, 1, 1};
    Vec3 m_eulerHint{0, 0, 0};
    bool m_eulerHintValid = true;
    mutable bool m_rotationFromHint = false;  // the rotation is still to be made from m_eulerHint
    mutable uint64_t m_turnsDue = 0;          // turns by m_turn still to be made, after the hint's
    Quat m_turn{1, 0, 0, 0};
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    uint64_t m_changes = 0;
    std::unique_ptr<WakeSignal> m_written;
};

}  // namespace engine
