/*
 * Looks up states and parameters by name, tests conditions against parameter values, and obtains
 * the definition that ReadAnimatorGraph turns into a graph. The lookups give the first match or
 * nothing, and leave it to the caller to report a missing name.
 */
#include "engine/animation/AnimatorGraph.h"

#include <algorithm>

#include "engine/animation/AnimatorGraphReader.h"
#include "engine/assets/Expansion.h"

namespace engine {
namespace {

template <class T>
std::optional<std::size_t> IndexOfName(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    if (found == items.end()) return std::nullopt;
    return found - items.begin();
}

}  // namespace

// The comparison is exact, which suits bools and triggers at 0 or 1; a computed float may miss
// Equal by a rounding error.
bool AnimatorGraph::Condition::Holds(const std::vector<float>& values) const {
    switch (test) {
        case Test::Equal: return values[parameter] == value;
        case Test::Unequal: return values[parameter] != value;
        case Test::Less: return values[parameter] < value;
        case Test::Greater: return values[parameter] > value;
    }
    return false;
}

std::optional<std::size_t> AnimatorGraph::StateLayer::FindState(std::string_view name) const {
    return IndexOfName(states, name);
}

AnimatorGraph AnimatorGraph::Load(const std::string& address) {
    return ReadAnimatorGraph(Content::Current().Definition(kind, address));
}

AnimatorGraph AnimatorGraph::LoadInline(const Node& definition) {
    return ReadAnimatorGraph(Inherit(kind, definition));
}

std::optional<std::size_t> AnimatorGraph::FindParameter(std::string_view name) const {
    return IndexOfName(parameters, name);
}

}  // namespace engine
