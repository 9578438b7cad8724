#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/Node.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Component.h"

namespace engine {

/// What a value needs to know while it is read from content.
class ReadContext {
public:
    /// The object whose component is being read; null outside templates.
    Object* owner = nullptr;
    /// Work for when the whole template exists, such as resolving references.
    std::vector<std::function<void()>> deferred;

    /// Calls `bind` with the object that `reference` names, once the whole template exists. `bind` answers
    /// whether that object has the `wanted` component.
    void Refer(const Node& reference, std::string_view wanted, std::function<bool(Object&)> bind);
};

/// One content field of a type. `instance` points at the whole object of that type.
struct FieldInfo {
    std::string_view name;
    bool required = false;
    std::function<void(void* instance, const Node&, ReadContext&)> read;
    /// Only for numbers, switches, vectors and colours, which clips and tweens can animate.
    std::function<Vec4(void* instance)> get;
    std::function<void(void* instance, Vec4)> set;
    /// Reads a value of this field's type from content, in the form that `set` takes.
    Vec4 (*parse)(const Node&) = nullptr;
};

/// An operation that content may call, with at most one argument.
struct OperationInfo {
    using Bound = std::function<void(void* instance)>;

    std::string_view name;
    bool takesArgument = false;
    std::function<Bound(const Node& argument)> bind;
};

/// The fields and operations of a type, without the type.
class TypeSchema {
public:
    std::string_view typeName;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* FindField(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name) const;

    /// A map sets fields by name; a scalar or a list sets the first field.
    void Read(void* instance, const Node& node, ReadContext& context) const;

protected:
    void Adopt(const TypeSchema& base, void* (*toBase)(void*));
};

template <class T>
const TypeSchema& SchemaOf();

/// Reads any value that content can hold: those below, enumerations by name, a type with
/// `void Read(const Node&, ReadContext&)`, and a type with a `Describe`. Values are read in place and must
/// not move until the template is built.
template <class T>
void ReadValue(const Node& node, T& value, ReadContext& context);

namespace detail {

void ReadPlain(const Node& node, bool& value);
void ReadPlain(const Node& node, int& value);
void ReadPlain(const Node& node, float& value);
void ReadPlain(const Node& node, double& value);
void ReadPlain(const Node& node, std::string& value);
void ReadPlain(const Node& node, Vec2& value);
void ReadPlain(const Node& node, Vec3& value);
void ReadPlain(const Node& node, Vec4& value);
void ReadPlain(const Node& node, Color& value);
void ReadPlain(const Node& node, Layer& value);
void ReadPlain(const Node& node, LayerMask& value);
void ReadPlain(const Node& node, Node& value);

template <class T>
void ReadCompound(const Node& node, Handle<T>& handle, ReadContext& context) {
    context.Refer(node, TypeName<T>(), [&handle](Object& object) {
        if constexpr (std::is_same_v<T, Object>) {
            handle = object;
        } else {
            handle = object.Get<T>();
        }
        return static_cast<bool>(handle);
    });
}

template <class T>
void ReadCompound(const Node& node, std::vector<T>& values, ReadContext& context) {
    values.clear();
    values.resize(node.Items().size());
    for (size_t index = 0; index < values.size(); ++index)
        ReadValue(node.Items()[index], values[index], context);
}

template <class T, size_t Count>
void ReadCompound(const Node& node, std::array<T, Count>& values, ReadContext& context) {
    if (node.Items().size() != Count) node.Fail(fmt::format("expected a list of {}", Count));
    for (size_t index = 0; index < Count; ++index) ReadValue(node.Items()[index], values[index], context);
}

template <class T>
void ReadCompound(const Node& node, std::optional<T>& value, ReadContext& context) {
    value.reset();
    if (node) ReadValue(node, value.emplace(), context);
}

template <class Key, class T, class Order>
void ReadCompound(const Node& node, std::map<Key, T, Order>& values, ReadContext& context) {
    for (const Node::Entry& entry : node.Entries()) {
        Key key{};
        ReadValue(entry.value.WithText(entry.key), key, context);
        ReadValue(entry.value, values[key], context);
    }
}

template <class T>
concept Animatable =
    std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
    std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> || std::is_same_v<T, Color>;

template <Animatable T>
Vec4 Pack(T value) {
    if constexpr (std::is_same_v<T, Color>)
        return value.ToVec4();
    else if constexpr (std::is_same_v<T, Vec2>)
        return {value, 0, 0};
    else if constexpr (std::is_same_v<T, Vec3>)
        return {value, 0};
    else if constexpr (std::is_same_v<T, Vec4>)
        return value;
    else
        return {static_cast<float>(value), 0, 0, 0};
}

template <Animatable T>
T Unpack(Vec4 packed) {
    if constexpr (std::is_same_v<T, Color>)
        return Color::FromVec4(packed);
    else if constexpr (std::is_same_v<T, bool>)
        return packed.x >= 0.5f;
    else if constexpr (std::is_same_v<T, int>)
        return RoundToInt(packed.x);
    else if constexpr (std::is_same_v<T, float>)
        return packed.x;
    else
        return T(packed);
}

/// For a value that refers to no object.
template <class T>
T ReadDetached(const Node& node) {
    T value{};
    ReadContext context;
    ReadValue(node, value, context);
    return value;
}

}  // namespace detail

template <class T>
void ReadValue(const Node& node, T& value, ReadContext& context) {
    if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(node.AsChoice(EnumNames<T>()));
    } else if constexpr (requires { detail::ReadPlain(node, value); }) {
        detail::ReadPlain(node, value);
    } else if constexpr (requires { value.Read(node, context); }) {
        value.Read(node, context);
    } else if constexpr (requires { detail::ReadCompound(node, value, context); }) {
        detail::ReadCompound(node, value, context);
    } else {
        static_assert(requires { &T::Describe; }, "Content cannot hold this type: give it a Describe.");
        SchemaOf<T>().Read(&value, node, context);
    }
}

