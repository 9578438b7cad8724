#pragma once

#include "engine/assets/Node.h"

namespace engine {

/// What a Node holds; shared only with the parser.
struct Node::Data {
    enum class Type { Null, Scalar, List, Map };

    Type type = Type::Null;
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::string text;
    std::vector<Node> items;
    std::vector<Entry> entries;
};

}  // namespace engine
