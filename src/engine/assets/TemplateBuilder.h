#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Schema.h"

namespace engine {

/// Makes the objects of one expanded template. The tree is built apart from the world, so that its references
/// cannot stray outside it, and so that a mistake leaves nothing behind.
class TemplateBuilder {
public:
    static Object& Build(const std::string& name, const Node& definition, Handle<Object> parent,
                         const std::function<void(Object&)>& prepare);
    static void BuildScene(const std::string& name, const Node& definition);

private:
    struct Attachment {
        Object* object;
        Node bone;
    };
    struct BuiltComponent {
        Component* component;
        ReadContext context;
    };

    std::unique_ptr<Object> BuildTree(const std::string& name, const Node& definition);
    void Fill(Object& object, const Node& definition);
    void ReadProperty(Object& object, const Node::Entry& entry);
    void ReadComponent(Object& object, const Node::Entry& entry);
    void Link();
    static void MoveToBone(const Attachment& attachment);

    std::deque<BuiltComponent> built;
    std::vector<Attachment> attachments;
};

}  // namespace engine