/// The value of a node as a T that refers to no object.
template <class T>
T ReadAs(const Node& node) {
    return detail::ReadDetached<T>(node);
}

/// Where a component or a record declares, once, what content may set and call.
template <class T>
class Schema : public TypeSchema {
public:
    template <class Value, class Holder>
    void Field(std::string_view name, Value Holder::* member) {
        FieldInfo& field = fields.emplace_back();
        field.name = name;
        field.read = [member](void* instance, const Node& node, ReadContext& context) {
            ReadValue(node, Self(instance).*member, context);
        };
        if constexpr (detail::Animatable<Value>) {
            field.get = [member](void* instance) { return detail::Pack(Self(instance).*member); };
            field.set = [member](void* instance, Vec4 packed) {
                Self(instance).*member = detail::Unpack<Value>(packed);
            };
            field.parse = &ParsePacked<Value>;
        }
    }

    /// A field that content must give.
    template <class Value, class Holder>
    void Required(std::string_view name, Value Holder::* member) {
        Field(name, member);
        fields.back().required = true;
    }

    /// A field behind a getter (or a member) and a setter. It cannot refer to an object.
    template <class Getter, class Holder, class Parameter>
    void Property(std::string_view name, Getter getter, void (Holder::*setter)(Parameter)) {
        using Value = std::remove_cvref_t<Parameter>;
        FieldInfo& field = fields.emplace_back();
        field.name = name;
        field.read = [setter](void* instance, const Node& node, ReadContext&) {
            if constexpr (std::is_same_v<Value, std::string_view>) {
                (Self(instance).*setter)(node.AsString(""));
            } else {
                (Self(instance).*setter)(ReadAs<Value>(node));
            }
        };
        if constexpr (detail::Animatable<Value>) {
            field.get = [getter](void* instance) {
                return detail::Pack<Value>(std::invoke(getter, Self(instance)));
            };
            field.set = [setter](void* instance, Vec4 packed) {
                (Self(instance).*setter)(detail::Unpack<Value>(packed));
            };
            field.parse = &ParsePacked<Value>;
        }
    }

    template <class Method>
        requires std::is_invocable_v<Method, T&>
    void Operation(std::string_view name, Method method) {
        const auto bind = [method](const Node&) -> OperationInfo::Bound {
            return [method](void* instance) { std::invoke(method, Self(instance)); };
        };
        operations.push_back({name, false, bind});
    }

    template <class Result, class Holder, class Parameter>
    void Operation(std::string_view name, Result (Holder::*method)(Parameter)) {
        using Given = std::remove_cvref_t<Parameter>;
        using Value = std::conditional_t<std::is_same_v<Given, std::string_view>, std::string, Given>;
        const auto bind = [method](const Node& node) -> OperationInfo::Bound {
            return [method, argument = ReadAs<Value>(node)](void* instance) {
                (Self(instance).*method)(argument);
            };
        };
        operations.push_back({name, true, bind});
    }

    /// Takes over the fields and operations of a base class.
    template <class Base>
    void Inherit() {
        Adopt(SchemaOf<Base>(), [](void* instance) -> void* { return static_cast<Base*>(&Self(instance)); });
    }

private:
    static T& Self(void* instance) { return *static_cast<T*>(instance); }

    template <class Value>
    static Vec4 ParsePacked(const Node& node) {
        return detail::Pack(ReadAs<Value>(node));
    }
};

namespace detail {

/// A class without a Describe of its own has that of its base.
template <class T, class Described>
void ApplyDescribe(Schema<T>& schema, void (*describe)(Schema<Described>&)) {
    if constexpr (std::is_same_v<T, Described>) {
        describe(schema);
    } else {
        schema.template Inherit<Described>();
    }
}

}  // namespace detail

template <class T>
const TypeSchema& SchemaOf() {
    static const Schema<T> described = [] {
        Schema<T> schema;
        schema.typeName = TypeName<T>();
        if constexpr (requires { &T::Describe; }) detail::ApplyDescribe(schema, &T::Describe);
        return schema;
    }();
    return described;
}

}  // namespace engine
