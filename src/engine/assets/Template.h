#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/scene/Object.h"

namespace engine {

/// An object tree as content describes it, ready to be copied into the world.
class Template {
public:
    static constexpr std::string_view kind = "template";

    static Template Load(const std::string& address);
    static Template LoadInline(const Node& definition);
    /// By its full address, or by its name alone.
    static Template LoadScene(std::string_view name);

    /// The copy keeps the template's local pose and active flag. `prepare` runs before any of it wakes.
    Object& Instantiate(Handle<Object> parent = nullptr,
                        const std::function<void(Object&)>& prepare = {}) const;
    /// Makes each child a root of the world.
    void InstantiateAsScene() const;

    /// With everything inherited, repeated and filled in.
    const Node& Definition() const { return definition; }

private:
    Template(std::string_view defaultName, const Node& written);

    std::string name;
    Node definition;
};

/// Instantiates the template at `address` at once. Throws a ContentError when it is missing or wrong.
Object& Instantiate(const std::string& address, Handle<Object> parent = nullptr);

/// The object that content means by `path`, seen from `origin`: `.` is the origin, `..` its parent, and a
/// name is sought among the origin and its descendants, then likewise from each ancestor up to `limit`.
Handle<Object> FindNearest(Object& origin, std::string_view path, const Object* limit = nullptr);

}  // namespace engine
