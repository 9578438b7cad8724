/*
 * Builds a Node tree from the events of yaml-cpp. Scalars and empty values are finished at once,
 * while lists and maps wait on the stack `open` until their end event. Finish hands each completed
 * node to the innermost open collection, or makes it the root when none is open. Since Nodes
 * cannot change, a collection is collected as plain Data and becomes a Node only when it closes.
 */
#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

#include "engine/assets/NodeData.h"

namespace engine {

/// Turns the YAML parser's events into Nodes.
class NodeBuilder : public YAML::EventHandler {
public:
    explicit NodeBuilder(std::string path) : file(std::make_shared<const std::string>(std::move(path))) {
        root = Node(Begin(Type::Null, YAML::Mark()));
    }

    Node root;

private:
    using Type = Node::Data::Type;
    using Style = YAML::EmitterStyle::value;

    struct Open {
        Node::Data data;
        YAML::anchor_t anchor;
        /// In a map, the key whose value comes next.
        std::optional<Node> key;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Node::Data data = Begin(Type::Null, mark);
        // The parser places an empty value at whatever follows it.
        if (!open.empty() && open.back().key) data.line = open.back().key->Line();
        Finish(Node(std::move(data)), anchor);
    }

    // The alias shares the Data of the anchored node, so errors in it point to where the anchor
    // was written.
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override {
        Finish(anchors[anchor], YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  const std::string& text) override {
        Node::Data data = Begin(Type::Scalar, mark);
        data.text = text;
        Finish(Node(std::move(data)), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, Style) override {
        open.push_back({Begin(Type::List, mark), anchor, std::nullopt});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, Style) override {
        open.push_back({Begin(Type::Map, mark), anchor, std::nullopt});
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    // Marks count lines from 0, Nodes from 1.
    Node::Data Begin(Type type, const YAML::Mark& mark) const {
        return {.type = type, .file = file, .line = mark.line + 1};
    }

    void Close() {
        Open closed = std::move(open.back());
        // The collection must leave the stack before Finish, which takes the top of the stack for
        // the parent.
        open.pop_back();
        Finish(Node(std::move(closed.data)), closed.anchor);
    }

    void Finish(Node node, YAML::anchor_t anchor) {
        // Stored before `node` is moved away below.
        if (anchor != YAML::NullAnchor) anchors[anchor] = node;
        if (open.empty()) {
            root = std::move(node);
        } else if (open.back().data.type == Type::List) {
            open.back().data.items.push_back(std::move(node));
        } else {
            AddToMap(open.back(), std::move(node));
        }
    }

    // Called for keys and values in turn: for `a: 1` the first call keeps `a` as the key, and the
    // second adds the entry and clears the key for the next pair. A key that is a list or map
    // fails in AsString.
    static void AddToMap(Open& map, Node node) {
        if (!map.key) {
            map.key = std::move(node);
            return;
        }
        // YAML reads the bare word Null as nothing, but as a key it is a name like any other.
        const std::string key = map.key->AsString("Null");
        if (std::ranges::find(map.data.entries, key, &Node::Entry::key) != map.data.entries.end()) {
            map.key->Fail(fmt::format("\"{}\" is given twice", key));
        }
        map.data.entries.push_back({key, std::move(node)});
        map.key.reset();
    }

    std::shared_ptr<const std::string> file;
    std::vector<Open> open;
    std::map<YAML::anchor_t, Node> anchors;
};

// Reads only the first document. `file` is copied into the builder because the handler below still
// needs it. A ContentError from the builder, as for a key given twice, passes through with its own
// position.
Node Node::Parse(std::string_view yaml, std::string file) {
    std::istringstream stream{std::string(yaml)};
    NodeBuilder builder(file);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("content/{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
    return builder.root;
}

}  // namespace engine
