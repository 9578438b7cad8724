/*
 * Turns a written call into a bound operation and finds the object to run it on. Read splits the
 * text, looks up the component and its operation, and binds the argument once. The target is not
 * kept: each Invoke searches again from its origin, so it follows changes in the object tree.
 */
#include "engine/assets/Call.h"

#include "engine/assets/ComponentRegistration.h"
#include "engine/assets/Template.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr std::string_view anywhere = "any";

struct CallParts {
    std::string_view target;
    std::string_view component;
    std::string_view operation;
    Node argument;
};

// "Shelf:Fridge.Take(2)" gives the target "Shelf", the component "Fridge", the operation "Take"
// and the argument 2. The bracket is cut off first, so a colon or dot inside the argument cannot
// be taken for a separator. Empty brackets leave the argument null, the same as none.
CallParts Split(const Node& node) {
    CallParts parts;
    std::string_view text = node.AsString();
    if (const size_t bracket = text.find('('); bracket != std::string_view::npos && text.ends_with(')')) {
        const std::string_view argument = text.substr(bracket + 1, text.size() - bracket - 2);
        if (!argument.empty()) parts.argument = node.WithText(std::string(argument));
        text = text.substr(0, bracket);
    }
    if (const size_t colon = text.find(':'); colon != std::string_view::npos) {
        parts.target = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos)
        node.Fail("expected Component.Operation or Object:Component.Operation");
    parts.component = text.substr(0, dot);
    parts.operation = text.substr(dot + 1);
    return parts;
}

const TypeSchema& ObjectOperations() {
    static const Schema<Object> operations = [] {
        Schema<Object> schema;
        schema.Operation("SetActive", &Object::SetActive);
        schema.Operation("Destroy", &Object::Destroy);
        return schema;
    }();
    return operations;
}

// Searches depth first: a child's whole subtree comes before the next child.
Object* HolderAtOrBelow(Object& object, const ComponentType& type) {
    if (type.On(object)) return &object;
    for (int index = 0; index < object.ChildCount(); ++index) {
        if (Object* holder = HolderAtOrBelow(object.Child(index), type)) return holder;
    }
    return nullptr;
}

// All ancestors are tried before any descendant. The second pass then widens the search one parent
// at a time, so a holder below the origin wins over one below its parent.
Handle<Object> NearestHolder(Object& origin, const ComponentType& type) {
    for (Handle<Object> above = origin; above; above = above->Parent()) {
        if (type.On(*above)) return above;
    }
    for (Handle<Object> above = origin; above; above = above->Parent()) {
        if (Object* holder = HolderAtOrBelow(*above, type)) return holder;
    }
    return nullptr;
}

}  // namespace

void Call::Read(const Node& node, ReadContext& context) {
    *this = {};
    if (node.IsNull()) return;
    const CallParts parts = Split(node);
    type = ComponentType::Named(parts.component);
    if (!type && parts.component != "Object")
        node.Fail(fmt::format("there is no component \"{}\"", parts.component));

    const OperationInfo* info = (type ? type->schema() : ObjectOperations()).FindOperation(parts.operation);
    if (!info) node.Fail(fmt::format("{} has no operation \"{}\"", parts.component, parts.operation));
    // The two are equal just when they disagree: an argument is wanted but missing, or given but
    // not wanted.
    if (info->takesArgument == parts.argument.IsNull()) {
        node.Fail(fmt::format("{} takes {} argument", parts.operation, info->takesArgument ? "one" : "no"));
    }
    written = node;
    owner = context.owner;
    targetName = parts.target;
    operation = info->bind(parts.argument);
    // The check waits because the target may not exist while its template is still being read. The
    // lambda holds a copy, so it does not depend on this Call staying in place.
    if (owner) context.deferred.emplace_back([call = *this] { call.Check(*call.owner); });
}

void Call::Invoke() const {
    if (operation) Invoke(*owner);
}

void Call::Invoke(Object& origin) const {
    if (!operation) return;
    Guard([&] {
        Check(origin);
        if (const Handle<Object> target = FindTarget(origin)) {
            // The bound operation takes an untyped pointer, so it must get exactly the type whose
            // schema it came from: the component itself, or the Object when there is no component
            // type.
            operation(type ? InstanceOf(*type->On(*target)) : target.Get());
        }
    });
}

// A call to "any" may find nobody, and then does nothing.
void Call::Check(Object& origin) const {
    if (operation && targetName != anywhere && !FindTarget(origin)) {
        written.Fail(fmt::format("\"{}\" has no target near {}", written.AsString(), origin.Path()));
    }
}

Handle<Object> Call::FindTarget(Object& origin) const {
    if (targetName.empty()) return type ? NearestHolder(origin, *type) : origin;
    if (targetName == anywhere && type) {
        for (Object* object : World::Current().ActiveObjects()) {
            if (type->On(*object)) return object;
        }
        return nullptr;
    }
    // Only the nearest object of that name counts. If it lacks the component, the search does not
    // go on to another.
    const Handle<Object> named = FindNearest(origin, targetName);
    return named && (!type || type->On(*named)) ? named : nullptr;
}

}  // namespace engine
