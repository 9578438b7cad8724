/*
 * Turns a written template into a finished definition, and finds objects by path. Each loader
 * supplies a name and a written node, and the constructor expands the node, so inheritance,
 * repeats and removals are settled once, when the template is made. Instantiating then hands the
 * stored definition to TemplateBuilder, as often as wanted.
 */
#include "engine/assets/Template.h"

#include <algorithm>

#include "engine/assets/Expansion.h"
#include "engine/assets/TemplateBuilder.h"

namespace engine {
namespace {

bool IsRemoval(const Node& node) {
    return node.IsScalar() && node.AsString() == "remove";
}

/// Copies that one `repeat` makes may share a name; a later entry of a copy's name overrides that copy.
std::vector<Node::Entry> RepeatedChildren(const Node& children) {
    std::vector<Node::Entry> result;
    for (const Node::Entry& written : children.Entries()) {
        // Only what stood in the result before this entry is searched. If it held an A, each copy
        // named A merges into the first of them in turn; if not, the copies are appended side by
        // side.
        const auto earlierCount = static_cast<ptrdiff_t>(result.size());
        for (Node::Entry& copy : ExpandRepeats(written)) {
            // Worked out anew for each copy, since push_back may move the vector's storage.
            const auto earlierEnd = result.begin() + earlierCount;
            const auto earlier = std::ranges::find(result.begin(), earlierEnd, copy.key, &Node::Entry::key);
            if (earlier == earlierEnd) {
                result.push_back(std::move(copy));
            } else {
                earlier->value = Merge(earlier->value, copy.value);
            }
        }
    }
    // Removals go last, because an entry that says `remove` must first meet the child that it
    // removes.
    std::erase_if(result, [](const Node::Entry& child) { return IsRemoval(child.value); });
    return result;
}

// An object is merged over its base before its children are expanded, so an override can still change a
// child's `with`.
Node Expand(const Node& written, int depth) {
    // The root has depth 0, so objects 64 levels down still expand and the next level fails, which
    // keeps a template that leads back to itself from recursing without end.
    constexpr int deepestTree = 64;
    if (depth > deepestTree) written.Fail("this template contains itself");
    if (written.Has("with") && !written.Has("from")) written.Fail("\"with\" needs a \"from\"");
    const Node object = Inherit(Template::kind, written);

    std::vector<Node::Entry> entries;
    for (const auto& [key, value] : object.Entries()) {
        if (key == "children") {
            std::vector<Node::Entry> children = RepeatedChildren(value);
            for (Node::Entry& child : children) child.value = Expand(child.value, depth + 1);
            entries.push_back({key, value.WithEntries(std::move(children))});
        } else if (!IsRemoval(value)) {
            entries.push_back({key, value});
        }
    }
    return object.WithEntries(std::move(entries));
}

std::string_view LastName(std::string_view address) {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole address is kept.
    return address.substr(address.rfind('/') + 1);
}

Handle<Object> FindFirstName(Object& origin, std::string_view name, const Object* limit) {
    if (name == ".") return origin;
    if (name == "..") return origin.Parent();
    for (Handle<Object> above = origin; above; above = above->Parent()) {
        if (const Handle<Object> below = above->FindDescendant(name)) return below;
        if (above->name == name) return above;
        // Tested after the search, so `limit` and its descendants still count.
        if (above.Get() == limit) break;
    }
    return nullptr;
}

}  // namespace

Template::Template(std::string_view defaultName, const Node& written)
    : name(defaultName), definition(Expand(written, 0)) {}

Template Template::Load(const std::string& address) {
    return {LastName(address), Content::Current().Written(kind, address)};
}

Template Template::LoadInline(const Node& definition) {
    return {"Object", definition};
}

Template Template::LoadScene(std::string_view name) {
    const Content& content = Content::Current();
    for (const std::string& address : content.Addresses("scene")) {
        if (address == name || LastName(address) == name)
            return {LastName(name), content.Written("scene", address)};
    }
    throw ContentError(fmt::format("There is no scene \"{}\".", name));
}

Object& Template::Instantiate(Handle<Object> parent, const std::function<void(Object&)>& prepare) const {
    return TemplateBuilder::Build(name, definition, parent, prepare);
}

void Template::InstantiateAsScene() const {
    TemplateBuilder::BuildScene(name, definition);
}

Object& Instantiate(const std::string& address, Handle<Object> parent) {
    return Asset<Template>(address)->Instantiate(parent);
}

Handle<Object> FindNearest(Object& origin, std::string_view path, const Object* limit) {
    // Only the first name is sought upwards; a plain rest must lie below what it finds.
    // "../../Door" takes the parent, recurses with "../Door" to the grandparent, and looks for
    // "Door" among its descendants.
    const size_t slash = path.find('/');
    const Handle<Object> first = FindFirstName(origin, path.substr(0, slash), limit);
    if (!first || slash == std::string_view::npos) return first;
    const std::string_view rest = path.substr(slash + 1);
    return rest.starts_with("..") ? FindNearest(*first, rest, limit) : first->FindDescendant(rest);
}

}  // namespace engine
