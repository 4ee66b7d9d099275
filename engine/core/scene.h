// scene.h: the objects of one loaded scene and the dispatch of their components' life cycle.
//
// A scene is made by its builder function (see scene_manager.h): the builder creates objects,
// adds components, sets their fields and binds buttons while the scene is "building", during
// which no life-cycle function runs. When the builder returns, activate() awakes and enables
// every object that is shown, in creation order. The Engine then drives the per-frame phases.
// Building needs no GPU, so tests build real scenes headless.
// Depends on: scene_object.h, update_list.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/update_list.h"

namespace engine {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    Engine& engine() const { return m_engine; }

    // Creates a shown object, as a child of `parent` (keeping zero local offset) or as a root.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // Marks the object and its subtree for destruction at the end of the frame.
    void destroy(SceneObject& object);

    // The first object with this name, shown or hidden, in creation order; null if none.
    SceneObject* find(std::string_view name) const;
    // The first component of type T on any object, in creation order; null if none.
    template <class T>
    T* findComponent() const {
        for (const auto& o : m_objects) {
            if (auto* c = o->getComponent<T>()) return c;
        }
        return nullptr;
    }
    // The first component whose type() is named `typeName`; null if none.
    Component* findComponentByTypeName(std::string_view typeName) const;

    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return m_objects; }
    bool building() const { return m_building; }

    // A scene that only waits for the player (a menu): a window may draw it at a low frame rate
    // while no input comes.
    bool waitsForInput() const { return m_waitsForInput; }
    void setWaitsForInput(bool waits) { m_waitsForInput = waits; }

    // Unscaled seconds since the scene's first frame began.
    double timeSinceLoad() const;

    // Frame phases, called by the Engine.
    void activate();
    // Most frames have nothing to start and nothing to destroy: those cost one look each.
    void runStarts() {
        if (!m_pendingStart.empty()) startPending();
    }
    void runUpdates();
    // Whether this frame's update pass has reached `c`'s place: its update in this frame is over,
    // or would have been had it been awake. False before the pass and, during it, for components
    // after the one being updated.
    bool updatePassReached(const Component& c) const;
    void runLateUpdates();
    void flushDestroyed() {
        if (!m_destroyQueue.empty()) destroyQueued();
    }
    void markStarted(double unscaledNow);

private:
    friend class SceneObject;
    friend class Component;

    void componentEnabled(Component& c);
    void componentDisabled(Component& c);
    void componentWoken(Component& c);
    void joinUpdateLists(Component& c, void (UpdateList::*join)(Component&));
    void startPending();
    void destroyQueued();
    void collectSubtree(SceneObject& root, std::vector<SceneObject*>& out);
    void destroyNow(SceneObject& object);

    Engine& m_engine;
    std::string m_name;
    std::vector<std::unique_ptr<SceneObject>> m_objects;
    std::vector<Component*> m_pendingStart;
    UpdateList m_updaters{0};
    UpdateList m_lateUpdaters{1};
    std::vector<SceneObject*> m_destroyQueue;
    bool m_building = true;
    bool m_waitsForInput = false;
    bool m_unloading = false;
    double m_startUnscaled = -1;
    int64_t m_updatedFrame = -1;  // the frame whose update pass ran last
};

}  // namespace engine
