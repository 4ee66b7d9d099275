#include "engine/core/component.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace engine {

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
    if (s.building() || m_destroyed || !m_object->activeInHierarchy()) return;
    if (enabled && !m_enabledInScene) {
        if (!m_awoken) {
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
    if (!op || op->argument != ValueKind::None) {
        logMessage("invokeRepeating: " + type().name() + " has no operation without argument named \"" +
                   std::string(operation) + "\"; no timer registered");
        return;
    }
    auto invoke = op->invoke;
    engine().timers().add(
        this, std::string(operation), [this, invoke] { invoke(*this, Value{}); }, engine().clock().gameTime(), delay,
        interval);
}

}  // namespace engine
