#pragma once

#include <functional>
#include <string>

#include "engine/assets/Node.h"
#include "engine/core/Handle.h"

namespace engine {

class Object;
class ReadContext;
struct ComponentType;

/// An operation that content binds to a button or an animation event.
///
///     Fridge.Open                   on the nearest object that has the component, ancestors first
///     Shelf:Fridge.Take(2)          on the nearest object of that name, with an argument
///     any:Fridge.Open               on the first active one in the world, if there is one
///     Lamp:Object.SetActive(false)  shows or hides an object
class Call {
public:
    void Read(const Node& node, ReadContext& context);

    /// From the object in whose component the call is written.
    void Invoke() const;
    /// For a call that is written outside a template, such as in a clip.
    void Invoke(Object& origin) const;
    /// Fails unless the call has a target as seen from `origin`.
    void Check(Object& origin) const;

    explicit operator bool() const { return static_cast<bool>(operation); }

private:
    Handle<Object> FindTarget(Object& origin) const;

    Node written;
    Handle<Object> owner;
    std::string targetName;
    /// Null for an operation of the object itself.
    const ComponentType* type = nullptr;
    std::function<void(void*)> operation;
};

}  // namespace engine
