// component.h: behaviour attached to a scene object.
//
// A component is a class derived from Component, added to a scene object with addComponent<T>().
// Its public fields are plain members: the scene sets them after adding the component, so the
// constructor's values are the defaults. The engine calls the life-cycle functions in this order:
//   awake      once, when the object is first active in the hierarchy (even if the component is
//              disabled);
//   onEnable   each time the component becomes enabled on an active object;
//   start      once, before the first update after the first onEnable;
//   update     every frame while enabled and active, also while the time scale is 0;
//   lateUpdate every frame after every update and the repeating timers of the frame;
//   onDisable  each time it stops being enabled on an active object (its repeating timers are
//              cancelled then);
//   onDestroy  when its object is destroyed, at the end of the frame.
// A component that does not override update or lateUpdate costs nothing per frame. One that does
// may sleep while its calls would change nothing: it gets neither update nor lateUpdate until it
// is woken (wake(), or a signal it sleeps on is raised) or disabled and enabled again, and then
// takes its calls in its old order among the others.
// Depends on: reflection.h, wake_signal.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/reflection.h"
#include "engine/core/wake_signal.h"

namespace engine {

class Engine;
class Scene;
class SceneObject;
class Transform;

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The class's public fields and operations. Classes that scenes or scenarios address by name
    // override this; the default names the class "Component" with nothing in it.
    virtual const ComponentType& type() const;

    SceneObject& sceneObject() const { return *m_object; }
    Transform& transform() const;
    Scene& scene() const;
    // Asked every frame by most components: kept when the component is attached.
    Engine& engine() const { return *m_engine; }

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const { return m_enabledInScene && !m_destroyed; }

    // Calls the operation `name` of this component's type first after `delay` seconds of game
    // time, then every `interval` seconds; the k-th call is due at registration + delay +
    // k * interval. Cancelled when the component is disabled or destroyed.
    void invokeRepeating(std::string_view operation, double delay, double interval);

    // Ends a sleep (sleep() or sleepUntil()); nothing when the component is awake.
    void wake();
    bool asleep() const { return m_asleep; }

protected:
    // Leaves the per-frame calls from the next one on, until wake() or until disabled.
    void sleep() { m_asleep = true; }
    // The same, until `signal` is raised (or wake()). Called for several signals in one turn, the
    // sleep ends with the first of them raised, and the component leaves the others.
    void sleepUntil(WakeSignal& signal);

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() { m_wantsUpdate = false; }
    virtual void lateUpdate() { m_wantsLateUpdate = false; }
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class SceneObject;
    friend class Scene;
    friend class UpdateList;
    friend class WakeSignal;

    void leaveSignals();

    SceneObject* m_object = nullptr;
    Engine* m_engine = nullptr;  // m_object's scene's
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enabledInScene = false;  // onEnable has run without a matching onDisable
    bool m_destroyed = false;
    bool m_wantsUpdate = true;
    bool m_wantsLateUpdate = true;
    bool m_inUpdateList = false;
    bool m_inLateUpdateList = false;
    bool m_asleep = false;
    static constexpr int kMaxSignals = 3;
    WakeSignal* m_signals[kMaxSignals] = {};  // the signals it sleeps on, from the first
    uint64_t m_listOrder[2] = {0, 0};         // its places in the update and late-update lists
};

}  // namespace engine
