#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/Node.h"
#include "engine/model/Shape.h"

namespace engine::modeling {

/// A kind of shape that content can name, such as `box`.
struct ShapeKind {
    std::string_view name;
    std::vector<std::string_view> options;
    /// `size` is the value of the key that names the kind; `node` holds the options.
    std::shared_ptr<const Shape> (*read)(const Node& size, const Node& node);
};

std::span<const ShapeKind> ShapeKinds();

/// The distortions that a shape or group of this extent asks for, in the order in which they apply.
std::vector<std::function<Vec3(Vec3)>> ReadWarps(const Node& node, const Bounds& extent);

}  // namespace engine::modeling
