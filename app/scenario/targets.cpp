/*
 * Resolves the names and JSON values of a scenario against one scene. A path is split at its dot,
 * the component is found by its type name, and its reflected type then yields the field or
 * operation; objects are found by name. value() converts JSON strictly by kind and uses object()
 * for references. Every miss ends in fail(), so callers get a valid reference or an exception,
 * never null.
 */
#include "app/scenario/targets.h"

#include <cmath>
#include <limits>

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace app {

// Does not return, which is why the lookups below can dereference their pointer right after the
// test.
void Targets::fail(const std::string& where, const std::string& what) const {
    throw ScenarioError(m_scenario.file + ": " + where + ": " + what);
}

// A path without a dot is taken whole, both as the component and as the member, so it fails here
// unless a component has that very name.
engine::Component& Targets::component(const std::string& path, const std::string& where) const {
    const std::string name = componentOf(path);
    engine::Component* c = m_scene.findComponentByTypeName(name);
    if (!c) fail(where, "scene \"" + m_scene.name() + "\" has no component " + name);
    return *c;
}

const engine::FieldInfo& Targets::field(const engine::Component& c, const std::string& path,
                                        const std::string& where) const {
    const engine::FieldInfo* f = c.type().field(memberOf(path));
    if (!f) fail(where, c.type().name() + " has no field \"" + memberOf(path) + "\"");
    return *f;
}

const engine::OperationInfo& Targets::operation(const engine::Component& c, const std::string& path,
                                                const std::string& where) const {
    const engine::OperationInfo* op = c.type().operation(memberOf(path));
    if (!op) fail(where, c.type().name() + " has no operation \"" + memberOf(path) + "\"");
    return *op;
}

engine::SceneObject& Targets::object(const std::string& name, const std::string& where) const {
    engine::SceneObject* o = m_scene.find(name);
    if (!o) fail(where, "scene \"" + m_scene.name() + "\" has no object named \"" + name + "\"");
    return *o;
}

engine::Value Targets::value(const nlohmann::json& v, engine::ValueKind kind, const std::string& what,
                             const std::string& where) const {
    // Built before the kind is known to mismatch, so that each case can add it to its message.
    const std::string expected = std::string("takes ") + (kind == engine::ValueKind::Int ? "an " : "a ") +
                                 engine::valueKindName(kind) + ", not " + (v.is_null() ? "nothing" : v.dump());
    switch (kind) {
        case engine::ValueKind::None:
            if (!v.is_null()) fail(where, what + " takes no argument");
            return {};
        case engine::ValueKind::Bool:
            if (!v.is_boolean()) fail(where, what + " " + expected);
            return v.get<bool>();
        case engine::ValueKind::Int:
            // Whole numbers of 2^63 and more are held unsigned: compare them as such, never wrapped.
            if (v.is_number_unsigned()) {
                if (v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
                    fail(where, what + " " + expected + " (from -2147483648 to 2147483647)");
                }
                return static_cast<int32_t>(v.get<uint64_t>());
            }
            // Non-negative numbers read from JSON text were dealt with above, so this mostly sees
            // negative ones: -5 passes and -3000000000 is refused. A number written as 2.0 is held
            // as floating point and is refused even though it is whole.
            if (!v.is_number_integer() || v.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                v.get<int64_t>() > std::numeric_limits<int32_t>::max()) {
                fail(where, what + " " + expected + (v.is_number_integer() ? " (from -2147483648 to 2147483647)" : ""));
            }
            return static_cast<int32_t>(v.get<int64_t>());
        case engine::ValueKind::Float:
            // The range is tested as a double, before narrowing: 1e39 is a finite double but does
            // not fit a float. Whole numbers are accepted as well.
            if (!v.is_number() || !std::isfinite(v.get<double>()) ||
                std::fabs(v.get<double>()) > std::numeric_limits<float>::max()) {
                fail(where, what + " " + expected + (v.is_number() ? " (from -3.4e+38 to 3.4e+38)" : ""));
            }
            return static_cast<float>(v.get<double>());
        case engine::ValueKind::Double:
            if (!v.is_number() || !std::isfinite(v.get<double>())) fail(where, what + " " + expected);
            return v.get<double>();
        case engine::ValueKind::String:
            if (!v.is_string()) fail(where, what + " " + expected);
            return v.get<std::string>();
        case engine::ValueKind::Object:
            // The cast gives the null its pointer type, so the result is still an object value,
            // one that refers to nothing.
            if (v.is_null()) return static_cast<engine::SceneObject*>(nullptr);
            if (!v.is_string()) fail(where, what + " takes the name of a scene object (or null), not " + v.dump());
            return &object(v.get<std::string>(), where);
    }
    // Reached only for a kind that has no case above. No return is needed, as fail() throws.
    fail(where, what + " cannot be given a value");
}

}  // namespace app
