/*
 * Numbers layer names in the order of their first use, from one table that starts with "Default"
 * at 0. Merely naming a layer, even in a mask, adds it.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// A deque leaves its strings in place as it grows, so views from Name stay valid.
std::deque<std::string>& LayerNames() {
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
    std::deque<std::string>& names = LayerNames();
    index = static_cast<uint8_t>(std::ranges::find(names, name) - names.begin());
    // Numbers run from 0 to 63, so a 65th name throws.
    if (index == std::numeric_limits<uint64_t>::digits) throw std::length_error("There are too many layers.");
    if (index == names.size()) names.emplace_back(name);
}

std::string_view Layer::Name() const {
    return LayerNames()[index];
}

LayerMask LayerMask::Only(std::initializer_list<std::string_view> names) {
    LayerMask mask{0};
    for (const std::string_view name : names) mask.bits |= Layer(name).Bit();
    return mask;
}

}  // namespace engine
