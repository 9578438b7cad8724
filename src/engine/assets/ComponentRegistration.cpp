/*
 * Keeps the component types that content can name, and finds them by name or by a component's
 * dynamic type. Registering fills both maps, and the second points into the first.
 */
#include "engine/assets/ComponentRegistration.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::string_view, ComponentType> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

// Created on first use, so registrations from static objects in other source files work in
// whatever order they run.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void ComponentType::Register(const ComponentType& type) {
    const auto [entry, isNew] = TheRegistry().byName.emplace(type.name, type);
    if (!isNew) throw std::logic_error(fmt::format("Two components are called {}.", type.name));
    // The pointer stays valid as more types are added, because an unordered_map does not move its
    // elements when it grows.
    TheRegistry().byType.emplace(*type.typeInfo, &entry->second);
}

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::Of(const Component& component) {
    const auto found = TheRegistry().byType.find(typeid(component));
    return found == TheRegistry().byType.end() ? nullptr : found->second;
}

Component* ComponentType::On(const Object& object) const {
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        if (typeid(component) == *typeInfo) return &component;
    }
    return nullptr;
}

}  // namespace engine
