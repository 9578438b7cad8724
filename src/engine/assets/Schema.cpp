/*
 * Fills the fields of typed objects from content nodes. TypeSchema::Read matches a map's keys to
 * its fields, checks them, and then lets the `read` function of each given field store the value;
 * the ReadPlain overloads convert nodes to basic types. References to objects are not resolved on
 * the spot: Refer queues a function for each in the context. Adopt lets a type take over the
 * fields and operations of its base.
 */
#include "engine/assets/Schema.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Template.h"

namespace engine {

// Nothing and `none` never call `bind`, so the target keeps what it had. Otherwise the path is
// looked up when the deferred function runs. That function copies the node but only views
// `wanted`, whose characters must live until then. `bind` returns false when the object lacks what
// is wanted.
void ReadContext::Refer(const Node& reference, std::string_view wanted, std::function<bool(Object&)> bind) {
    if (reference.IsNull() || reference.AsString() == "none") return;
    if (!owner) reference.Fail("only a component of a template can refer to an object");
    deferred.emplace_back([origin = owner, reference, wanted, bind = std::move(bind)] {
        const std::string& path = reference.AsString();
        const Handle<Object> found = FindNearest(*origin, path);
        if (!found) reference.Fail(fmt::format("there is no object \"{}\"", path));
        if (!bind(*found)) reference.Fail(fmt::format("\"{}\" has no {}", found->Path(), wanted));
    });
}

const FieldInfo* TypeSchema::FindField(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &FieldInfo::name);
    return found == fields.end() ? nullptr : &*found;
}

const OperationInfo* TypeSchema::FindOperation(std::string_view name) const {
    const auto found = std::ranges::find(operations, name, &OperationInfo::name);
    return found == operations.end() ? nullptr : &*found;
}

void TypeSchema::Read(void* instance, const Node& node, ReadContext& context) const {
    // A bare value is wrapped as the entry "", which stands for the first field: 3 is read like
    // `{"": 3}`. Nothing stays an empty map and sets no field, but required ones are still missed.
    const Node map = node.IsMap() || node.IsNull() ? node : node.WithEntries({{"", node}});
    const bool firstIsGiven = map.Has("");
    // Protects the calls to fields.front() below.
    if (firstIsGiven && fields.empty()) node.Fail(fmt::format("{} has no fields", typeName));

    // Of a field that is given both by position and by name, only the later value may be read.
    std::vector<std::pair<const FieldInfo*, const Node*>> given;
    for (const auto& [key, value] : map.Entries()) {
        const FieldInfo* field = key.empty() ? &fields.front() : FindField(key);
        if (!field) {
            std::vector<std::string_view> names;
            for (const FieldInfo& known : fields) names.push_back(known.name);
            value.Fail(
                fmt::format("{} has no field \"{}\"; it has: {}", typeName, key, fmt::join(names, ", ")));
        }
        std::erase_if(given, [field](const auto& earlier) { return earlier.first == field; });
        given.emplace_back(field, &value);
    }
    for (const FieldInfo& field : fields) {
        const bool isGiven = map.Has(field.name) || (firstIsGiven && &field == &fields.front());
        if (field.required && !isGiven) node.Fail(fmt::format("{} needs \"{}\"", typeName, field.name));
    }
    // Values are stored only after the keys and required fields have been checked, so those
    // mistakes leave `instance` untouched.
    for (const auto& [field, value] : given) field->read(instance, *value, context);
}

// Inherited fields are appended, so the one that a bare value fills depends on whether this schema
// had fields before the call. The new functions refer to the entries of `base` itself, which must
// outlive this schema and stay in place. `toBase` runs before each use because a base part may lie
// at another address than the whole object.
void TypeSchema::Adopt(const TypeSchema& base, void* (*toBase)(void*)) {
    for (const FieldInfo& inherited : base.fields) {
        FieldInfo& field = fields.emplace_back(inherited);
        field.read = [&inherited, toBase](void* instance, const Node& node, ReadContext& context) {
            inherited.read(toBase(instance), node, context);
        };
        // `get` decides for both: a field that has it must have `set` too.
        if (!inherited.get) continue;
        field.get = [&inherited, toBase](void* instance) { return inherited.get(toBase(instance)); };
        field.set = [&inherited, toBase](void* instance, Vec4 value) {
            inherited.set(toBase(instance), value);
        };
    }
    for (const OperationInfo& inherited : base.operations) {
        operations.emplace_back(inherited).bind = [&inherited,
                                                   toBase](const Node& argument) -> OperationInfo::Bound {
            // The argument is bound once here; running the operation then only converts the
            // pointer.
            return [bound = inherited.bind(argument), toBase](void* instance) { bound(toBase(instance)); };
        };
    }
}

namespace detail {

void ReadPlain(const Node& node, bool& value) {
    value = node.AsBool();
}
void ReadPlain(const Node& node, int& value) {
    value = node.AsInt();
}
void ReadPlain(const Node& node, float& value) {
    value = node.AsFloat();
}
void ReadPlain(const Node& node, double& value) {
    value = node.AsFloat();
}
void ReadPlain(const Node& node, std::string& value) {
    // Nothing is accepted as an empty text, where numbers and vectors would fail.
    value = node.AsString("");
}
void ReadPlain(const Node& node, Vec2& value) {
    value = node.AsVec2();
}
void ReadPlain(const Node& node, Vec3& value) {
    value = node.AsVec3();
}
void ReadPlain(const Node& node, Vec4& value) {
    value = node.AsVec4();
}
void ReadPlain(const Node& node, Color& value) {
    value = node.AsColor();
}
void ReadPlain(const Node& node, Layer& value) {
    value = Layer(node.AsString());
}
void ReadPlain(const Node& node, Node& value) {
    value = node;
}

// Takes one name, a list of names, or a map with `except`, whose value is read the same way and
// then inverted. If two layers have the bits 1 and 4, naming both gives 5 and excepting both gives
// ~5. Nothing selects no layer, so an empty `except` selects all bits.
void ReadPlain(const Node& node, LayerMask& value) {
    if (node.IsMap()) {
        node.AllowKeys({"except"});
        ReadPlain(node["except"], value);
        value.bits = ~value.bits;
        return;
    }
    value.bits = 0;
    for (const Node& name : node.Items()) {
        value.bits |= name.AsString() == "all" ? LayerMask().bits : Layer(name.AsString()).Bit();
    }
}

}  // namespace detail
}  // namespace engine
