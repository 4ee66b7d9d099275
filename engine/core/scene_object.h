// scene_object.h: a named object of a scene, shown or hidden, carrying a transform and components.
//
// Scene objects are created and owned by their Scene; everything else refers to them by pointer
// for as long as the scene lives. "Shown" is the object's own active flag (activeSelf); it is
// active in the hierarchy when it and all its ancestors are shown. Showing and hiding run the
// components' onEnable/onDisable (and awake the first time). Destroying is deferred to the end of
// the frame.
// Depends on: transform.h, component.h, wake_signal.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/core/wake_signal.h"

namespace engine {

class Scene;

// Editor-visibility flags. Stored for tools; they have no effect while the game runs.
enum HideFlags : uint32_t {
    HideNone = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
};

class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    // Raised whenever activeSelf changes: a component that keeps the object shown or hidden sleeps
    // on it. Made when first asked for.
    WakeSignal& shownChanged() {
        if (!m_shownChanged) m_shownChanged = std::make_unique<WakeSignal>();
        return *m_shownChanged;
    }

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    Scene& scene() const { return m_scene; }

    uint32_t hideFlags = HideNone;

    // Adds a component constructed from `args`; on an active object it is awoken and enabled at once.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }

    // The first component of type T (or derived from it), or null.
    template <class T>
    T* getComponent() const {
        for (const auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }
    bool destroyPending() const { return m_destroyPending; }

private:
    friend class Scene;
    friend class Transform;

    void attach(std::unique_ptr<Component> component);
    // Called after this object's own flag or its parent changed; runs enable/disable on the
    // subtree when its activity in the hierarchy moved from `wasActive`.
    void hierarchyActivityChanged(bool wasActive);
    void propagateActivity(bool nowActive);

    Scene& m_scene;
    std::string m_name;
    Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_activeSelf = true;
    bool m_destroyPending = false;
    std::unique_ptr<WakeSignal> m_shownChanged;
};

}  // namespace engine
