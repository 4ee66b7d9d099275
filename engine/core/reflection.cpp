/*
 * Gives value kinds their words and finds fields and operations by exact name, scanning them in
 * the order they were added.
 */
#include "engine/core/reflection.h"

#include <algorithm>

namespace engine {

const char* valueKindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::None:
            return "nothing";
        case ValueKind::Bool:
            return "boolean";
        case ValueKind::Int:
            return "integer";
        // Both widths share one word, so the word alone does not tell which type a Value must
        // hold.
        case ValueKind::Float:
        case ValueKind::Double:
            return "number";
        case ValueKind::String:
            return "string";
        case ValueKind::Object:
            return "scene object";
    }
    return "?";
}

// The pointer leads into the vector, so a later addField() can invalidate it. Of two equal names
// the first added wins.
const FieldInfo* ComponentType::field(std::string_view name) const {
    auto it = std::find_if(m_fields.begin(), m_fields.end(), [&](const FieldInfo& f) { return f.name == name; });
    return it == m_fields.end() ? nullptr : &*it;
}

const OperationInfo* ComponentType::operation(std::string_view name) const {
    auto it =
        std::find_if(m_operations.begin(), m_operations.end(), [&](const OperationInfo& o) { return o.name == name; });
    return it == m_operations.end() ? nullptr : &*it;
}

}  // namespace engine
