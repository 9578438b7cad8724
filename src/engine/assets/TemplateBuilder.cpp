/*
 * Builds a tree of objects from an expanded definition and then joins it to the world. Fill goes
 * down the definition, making objects and components, and queues in `built` and `attachments` what
 * has to wait for the whole tree. Link works through both queues, and only after it do Build and
 * BuildScene place the tree and activate it. The queues are not cleared, so each tree gets a
 * builder of its own.
 */
#include "engine/assets/TemplateBuilder.h"

#include <cctype>

#include "engine/assets/ComponentRegistration.h"
#include "engine/assets/Template.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// "Star#2" is a second "Star".
std::string WithoutNumber(const std::string& key) {
    return key.substr(0, key.find('#'));
}

/// Runs one step of the building, and names the object in any mistake that it finds.
template <class Step>
void Within(const Object& object, Step step) {
    try {
        step();
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{} (in {})", error.what(), object.Path()));
    }
}

/// Two numbers leave the depth as it is.
Vec3 ReadScale(const Node& node) {
    return node.IsList() && node.Items().size() == 2 ? Vec3(node.AsVec2(), 1) : node.AsVec3();
}

/// One number turns about z, as flat things do.
Vec3 ReadRotation(const Node& node) {
    return node.IsScalar() ? Vec3(0, 0, node.AsFloat()) : node.AsVec3();
}

}  // namespace

Object& TemplateBuilder::Build(const std::string& name, const Node& definition, Handle<Object> parent,
                               const std::function<void(Object&)>& prepare) {
    std::unique_ptr<Object> tree = TemplateBuilder().BuildTree(name, definition);
    Object& root = *tree;
    root.parent = parent.Get();
    root.Siblings().push_back(std::move(tree));
    root.PoseChanged();
    if (prepare) prepare(root);
    root.RefreshActivation();
    return root;
}

void TemplateBuilder::BuildScene(const std::string& name, const Node& definition) {
    const std::unique_ptr<Object> tree = TemplateBuilder().BuildTree(name, definition);
    // The object that stands for the scene is destroyed when this function ends, and would take
    // its components with it.
    if (!tree->components.empty()) definition.Fail("a scene has only children, and no components of its own");
    std::vector<Component*> components;
    for (std::unique_ptr<Object>& root : tree->children) {
        root->parent = nullptr;
        root->PoseChanged();
        root->MarkActivation(components);
        World::Current().roots.push_back(std::move(root));
    }
    // Components wait until every root has joined the world, so that one in the first root can
    // find an object in the last.
    for (Component* component : components) component->Synchronize();
}

std::unique_ptr<Object> TemplateBuilder::BuildTree(const std::string& name, const Node& definition) {
    auto root = std::make_unique<Object>(name);
    Fill(*root, definition);
    Link();
    return root;
}

void TemplateBuilder::Fill(Object& object, const Node& definition) {
    Within(object, [&] {
        // Properties go first, wherever content writes them, so a component is read with its
        // object's name, layer and pose already set. A capital marks a component: "AudioSource" is
        // one, "position" is not.
        for (const Node::Entry& entry : definition.Entries()) {
            const bool isComponent = std::isupper(static_cast<unsigned char>(entry.key[0])) != 0;
            if (!isComponent) ReadProperty(object, entry);
        }
        for (const Node::Entry& entry : definition.Entries()) {
            const bool isComponent = std::isupper(static_cast<unsigned char>(entry.key[0])) != 0;
            if (isComponent) ReadComponent(object, entry);
        }
    });
    // Outside Within, so that a mistake in a child is reported with its own path alone, and not
    // again with that of each ancestor.
    for (const auto& [key, child] : definition["children"].Entries()) {
        Fill(Object::Create(WithoutNumber(key), object), child);
    }
}

void TemplateBuilder::ReadProperty(Object& object, const Node::Entry& entry) {
    const auto& [key, value] = entry;
    if (key == "name") {
        object.name = value.AsString();
    } else if (key == "position") {
        object.SetLocalPosition(value.AsVec3());
    } else if (key == "rotation") {
        object.SetLocalEulerAngles(ReadRotation(value));
    } else if (key == "scale") {
        object.SetLocalScale(ReadScale(value));
    } else if (key == "active") {
        object.activeSelf = value.AsBool();
    } else if (key == "tag") {
        object.tag = value.AsString();
    } else if (key == "layer") {
        object.layer = Layer(value.AsString());
    } else if (key == "attachTo") {
        attachments.push_back({&object, value});
    } else if (key == "keepAcrossScenes") {
        object.keptAcrossScenes = value.AsBool();
    } else if (key == "runsWhilePaused") {
        // `children` is left to Fill and `fragment` has no effect here; other keys fail, so that a
        // misspelling is noticed.
        object.runsWhilePaused = value.AsBool();
    } else if (key != "children" && key != "fragment") {
        value.Fail(fmt::format("an object has no field \"{}\"", key));
    }
}

void TemplateBuilder::ReadComponent(Object& object, const Node::Entry& entry) {
    const auto& [key, written] = entry;
    const ComponentType* type = ComponentType::Named(WithoutNumber(key));
    if (!type) written.Fail(fmt::format("there is no component \"{}\"", key));

    Component& component = object.Attach(type->create());
    // The context stays in `built` because Link runs the work deferred into it after this call. A
    // deque leaves earlier contexts in place as it grows.
    ReadContext& context = built.emplace_back(BuiltComponent{&component, {}}).context;
    context.owner = &object;
    // The switch is handled here unless the type declares a field of that name. An AudioSource
    // with `enabled: false` and `volume: 0.5` has its flag cleared, and its schema reads the
    // volume alone.
    const bool hasSwitch = written.Has("enabled") && !type->schema().FindField("enabled");
    if (hasSwitch) component.enabledFlag = written["enabled"].AsBool();
    type->schema().Read(InstanceOf(component), hasSwitch ? written.Without({"enabled"}) : written, context);
}

void TemplateBuilder::Link() {
    // The order matters: attachments can find objects that OnBuilt makes, and deferred references
    // see the tree with attached objects already under their bones.
    for (const BuiltComponent& entry : built) {
        Within(entry.component->Owner(), [&entry] { entry.component->OnBuilt(); });
    }
    for (const Attachment& attachment : attachments) {
        Within(*attachment.object, [&attachment] { MoveToBone(attachment); });
    }
    for (const BuiltComponent& entry : built) {
        for (const std::function<void()>& work : entry.context.deferred)
            Within(entry.component->Owner(), work);
    }
}

void TemplateBuilder::MoveToBone(const Attachment& attachment) {
    const auto& [object, name] = attachment;
    const Handle<Object> bone = object->parent ? FindNearest(*object->parent, name.AsString()) : nullptr;
    // The search can come back down into the object itself, and a parent among its own descendants
    // would close a loop. A root has no parent to search from, so it fails here too.
    if (!bone || bone->IsWithin(*object)) name.Fail(fmt::format("there is no bone \"{}\"", name.AsString()));
    object->SetParent(bone, false);
}

}  // namespace engine
