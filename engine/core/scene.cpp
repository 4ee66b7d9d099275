/*
 * Owns the scene's objects and runs their components through awake, enable, start, the two update
 * passes, disable and destroy. Enabling queues a component for its start and puts it on the update
 * lists; disabling leaves its list entry for the next pass to drop. destroy() only marks and
 * queues, and destroyQueued() frees the objects later. Callbacks may change the scene meanwhile,
 * so activation walks by index and the start and destroy queues are swapped out before they are
 * worked through.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/engine.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name) : m_engine(engine), m_name(std::move(name)) {}

Scene::~Scene() {
    m_unloading = true;
    for (auto& o : m_objects) {
        for (auto& c : o->m_components) {
            if (c->m_enabledInScene) componentDisabled(*c);
        }
    }
    // A second loop, so that each onDestroy() runs after the disabling is done and while all the
    // objects still exist.
    for (auto& o : m_objects) {
        for (auto& c : o->m_components) {
            if (c->m_awoken && !c->m_destroyed) c->onDestroy();
            c->m_destroyed = true;
        }
    }
    // Links between objects that are all going away need no unpicking.
    for (auto& o : m_objects) {
        o->m_transform.m_parent = nullptr;
        o->m_transform.m_children.clear();
    }
}

SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
    m_objects.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& o = *m_objects.back();
    if (parent) o.transform().setParent(&parent->transform(), false);
    return o;
}

SceneObject* Scene::find(std::string_view name) const {
    for (const auto& o : m_objects) {
        if (o->name() == name && !o->m_destroyPending) return o.get();
    }
    return nullptr;
}

// Unlike find(), this also looks at objects that wait for destruction.
Component* Scene::findComponentByTypeName(std::string_view typeName) const {
    for (const auto& o : m_objects) {
        for (const auto& c : o->components()) {
            if (c->type().name() == typeName) return c.get();
        }
    }
    return nullptr;
}

double Scene::timeSinceLoad() const {
    // A negative start time means that the first frame has not begun.
    return m_startUnscaled < 0 ? 0.0 : m_engine.clock().unscaledTime() - m_startUnscaled;
}

void Scene::markStarted(double unscaledNow) {
    if (m_startUnscaled < 0) m_startUnscaled = unscaledNow;
}

void Scene::activate() {
    m_building = false;
    // awake() and onEnable() may add objects or components, which would invalidate iterators.
    // Indexes stay valid, and rereading the size takes in the additions.
    for (size_t i = 0; i < m_objects.size(); ++i) {
        SceneObject& o = *m_objects[i];
        if (!o.activeInHierarchy()) continue;
        for (size_t k = 0; k < o.m_components.size(); ++k) {
            Component& c = *o.m_components[k];
            // An earlier component's callback may have hidden the object; the rest then stay
            // asleep until it is shown.
            if (!o.activeInHierarchy()) break;
            if (!c.m_awoken) {
                c.m_awoken = true;
                c.awake();
            }
            if (c.m_enabled && !c.m_enabledInScene && o.activeInHierarchy()) componentEnabled(c);
        }
    }
}

void Scene::componentEnabled(Component& c) {
    c.m_enabledInScene = true;
    c.onEnable();
    // onEnable() may have disabled or destroyed its own component, which must then not be queued
    // or listed.
    if (!c.m_enabledInScene || c.m_destroyed) return;
    if (!c.m_started) m_pendingStart.push_back(&c);
    joinUpdateLists(c, &UpdateList::append);
}

// Puts the component on the per-frame lists it wants and is not on yet: at their end when it is
// enabled, at its own place again when it wakes.
void Scene::joinUpdateLists(Component& c, void (UpdateList::*join)(Component&)) {
    // The flag stays set after a disable until a pass drops the entry, so a component enabled
    // again before that is not listed twice.
    if (c.m_wantsUpdate && !c.m_inUpdateList) {
        c.m_inUpdateList = true;
        (m_updaters.*join)(c);
    }
    if (c.m_wantsLateUpdate && !c.m_inLateUpdateList) {
        c.m_inLateUpdateList = true;
        (m_lateUpdaters.*join)(c);
    }
}

void Scene::componentDisabled(Component& c) {
    c.m_enabledInScene = false;
    // A sleep ends with the component's turn: enabled again, it takes its calls from the start.
    c.m_asleep = false;
    c.leaveSignals();
    m_engine.timers().cancel(&c);
    c.onDisable();
}

void Scene::componentWoken(Component& c) { joinUpdateLists(c, &UpdateList::rejoin); }

void Scene::startPending() {
    // start() may enable more components. They land in the emptied queue and get their start in
    // the next round of this loop.
    while (!m_pendingStart.empty()) {
        std::vector<Component*> batch;
        batch.swap(m_pendingStart);
        for (Component* c : batch) {
            // A component disabled and enabled again before its start is queued twice; m_started
            // makes the second entry do nothing.
            if (!c->m_started && c->isActiveAndEnabled()) {
                c->m_started = true;
                c->start();
            }
        }
    }
}

void Scene::runUpdates() {
    m_updaters.pass([](Component& c) {
        // Returning false drops the entry from the list, so the flag must be cleared with it or
        // the component could never join again.
        if (!c.isActiveAndEnabled() || c.m_asleep) {
            c.m_inUpdateList = false;
            return false;
        }
        // Reached by a component enabled after this frame's starts ran: it still starts before its
        // first update.
        if (!c.m_started) {
            c.m_started = true;
            c.start();
            if (!c.isActiveAndEnabled()) return true;
        }
        c.update();
        if (!c.m_wantsUpdate || c.m_asleep) {
            c.m_inUpdateList = false;
            return false;
        }
        return true;
    });
    m_updatedFrame = m_engine.clock().frameCount();
}

// Outside a pass the frame numbers decide: in frame 12, with the last pass in frame 11, the answer
// is false until runUpdates() stores 12.
bool Scene::updatePassReached(const Component& c) const {
    if (m_updaters.passing()) return m_updaters.passedPlaceOf(c);
    return m_updatedFrame == m_engine.clock().frameCount();
}

void Scene::runLateUpdates() {
    m_lateUpdaters.pass([](Component& c) {
        if (!c.isActiveAndEnabled() || c.m_asleep) {
            c.m_inLateUpdateList = false;
            return false;
        }
        // The late pass starts nothing; the component keeps its place and waits for its start.
        if (!c.m_started) return true;
        c.lateUpdate();
        if (!c.m_wantsLateUpdate || c.m_asleep) {
            c.m_inLateUpdateList = false;
            return false;
        }
        return true;
    });
}

void Scene::destroy(SceneObject& object) {
    // A child of an object already queued carries the mark too, so it is not queued again and
    // cannot be freed twice.
    if (object.m_destroyPending) return;
    std::vector<SceneObject*> subtree;
    collectSubtree(object, subtree);
    for (SceneObject* o : subtree) o->m_destroyPending = true;
    m_destroyQueue.push_back(&object);
}

void Scene::collectSubtree(SceneObject& root, std::vector<SceneObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) collectSubtree(child->sceneObject(), out);
}

void Scene::destroyQueued() {
    // onDestroy() may call destroy() again; such objects form the next batch.
    while (!m_destroyQueue.empty()) {
        std::vector<SceneObject*> batch;
        batch.swap(m_destroyQueue);
        for (SceneObject* o : batch) destroyNow(*o);
    }
}

void Scene::destroyNow(SceneObject& root) {
    std::vector<SceneObject*> subtree;
    collectSubtree(root, subtree);
    for (SceneObject* o : subtree) {
        for (auto& c : o->m_components) {
            if (c->m_enabledInScene) componentDisabled(*c);
        }
    }
    std::unordered_set<const Component*> gone;
    for (SceneObject* o : subtree) {
        for (auto& c : o->m_components) {
            if (c->m_awoken && !c->m_destroyed) c->onDestroy();
            c->m_destroyed = true;
            // Cancelled again because onDisable() or onDestroy() may have set a timer after
            // componentDisabled() cancelled the earlier ones.
            m_engine.timers().cancel(c.get());
            gone.insert(c.get());
        }
    }
    auto isGone = [&](Component* c) { return c && gone.count(c) > 0; };
    // These lists hold plain pointers, so they must be cleared of the dead components before the
    // objects are freed below.
    std::erase_if(m_pendingStart, isGone);
    m_updaters.eraseIf(isGone);
    m_lateUpdaters.eraseIf(isGone);
    root.m_transform.detachFromParent();
    std::unordered_set<const SceneObject*> dead(subtree.begin(), subtree.end());
    std::erase_if(m_objects, [&](const std::unique_ptr<SceneObject>& o) { return dead.count(o.get()) > 0; });
}

}  // namespace engine
