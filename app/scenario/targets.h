// targets.h: finding what a scenario names in a scene (components by class name, their
// fields and operations, objects by name) and turning JSON values into field and argument values.
//
// Each lookup throws ScenarioError naming the file, the place in it and what is missing, so the
// same checks serve the check before a run and the actions during it.
// Depends on: scenario.h, engine/core (scene, reflection).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "app/scenario/scenario.h"
#include "engine/core/reflection.h"
#include "engine/core/scene_object.h"

namespace engine {
class Scene;
}

namespace app {

class Targets {
public:
    Targets(const Scenario& scenario, engine::Scene& scene) : m_scenario(scenario), m_scene(scene) {}

    // "Component.Member" split at its dot.
    static std::string componentOf(const std::string& path) { return path.substr(0, path.find('.')); }
    static std::string memberOf(const std::string& path) { return path.substr(path.find('.') + 1); }

    engine::Component& component(const std::string& path, const std::string& where) const;
    const engine::FieldInfo& field(const engine::Component& c, const std::string& path, const std::string& where) const;
    const engine::OperationInfo& operation(const engine::Component& c, const std::string& path,
                                           const std::string& where) const;
    engine::SceneObject& object(const std::string& name, const std::string& where) const;
    // The object's component of type T; throws when it has none (`what` names the kind, "slider").
    template <class T>
    T& widget(const std::string& name, const std::string& where, const char* what) const {
        engine::SceneObject& o = object(name, where);
        T* w = o.getComponent<T>();
        if (!w) fail(where, "object \"" + name + "\" is not a " + what);
        return *w;
    }
    // A JSON value as a value of `kind`; `what` says what takes it ("Money", "SetUpgradeID").
    engine::Value value(const nlohmann::json& v, engine::ValueKind kind, const std::string& what,
                        const std::string& where) const;

    [[noreturn]] void fail(const std::string& where, const std::string& what) const;

private:
    const Scenario& m_scenario;
    engine::Scene& m_scene;
};

}  // namespace app
