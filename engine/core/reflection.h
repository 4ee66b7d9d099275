// reflection.h: the public fields and operations of a component class, by name.
//
// A component class describes itself once in a ComponentType: its class name, its public fields
// (plain members, read and written through member pointers) and its public operations (member
// functions of no argument or one simple argument). Repeating timers call operations by name, and
// the scenario runner reads and writes fields and invokes operations by the names that scenes and
// players see. Nothing else is reflected.
// Depends on: nothing but the standard library.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class Component;
class SceneObject;

// A field value or an operation argument.
using Value = std::variant<std::monostate, bool, int32_t, float, double, std::string, SceneObject*>;

enum class ValueKind { None, Bool, Int, Float, Double, String, Object };

const char* valueKindName(ValueKind kind);

struct FieldInfo {
    std::string name;
    ValueKind kind = ValueKind::None;
    std::function<Value(const Component&)> get;
    std::function<void(Component&, const Value&)> set;  // the value must hold `kind`
};

struct OperationInfo {
    std::string name;
    ValueKind argument = ValueKind::None;  // None: the operation takes no argument
    std::function<void(Component&, const Value&)> invoke;
    // The same without a Value, for an operation without argument (what repeating timers call).
    std::function<void(Component&)> call;
};

class ComponentType {
public:
    explicit ComponentType(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    const FieldInfo* field(std::string_view name) const;
    const OperationInfo* operation(std::string_view name) const;
    const std::vector<FieldInfo>& fields() const { return m_fields; }
    const std::vector<OperationInfo>& operations() const { return m_operations; }

    void addField(FieldInfo f) { m_fields.push_back(std::move(f)); }
    void addOperation(OperationInfo op) { m_operations.push_back(std::move(op)); }

private:
    std::string m_name;
    std::vector<FieldInfo> m_fields;
    std::vector<OperationInfo> m_operations;
};

namespace detail {
template <class M>
constexpr ValueKind kindOf() {
    if constexpr (std::is_same_v<M, bool>)
        return ValueKind::Bool;
    else if constexpr (std::is_same_v<M, int32_t>)
        return ValueKind::Int;
    else if constexpr (std::is_same_v<M, float>)
        return ValueKind::Float;
    else if constexpr (std::is_same_v<M, double>)
        return ValueKind::Double;
    else if constexpr (std::is_same_v<M, std::string>)
        return ValueKind::String;
    else if constexpr (std::is_same_v<M, SceneObject*>)
        return ValueKind::Object;
    else
        static_assert(sizeof(M) == 0, "unsupported field type");
}
}  // namespace detail

// Fills a ComponentType for class T:
//   static const ComponentType& staticType() {
//       static const ComponentType t = TypeBuilder<Foo>("Foo").field("Money", &Foo::Money)
//                                          .operation("SetPause", &Foo::SetPause).build();
//       return t; }
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(std::string name) : m_type(std::move(name)) {}

    // Members may belong to T or to a base class of T.
    template <class M, class C>
    TypeBuilder& field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must be a member of the class or of a base");
        m_type.addField({std::move(name), detail::kindOf<M>(),
                         [member](const Component& c) -> Value { return static_cast<const T&>(c).*member; },
                         [member](Component& c, const Value& v) { static_cast<T&>(c).*member = std::get<M>(v); }});
        return *this;
    }

    template <class C>
    TypeBuilder& operation(std::string name, void (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>, "the operation must be a member of the class or of a base");
        m_type.addOperation({std::move(name), ValueKind::None,
                             [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); },
                             [fn](Component& c) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }

    template <class C, class A>
    TypeBuilder& operation(std::string name, void (C::*fn)(A)) {
        static_assert(std::is_base_of_v<C, T>, "the operation must be a member of the class or of a base");
        using Arg = std::remove_cvref_t<A>;
        m_type.addOperation({std::move(name),
                             detail::kindOf<Arg>(),
                             [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(std::get<Arg>(v)); },
                             {}});
        return *this;
    }

    ComponentType build() { return std::move(m_type); }

private:
    ComponentType m_type;
};

}  // namespace engine
