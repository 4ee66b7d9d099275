/*
 * Turns the state of a running engine into one line of JSON text. traceLine looks up the names in
 * a plan in the active scene, gathers each section in its own ObjectText, and joins the sections
 * behind the time values. Strings pass through quoted and numbers through traceNumber, so each
 * piece is valid JSON before it is joined by hand. A name that finds nothing keeps its key with
 * null, so lines made from one plan have the same keys outside prefs.
 */
#include "app/scenario/trace.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/label.h"

namespace app {

namespace {

// A JSON string; bytes that are not UTF-8 become U+FFFD rather than breaking the line.
std::string quoted(const std::string& s) {
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string vec3(engine::Vec3 v) {
    return "[" + traceNumber(v.x) + ", " + traceNumber(v.y) + ", " + traceNumber(v.z) + "]";
}

std::string valueText(const engine::Value& v) {
    struct Writer {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int32_t i) const { return std::to_string(i); }
        std::string operator()(float f) const { return traceNumber(f); }
        std::string operator()(double d) const { return traceNumber(d); }
        std::string operator()(const std::string& s) const { return quoted(s); }
        // An object reference is written as its name, so two objects with the same name look alike
        // in the trace.
        std::string operator()(engine::SceneObject* o) const { return o ? quoted(o->name()) : "null"; }
    };
    return std::visit(Writer{}, v);
}

// `"name": value` pairs of a JSON object.
class ObjectText {
public:
    // The value goes in as it stands, so it must already be JSON; only the key is quoted here.
    // Adding a key twice writes it twice.
    void add(const std::string& key, const std::string& valueJson) {
        m_text += (m_text.empty() ? "" : ", ") + quoted(key) + ": " + valueJson;
    }
    std::string str() const { return "{" + m_text + "}"; }

private:
    std::string m_text;
};

}  // namespace

std::string traceNumber(double value) {
    // JSON has no NaN or infinity, which printf would write as nan or inf.
    if (!std::isfinite(value)) return "null";
    // The longest result, such as -1.23456789e-308, takes 16 characters and the closing zero.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.9g", value);
    return buffer;
}

std::string traceLine(const TracePlan& plan, engine::Engine& engine, double t) {
    engine::Scene* scene = engine.activeScene();
    ObjectText fields, shown, transforms, labels, prefs;
    for (const std::string& path : plan.fields) {
        // Splits at the first dot: Pump.speed gives type Pump and field speed. Without a dot, npos
        // + 1 wraps to 0, so the whole path serves as both names.
        const size_t dot = path.find('.');
        engine::Component* c = scene ? scene->findComponentByTypeName(path.substr(0, dot)) : nullptr;
        const engine::FieldInfo* f = c ? c->type().field(path.substr(dot + 1)) : nullptr;
        fields.add(path, f ? valueText(f->get(*c)) : "null");
    }
    for (const std::string& name : plan.objects) {
        engine::SceneObject* o = scene ? scene->find(name) : nullptr;
        // Null means there is no such object, which differs from false, an object that is there
        // but inactive.
        shown.add(name, o ? (o->activeInHierarchy() ? "true" : "false") : "null");
    }
    for (const std::string& name : plan.transforms) {
        engine::SceneObject* o = scene ? scene->find(name) : nullptr;
        if (!o) {
            transforms.add(name, "null");
            continue;
        }
        const engine::Transform& tr = o->transform();
        transforms.add(name, "{\"pos\": " + vec3(tr.position()) + ", \"euler\": " + vec3(tr.localEulerAngles()) +
                                 ", \"scale\": " + vec3(tr.localScale()) + "}");
    }
    for (const std::string& name : plan.labels) {
        engine::SceneObject* o = scene ? scene->find(name) : nullptr;
        const auto* label = o ? o->getComponent<engine::ui::Label>() : nullptr;
        labels.add(name, label ? quoted(label->text) : "null");
    }
    // The plan does not choose these: each settings entry is written. One that is not an int32_t
    // must hold a string, or std::get throws.
    for (const auto& [key, entry] : engine.settings().entries()) {
        prefs.add(key, std::holds_alternative<int32_t>(entry) ? std::to_string(std::get<int32_t>(entry))
                                                              : quoted(std::get<std::string>(entry)));
    }
    return "{\"t\": " + traceNumber(t) + ", \"game_time\": " + traceNumber(engine.clock().gameTime()) +
           ", \"time_scale\": " + traceNumber(engine.clock().timeScale()) + ", \"fields\": " + fields.str() +
           ", \"shown\": " + shown.str() + ", \"transforms\": " + transforms.str() + ", \"labels\": " + labels.str() +
           ", \"prefs\": " + prefs.str() + "}";
}

}  // namespace app
