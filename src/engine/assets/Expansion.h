#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Node.h"

// The means by which any kind of content avoids repeating itself.

namespace engine {

/// Replaces `$name` and `$(name)` in keys and scalars by the entries of the map `values`. A scalar that is
/// only the name becomes the value itself, be it a list or a map. Unknown names stay.
Node Substitute(const Node& node, const Node& values);

/// Maps merge key by key, anything else is replaced, and the value `remove` takes a key out. Under a
/// capitalised key, a scalar or list that meets a map becomes that map's entry "".
Node Merge(const Node& base, const Node& overrides);

/// Fills in the `params` of a definition, from `arguments` or their defaults, and merges it over the asset of
/// `kind` that its `from` names, to which it passes its `with`.
Node Inherit(std::string_view kind, const Node& definition, const Node& arguments = {});

/// The copies that an entry asks for with `repeat: 3` or `each: [a, b]`, or else the entry itself. In the key
/// and the value `$i` counts from 0 (`as: row` renames it) and `$item` is the item of `each`; an item that is
/// a map gives its own names.
std::vector<Node::Entry> ExpandRepeats(const Node::Entry& entry);

}  // namespace engine
