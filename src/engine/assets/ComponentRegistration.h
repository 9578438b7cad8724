#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/assets/Schema.h"

namespace engine {

/// A kind of component that content can name.
struct ComponentType {
    std::string_view name;
    const std::type_info* typeInfo;
    std::unique_ptr<Component> (*create)();
    const TypeSchema& (*schema)();

    static void Register(const ComponentType& type);
    /// Null when there is none.
    static const ComponentType* Named(std::string_view name);
    static const ComponentType* Of(const Component& component);

    /// The first component of exactly this type on `object`, or null.
    Component* On(const Object& object) const;
};

/// The pointer that a FieldInfo or an OperationInfo of the component's type takes.
inline void* InstanceOf(Component& component) {
    return dynamic_cast<void*>(&component);
}

/// Lets content use the component T by its class name. Keep one in an unnamed namespace of T's source file.
template <class T>
struct ComponentRegistration {
    ComponentRegistration() {
        const auto create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        ComponentType::Register({TypeName<T>(), &typeid(T), create, &SchemaOf<T>});
    }
};

}  // namespace engine
