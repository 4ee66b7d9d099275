/*
 * Keeps an object's components in step with whether the object is active in the hierarchy. A
 * change of the flag reaches hierarchyActivityChanged() with the state from before it; if the
 * state really moved, propagateActivity() walks the components, then the children. Callbacks run
 * in the middle of that walk and may change the tree again, so activity is checked anew along the
 * way.
 */
#include "engine/core/scene_object.h"

#include "engine/core/scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : m_scene(scene), m_name(std::move(name)), m_transform(*this) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
    for (const Transform* t = &m_transform; t; t = t->parent()) {
        if (!t->sceneObject().m_activeSelf) return false;
    }
    return true;
}

void SceneObject::setActive(bool active) {
    if (active == m_activeSelf) return;
    // Must be read before the flag changes. Under a hidden parent it is false before and after, so
    // no callbacks run.
    const bool was = activeInHierarchy();
    m_activeSelf = active;
    hierarchyActivityChanged(was);
    if (m_shownChanged) m_shownChanged->raise();
}

void SceneObject::hierarchyActivityChanged(bool wasActive) {
    if (m_scene.building() || m_destroyPending) return;
    const bool now = activeInHierarchy();
    if (now != wasActive) propagateActivity(now);
}

void SceneObject::propagateActivity(bool nowActive) {
    // Index loops: a callback may add components or children.
    for (size_t i = 0; i < m_components.size(); ++i) {
        if (activeInHierarchy() != nowActive) return;  // a callback changed it again; that call took over
        Component& c = *m_components[i];
        if (nowActive) {
            if (!c.m_awoken) {
                c.m_awoken = true;
                c.awake();
            }
            // Tested again because awake() may have hidden the object or already enabled the
            // component.
            if (c.m_enabled && !c.m_enabledInScene && activeInHierarchy()) m_scene.componentEnabled(c);
        } else if (c.m_enabledInScene) {
            m_scene.componentDisabled(c);
        }
    }
    // A copy, because callbacks in the loop may change the child list.
    const std::vector<Transform*> children = m_transform.children();
    for (Transform* child : children) {
        SceneObject& o = child->sceneObject();
        if (o.m_activeSelf && !o.m_destroyPending && o.activeInHierarchy() == nowActive) o.propagateActivity(nowActive);
    }
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.m_object = this;
    c.m_engine = &m_scene.engine();
    m_components.push_back(std::move(component));
    // On a hidden object awake() waits for propagateActivity() to run it at the first showing.
    if (m_scene.building() || m_destroyPending || !activeInHierarchy()) return;
    c.m_awoken = true;
    c.awake();
    if (c.m_enabled && !c.m_enabledInScene && activeInHierarchy()) m_scene.componentEnabled(c);
}

}  // namespace engine
