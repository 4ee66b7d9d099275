// component.cpp: the component's enabling, repeating timers and sleep.
#include "engine/core/component.h"

#include <string>
#include <vector>

#include "engine/core/check.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace engine {

// Signals hold plain pointers to their sleepers, so a component takes itself off them before it
// goes.
Component::~Component() { leaveSignals(); }

const ComponentType& Component::type() const {
    static const ComponentType plain("Component");
    return plain;
}

Transform& Component::transform() const { return m_object->transform(); }
Scene& Component::scene() const { return m_object->scene(); }

void Component::setEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    Scene& s = scene();
    // While the scene is being built, or on an inactive object, only the flag changes; neither
    // awake() nor the scene's call runs from here.
    if (s.building() || m_destroyed || !m_object->activeInHierarchy()) return;
    if (enabled && !m_enabledInScene) {
        if (!m_awoken) {
            // Set before the call, so an awake() that itself calls setEnabled() cannot run a
            // second time.
            m_awoken = true;
            awake();
        }
        s.componentEnabled(*this);
    } else if (!enabled && m_enabledInScene) {
        s.componentDisabled(*this);
    }
}

void Component::invokeRepeating(std::string_view operation, double delay, double interval) {
    const OperationInfo* op = type().operation(operation);
    if (!op || op->argument != ValueKind::None || !op->call) {
        logMessage("invokeRepeating: " + type().name() + " has no operation without argument named \"" +
                   std::string(operation) + "\"; no timer registered");
        return;
    }
    engine().timers().add(*this, std::string(operation), op->call, engine().clock().gameTime(), delay, interval);
}

void Component::sleepUntil(WakeSignal& signal) {
    sleep();
    // Slots fill from the front: a signal already held is not entered twice, and the first empty
    // slot takes a new one. A fourth distinct signal falls through to the check.
    for (WakeSignal*& s : m_signals) {
        if (s == &signal) return;
        if (!s) {
            s = &signal;
            signal.m_sleepers.push_back(this);
            return;
        }
    }
    FISSION_CHECK(false, "a component sleeps on at most three signals at once");
}

void Component::leaveSignals() {
    for (WakeSignal*& s : m_signals) {
        if (!s) return;
        std::erase(s->m_sleepers, this);
        s = nullptr;
    }
}

void Component::wake() {
    leaveSignals();
    if (!m_asleep) return;
    m_asleep = false;
    // A component that is not active only loses its asleep flag; the scene is not told.
    if (isActiveAndEnabled()) scene().componentWoken(*this);
}

WakeSignal::~WakeSignal() { wakeAll(); }

void WakeSignal::wakeAll() {
    std::vector<Component*> sleepers;
    // Waking edits m_sleepers through leaveSignals(), so the loop walks its own list. A component
    // that sleeps on this signal again during the loop joins the emptied list.
    sleepers.swap(m_sleepers);
    // wake() takes each off its other signals too (this one has let go of them already).
    for (Component* c : sleepers) c->wake();
}

}  // namespace engine
